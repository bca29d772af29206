// Bilinear samples along the rows of a turned picture.
#pragma once

#include "platform/desktop/drawing/lanes.h"

namespace roamly::platform::desktop {

/// Walks lines that share a step through a bitmap in 16.16 fixed point, sampling it bilinearly,
/// two samples at a time. The shares of each sample's neighbours are the top halves of the
/// positions' fractions, which are stepped in the lanes where they are used.
class LineSampler {
public:
    LineSampler(const Bitmap& bitmap, Point step)
        : pixels_(bitmap.row(0)), stride_(bitmap.stride()), stepX_(fixed(step.x)),
          stepY_(fixed(step.y)), secondX_(inSecondLanes(stepX_)),
          secondY_(lanes::Pair{} + low(stepY_)), twoStepsX_(lanes::Pair{} + low(2 * stepX_)),
          twoStepsY_(lanes::Pair{} + low(2 * stepY_))
    {
    }

    /// Starts a line `skipped` steps along from `start`, as it would have got there one step at a
    /// time, for `count` samples.
    void begin(Point start, int skipped, int count)
    {
        x_ = fixed(start.x - 0.5) + stepX_ * skipped;
        y_ = fixed(start.y - 0.5) + stepY_ * skipped;
        left_ = count;
        fractionX_ = (lanes::Pair{} + low(x_)) + secondX_;
        fractionOfFirstY_ = lanes::Pair{} + low(y_);
        fractionOfSecondY_ = fractionOfFirstY_ + secondY_;
    }

    /// The next two samples; at the line's end the second repeats the first.
    lanes::Pair nextPair()
    {
        using namespace lanes;
        const Pixel* first = cornerAt(x_, y_);
        const Pixel* second = left_ > 1 ? cornerAt(x_ + stepX_, y_ + stepY_) : first;
        const Pair a = mix(load(first), load(first + stride_), fractionOfFirstY_ >> 8);
        const Pair b = mix(load(second), load(second + stride_), fractionOfSecondY_ >> 8);
        const Pair sample = mix(firsts(a, b), seconds(a, b), fractionX_ >> 8);

        x_ += 2 * stepX_;
        y_ += 2 * stepY_;
        left_ -= 2;
        fractionX_ += twoStepsX_;
        fractionOfFirstY_ += twoStepsY_;
        fractionOfSecondY_ += twoStepsY_;
        return sample;
    }

private:
    static std::int64_t fixed(double value) { return static_cast<std::int64_t>(value * 65536); }
    /// A position's fraction, which wraps in a lane as the position's own does when stepped.
    static std::uint16_t low(std::int64_t at) { return static_cast<std::uint16_t>(at); }
    static lanes::Pair inSecondLanes(std::int64_t at)
    {
        return lanes::Pair{0, 0, 0, 0, low(at), low(at), low(at), low(at)};
    }

    const Pixel* cornerAt(std::int64_t x, std::int64_t y) const
    {
        return pixels_ + (y >> 16) * stride_ + (x >> 16);
    }

    const Pixel* pixels_;
    std::int64_t stride_;
    std::int64_t stepX_;
    std::int64_t stepY_;
    /// What the second sample of a pair adds to the first's fractions.
    lanes::Pair secondX_;
    lanes::Pair secondY_;
    lanes::Pair twoStepsX_;
    lanes::Pair twoStepsY_;

    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    int left_ = 0;
    lanes::Pair fractionX_{};
    lanes::Pair fractionOfFirstY_{};
    lanes::Pair fractionOfSecondY_{};
};

} // namespace roamly::platform::desktop
