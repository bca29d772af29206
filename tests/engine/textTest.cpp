/*
 * Checks the path of a text from raw bytes to its place on the screen. The LineBreaking tests run
 * tables of input and expected output through plain functions, without a stage. The Drawing tests
 * put texts and groups on the fixture's layer and compare sizes relative to each other, so that
 * they do not depend on the exact metrics of the font. The last one writes a group to a file and
 * reads its size back through the canvas.
 */
#include "engine/text.h"
#include "engine/lineBreaking.h"
#include "engine/testStage.h"

namespace roamly::engine {
namespace {

TEST(LineBreaking, BreaksAtBlanksThenBetweenCharacters)
{
    // A line may hold five bytes. "bcdefgh" has no blank to break at, so it is cut after "bcdef",
    // while "ééé" is cut after four bytes because a character of two bytes is not split. Blanks at
    // a break vanish, those that open the text stay, and a final newline adds no empty line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"ab cd  efg", {"ab cd", "efg"}},
        {" ab\n\ncd", {" ab", "", "cd"}},
        {"ab\ncd\n", {"ab", "cd"}},
        {"a bcdefgh", {"a", "bcdef", "gh"}},
        {"ééé", {"éé", "é"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(breakLines(text, [](std::string_view line) { return line.size() <= 5; }), lines);
}

TEST(LineBreaking, ReplacesWhatIsNotUtf8)
{
    // Each byte of an invalid sequence gets its own replacement, so the three bytes of a surrogate
    // give three. The last case states its length because the literal holds a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"café ✈", "café ✈"},
        {"cut \xC3", "cut \uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {std::string("a\0\tb\r\n", 6), "a b\n"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(printable(bytes), text);
}

using Drawing = StageTest;

TEST_F(Drawing, ATextGrowsTallerAsItsFontGrowsAndWraps)
{
    Text& text = addText(layer, "Resume Flight", {}, {.font = {20}, .width = 200});
    const double oneLine = text.height();
    EXPECT_LT(text.linesBounds().width, 200);

    // At twice the size the words no longer fit in 200 and take two lines, each twice as tall,
    // which makes four times the height.
    text.animate(100ms).fontSizeTo(40);
    wait(100ms);
    EXPECT_NEAR(text.height(), 4 * oneLine, 0.01);

    text.shrinkToFit({200, 2 * oneLine}, 10);
    EXPECT_LE(text.height(), 2 * oneLine);
    EXPECT_GT(text.font.size, 20);
}

TEST_F(Drawing, ATextMeasuresOtherWordsInAnotherSizeAndStaysAsItIs)
{
    // The group's scale of a half checks that results are in screen units: a size of 20 must come
    // out 10 high.
    auto& half = layer.add<Group>(Point{50, 20});
    half.scale = {0.5, 0.5};
    Text& text = addText(half, "Resume", {}, {.font = {20}, .width = 300, .align = Align::right});
    const Rect lines = half.toScreen().boundsOf(text.linesBounds());

    const Rect ink = text.screenInkOf("Resume", 20);
    // The text is aligned right, so its right edge must hold still however long the measured words
    // are.
    EXPECT_DOUBLE_EQ(ink.right(), lines.right());
    EXPECT_DOUBLE_EQ(ink.bottom(), lines.bottom());
    EXPECT_NEAR(ink.height, 20 * 0.5, 0.01);

    const Rect larger = text.screenInkOf("Resume Flight", 40);
    EXPECT_DOUBLE_EQ(larger.right(), lines.right());
    EXPECT_GT(larger.width, 2 * lines.width);
    EXPECT_NEAR(larger.height, 40 * 0.5, 0.01);
    EXPECT_EQ(text.font.size, 20);
    EXPECT_EQ(half.toScreen().boundsOf(text.linesBounds()), lines);
}

TEST_F(Drawing, AGroupIsExportedWholeFromBeyondTheScreen)
{
    // The card stands far outside the 400 units of the screen. Its content of 100 by 50 comes out
    // at two pixels a unit, and neither the card's position nor the rectangle's offset of 30 adds
    // to the image.
    auto& card = layer.add<Group>(Point{5000, 0});
    addRect(card, {100, 50}, {30, 0}, {});
    const FilePath file{"card.png", platform::Directory::documents};

    ASSERT_TRUE(stage.renderToPng(card, file));
    EXPECT_EQ(canvas.imageSize(file), (platform::PixelSize{200, 100}));
}

} // namespace
} // namespace roamly::engine
