// A picture being drawn, in content units, with the origin at its centre.
#pragma once

#include "bake/kit/paint.h"

#include <functional>
#include <memory>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace roamly::bake {

struct Pen {
    double width = 1;
    /// Lengths drawn and skipped in turn; {0, 8} gives dots.
    std::vector<double> dashes;
    /// Square ends and mitred corners in place of round ones.
    bool sharp = false;
};

struct Shadow {
    /// How far it spreads beyond the outline.
    double blur = 8;
    Point offset = {0, 4};
    Color color = {0.03, 0.09, 0.18, 0.35};
};

struct Placement {
    Point at;
    double scale = 1;
    double rotation = 0;
    bool mirrored = false;
};

class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(Size size, double pixelsPerUnit);

    /// The whole picture.
    Rect bounds() const { return bounds_; }
    /// For pictures that are easier to measure from their corner. Call it before drawing.
    void moveOriginToTopLeft();

    /// Covers everything inside the current clip.
    void fill(const Paint& paint);
    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, const Paint& paint, double width);
    void stroke(const Shape& shape, const Paint& paint, const Pen& pen);
    /// A filled shape with a line of `width` all round the outside.
    void outlined(const Shape& shape, const Paint& paint, const Paint& outline, double width);
    /// Makes the shape transparent; inside layer() or shadowed(), only in what that has drawn.
    void erase(const Shape& shape);
    /// Only the shadow of a shape; with a light colour and no offset, a glow.
    void shadow(const Shape& shape, const Shadow& shadow = {});

    // Each of these changes how `draw` is drawn, and nothing after it.
    void placed(const Placement& placement, const Drawing& draw);
    void transformed(const Transform& transform, const Drawing& draw);
    void clipped(const Shape& shape, const Drawing& draw);
    /// Draws on a sheet of its own, then lays that down as one.
    void layer(double opacity, const Drawing& draw);
    void shadowed(const Shadow& shadow, const Drawing& draw);
    /// Only the outline of what is drawn, filled with `paint`.
    void silhouette(const Paint& paint, const Drawing& draw);
    /// Draws only where there is something already.
    void atop(const Drawing& draw);

    cairo_t* cairo() const { return cairo_.get(); }
    cairo_surface_t* surface() const;

private:
    void trace(const Shape& shape);
    void use(const Paint& paint);
    void castShadow(const Rect& area, const Shadow& shadow,
                    const std::function<void(cairo_t*)>& drawMask);

    Rect bounds_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

} // namespace roamly::bake
