// Every puzzle type on the real screen, each with a small hand-made puzzle.
#include "play/support/player.h"
#include "state/progressRules.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// STOP read backwards is POTS. The plus in the last row stands for a letter: F+N is the only place
// where FUN, an answer of type 15, can be found. MAP, SUN and TRAIN are there too, for types that
// accept more than the common answers.
constexpr const char* rows[] = {"CATXDOGQ", "STOPZSUN", "PLANEXQZ",
                                "MAPQBOAT", "TRAINZQX", "QXZJF+NQ"};

constexpr const char* text = R"("puzzleText": "Out and about")";
constexpr const char* answers = R"("puzzleAnswers": ["STOP", "CAT", "POTS", "PLANE", "BOAT"])";
// In the order of the answers above: Halt belongs to STOP, Pans to POTS.
constexpr const char* clues = R"("puzzleClues": ["- Halt", "- Pet", "- Pans", "- Jet", "- Ferry"])";
constexpr const char* samples = R"("puzzleAnswers": ["STOP", "CAT", "POTS", "BOAT", "MAP"])";
// STOP and POTS are in different categories, so one drag finishes Signs and leaves Home with CAT
// to find.
constexpr const char* categories =
    R"("puzzleAnswers": [], "categoryText": ["Signs", "Home", "Rides"],
    "categoryAnswers": [["STOP"], ["CAT", "POTS"], ["PLANE", "BOAT"]])";

struct Sample {
    int type;
    // Whole JSON members, each with its key, which documentOf appends behind the type and the
    // grid.
    std::vector<const char*> keys;
};

/// In each, STOP and POTS are found together, so that a double is saved and replayed too.
const Sample samplePuzzles[] = {
    {1, {text, answers}},
    {2, {text, samples}},
    {3, {text, R"("puzzleAnswers": ["Stop", "cAt", "pots", "PlanE", "boat"])"}},
    {4, {text, answers, clues}},
    {5, {text, R"("puzzleClues": [["Stop", "A", "cat"], ["POTS", "ON", "plane"], ["boat"]])"}},
    {6, {R"("puzzleAnswers": ["STOP", "CAT", "BOAT", "PLANE", "SUN"])"}},
    {7, {answers, clues}},
    {8, {text, answers}},
    {9, {text, samples}},
    {10, {answers, R"("puzzleClues": [["BUS", "SIGN"], ["WILD", "NAP"], ["TEA", "HOT"],
        ["SEA", "TREE"], ["LIFE", "HOUSE"]])"}},
    {11, {answers, clues}},
    {12, {R"("crosswordGridSize": 50, "acrossAnswers": ["Stop", "caT", "boat"],
        "acrossAnswerNodes": [[1, 1], [2, 3], [3, 6]], "downAnswers": ["pots", "plane"],
        "downAnswerNodes": [[4, 1], [7, 1]])"}},
    {13, {answers}},
    {14, {answers, clues, R"("country": "Atlantis")"}},
    {15, {R"("puzzleAnswers": ["STOP", "CAT", "POTS", "PLANE", "FUN"])"}},
    {16, {text, R"json("puzzleClues": [["Stop", "THE", "cat", "!"],
        ["(", "pots", ",", "plane", ")"], ["boat", "'", "S"]])json"}},
    {17, {categories}},
    {18, {answers, clues}},
    {19, {categories}},
    {20, {answers, clues}},
};

std::string documentOf(const Sample& sample)
{
    std::string grid;
    for (const std::string_view row : rows) {
        grid += grid.empty() ? "[" : ",[";
        for (const char cell : row)
            grid += fmt::format(R"("{}",)", cell);
        // Each cell is written with a comma behind it, and the last comma becomes the closing
        // bracket: CAT would give ["C","A","T"].
        grid.back() = ']';
    }
    // The doubled brace prints a single one. It stays open for the sample's own members and is
    // closed on return.
    std::string document =
        fmt::format(R"({{"logicNumber": {}, "puzzleGrid": [{}])", sample.type, grid);
    for (const char* key : sample.keys)
        document += std::string(", ") + key;
    return document + "}";
}

class PuzzleTypes : public testing::Test {
protected:
    void SetUp() override { player.launchReturning(); }

    void open(const Sample& sample)
    {
        player.openDocument(documentOf(sample));
        player.wait(1s);
    }

    // The samples have to stay in the order of their types without a gap, as a type is looked up
    // by its place: type 7 is entry 6.
    void open(int type) { open(samplePuzzles[type - 1]); }

    /// Opens a puzzle and clears the way to its board.
    void start(const Sample& sample)
    {
        open(sample);
        // The photo puzzle opens with an introduction that covers the board, and no drag selects
        // anything until it is dismissed.
        if (sample.type == state::photoType) {
            player.tap("okButton2.png");
            player.wait(300ms);
        }
    }

    state::PuzzleProgress progress()
    {
        // A copy of the record, so the progress returned is what had been saved at the moment of
        // the call.
        GameData saved = player.record();
        return state::progressOf(saved, player.game().variables.puzzle());
    }

    // Counts solves of whatever puzzle, so within a test it can only tell of the first one.
    bool isSolved() { return player.record().settings.numberOfPuzzlesCompleted > 0; }

    bool getsSolved()
    {
        // A solve is counted some time after the last find, once the screen has finished with it,
        // hence the wait.
        return player.waitUntil([this] { return isSolved(); }, 15s);
    }

    Player player;
};

class EveryType : public PuzzleTypes, public testing::WithParamInterface<int> {
protected:
    const Sample& sample() const { return samplePuzzles[GetParam() - 1]; }

    /// Presses the hint button until it has spelt a word out.
    std::string wordFromHints()
    {
        // A press shows one letter, and a word in a straight line is no longer than the longest
        // side a board can have, so this many presses are enough for one word.
        for (int presses = 0; presses < state::maxGridSide; ++presses) {
            player.tap("hintButton.png");
            player.wait(1s);
            const auto hints = progress().savedHints;
            // The newest hint is at the back, and it is complete when it shows as many letters as
            // its word has, 3 for CAT.
            if (!hints.empty() &&
                hints.back().numberCurrentHintLetters == std::ssize(hints.back().currentHintWord))
                return hints.back().currentHintWord;
        }
        return "";
    }
};

TEST_P(EveryType, IsPlayedToItsEndAndNoSooner)
{
    start(sample());
    player.dragWord("POTS");
    EXPECT_TRUE(player.sees("DOUBLE WORD!!"));
    // STOP was already found together with POTS, so it must not be saved twice. TAC is CAT
    // backwards and is saved the right way round, in capitals even where the sample spells it
    // otherwise.
    player.dragWord("STOP");
    player.dragWord("TAC");
    player.wait(6s);
    EXPECT_THAT(progress().savedAnswers, testing::UnorderedElementsAre("STOP", "POTS", "CAT"));
    EXPECT_FALSE(isSolved());

    player.solve();
    EXPECT_TRUE(getsSolved());
}

TEST_P(EveryType, IsLeftMidwayAndFinishedAfterARestart)
{
    // Name, place and opacity of whatever is drawn between the top bar and the board. Played and
    // replayed finds have to leave the same picture there, in whatever order it is drawn.
    const auto marks = [this] {
        std::vector<std::tuple<std::string, double, double, double>> seen;
        for (const engine::Sighting& object : player.driver().look()) {
            const bool isAboveTheBoard = object.box.top > -470 && object.box.bottom() < -70;
            // The arrows of a list wake with a read-out, which a replay leaves out.
            if (isAboveTheBoard && !object.name.ends_with("downButton.png"))
                seen.emplace_back(object.name, object.box.left, object.box.top, object.alpha);
        }
        return seen;
    };
    start(sample());
    player.dragWord("STOP");
    player.dragWord("CAT");
    player.wait(8s);
    player.driver().touch(TouchPhase::began, {0, 300}); // Clears the message line.
    const auto before = marks();

    player.launch();
    start(sample());
    player.wait(3s);
    EXPECT_THAT(marks(), testing::UnorderedElementsAreArray(before));
    EXPECT_FALSE(isSolved());

    player.solve();
    EXPECT_TRUE(getsSolved());
}

TEST_P(EveryType, IsSolvedByHintsAlone)
{
    start(sample());
    // Five words of up to five letters could take 25 presses, more than the 20 hints a returning
    // player has.
    player.game().hints.add(20);
    for (int words = 0; words < 5 && !isSolved(); ++words) {
        const std::string word = wordFromHints();
        ASSERT_NE(word, "");
        player.dragWord(word);
        // Leaves time for the read-out and for the solve to be counted before the loop asks
        // whether to go on.
        player.wait(8s);
    }
    EXPECT_TRUE(isSolved());
}

// The range leaves out its end, so the update notice, which has no answers to play, is not among
// the types. Each type in the range needs its entry in samplePuzzles.
INSTANTIATE_TEST_SUITE_P(, EveryType, testing::Range(1, state::updateNoticeType),
                         testing::PrintToStringParamName());

TEST_F(PuzzleTypes, EachKindOfListReadsOutADoubleInItsOwnWords)
{
    // The type, a text that shows 0.3 seconds after the find, and one that shows at 1.8 seconds.
    // Type 20 reads out its two clues one after the other, and type 11 is back to its list by
    // then, without the clues of STOP and POTS.
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "Pans", "Pans"},
        {20, "Halt AND...", "Pans"},
        {14, "Pans", "Pans"},
        {10, "TEA STOP & POTS\nSTOP & POTS HOT", "TEA STOP & POTS\nSTOP & POTS HOT"},
        {11, "STOP & POTS: Pans", "- Pet\n- Jet\n- Ferry\n"},
    };
    for (const auto& [type, atFirst, later] : cases) {
        SCOPED_TRACE(type);
        // The cases share one daily, so without this the next type would open with STOP and POTS
        // already found.
        player.game().records.update([](GameData& gameData) { gameData.dailyPuzzle = {}; });
        open(type);
        player.dragWord("STOP");
        player.wait(300ms);
        EXPECT_THAT(player.texts(), Contains(atFirst));
        EXPECT_THAT(player.texts(), Not(Contains(HasSubstr("- Ferry"))));
        player.wait(1500ms);
        EXPECT_THAT(player.texts(), Contains(later));
    }
}

TEST_F(PuzzleTypes, ATouchCutsAReadOutShortAndStillSelects)
{
    open(7);
    player.dragWord("CAT");
    player.wait(300ms);
    ASSERT_TRUE(player.sees("Pet"));

    // MAP is on the board but no answer here, so the drag ends the read-out of Pet without
    // starting another. The list returns without the clue of CAT. The dash tells a clue in the
    // list from one being read out.
    player.dragWord("MAP");
    EXPECT_FALSE(player.sees("Pet"));
    EXPECT_FALSE(player.sees("- Pet"));
    EXPECT_TRUE(player.sees("- Jet"));

    player.dragWord("PLANE");
    player.dragWord("BOAT");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Ferry"));
    EXPECT_FALSE(player.sees("Jet"));
}

TEST_F(PuzzleTypes, DraggingAListDismissesItsHintAndTurnsTheArrowAround)
{
    open(10);
    ASSERT_TRUE(player.sees("scrollForClues.png"));

    // Smaller y is higher up, so this drags the list upwards by 180, as far as HOUSE in its last
    // clue. The arrow then stands near the top, above -400.
    player.drag({0, -260}, {0, -440});
    player.wait(2s);
    EXPECT_FALSE(player.sees("scrollForClues.png"));
    ASSERT_EQ(player.count("downButton.png"), 1);
    EXPECT_LT(player.find("downButton.png")->box.top, -400);
    EXPECT_TRUE(player.sees("HOUSE"));
}

TEST_F(PuzzleTypes, AFinishedCategoryDimsAlone)
{
    open(17);
    player.dragWord("STOP");
    player.wait(2s);
    EXPECT_DOUBLE_EQ(player.find("Signs")->alpha, 0.3);
    EXPECT_DOUBLE_EQ(player.find("Home")->alpha, 1);
}

TEST_F(PuzzleTypes, AnUnknownCountryOrSubjectGetsTheGeneralEmblem)
{
    // Atlantis is no country with an emblem, and the sample of type 18 names no subject at all.
    open(14);
    EXPECT_TRUE(player.sees("UnitedNations.png"));
    open(18);
    EXPECT_TRUE(player.sees("logo1.png"));
}

TEST_F(PuzzleTypes, ThePhotoIsThePuzzlesOwnAndZoomsWhileItIsHeld)
{
    platform::Files& files = player.game().platform.files;
    const auto photoOf = [this](PuzzleKind kind) {
        return *state::downloadedPhotoPath({kind, player.game().today()});
    };
    const std::string picture = *files.read("gfx/misc/windowViewDay.jpg");
    // A photo of the same day but for the Fun Pack, which the daily puzzle must not pick up.
    files.write(photoOf(PuzzleKind::sponsored), picture);
    open(13);
    EXPECT_FALSE(player.sees(photoOf(PuzzleKind::sponsored).name));

    files.write(photoOf(PuzzleKind::daily), picture);
    open(13);
    player.dragWord("PLANE");
    EXPECT_THAT(progress().savedAnswers, testing::IsEmpty()) << "the introduction covers the board";

    const auto photo = [&] { return player.find(photoOf(PuzzleKind::daily).name).value().box; };
    const Rect atRest = photo();
    // The touch is sent in phases because the checks have to fall while the finger is still down.
    player.driver().touch(TouchPhase::began, {-200, -300});
    player.wait(300ms);
    player.driver().touch(TouchPhase::moved, {250, 100});
    EXPECT_EQ(photo().centre(), (Point{300, -160}));
    EXPECT_NEAR(photo().width, atRest.width * 2.2, 0.01);
    player.driver().touch(TouchPhase::ended, {250, 100});
    player.wait(300ms);
    EXPECT_EQ(photo(), atRest);
}

TEST_F(PuzzleTypes, ADictionaryPuzzleEndsWithOtherWordsWhenItsSamplesAreOfNoUse)
{
    // OWL is not on the board, and QXZJ is, in the last row, but is no word. Hints have nothing to
    // offer, yet two other words end the puzzle, as many as it has samples.
    open({6, {R"("puzzleAnswers": ["OWL", "QXZJ"])"}});
    player.tap("hintButton.png");
    EXPECT_TRUE(player.sees("No hint available"));

    player.dragWord("CAT");
    player.dragWord("BOAT");
    EXPECT_TRUE(getsSolved());
}

TEST_F(PuzzleTypes, TheUpdateNoticeLeadsHomeWhereverItIsTapped)
{
    open({state::updateNoticeType, {}});
    player.driver().touch(TouchPhase::began, {0, 200});
    // A cancelled touch is not a tap, so the notice has to stay.
    player.driver().touch(TouchPhase::cancelled, {0, 200});
    player.wait(3s);
    EXPECT_EQ(player.scene(), SceneName::gameScene);

    const int hints = player.game().hints.get();
    // Even the hint button only leads home here, and takes no hint.
    player.tap("hintButton.png");
    player.wait(1s);
    EXPECT_EQ(player.scene(), SceneName::startScene);
    EXPECT_EQ(player.game().hints.get(), hints);
}

} // namespace
} // namespace roamly::play
