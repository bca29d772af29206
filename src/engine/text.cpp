#include "engine/text.h"

#include "engine/lineBreaking.h"
#include "engine/stage.h"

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
    layout_.reset();
}

Rect Text::bounds() const
{
    const Layout& laidOut = layout();
    const Size size{wrapWidth_ > 0 ? wrapWidth_ : laidOut.width,
                    laidOut.lineHeight * static_cast<double>(laidOut.lines.size())};
    return anchoredBox(size, anchor);
}

Rect Text::linesBounds() const
{
    const Rect box = bounds();
    return {leftOf(layout().width), box.top, layout().width, box.height};
}

void Text::shrinkToFit(Size room, double smallest)
{
    while (font.size > smallest && (height() > room.height || layout().width > room.width))
        font.size -= 1;
}

void Text::draw(const View& view)
{
    const double lineHeight = layout().lineHeight;
    double top = bounds().top;
    for (const Line& line : layout().lines) {
        const Point corner{leftOf(line.width), top};
        if (view.shows({corner.x, corner.y, line.width, lineHeight})) {
            view.canvas.drawText(line.text, font, corner, view.toPixels, color.faded(view.alpha),
                                 view.isResizing);
        }
        top += lineHeight;
    }
}

const Text::Layout& Text::layout() const
{
    if (!layout_ || layout_->font.size != font.size || layout_->font.weight != font.weight)
        layout_ = makeLayout();
    return *layout_;
}

Text::Layout Text::makeLayout() const
{
    Layout result{.font = font};
    if (font.size <= 0)
        return result;

    platform::Canvas& canvas = stage().platform().canvas;
    const auto fits = [&](std::string_view line) {
        return wrapWidth_ <= 0 || canvas.textWidth(line, font) <= wrapWidth_;
    };
    result.lineHeight = canvas.lineHeight(font);
    for (std::string& line : breakLines(text_, fits)) {
        const double width = canvas.textWidth(line, font);
        result.width = std::max(result.width, width);
        result.lines.push_back({std::move(line), width});
    }
    return result;
}

double Text::leftOf(double lineWidth) const
{
    const Rect box = bounds();
    const double share = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    return box.left + (box.width - lineWidth) * share;
}

Text& addText(Group& parent, std::string_view text, Point position, const TextStyle& style)
{
    return parent.add<Text>(text, position, style);
}

} // namespace roamly::engine
