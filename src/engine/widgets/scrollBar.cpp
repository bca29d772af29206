#include "engine/widgets/scrollBar.h"

#include "engine/image.h"

#include <algorithm>

namespace roamly::engine {
namespace {

using namespace std::chrono_literals;

constexpr double plainWidth = 7;
constexpr double frameSide = 20;
constexpr double shortestBar = 3 * frameSide;

Image& addFrame(Group& bar, const std::string& sheet, int index)
{
    Image& image = addImage(bar, sheet, {frameSide, frameSide}, {0, index * frameSide});
    image.frame = {0, index / 3.0, 1, 1 / 3.0};
    image.anchor = anchors::topRight;
    return image;
}

} // namespace

ScrollBar::ScrollBar(Group& parent, double right, double trackLength, const std::string& sheet)
    : Group(parent, {right, 0}), trackLength_(trackLength)
{
    alpha = 0;
    if (sheet.empty()) {
        middle_ = &addRect(*this, {plainWidth, 0}, {-plainWidth / 2, 0},
                           {.fill = {0, 0, 0, 0.45}, .cornerRadius = plainWidth / 2});
        middle_->anchor = anchors::topRight;
        return;
    }
    addFrame(*this, sheet, 0);
    middle_ = &addFrame(*this, sheet, 1);
    bottom_ = &addFrame(*this, sheet, 2);
}

void ScrollBar::show(double offset, double limit)
{
    const double length =
        std::max(shortestBar, trackLength_ * trackLength_ / (trackLength_ + limit));
    stretchTo(length);
    position.y = (trackLength_ - length) * std::clamp(offset / limit, 0.0, 1.0);
    alpha = 1;
    cancelTasks();
}

void ScrollBar::fadeAway()
{
    animate(300ms).delayed(700ms).fadeTo(0);
}

void ScrollBar::stretchTo(double length)
{
    middle_->size.height = bottom_ ? length - 2 * frameSide : length;
    if (bottom_)
        bottom_->position.y = length - frameSide;
}

} // namespace roamly::engine
