/*
 * Draws the route between its two pins and moves the plane one leg along it. The constructor sets
 * the plane where the leg begins and works out where it ends; flyLeg(), bouncePlane() and
 * markDestination() add the movement later, at times the caller picks.
 */
#include "rewards/completion/firstSolve/flightMap.h"

#include "state/gridGeometry.h"
#include "state/mapAreas.h"
#include "ui/effects.h"
#include "ui/game.h"

#include <cmath>

namespace roamly::rewards {
namespace {

constexpr Size planeSize{40, 40};
constexpr Color routeColor = Color::hex(0xCF3B36);
constexpr TextStyle labelStyle = ui::bold(16, ui::colors::navy, 200);

/// The paper under the name lies beneath the route, so that it never hides a pin.
void addLabel(Group& map, Group& paper, std::string_view name, Point centre)
{
    // The text is laid out first, since the paper takes its size from the measured lines, with 5
    // to spare on either side.
    const Size lines = addText(map, name, centre, labelStyle).linesBounds().size();
    addRect(paper, {lines.width + 10, lines.height}, centre,
            {.fill = ui::colors::paper.faded(0.85), .cornerRadius = 7});
}

} // namespace

// The leg itself is not kept, so its end is worked out here for flyLeg(). The first leg of a route
// has place 1 and starts from planeAfter(0), the start pin.
FlightMap::FlightMap(Group& parent, Game& game, const Leg& leg)
    : Group(parent), game_(game), legEnd_(leg.planeAfter(leg.place))
{
    const state::Route& route = leg.route;
    const Point start = route.startPin;
    const Point end = route.endPin;

    addImage(*this, "gfx/misc/flightMap.png", state::flightMapArea.size(),
             state::flightMapArea.centre());
    auto& paper = add<Group>();
    addLine(*this, start, end, 5, routeColor);
    for (const Point pin : {start, end})
        addImage(*this, "gfx/misc/destinationBullsEye.png", {15, 15}, pin);
    addLabel(*this, paper, route.startCity, start + Point{0, 15});
    addLabel(*this, paper, route.endCity + '\n' + route.country,
             {endLabelX(end.x, route.endCity), end.y + 25});

    // The plane is drawn nose down, so it is turned by the bearing back to where it came from.
    plane_ = &addImage(*this, "gfx/misc/newPlane.png", planeSize, leg.planeAfter(leg.place - 1));
    plane_->rotation = std::floor(state::returnAngle(start.x - end.x, start.y - end.y));
}

void FlightMap::flyLeg()
{
    plane_->animate(1000ms).moveTo(legEnd_).eased(easing::inOut);
}

void FlightMap::bouncePlane()
{
    ui::swell(*plane_, {.peakSize = {50, 50}, .restSize = planeSize, .growTime = 200ms});
}

void FlightMap::markDestination(Point pin)
{
    Image& star = addImage(*this, "gfx/misc/newDestinationStar.png", {258, 240}, pin);
    ui::fadeIn(star, 50ms);
    // The star shrinks to a sixth, from 258 by 240 to 43 by 40, and the tap sounds as it lands, at
    // 525ms.
    star.animate(500ms).delayed(25ms).sizeTo({43, 40}).eased(easing::in).then([this] {
        game_.play(ui::Sound::softTap);
    });
}

// Allows 5 units on either side for each char of the name, without measuring the text. Eleven
// plain letters take 55, so with a pin at 200 the label would reach 255, past 220, and its centre
// moves to 240 - 55 = 185.
double endLabelX(double pinX, std::string_view city)
{
    const double halfWidth = 5.0 * static_cast<double>(city.size());
    if (pinX + halfWidth > 220)
        return 240 - halfWidth;
    if (pinX - halfWidth < -220)
        return -220 + halfWidth;
    return pinX;
}

} // namespace roamly::rewards
