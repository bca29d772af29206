/*
 * Breaks text into measured lines and draws them one below another. The layout is made when first
 * asked for and kept, and both the boxes and the drawing are worked out from it. Changing the text
 * drops it, while a change of font is noticed at the next use.
 */
#include "engine/text.h"

#include "engine/lineBreaking.h"
#include "engine/stage.h"

#include <algorithm>

namespace roamly::engine {

Text::Text(Group& parent, std::string_view text, Point position, const TextStyle& style)
    : Object(parent), font(style.font), color(style.color), align(style.align),
      text_(printable(text)), wrapWidth_(style.width)
{
    this->position = position;
}

void Text::setText(std::string_view text)
{
    text_ = printable(text);
    // layout() compares only the font, so without this the old lines would stay.
    layout_.reset();
}

Rect Text::bounds() const
{
    return boxOf(layout());
}

Rect Text::linesBounds() const
{
    return linesBoxOf(layout());
}

Rect Text::screenInkOf(std::string_view words, double fontSize) const
{
    // A layout of its own, which leaves the kept one and the object's font as they are.
    const Layout laidOut = makeLayout(printable(words), {fontSize, font.weight});
    const Rect lines = linesBoxOf(laidOut);
    // A line height of 24 at font size 20 gives a leading of 4, taken off the top once however
    // many lines there are.
    const double leading = std::clamp(laidOut.lineHeight - fontSize, 0.0, lines.height);
    return toScreen().boundsOf(
        {lines.left, lines.top + leading, lines.width, lines.height - leading});
}

void Text::shrinkToFit(Size room, double smallest)
{
    // Each new size makes height() and layout() measure afresh. The text may still be too big when
    // the loop stops at the smallest size.
    while (font.size > smallest && (height() > room.height || layout().width > room.width))
        font.size -= 1;
}

void Text::draw(const View& view)
{
    const double lineHeight = layout().lineHeight;
    const Rect box = bounds();
    double top = box.top;
    for (const Line& line : layout().lines) {
        const Point corner{leftIn(box, line.width), top};
        if (view.shows({corner.x, corner.y, line.width, lineHeight})) {
            view.canvas.drawText(line.text, font, corner, view.toPixels, color.faded(view.alpha),
                                 view.isResizing);
        }
        // Lines out of view are not drawn but still take up their height.
        top += lineHeight;
    }
}

const Text::Layout& Text::layout() const
{
    // The font is a public field that can change without a call, so its size and weight are
    // checked at each use. A new layout replaces the old one in place, so a returned reference
    // must not be held across a change.
    if (!layout_ || layout_->font.size != font.size || layout_->font.weight != font.weight)
        layout_ = makeLayout(text_, font);
    return *layout_;
}

Text::Layout Text::makeLayout(const std::string& words, const Font& setIn) const
{
    Layout result{.font = setIn};
    // Without a positive size there are no lines and the canvas is not asked to measure; the
    // height is then 0.
    if (setIn.size <= 0)
        return result;

    platform::Canvas& canvas = stage().platform().canvas;
    const auto fits = [&](std::string_view line) {
        return wrapWidth_ <= 0 || canvas.textWidth(line, setIn) <= wrapWidth_;
    };
    result.lineHeight = canvas.lineHeight(setIn);
    for (std::string& line : breakLines(words, fits)) {
        // Measured before the line is moved from.
        const double width = canvas.textWidth(line, setIn);
        result.width = std::max(result.width, width);
        result.lines.push_back({std::move(line), width});
    }
    return result;
}

Rect Text::boxOf(const Layout& laidOut) const
{
    const Size size{wrapWidth_ > 0 ? wrapWidth_ : laidOut.width,
                    laidOut.lineHeight * static_cast<double>(laidOut.lines.size())};
    return anchoredBox(size, anchor);
}

Rect Text::linesBoxOf(const Layout& laidOut) const
{
    const Rect box = boxOf(laidOut);
    return {leftIn(box, laidOut.width), box.top, laidOut.width, box.height};
}

double Text::leftIn(const Rect& box, double lineWidth) const
{
    const double share = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    return box.left + (box.width - lineWidth) * share;
}

Text& addText(Group& parent, std::string_view text, Point position, const TextStyle& style)
{
    return parent.add<Text>(text, position, style);
}

} // namespace roamly::engine
