/*
 * Queues alerts and draws the first of them over the veiled game. Showing an alert lays it out at
 * once into lines and button boxes, measured with the canvas but in units that do not depend on
 * the window. Drawing maps those units to pixels and touches go through the inverse of the same
 * transform, so a button is pressed where it is seen. A completed press removes the front alert,
 * then calls its callback, and the next in the queue takes its place.
 */
#include "platform/desktop/alertBox.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace roamly::platform::desktop {
namespace {

/// The box is as large as it would be on a screen of this size.
constexpr Size screen{640, 1000};
constexpr double boxWidth = 520;
constexpr double inset = 32;
constexpr double innerWidth = boxWidth - 2 * inset;
constexpr double gap = 14;
constexpr double cornerRadius = 28;
constexpr double buttonHeight = 64;
constexpr double lineSpacing = 1.1;

constexpr Font titleFont{31, Weight::bold};
constexpr Font messageFont{25};
constexpr Font buttonFont{25, Weight::bold};

constexpr Color veil = Color::hex(0x06121F).faded(0.6);
constexpr Color paper = Color::hex(0xFFFAEA);
constexpr Color ink = Color::hex(0x16324F);
constexpr Color buttonColor = Color::hex(0x1F6FB5);

/// Breaks at spaces; a word longer than the width keeps a line to itself.
std::vector<std::string> wrap(const std::string& text, const Font& font, Canvas& canvas)
{
    // Runs of spaces shrink to one and a blank line stays as an empty entry, while an empty text
    // gives no lines at all. Splitting at line breaks also meets the canvas's rule that drawn text
    // has none.
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            // The first word goes in unmeasured, so an overlong one leaves no empty line above it.
            if (lines.back().empty())
                lines.back() = word;
            else if (canvas.textWidth(lines.back() + ' ' + word, font) <= innerWidth)
                lines.back() += ' ' + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

} // namespace

void AlertBox::show(const Alert& alert, std::function<void(int button)> onPressed)
{
    // The height doubles as the layout's cursor: it starts below the top margin, each step moves
    // it down, and the bottom margin turns it into the height of the box.
    Page page{.height = inset, .onPressed = std::move(onPressed)};
    addText(page, alert.title, titleFont);
    addText(page, alert.message, messageFont);
    addButtons(page, alert.buttons.empty() ? Alert().buttons : alert.buttons);
    page.height += inset;
    waiting_.push_back(std::move(page));
    needsDrawing_ = true;
}

void AlertBox::addText(Page& page, const std::string& text, const Font& font)
{
    for (std::string& line : wrap(text, font, canvas_)) {
        page.lines.push_back({std::move(line), font, page.height});
        page.height += canvas_.lineHeight(font) * lineSpacing;
    }
    if (!text.empty())
        page.height += gap;
}

/// Two short buttons stand side by side; any others one above another.
void AlertBox::addButtons(Page& page, const std::vector<std::string>& labels)
{
    const double halfWidth = (innerWidth - gap) / 2;
    // The inner width of 456 less the gap of 14 gives two halves of 221. A label in a row may thus
    // be at most 193 wide, which keeps 14 free on both sides of it.
    const bool isRow = labels.size() == 2 && std::ranges::all_of(labels, [&](const auto& label) {
                           return canvas_.textWidth(label, buttonFont) <= halfWidth - 2 * gap;
                       });
    Rect box{-innerWidth / 2, page.height + gap, isRow ? halfWidth : innerWidth, buttonHeight};
    for (const std::string& label : labels) {
        // The order here sets the numbers that buttonAt and draw count out from 1 and that the
        // callback receives.
        page.buttons.emplace_back(label, box);
        page.height = box.bottom();
        if (isRow)
            box.left = box.right() + gap;
        else
            box.top = box.bottom() + gap;
    }
}

void AlertBox::touch(TouchPhase phase, Point pixel)
{
    if (!isOpen())
        return;
    // Only the start of a touch chooses a button. A finger that slides off and back presses it
    // again, and one that came down elsewhere presses nothing.
    if (phase == TouchPhase::began)
        heldButton_ = buttonAt(pixel);
    isOverHeldButton_ = heldButton_ != 0 && buttonAt(pixel) == heldButton_;
    needsDrawing_ = true;
    if (phase == TouchPhase::began || phase == TouchPhase::moved)
        return;

    const int button = std::exchange(heldButton_, 0);
    if (std::exchange(isOverHeldButton_, false) && phase == TouchPhase::ended) {
        // The callback is taken out before the pop destroys its page. It runs last, so it finds
        // this alert gone and may show another.
        const auto onPressed = std::move(waiting_.front().onPressed);
        waiting_.pop_front();
        if (onPressed)
            onPressed(button);
    }
}

void AlertBox::draw()
{
    needsDrawing_ = false;
    if (!isOpen())
        return;
    const Page& page = waiting_.front();
    const PixelSize size = canvas_.size();
    canvas_.setClip(std::nullopt);
    canvas_.drawShape({0, 0, 1, 1}, Transform::scaling(size.width, size.height), {.fill = veil});

    const Rect box{-boxWidth / 2, 0, boxWidth, page.height};
    canvas_.drawShape(box, toPixels() * Transform::translation({0, gap / 2}),
                      {.fill = veil.faded(0.5), .cornerRadius = cornerRadius});
    canvas_.drawShape(box, toPixels(), {.fill = paper, .cornerRadius = cornerRadius});
    for (const Line& line : page.lines)
        drawCentred(line, 0, ink);

    int number = 0;
    for (const auto& [label, button] : page.buttons) {
        const bool isPressed = ++number == heldButton_ && isOverHeldButton_;
        canvas_.drawShape(
            button, toPixels(),
            {.fill = isPressed ? ink : buttonColor, .cornerRadius = buttonHeight / 2});
        drawCentred({label, buttonFont, button.centre().y - canvas_.lineHeight(buttonFont) / 2},
                    button.centre().x, Color::grey(1));
    }
}

// The origin is the middle of the page's top edge. The front page is read here, so an alert must
// be open.
Transform AlertBox::toPixels() const
{
    const PixelSize size = canvas_.size();
    const double height = waiting_.front().height;
    // On 720 by 1280 pixels a page 300 high gets the smaller of 720 / 640 and 1280 / 1000, which
    // is 1.125. Only a page higher than 936 raises the 1000, and so shrinks to fit with a margin
    // above and below.
    const double scale = std::min(size.width / screen.width,
                                  size.height / std::max(screen.height, height + 2 * inset));
    return Transform::translation({size.width / 2.0, (size.height - height * scale) / 2}) *
           Transform::scaling(scale, scale);
}

int AlertBox::buttonAt(Point pixel) const
{
    const Point point = toPixels().inverse()(pixel);
    int number = 0;
    for (const auto& [label, button] : waiting_.front().buttons) {
        ++number;
        if (button.contains(point))
            return number;
    }
    return 0;
}

void AlertBox::drawCentred(const Line& line, double x, Color color)
{
    const Point corner{x - canvas_.textWidth(line.text, line.font) / 2, line.top};
    canvas_.drawText(line.text, line.font, corner, toPixels(), color, false);
}

} // namespace roamly::platform::desktop
