// A crowd names its props as "tower+slab:red", and each place gets one of them at random.
#include "bake/art/postcards/layers.h"

#include <algorithm>
#include <cmath>

namespace roamly::bake::postcards {
namespace {

// The prop belongs to the easel's library and is only pointed at here. An empty paint leaves the
// prop its own.
struct Member {
    const Prop* prop;
    std::string paint;
};

using Members = std::vector<Member>;

Members readMembers(const Easel& easel, Statement& statement)
{
    Members members;
    // "tower+slab:red" gives a tower in its own paint and a slab in red. A name written twice is
    // listed twice.
    for (const std::string& word : splitTrimmed(statement.word(), '+')) {
        const auto [name, paint] = nameAndPaint(word);
        members.push_back({&easel.library.prop(name), paint});
    }
    return members;
}

// The prop is scaled about its own origin first and moved afterwards. The other way round, the
// scale would shift the place as well.
void stand(Easel& easel, const Member& member, Point at, double width, double height)
{
    drawProp(easel, *member.prop, Transform::translation(at) * Transform::scaling(width, height),
             member.paint);
}

/// Stands props shoulder to shoulder between two x; `levelAt` says how high the ground is.
template <class Level>
void lineUp(Easel& easel, const Members& members, Point span, double scale, Level levelAt)
{
    constexpr double narrowest = 8;
    for (double x = span.x; x < span.y;) {
        const Member& member = easel.random.pick(members);
        // Neighbours overlap by 8 percent, so that no gaps show: a prop 20 wide at scale 0.5 moves
        // x on by 9.2. The lower limit keeps thin props from crowding and x from standing still.
        // Only the left edge is tested against the end, so the last prop may reach past it.
        const double width = std::max(member.prop->width, narrowest) * scale * 0.92;
        stand(easel, member, {x + width / 2, levelAt(x + width / 2)}, scale,
              scale * easel.between(0.82, 1.2));
        x += width;
    }
}

/// "row props fromX toX y scale"
void drawRow(Easel& easel, Statement& statement, const std::string& /*paint*/)
{
    const Members members = readMembers(easel, statement);
    const Point span = statement.point();
    const double y = statement.number();
    lineUp(easel, members, span, statement.number(), [y](double) { return y; });
}

/// "scatter props fromX toX fromY toY scale count"
void drawScatter(Easel& easel, Statement& statement, const std::string& /*paint*/)
{
    const Members members = readMembers(easel, statement);
    const auto [left, right] = statement.point();
    const auto [front, back] = statement.point();
    const auto [scale, count] = statement.point();

    // Each prop gets a strip of its own and stays in the middle of it, which prevents clumps: with
    // 4 props between 0 and 100, the first lands between 5 and 20.
    std::vector<Point> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        places.push_back({std::lerp(left, right, (i + easel.between(0.2, 0.8)) / count),
                          easel.between(front, back)});
    // Heights grow upwards, so the farthest props come first and nearer ones are painted over
    // them.
    std::ranges::stable_sort(places, std::greater{}, &Point::y);
    for (const Point at : places) {
        // Runs from 0 at the back to 1 at the front, which makes the size 0.75 to 1.1 times the
        // scale. The lower limit of 1 avoids a division by zero when front and back are equal.
        const double nearness = (back - at.y) / std::max(back - front, 1.0);
        const double size = scale * (0.75 + 0.35 * nearness);
        stand(easel, easel.random.pick(members), at, size, size);
    }
}

/// "town props x y width height scale": a mound with streets all the way up.
void drawTown(Easel& easel, Statement& statement, const std::string& paint)
{
    const Members members = readMembers(easel, statement);
    const Point base = statement.point();
    const Point size = statement.point();
    const double scale = statement.number();
    easel.canvas.fill(moundShape(base, size.x, size.y), easel.lit(easel.pick(paint)));

    // One street for every 38 scaled units of height: a mound 100 high at scale 0.5 gets 5. They
    // are drawn from the top down, so that lower houses stand in front.
    const int streets = std::max(1, static_cast<int>(size.y / (38 * scale)));
    for (int street = streets - 1; street >= 0; --street) {
        const double rise = 0.92 * size.y * street / streets;
        double half = size.x * 0.4;
        // The street shrinks until the mound, a little beyond the street's end, is at least as
        // high as the street, or no house would have ground under it. If nothing is left, the span
        // is empty and lineUp draws nothing.
        while (half > 0 && moundHeight(half + 20 * scale, size.x, size.y) < rise)
            half -= 2;
        // The right end is drawn in because the last prop may overshoot. Each prop sinks by a
        // random amount, but never below the mound's base.
        lineUp(easel, members, {base.x - half, base.x + half - 20 * scale}, scale,
               [&](double) { return base.y + std::max(0.0, rise - easel.between(0, 10 * scale)); });
    }
}

} // namespace

std::pair<std::string, std::string> nameAndPaint(const std::string& word)
{
    // Without a colon, `substr` takes the whole word and the paint stays empty.
    const std::size_t colon = word.find(':');
    return {word.substr(0, colon), colon == std::string::npos ? "" : word.substr(colon + 1)};
}

const Layers& crowdLayers()
{
    // Of these three, only the town uses the paint it is handed, for its mound.
    static const Layers layers = {
        {"row", {drawRow}}, {"scatter", {drawScatter}}, {"town", {drawTown, "leaf"}}};
    return layers;
}

} // namespace roamly::bake::postcards
