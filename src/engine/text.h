#pragma once

#include "engine/object.h"
#include "platform/canvas.h"

#include <string>

namespace roamly::engine {

using platform::Font;
using platform::Weight;

enum class Align { left, centre, right };

struct TextStyle {
    Font font;
    Color color{0, 0, 0};
    /// The width of the box at which lines wrap; 0 for a box as wide as the widest line.
    double width = 0;
    Align align = Align::centre;
};

/// Lines of text in a box that is as tall as they are. Any bytes are safe to show.
class Text : public Object {
public:
    Text(Group& parent, std::string_view text, Point position, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    Font font;
    Color color;
    Align align;
    Point anchor = anchors::centre;

    Rect bounds() const override;
    double height() const { return bounds().height; }
    /// The box of the lines themselves, which may be narrower than the wrapping box.
    Rect linesBounds() const;
    /// About the box on the screen that the letters would cover with other words in another size:
    /// the box of the lines less the leading above the first, which is the part of a line's
    /// height beyond the font's size.
    Rect screenInkOf(std::string_view words, double fontSize) const;
    /// Lowers the font size a step at a time, to `smallest` at most, until the lines fit.
    void shrinkToFit(Size room, double smallest);

protected:
    void draw(const View& view) override;

private:
    struct Line {
        std::string text;
        double width = 0;
    };
    struct Layout {
        Font font;
        std::vector<Line> lines;
        double width = 0;
        double lineHeight = 0;
    };

    const Layout& layout() const;
    Layout makeLayout(const std::string& words, const Font& setIn) const;
    Rect boxOf(const Layout& laidOut) const;
    Rect linesBoxOf(const Layout& laidOut) const;
    double leftIn(const Rect& box, double lineWidth) const;

    std::string text_;
    double wrapWidth_;
    mutable std::optional<Layout> layout_;
};

Text& addText(Group& parent, std::string_view text, Point position, const TextStyle& style);

} // namespace roamly::engine
