#include "bake/kit/lettering.h"

#include <gtest/gtest.h>

namespace roamly::bake {
namespace {

TEST(KitTest, ReadsPathData)
{
    const std::pair<const char*, Rect> cases[] = {
        {"M1 2 5 2l0-4.5z", {1, -2.5, 4, 4.5}},         {"m10 10h5v5zh-3", {7, 10, 8, 5}},
        {"M0 0Q5-10 10 0T20 0", {0, -5, 20, 10}},       {"M0 0A10 5 0 0 1 20 0", {0, -5, 20, 5}},
        {"M10 0A10 10 0 1 1 0-10", {-10, -10, 20, 20}}, {"M0 0A1 1 0 0 0 20 0", {0, 0, 20, 10}},
    };
    for (const auto& [data, expected] : cases) {
        SCOPED_TRACE(data);
        const Rect bounds = path(data).bounds();
        EXPECT_NEAR(bounds.left, expected.left, 0.1);
        EXPECT_NEAR(bounds.top, expected.top, 0.1);
        EXPECT_NEAR(bounds.width, expected.width, 0.1);
        EXPECT_NEAR(bounds.height, expected.height, 0.1);
    }
    for (const char* data : {"1 2", "M1", "M0 0X1", "M0 0Z1 2"})
        EXPECT_THROW(path(data), std::runtime_error) << data;
}

TEST(KitTest, LetteringStaysInsideItsBox)
{
    Canvas canvas({200, 200}, 1);
    const Rect area = box(10, 20, 120, 50);
    for (const char* text :
         {"Llanfairpwllgwyngyll", "A sentence far too long for so small a box"}) {
        const Rect drawn = drawParagraph(canvas, text, area, {.size = 60});
        EXPECT_GT(drawn.width, area.width / 2) << text;
        EXPECT_TRUE(inset(area, -0.1).contains({drawn.left, drawn.top})) << text;
        EXPECT_TRUE(inset(area, -0.1).contains({drawn.right(), drawn.bottom()})) << text;
    }
}

} // namespace
} // namespace roamly::bake
