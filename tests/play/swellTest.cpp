// A found answer, a clue and a category's title swell for a moment, within what the screen shows.
#include "play/support/player.h"
#include "ui/style.h"

namespace roamly::play {
namespace {

/// The message line's answer size, and its peak.
constexpr double restSize = 60;
constexpr double peakSize = 85;
/// What a swell keeps from the edges of the screen.
constexpr double edgeMargin = 6;
/// A line's box stands a little higher than its letters.
constexpr double airAboveLetters = 10;

// A ten-letter answer and a four-letter one, to try the swell on a long text and on a short one.
constexpr const char* longAnswers = R"({
    "logicNumber": 1, "puzzleText": "Find 2 capitals",
    "puzzleAnswers": ["BRIDGETOWN", "LIMA"],
    "puzzleGrid": [["B","R","I","D","G","E","T","O","W","N"], ["L","I","M","A","X","X","X","X","X","X"],
                   ["X","X","X","X","X","X","X","X","X","X"], ["X","X","X","X","X","X","X","X","X","X"],
                   ["X","X","X","X","X","X","X","X","X","X"], ["X","X","X","X","X","X","X","X","X","X"],
                   ["X","X","X","X","X","X","X","X","X","X"], ["X","X","X","X","X","X","X","X","X","X"],
                   ["X","X","X","X","X","X","X","X","X","X"], ["X","X","X","X","X","X","X","X","X","X"]]})";

constexpr const char* clueAtTheEdge = R"({
    "logicNumber": 4, "puzzleText": "The study of...",
    "puzzleAnswers": ["CAVES", "EGGS"], "puzzleClues": ["Speleology", "Oology"],
    "puzzleGrid": [["C","A","V","E","S","X"], ["E","G","G","S","X","X"], ["X","X","X","X","X","X"],
                   ["X","X","X","X","X","X"], ["X","X","X","X","X","X"]]})";

// DINER alone completes the first category, so a single drag makes its title swell.
constexpr const char* titleUnderTheBar = R"({
    "logicNumber": 17, "puzzleAnswers": [],
    "categoryText": ["Things from the fifties", "Things on a map"],
    "categoryAnswers": [["DINER"], ["ROAD", "TOWN"]],
    "puzzleGrid": [["D","I","N","E","R","X"], ["R","O","A","D","X","X"], ["T","O","W","N","X","X"],
                   ["X","X","X","X","X","X"], ["X","X","X","X","X","X"], ["X","X","X","X","X","X"]]})";

// Runs on each screen shape. The room is the part of the screen that a swollen text must keep to:
// inside the side margins and below the top bar.
class Swell : public testing::TestWithParam<platform::PixelSize> {
protected:
    Swell()
    {
        // Read at launch, so it has to be set first; the game's visible area and form factor can
        // be asked for only afterwards.
        player.options.screen = GetParam();
        player.launchReturning();
        room = player.game().stage().visibleArea();
        room.left += edgeMargin;
        room.width -= 2 * edgeMargin;
        const FormFactor shape = player.game().variables.formFactorGlobal;
        room.top = ui::topBarY(shape) + ui::topBarReach;
    }

    /// The box of a text, in offsets from the screen's centre, which must be on the screen.
    platform::Rect boxOf(std::string_view text)
    {
        const auto sighting = player.find(text);
        EXPECT_TRUE(sighting) << text;
        // An assertion that returns is not possible in a method with a result, so an empty box
        // stands in.
        if (!sighting)
            return {};
        // The box as shown would be smaller if an edge clipped the text.
        EXPECT_EQ(sighting->shownBox, sighting->box) << text << " is cut off";
        return sighting->box;
    }

    Player player;
    platform::Rect room;
};

TEST_P(Swell, AFoundAnswerSwellsInProportionAsFarAsTheScreenAllows)
{
    player.openDocument(longAnswers);
    player.wait(3s);
    for (const char* answer : {"LIMA", "BRIDGETOWN"}) {
        player.dragWord(answer);
        player.wait(400ms);
        const platform::Rect peak = boxOf(answer);
        player.wait(400ms);
        const platform::Rect rest = boxOf(answer);

        // An answer 300 wide at rest wants 300 * 85 / 60 = 425 at its peak, and gets the room's
        // width if that is less.
        const double wanted = rest.width * peakSize / restSize;
        EXPECT_NEAR(peak.width, std::min(wanted, room.width), 1) << answer;
        EXPECT_TRUE(room.encloses(peak)) << answer;
        EXPECT_NEAR(peak.centre().x, rest.centre().x, 0.01) << answer;
    }
}

TEST_P(Swell, ATextNearAnEdgeStandsAsideInFullSizeAndComesBack)
{
    struct Case {
        const char* puzzle;
        const char* answer;
        const char* text;
        Milliseconds peakAt;
        // Height at the peak over height at rest: 50 / 44 is about 1.14 and 50 / 38 about 1.32.
        double growth;
    };
    const Case cases[] = {
        {clueAtTheEdge, "CAVES", "Speleology", 250ms, 50.0 / 44},
        {titleUnderTheBar, "DINER", "Things from the fifties", 700ms, 50.0 / 38},
    };
    for (const Case& swell : cases) {
        player.openDocument(swell.puzzle);
        player.wait(3s);
        // Measured before the drag, to compare both the peak and the return with it.
        const platform::Rect rest = boxOf(swell.text);
        player.dragWord(swell.answer);
        player.wait(swell.peakAt);
        const platform::Rect peak = boxOf(swell.text);
        EXPECT_NEAR(peak.height, rest.height * swell.growth, 0.5) << swell.text;
        EXPECT_GE(peak.left, room.left - 0.01) << swell.text;
        // The box may reach up to 10 above the room, as its letters begin that much lower.
        EXPECT_GE(peak.top + airAboveLetters, room.top) << swell.text;

        player.wait(2s);
        const auto settled = player.find(swell.text);
        // When the text has gone by then, the answer is measured instead, and has to line up with
        // where the text was.
        const platform::Rect after = settled ? settled->box : boxOf(swell.answer);
        EXPECT_NEAR(after.right(), rest.right(), 0.01) << swell.text;
        EXPECT_NEAR(after.centre().y, rest.centre().y, 0.01) << swell.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Swell, testing::ValuesIn(screenShapes));

} // namespace
} // namespace roamly::play
