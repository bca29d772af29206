#include "engine/widgets/scrollBar.h"
#include "engine/testStage.h"

#include <set>

namespace roamly::engine {
namespace {

using ScrollBarDrawing = StageTest;

/// The colours down the middle of the bar, between its round ends.
std::set<std::uint32_t> colorsAlong(const platform::desktop::OffscreenCanvas& canvas,
                                    const Rect& bar)
{
    std::set<std::uint32_t> colors;
    const int x = static_cast<int>(bar.centre().x);
    for (int y = static_cast<int>(bar.top) + 8; y < static_cast<int>(bar.bottom()) - 8; ++y)
        colors.insert(canvas.colorAt(x, y));
    return colors;
}

TEST_F(ScrollBarDrawing, ItsTranslucentFramesMeetWithoutASeamAtAnyScaleOrOffset)
{
    addRect(layer, {400, 600}, {}, {.fill = {1, 1, 1}});
    for (const double scale : {1.0, 0.7, 1.37}) {
        auto& track = layer.add<Group>(Point{0, -250});
        track.scale = {scale, scale};
        auto& bar = track.add<ScrollBar>(0, 400, "gfx/misc/scrollBar.png");
        for (const double offset : {0.0, 123.4, 250.7, 391.3}) {
            bar.show(offset, 1000.3);
            // Twice, as a picture is drawn smoothed in the frame that it changes size.
            for (int frame = 0; frame < 2; ++frame) {
                canvas.clear();
                stage.draw();
            }
            EXPECT_EQ(colorsAlong(canvas, stage.toPixels().boundsOf(bar.screenBounds())).size(), 1U)
                << "at scale " << scale << " and offset " << offset;
        }
        track.remove();
    }
}

} // namespace
} // namespace roamly::engine
