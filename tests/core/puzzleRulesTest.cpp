/*
 * Checks small game rules through tables of input and expected result: reminders about the length
 * of a selection, flair as answers are found, the end of a hint and the choice of a start-up
 * alert. LengthCheck remembers earlier selections, so its table is one sequence to be read in
 * order. The other tables call free functions, row by row.
 */
#include "core/flairModule.h"
#include "core/gameScene/alertChain.h"
#include "core/gameScene/lengthCheck.h"
#include "core/hintModule.h"

#include <gmock/gmock.h>

namespace roamly::core {
namespace {

TEST(LengthCheck, RemindsAtTheFirstSlipAndThenAtEveryThirdInARow)
{
    constexpr LengthCheck::Verdict nothing{};
    constexpr LengthCheck::Verdict judged{.isJudged = true};
    constexpr LengthCheck::Verdict sound{.soundsWrong = true};
    constexpr LengthCheck::Verdict notice{.showsNotice = true};
    constexpr LengthCheck::Verdict both{.soundsWrong = true, .showsNotice = true};
    // The first slip brings a notice. The second 1 doesn't count towards the next three, which are
    // 4, 6 and 4, with the notice on the last. Two more slips follow, then the 5 has the right
    // length and starts the count afresh, so the next notice waits for the third 6. In this table
    // the fours make a sound, while the ones and sixes don't.
    const std::pair<int, LengthCheck::Verdict> selections[] = {
        {1, notice}, {1, nothing}, {4, sound},   {6, nothing}, {4, both},   {4, sound},
        {4, sound},  {5, judged},  {6, nothing}, {6, nothing}, {6, notice},
    };
    LengthCheck check({.length = 5, .exact = true});
    for (const auto& [letters, verdict] : selections)
        EXPECT_EQ(check.check(letters), verdict) << letters;
}

TEST(Flair, ComesAtTheMarksOfThePuzzle)
{
    // The character at place n is the flair for the nth find, with a dot for none. Eleven answers
    // have their middle mark at 6, while twelve have marks at 3, 6 and 9. A lone answer gets the
    // middle flair, not the closing one.
    const std::pair<int, std::string> puzzles[] = {
        {1, "m"}, {2, "mC"}, {11, ".....m....C"}, {12, "..m..m..m..C"}};
    for (const auto& [answers, expected] : puzzles) {
        std::string shown;
        for (int found = 1; found <= answers; ++found) {
            const auto flair = flairDueAt(found, answers);
            // Flair of any kind but midPuzzle is written as C.
            shown += !flair ? '.' : *flair == Flair::midPuzzle ? 'm' : 'C';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(HintWord, EndsWithAnyFindThatMakesItPointless)
{
    struct Case {
        int type;
        std::string selected;
        state::Words found;
        state::Words unfound;
        bool ends;
    };
    // The hint word is BOAT throughout. In these rows the hint ends exactly when BOAT isn't among
    // the unfound words: finding BELL in type 6 leaves it standing while BOAT is unfound, but ends
    // it when PLANE is what remains.
    const Case cases[] = {
        {1, "TAOB", {"BOAT"}, {}, true},          {1, "BELL", {"BELL"}, {"BOAT"}, false},
        {9, "LLEB", {"BELL"}, {}, true},          {9, "BXXX", {}, {"BOAT"}, false},
        {15, "?OAT", {"BOAT", "COAT"}, {}, true}, {6, "BELL", {"BELL"}, {"BOAT"}, false},
        {6, "BELL", {"BELL"}, {"PLANE"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(endsHintWord("BOAT", c.selected, {c.found}, c.type, c.unfound), c.ends)
            << "type " << c.type << ", " << c.selected;
    }
}

TEST(AlertChain, TheFirstRuleThatAppliesWins)
{
    using enum StartUpAlert::Kind;
    // Many neighbouring rows differ in one field, to show which rule gives way. Puzzle 11 gets the
    // reward on a first opening in a middle leg, the banner on a first opening elsewhere, and
    // nothing when opened again in a middle leg. In puzzle 130 a balance of 2 hints gives banner
    // 11 and one of 3 gives banner 100. An empty pair of braces means no alert.
    const std::pair<Opening, std::optional<StartUpAlert>> cases[] = {
        {{.number = 11, .isFirstOpening = true, .isMiddleLeg = true}, {{midFlightReward}}},
        {{.number = 11, .isFirstOpening = true}, {{planeBanner, 11}}},
        {{.number = 11, .isMiddleLeg = true}, {}},
        {{.number = 20, .isFirstOpening = true}, {{planeBanner, 20}}},
        {{.number = 13, .isFirstOpening = true, .hintBalance = 2, .isVideoDue = true},
         {{planeBanner, 11}}},
        {{.number = 13, .hintBalance = 2}, {}},
        {{.number = 20}, {{planeBanner, 100}}},
        {{.number = 20, .isAdBreak = true}, {}},
        {{.number = 61, .isFirstOpening = true}, {}},
        {{.number = 73, .isFirstOpening = true}, {{planeBanner, 100}}},
        {{.number = 73, .isFirstOpening = true, .isAdBreak = true}, {}},
        {{.number = 130, .hintBalance = 2, .isVideoDue = true}, {{planeBanner, 11}}},
        {{.number = 130, .hintBalance = 3, .isVideoDue = true}, {{planeBanner, 100}}},
        {{.kind = PuzzleKind::daily, .number = 270322, .isVideoDue = true}, {{planeBanner, 11}}},
        {{.kind = PuzzleKind::bonus, .number = 10}, {}},
        {{.number = 7, .isFirstOpening = true}, {{didYouKnow}}},
        {{.number = 102, .isFirstOpening = true}, {{rateTheApp}}},
        {{.number = 102, .isFirstOpening = true, .hasReviewedGame = true}, {}},
        {{.number = 100, .isFirstOpening = true}, {{puzzleOneHundred}}},
        {{.number = 38, .isFirstOpening = true}, {{adjustBackground}}},
        {{.number = 1002, .isFirstOpening = true}, {{adjustBackground}}},
    };
    for (const auto& [opening, alert] : cases)
        EXPECT_EQ(chooseStartUpAlert(opening), alert) << opening.number;
}

} // namespace
} // namespace roamly::core
