#include "engine/widgets/scrollBar.h"

#include "engine/image.h"

#include <algorithm>

namespace roamly::engine {
namespace {

using namespace std::chrono_literals;

constexpr double plainWidth = 7;
constexpr double frameSide = 20;
constexpr double shortestBar = 3 * frameSide;

/// A frame of the sheet in a group that clips it. The canvas draws a clip in whole pixels, so
/// where two of the translucent frames meet, no row of pixels is covered twice or left out.
Image& addPiece(Group& bar, const std::string& sheet, int index)
{
    auto& piece = bar.add<Group>(Point{0, index * frameSide});
    Image& image = addImage(piece, sheet, {frameSide, frameSide});
    image.frame = {0, index / 3.0, 1, 1 / 3.0};
    image.anchor = anchors::topRight;
    piece.clipBox = image.bounds();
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
    addPiece(*this, sheet, 0);
    middle_ = &addPiece(*this, sheet, 1);
    bottom_ = addPiece(*this, sheet, 2).parent();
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
    if (!bottom_) {
        middle_->size.height = length;
        return;
    }
    middle_->size.height = length - 2 * frameSide;
    middle_->parent()->clipBox->height = middle_->size.height;
    bottom_->position.y = length - frameSide;
}

} // namespace roamly::engine
