/*
 * Turns a step of the sequence into the part of the sheet to draw, and plays by animating over the
 * steps that are left. A pass ends in endPass, which starts another or calls onEnded. Steps and
 * frame numbers both count from 1.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace roamly::engine {

Sprite::Sprite(Group& parent, ImageSheet sheet, SpriteSequence sequence, Point position)
    : Image(parent, sheet.file, sheet.frameSize, position), sheet_(std::move(sheet)),
      sequence_(std::move(sequence))
{
    assert(!sequence_.frames.empty());
    show(1);
}

void Sprite::setStep(int step)
{
    pause();
    hasEnded_ = false;
    show(step);
}

void Sprite::play()
{
    if (hasEnded_)
        setStep(1);
    pause();
    const int first = step_;
    const int stepsLeft = stepCount() - first + 1;
    // From step 5 of 8 with a time of 800 ms, 4 steps are left and get 400 ms, so the pace stays
    // the same.
    const Milliseconds time = std::max(sequence_.time * stepsLeft / stepCount(), Milliseconds{1});
    playing_ = animate(time)
                   .drive([=, this](double t) { show(first + static_cast<int>(t * stepsLeft)); })
                   .then([this] { endPass(); });
}

void Sprite::show(int step)
{
    step_ = std::clamp(step, 1, stepCount());
    const double width = sheet_.frameSize.width / sheet_.sheetSize.width;
    const double height = sheet_.frameSize.height / sheet_.sheetSize.height;
    const int columns =
        std::max(1, static_cast<int>(sheet_.sheetSize.width / sheet_.frameSize.width));
    // With 4 columns, frame 6 gives div(5, 4): row 1 and column 1, counted from 0.
    const auto [row, column] = std::div(sequence_.frames[step_ - 1] - 1, columns);
    frame = {column * width, row * height, width, height};
}

void Sprite::endPass()
{
    // Set before play, which goes back to step 1 only when it finds this set.
    hasEnded_ = true;
    if (sequence_.loopCount == 0 || ++passesPlayed_ < sequence_.loopCount) {
        play();
        return;
    }
    passesPlayed_ = 0;
    if (onEnded)
        onEnded();
}

} // namespace roamly::engine
