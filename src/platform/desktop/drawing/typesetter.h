// Lines of text as rasters. A line is set unhinted at a few times its size and filtered down, so
// that at any scale it is sharp, evenly spaced and exactly as wide as it was measured.
#pragma once

#include "platform/canvas.h"
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/drawing/rasterCache.h"

#include <array>
#include <tuple>

namespace roamly::platform::desktop {

class Typesetter {
public:
    struct Line {
        /// White. Null when there is nothing to show.
        Raster* raster = nullptr;
        /// Where the baseline starts, in the raster's pixels: always on a corner of one.
        Point origin;
    };

    explicit Typesetter(const DiskFiles& files);
    ~Typesetter();

    void setBudget(std::size_t bytes) { cache_.setBudget(bytes); }
    std::size_t byteCount() const { return cache_.byteCount(); }
    bool hasFonts();

    /// Measures are in ems.
    double width(std::string_view text, Weight weight);
    double lineHeight(Weight weight);
    double ascent(Weight weight);

    /// `em` is in pixels.
    Line set(std::string_view text, Weight weight, double em);

private:
    class Face;

    Face& face(Weight weight, int em);

    const DiskFiles& files_;
    std::map<std::pair<Weight, int>, std::unique_ptr<Face>> faces_;
    /// By weight, then by text.
    std::array<std::map<std::string, double, std::less<>>, 2> widths_;
    /// By the em in 64ths of a pixel, the weight and the text.
    RasterCache<std::tuple<long, Weight, std::string>> cache_;
};

} // namespace roamly::platform::desktop
