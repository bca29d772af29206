#include "bake/pictures/flag.h"

#include "bake/kit/palette.h"
#include "bake/kit/svg.h"

namespace roamly::bake {
namespace {

constexpr const char* flagDirectory = "/usr/share/iso-flags-svg/country-4x3/";

} // namespace

void drawFlag(Canvas& canvas, const std::string& code, const Rect& area)
{
    const Shape cloth = rectangle(area, area.width * 0.04);
    const Color crest = palette::white.faded(0.14);
    const Color fold = palette::navy.faded(0.12);
    const Paint folds =
        linear({area.left, area.top}, {area.right(), area.centre().y},
               {{0, crest}, {0.25, fold}, {0.45, crest}, {0.7, fold}, {0.88, crest}, {1, fold}});
    // Not every flag is a rectangle, so the folds and the shadow follow what was really drawn.
    canvas.shadowed({.blur = 3, .offset = {0, 1}, .color = palette::navy.faded(0.7)}, [&] {
        canvas.clipped(cloth, [&] { drawSvg(canvas, flagDirectory + code + ".svg", area); });
        canvas.atop([&] { canvas.fill(folds); });
    });
}

} // namespace roamly::bake
