// What shapes are filled with: a colour or a gradient.
#pragma once

#include "bake/kit/shape.h"

namespace roamly::bake {

constexpr Color rgb(std::uint32_t value)
{
    return Color::hex(value);
}

// A share of 0 gives `a` and 1 gives `b`. Alpha blends along with the colours, and nothing is
// clamped: a share of 0.25 between 0.2 and 1 gives 0.4.
constexpr Color mix(Color a, Color b, double shareOfB)
{
    const auto blend = [=](double x, double y) { return x + (y - x) * shareOfB; };
    return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue),
            blend(a.alpha, b.alpha)};
}

constexpr Color lighter(Color color, double amount)
{
    // The white takes the colour's own alpha, so a faded colour stays just as faded.
    return mix(color, {1, 1, 1, color.alpha}, amount);
}

/// Shades towards a deep blue, which keeps colours from turning muddy.
constexpr Color darker(Color color, double amount)
{
    return mix(color, {0.05, 0.05, 0.14, color.alpha}, amount);
}

struct Stop {
    /// From 0 to 1.
    double at;
    Color color;
};

// For a linear gradient, `from` and `to` are its two ends. For a radial one they are the centre
// and a point on the rim. A solid paint leaves both unset and has a single stop.
struct Paint {
    enum class Kind { solid, linear, radial };

    // Not explicit, so a plain Color can be passed wherever a Paint is expected.
    Paint(Color color) : stops{{0, color}} {}
    Paint(Kind kind, Point from, Point to, std::vector<Stop> stops)
        : kind(kind), from(from), to(to), stops(std::move(stops))
    {
    }

    Kind kind = Kind::solid;
    Point from;
    Point to;
    std::vector<Stop> stops;
};

inline Paint linear(Point from, Point to, std::vector<Stop> stops)
{
    return {Paint::Kind::linear, from, to, std::move(stops)};
}

inline Paint vertical(double top, double bottom, Color above, Color below)
{
    return linear({0, top}, {0, bottom}, {{0, above}, {1, below}});
}

inline Paint vertical(const Rect& area, Color above, Color below)
{
    return vertical(area.top, area.bottom(), above, below);
}

inline Paint radial(Point centre, double radius, std::vector<Stop> stops)
{
    // The radius is kept as a distance: `to` lies that far to the right of the centre.
    return {Paint::Kind::radial, centre, centre + Point{radius, 0}, std::move(stops)};
}

inline Paint radial(Point centre, double radius, Color inner, Color outer)
{
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

} // namespace roamly::bake
