/*
 * Plays selections against the judges of the different puzzle types and compares what each finds,
 * rejects or lets pass in silence. The dictionary behind the judges is read from small tables that
 * tablesOf writes into memory, and expectTurns puts a list of selections to one judge. A judge
 * remembers its finds, so the outcome of a turn depends on the turns before it, and a new judge is
 * needed for a fresh start. The headings of word rules are checked at the end.
 */
#include "puzzletypes/rules/listedAnswers.h"
#include "puzzletypes/rules/wordPerInitial.h"
#include "puzzletypes/rules/wordsByLength.h"
#include "puzzletypes/rules/wordsByRule.h"
#include "support/memoryFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace roamly::puzzletypes {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes a table for each length from 3 to 8, an empty one where no word has that length, because
// a single missing table leaves the whole dictionary empty. From {"CAT"} come {"CAT":true} for
// length 3 and {} for the other five. Words of other lengths are dropped.
support::MemoryFiles tablesOf(const Words& words)
{
    support::MemoryFiles files;
    for (std::size_t length = 3; length <= 8; ++length) {
        Words members;
        for (const std::string& word : words) {
            if (word.size() == length)
                members.push_back(fmt::format(R"("{}":true)", word));
        }
        // Doubled braces print as single ones, so the middle pair is the placeholder and the outer
        // ones enclose the JSON object.
        files.put(fmt::format("dictionary/dictionaryHash{}.json", length),
                  fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return files;
}

struct Turn {
    std::string selection;
    /// The words found, or a rejection in brackets, or "-" for a silent miss.
    std::string outcome;
};

void expectTurns(Judge& judge, const std::vector<Turn>& turns)
{
    for (const Turn& turn : turns) {
        const Verdict verdict = judge.judge(turn.selection);
        std::string outcome = messageOf(verdict.finds);
        // A rejection without text still leaves "[]", which keeps it apart from the "-" of a
        // silent miss.
        if (verdict.rejection)
            outcome += "[" + *verdict.rejection + "]";
        EXPECT_EQ(outcome.empty() ? "-" : outcome, turn.outcome) << "for " << turn.selection;
    }
}

class Judging : public testing::Test {
protected:
    const Dictionary dictionary{tablesOf({"BAT",  "TAB",  "CAT",  "EAT",   "TEA",   "EYE",  "POP",
                                          "TOT",  "TOP",  "SUN",  "STOP",  "POTS",  "STEP", "PETS",
                                          "SAND", "SAME", "SALE", "LEVEL", "PLANE", "TRAIN"})};
};

TEST(Dictionary, HoldsOnlyWordsThatTheTableOfTheirLengthMarksTrue)
{
    support::MemoryFiles files = tablesOf({"PLANE"});
    // Replaces the table for length 3. BOAT stands in it but has four letters, so it is looked up
    // in the table for length 4 and not found there.
    files.put("dictionary/dictionaryHash3.json", R"({"CAT":true, "DOG":false, "BOAT":true})");
    const Dictionary dictionary(files);

    for (const char* word : {"CAT", "PLANE"})
        EXPECT_TRUE(dictionary.contains(word)) << word;
    for (const char* word : {"DOG", "BOAT", "cat", ""})
        EXPECT_FALSE(dictionary.contains(word)) << word;
}

TEST(Dictionary, IsEmptyWhenATableIsMissingOrDamaged)
{
    support::MemoryFiles files = tablesOf({"CAT"});
    // The damage is in the table for length 8, yet CAT is lost as well: one bad table empties the
    // dictionary.
    files.put("dictionary/dictionaryHash8.json", R"({"AIRPLANE":tr)");
    EXPECT_FALSE(Dictionary(files).contains("CAT"));

    files.remove("dictionary/dictionaryHash8.json");
    EXPECT_FALSE(Dictionary(files).contains("CAT"));
}

TEST_F(Judging, ListedAnswersCountEitherWayRoundAndInPairs)
{
    ListedAnswers judge({"POTS", "ALL", "PLANE", "LEVEL", "ALL", "STOP", "SUN"},
                        Repeats::silentMiss);
    // A selection is read in both directions. STOP fills its own place and that of POTS, and one
    // ALL fills both places that list it, while LEVEL, the same either way, fills its single place
    // once. A repeat or a wildcard is a silent miss here.
    expectTurns(judge, {{"ENALP", "PLANE"},
                        {"PLANE", "-"},
                        {"STOP", "POTS & STOP"},
                        {"ALL", "ALL & ALL"},
                        {"LEVEL", "LEVEL"},
                        {"S?N", "-"},
                        {"CAT", "-"}});
    // Has to come before the next line, which finds SUN. Places count from zero, so the seventh
    // answer has place 6.
    EXPECT_THAT(judge.unfoundAnswers(), ElementsAre("SUN"));
    EXPECT_EQ(judge.judge("SUN").finds.at(0).place, 6);
}

TEST_F(Judging, HiddenAnswersObjectToARepeatButNotToASecondMiss)
{
    ListedAnswers judge({"PLANE", "SUN"}, Repeats::toldOff);
    // CAT is not an answer, so trying it again is just another miss. ENALP is PLANE backwards, and
    // that counts as a repeat.
    expectTurns(judge, {{"CAT", "-"},
                        {"CAT", "-"},
                        {"PLANE", "PLANE"},
                        {"ENALP", "[You can't use a word twice]"}});
}

TEST_F(Judging, TheAlphabetTakesOneWordForEachLetter)
{
    WordPerInitial judge(dictionary, {"BAT", "CAT", "EAT", "PLANE", "SUN"}, Initials::alphabet);
    // Each initial takes one word, in either direction. TAB fills T and, backwards, B, which
    // leaves no room for TRAIN. At the last turn P is already held by POP, so POTS is good only
    // backwards, as STOP.
    expectTurns(judge, {{"TAB", "BAT & TAB"},
                        {"TRAIN", "[You've already found T]"},
                        {"TAC", "CAT"},
                        {"EYE", "EYE"},
                        {"QXZ", "-"},
                        {"?UN", "-"},
                        {"POP", "POP"},
                        {"POTS", "STOP"}});
    // EYE, POP and STOP have filled the letters of EAT, PLANE and SUN. An answer is no longer
    // unfound once its letter is taken, by whatever word.
    EXPECT_THAT(judge.unfoundAnswers(), IsEmpty());
}

TEST_F(Judging, ChosenInitialsAreFilledInTheirOwnOrder)
{
    WordPerInitial judge(dictionary, {"SUN", "CAT", "PLANE"}, Initials::ofTheSamples);
    // Finds are listed in the order of the samples, S before P, hence STOP before POTS although
    // POTS was selected. A filled letter is reported like one that was never asked for, as PLANE
    // shows. PXQ begins with a needed letter but is no word, so it misses silently.
    expectTurns(judge, {{"TRAIN", "[T is not a letter you need]"},
                        {"PXQ", "-"},
                        {"?UN", "[? is not a letter you need]"},
                        {"POTS", "STOP & POTS"},
                        {"PLANE", "[P is not a letter you need]"}});
    EXPECT_THAT(judge.unfoundAnswers(), ElementsAre("CAT"));
}

TEST_F(Judging, LengthsTakeAnyWordWhileItsRowHasRoom)
{
    WordsByLength judge(dictionary, {"SAND", "SAME", "STEP", "PLANE", "TRAIN"});
    // The samples give three places for 4-letter words and two for 5-letter words. STOP takes two
    // of the first kind and LEVEL one of the second, leaving one of each, which the last sample of
    // each length stands for.
    expectTurns(judge, {{"CAT", "[No more 3-letter words needed]"},
                        {"QXZJ", "-"},
                        {"STOP", "STOP & POTS"},
                        {"LEVEL", "LEVEL"}});
    EXPECT_THAT(judge.unfoundAnswers(), ElementsAre("STEP", "TRAIN"));
    // PETS takes the last 4-letter place, so its reverse STEP is not added. STEP is then still
    // told off as a repeat and not for its length: the check for repeats, which covers both
    // directions, comes before the check for room.
    expectTurns(judge, {{"PETS", "PETS"},
                        {"SALE", "[No more 4-letter words needed]"},
                        {"STEP", "[You can't use a word twice]"},
                        {"ENALP", "PLANE"}});
    EXPECT_THAT(judge.unfoundAnswers(), IsEmpty());
}

TEST_F(Judging, TheWordRuleSaysWhichPartOfItWasBroken)
{
    WordsByRule judge(dictionary, {"SAME", "SALE"}, {4, 'S', 'E'});
    // The parts are checked in the order length, first letter, last letter, and the message speaks
    // of the word as selected. SQXE meets all three but is no word, which gives a rejection
    // without text. SA?E could be SALE or SAME, and SALE is used up.
    expectTurns(judge, {{"SUN", "[Words must be 4 letters long]"},
                        {"POTS", "[Words must start with S]"},
                        {"SAND", "[Words must end with E]"},
                        {"SQXE", "[]"},
                        {"ELAS", "SALE"},
                        {"SALE", "[You can't use the same word twice]"},
                        {"SA?E", "SAME"}});
}

TEST_F(Judging, WildcardsStandForEveryLetterUntilEnoughWordsAreFound)
{
    WordsByRule judge(dictionary, {"SUN", "STEP", "EYE", "EAT", "TEA", "PLANE", "TRAIN"}, {});
    // All wildcards in a selection stand for the same letter at a time: ?O? gives POP and TOT but
    // not TOP. With CAT and the three words of the last turn, six of the seven places are filled.
    expectTurns(judge, {{"?O?", "POP & TOT"}, {"CAT", "CAT"}, {"?AT", "BAT & TAB & EAT"}});
    EXPECT_THAT(judge.unfoundAnswers(), testing::Not(testing::Contains("EAT")));
    // STOP takes the seventh and last place, so its reverse POTS is left out, and SAND is turned
    // away.
    expectTurns(judge, {{"STOP", "STOP"}, {"SAND", "[]"}});
}

TEST_F(Judging, APuzzleIsOnlySureToEndWhenEachHintedWordCounts)
{
    // The second row hides CAT as C+T, where the plus is a wildcard. The judges are built anew for
    // each call, because finds from an earlier one would spoil the result.
    const auto isSolved = [this](const Words& answers, bool byRule) {
        const state::PuzzleFile puzzle{.puzzleGrid = state::Grid({"STOP", "C+TQ"}),
                                       .puzzleAnswers = answers};
        ListedAnswers listed(answers, Repeats::silentMiss);
        WordsByRule rule(dictionary, answers, {});
        // The cast gives both branches the common type Judge; without it the conditional would
        // have two unrelated class types and not compile.
        return isSolvedByItsAnswers(byRule ? static_cast<Judge&>(rule) : listed, puzzle);
    };
    EXPECT_TRUE(isSolved({"STOP", "POTS", "TOP"}, false));
    EXPECT_FALSE(isSolved({"STOP", "SUN"}, false)) << "not in the grid";
    EXPECT_FALSE(isSolved({"CAT"}, false)) << "only the word rule plays wildcards";
    EXPECT_TRUE(isSolved({"CAT", "TOP"}, true));
    EXPECT_FALSE(isSolved({"STO"}, true)) << "no word";
    // The second TOP is a repeat, which the word rule does not count, so the two places cannot
    // both be filled.
    EXPECT_FALSE(isSolved({"TOP", "TOP"}, true));
}

TEST(WordRule, SpellsItselfOut)
{
    // A part of the rule that is not set drops out of the heading. When both ends are set the line
    // breaks before "end", and two equal letters are named once.
    const std::tuple<WordRule, int, const char*> cases[] = {
        {{}, 100, "Find one hundred words"},
        {{5, 'S', 'E'}, 10, "Find ten 5-letter words that start with S\nand end with E"},
        {{.startsWith = 'T', .endsWith = 'T'}, 12, "Find twelve words that start and\nend with T"},
        {{.startsWith = 'B'}, 40, "Find forty words that start with B"},
        {{.endsWith = 'E'}, 21, "Find twenty-one words that end with E"},
    };
    for (const auto& [rule, count, heading] : cases)
        EXPECT_EQ(rule.heading(count), heading);
}

} // namespace
} // namespace roamly::puzzletypes
