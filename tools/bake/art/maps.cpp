// The two maps on which the game sets pins.
#include "bake/journey/worldMap.h"
#include "bake/kit/image.h"

namespace roamly::bake {
namespace {

void addMap(Jobs& jobs, const std::string& name, const ScreenMap& map)
{
    addImage(jobs, name, map.area.size(), [map](Canvas& canvas) {
        canvas.placed({.at = map.area.centre() * -1},
                      [&] { drawWorldMap(canvas, map.area, map.projection); });
    });
}

} // namespace

void bakeMaps(Jobs& jobs)
{
    addMap(jobs, "gfx/misc/flightMap.png", flightMap);
    addMap(jobs, "gfx/panels/worldMap.png", ticketMap);
}

} // namespace roamly::bake
