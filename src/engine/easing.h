// Easings map the share of a transition's time that has passed to the share of its way.
#pragma once

namespace roamly::engine {

using Easing = double (*)(double);

namespace easing {

constexpr double linear(double t)
{
    return t;
}

constexpr double in(double t)
{
    return t * t;
}

constexpr double out(double t)
{
    return t * (2 - t);
}

constexpr double inOut(double t)
{
    return t * t * (3 - 2 * t);
}

} // namespace easing
} // namespace roamly::engine
