/*
 * The tests feed puzzle files held in memory to a PuzzleValidator and compare the lines it prints,
 * word for word and in order. The fixture is itself the console that the validator prints to, so
 * each run's output gathers in one list, from which the heading and the ending are cut. Most tests
 * are tables of changes to one sound puzzle, each paired with the findings it should cause. The
 * last two tests need no fixture: they check the reading of the offensive words and of the number
 * that a puzzle's text announces.
 */
#include "validate/puzzleValidator.h"

#include "support/memoryFiles.h"
#include "support/temporaryDirectory.h"
#include "validate/announcedCount.h"
#include "validate/wordList.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace roamly::validate {
namespace {

using Lines = std::vector<std::string>;
using nlohmann::json;

// Being both test and console lets the validator take *this as its output. GoogleTest builds a
// fresh fixture for each test, so neither files nor findings carry over from one test to the next.
class PuzzleValidatorTest : public testing::Test, public platform::Console {
protected:
    void print(std::string_view line) override { lines.emplace_back(line); }

    /// The findings on a file of this text.
    Lines findingsIn(const std::string& text)
    {
        // Each call writes the same path again, so only the latest text is inspected.
        files.put("p/1.json", text);
        // The validator keeps printing into the same list, so the lines of the case before must go
        // first.
        lines.clear();
        // With the default start, low-numbered files are only looked for, not read. Starting at 1
        // has this single file inspected.
        validator.checkPuzzles(1, "p/", {.firstInspected = 1});
        // Five lines of heading and two blank lines at the end surround the findings. The run must
        // therefore print at least seven lines, or the two iterators would cross. A change to the
        // heading's length has to be matched here.
        return {lines.begin() + 5, lines.end() - 2};
    }

    /// The findings on a sound puzzle with these keys changed.
    Lines findingsWith(const std::string& changes)
    {
        // CAT reads forwards in the first row and DOG backwards in the second, so both answers are
        // found. The lower-case "cat" also shows that the case of an answer doesn't matter.
        json puzzle = json::parse(R"({"logicNumber": 8, "puzzleText": "Pets",
            "puzzleGrid": [["C","A","T"], ["G","O","D"], ["X","Y","Z"]],
            "puzzleAnswers": ["cat", "DOG"]})");
        // A merge patch replaces a list as a whole: a new puzzleGrid must give all its rows, and
        // keys that aren't named keep their sound values.
        puzzle.merge_patch(json::parse(changes));
        return findingsIn(puzzle.dump());
    }

    // It ends without punctuation because some findings go on with a colon and others with a verb.
    const std::string alert = "********ALERT! Puzzle 1";
    const std::string badGridGraphic = "******** FATAL ERROR! Puzzle 1 has a bad gridGraphic name!";

    // The validator is built from files and *this, and members are built in the order of
    // declaration. Keep files and lines above it, so that both exist before it does.
    support::MemoryFiles files;
    Lines lines;
    // BAH and YUK are the only offensive words, and farm.jpg is the only picture that exists. The
    // puzzles call it "farm.png" in gridGraphic and "farm" in puzzleGraphic, and both lead to that
    // one path.
    PuzzleValidator validator{files, *this, {{"BAH", "YUK"}, [](const std::string& name) {
                                                 return name == "gfx/misc/farm.jpg";
                                             }}};
};

// The empty change comes first and must give no findings, which proves the base puzzle sound;
// without that, a finding in a later row could come from the base and not from the change.
TEST_F(PuzzleValidatorTest, ReportsEachKindOfMistake)
{
    // Some rows rest on details of the grid. YUK is KUY read backwards, and B+H counts as BAH
    // because the plus sign matches a letter. In the type 16 row only OUT is reported, though THE
    // and IS aren't in the grid either, so not every word of a clue is an answer. Type 10 wants
    // one pair of clues for each answer, here two. In type 1 the number in the text must equal the
    // number of answers: "two" fits, 12 doesn't, and "Follow the path" needs none.
    const std::vector<std::pair<const char*, Lines>> cases{
        {"{}", {}},
        {R"({"puzzleGrid": [["C","A","T"], ["G","O","D"], ["?","?","z"]]})",
         {alert + ": There's a question mark in the grid.",
          alert + ": There's a question mark in the grid.",
          alert + ": There's a lowecase letter in the grid."}},
        {R"({"puzzleAnswers": ["cow"]})", {alert + ": The answer COW is missing from the grid."}},
        {R"({"logicNumber": 16, "puzzleClues": [["THE", "Cat", "is", "Out"]]})",
         {alert + ": The answer OUT is missing from the grid."}},
        {R"({"logicNumber": 12, "crosswordGridSize": 40, "acrossAnswers": ["cAt"],
             "acrossAnswerNodes": [[1, 1]], "downAnswers": ["cow"], "downAnswerNodes": [[1, 1]]})",
         {alert + ": The answer COW is missing from the grid."}},
        {R"({"puzzleGrid": [["C","A","T"], ["G","O","D"], ["K","U","Y"], ["B","+","H"]]})",
         {"Puzzle 1: The word BAH is findable in the grid.",
          "Puzzle 1: The word YUK is findable in the grid."}},
        {R"({"logicNumber": 15, "startsWith": "C", "puzzleAnswers": ["CAT"],
             "puzzleGrid": [["C","A","T"], ["B","A","H"]]})",
         {}},
        {R"({"puzzleAnswers": ["CAT"], "minLength": 4, "exactLength": 4})",
         {alert + " has an answer shorter than the minLength!",
          alert + " has an answer that isn't exactLength!"}},
        {R"({"logicNumber": 15, "puzzleAnswers": ["CAT"], "wordLength": 4, "startsWith": "S",
             "endsWith": "E"})",
         {alert + ": The answer CAT isn't the right length!",
          alert + ": The answer CAT doesn't start with the right letter!",
          alert + ": The answer CAT doesn't end with the right letter!"}},
        {R"({"gridGraphic": [
             {"graphicName": "farm.png", "dimX": 1, "dimY": 1, "coordX": 0, "coordY": 0},
             {"graphicName": "zoo.png", "dimX": 1, "dimY": 1, "coordX": 0, "coordY": 0}]})",
         {badGridGraphic}},
        {R"({"logicNumber": 13, "puzzleGraphic": "farm"})", {}},
        {R"({"logicNumber": 13})", {alert + " doesn't have a Photo Finder picture!"}},
        {R"({"logicNumber": 13, "puzzleGraphic": "zoo"})",
         {alert + " has a bad puzzleGraphic name!"}},
        {R"({"logicNumber": 7, "puzzleClues": ["- Purrer"]})",
         {"Puzzle 1 doesn't have the right number of clues!"}},
        {R"({"logicNumber": 10, "puzzleClues": [["BOB", "NIP"], ["HOT", "SLED"]]})", {}},
        {R"({"logicNumber": 1, "puzzleText": "Find two pets"})", {}},
        {R"({"logicNumber": 1, "puzzleText": "Follow the path"})", {}},
        {R"({"logicNumber": 1, "puzzleText": "Find 12 pets"})",
         {"Puzzle 1 doesn't have the right number of answers!"}},
        {R"({"logicNumber": 1})", {"Puzzle 1 has an improperly formatted number!"}},
    };
    // The lists are compared whole, so an extra finding, a missing one or another order fails. The
    // patch is printed to tell which row it was.
    for (const auto& [changes, findings] : cases)
        EXPECT_EQ(findingsWith(changes), findings) << changes;
}

// The game leaves out a picture that it cannot use, and reads the letter rules in the word-rule
// type alone; the people who write puzzles still hear of them.
TEST_F(PuzzleValidatorTest, ChecksWhatTheFileSaysThoughTheGameLeavesItOut)
{
    // An offensive word is reported only if it fits the letter rules: with endsWith K the same
    // grid yields YUK but no longer BAH. A startsWith of two letters matches no answer, not even
    // CAT for "CA". A picture entry that lacks coordX still has its name checked, and the missing
    // key gets no line. A name with a folder in it, an entry without a name and an entry that is
    // no object each count as a bad name.
    const std::vector<std::pair<const char*, Lines>> cases{
        {R"({"startsWith": "C"})",
         {alert + ": The answer DOG doesn't start with the right letter!"}},
        {R"({"startsWith": "CA"})",
         {alert + ": The answer CAT doesn't start with the right letter!",
          alert + ": The answer DOG doesn't start with the right letter!"}},
        {R"({"puzzleGrid": [["C","A","T"], ["G","O","D"], ["K","U","Y"], ["B","+","H"]],
             "endsWith": "K"})",
         {"Puzzle 1: The word YUK is findable in the grid.",
          alert + ": The answer CAT doesn't end with the right letter!",
          alert + ": The answer DOG doesn't end with the right letter!"}},
        {R"({"gridGraphic": [{"graphicName": "zoo.png", "dimX": 1, "dimY": 1, "coordY": 0},
                             {"graphicName": "farm.png", "dimX": 1, "dimY": 1, "coordY": 0}]})",
         {badGridGraphic}},
        {R"({"gridGraphic": [
             {"graphicName": "../misc/farm.png", "dimX": 1, "dimY": 1, "coordX": 0, "coordY": 0},
             {"dimX": 1, "dimY": 1, "coordX": 0, "coordY": 0}, "farm.png"]})",
         {badGridGraphic, badGridGraphic, badGridGraphic}},
        {R"({"logicNumber": 13, "puzzleGraphic": "../misc/farm"})",
         {alert + " has a bad puzzleGraphic name!"}},
        {R"({"logicNumber": 13, "puzzleGraphic": 5})", {alert + " has a bad puzzleGraphic name!"}},
        // The listed answers are checked in the types that find theirs elsewhere.
        {R"({"logicNumber": 5, "puzzleClues": [["a", "CAT"]], "puzzleAnswers": ["NOWHERE"]})",
         {alert + ": The answer NOWHERE is missing from the grid."}},
        {R"({"logicNumber": 16, "puzzleClues": [["CAT", "dOg"]], "puzzleAnswers": ["NOWHERE"]})",
         {alert + ": The answer NOWHERE is missing from the grid."}},
        {R"({"logicNumber": 12, "crosswordGridSize": 40, "acrossAnswers": ["cAt"],
             "acrossAnswerNodes": [[1, 1]], "downAnswers": [], "downAnswerNodes": [],
             "puzzleAnswers": ["NOWHERE"]})",
         {alert + ": The answer NOWHERE is missing from the grid."}},
        {R"({"logicNumber": 21, "puzzleAnswers": ["NOWHERE"]})",
         {alert + ": The answer NOWHERE is missing from the grid."}},
        {R"({"logicNumber": 21, "startsWith": "C", "endsWith": "T"})",
         {alert + ": The answer DOG doesn't start with the right letter!",
          alert + ": The answer DOG doesn't end with the right letter!"}},
    };
    for (const auto& [changes, findings] : cases)
        EXPECT_EQ(findingsWith(changes), findings) << changes;
}

// Where the checks have a line of their own for a fault that keeps the game from playing the file,
// that line alone reports it.
TEST_F(PuzzleValidatorTest, ReportsAFaultOnce)
{
    // The prefix of the line that gives the game's own reason for refusing a puzzle. Rows without
    // it show faults that the validator's other checks already report.
    const std::string cannot = alert + " can't be played: ";
    const std::string clueCount = "Puzzle 1 doesn't have the right number of clues!";
    // AT and A are refused although the grid holds them, and a minLength of 1 doesn't admit A. In
    // the type 5 row the game's reason names CAT, so the length check adds only DOG. In the last
    // row GOD counts as a third DOG, being the same word backwards. There the length fault has
    // lines of its own and is passed over, yet the repetition behind it is still found.
    const std::vector<std::pair<const char*, Lines>> cases{
        {R"({"wordLength": 4})",
         {alert + ": The answer CAT isn't the right length!",
          alert + ": The answer DOG isn't the right length!"}},
        {R"({"logicNumber": 10, "puzzleClues": [["BOB", "NIP"]]})", {clueCount}},
        {R"({"logicNumber": 14, "puzzleClues": ["- Purrer", "- Barker", "- Mooer"]})", {clueCount}},
        // Faults that the checks have no line for.
        {R"({"puzzleAnswers": ["AT", "DOG"]})", {cannot + "the answer AT breaks the length rule."}},
        {R"({"puzzleAnswers": ["A", "DOG"], "minLength": 1})",
         {cannot + "the answer A breaks the length rule."}},
        {R"({"logicNumber": 5, "puzzleAnswers": [], "puzzleClues": [["CAT", "dOg"]],
             "wordLength": 4})",
         {cannot + "the answer CAT breaks the length rule.",
          alert + ": The answer DOG isn't the right length!"}},
        {R"({"logicNumber": 4, "puzzleClues": ["- Purrer"]})",
         {cannot + "the clues and the answers differ in number."}},
        // A fault passed over hides none behind it.
        {R"({"puzzleAnswers": ["CAT", "DOG", "DOG", "GOD"], "minLength": 4})",
         {cannot + "the answer DOG is listed three times.",
          alert + " has an answer shorter than the minLength!",
          alert + " has an answer shorter than the minLength!",
          alert + " has an answer shorter than the minLength!",
          alert + " has an answer shorter than the minLength!"}},
    };
    for (const auto& [changes, findings] : cases)
        EXPECT_EQ(findingsWith(changes), findings) << changes;
}

// Besides the game's reason, every check runs that what the file holds allows.
TEST_F(PuzzleValidatorTest, SaysWhyTheGameCannotPlayAFileThatParses)
{
    // Here the game's reason comes first in each list, and the findings of the checks that could
    // still run follow it.
    const std::string cannot = alert + " can't be played: ";
    // The quotation marks are part of the string, so it can be spliced into the JSON below as a
    // complete value.
    const std::string longClue = R"(")" + std::string(600, 'x') + R"(")";
    // The texts are std::string here, not const char*, because two of them are joined at run time
    // and a pointer into the temporary result would dangle. A broken grid is still searched as far
    // as it goes: with the ragged rows CAT and DOG are found and only TRAIN is missing, while the
    // cell "OD" breaks up GOD and so loses DOG. When puzzleGrid is no list at all, no answer is
    // reported as missing.
    const std::vector<std::pair<std::string, Lines>> cases{
        {R"({"puzzleGrid": [["C","A","T"], ["G","O","D","?"], ["X","Y"]],
             "puzzleAnswers": ["cat", "DOG", "TRAIN"]})",
         {cannot + "puzzleGrid is ragged.", alert + ": There's a question mark in the grid.",
          alert + ": The answer TRAIN is missing from the grid."}},
        {R"({"puzzleGrid": [["C","A","T"], ["G","OD","+"], 7, ["B","a","H"]]})",
         {cannot + "puzzleGrid has a cell that is not one character.",
          alert + ": There's a lowecase letter in the grid.",
          alert + ": The answer DOG is missing from the grid."}},
        {R"({"puzzleGrid": 3})", {cannot + "puzzleGrid is not a list."}},
        {R"({"logicNumber": 99, "puzzleAnswers": ["COW"], "startsWith": "D"})",
         {cannot + "logicNumber is not from 1 to 21.",
          alert + ": The answer COW is missing from the grid.",
          alert + ": The answer COW doesn't start with the right letter!"}},
        {R"({"logicNumber": 10, "puzzleClues": [["BOB", "NIP"], ["HOT"], ["SKI", "LIFT"]]})",
         {cannot + "puzzleClues has the wrong number of entries.",
          "Puzzle 1 doesn't have the right number of clues!"}},
        {R"({"logicNumber": 14, "puzzleClues": ["- Purrer", )" + longClue + R"(, "- Moo"]})",
         {cannot + "puzzleClues is too long.", "Puzzle 1 doesn't have the right number of clues!"}},
        {R"({"logicNumber": 1, "puzzleText": "Find two pets", "puzzleAnswers": [)" + longClue +
             R"(, "CAT"]})",
         {cannot + "puzzleAnswers is too long.",
          alert + ": The answer " + std::string(600, 'X') + " is missing from the grid."}},
        {R"({"logicNumber": 15, "startsWith": "b"})",
         {cannot + "startsWith is not one capital letter.",
          alert + ": The answer CAT doesn't start with the right letter!",
          alert + ": The answer DOG doesn't start with the right letter!"}},
        {R"({"logicNumber": 15, "minLength": 30})",
         {cannot + "minLength is not from 0 to 14.",
          alert + " has an answer shorter than the minLength!",
          alert + " has an answer shorter than the minLength!"}},
        {R"({"logicNumber": 17, "puzzleAnswers": ["COW"], "categoryText": ["Pets"],
             "categoryAnswers": [["CAT"]]})",
         {cannot + "puzzleAnswers has the wrong number of entries.",
          alert + ": The answer COW is missing from the grid."}},
        // Read, but refused by the screen: the findings on its content follow.
        {R"({"puzzleAnswers": []})", {cannot + "there are no answers."}},
        {R"({"puzzleAnswers": ["CAT", "DOG", "DOG", "GOD", "COW"]})",
         {cannot + "the answer DOG is listed three times.",
          alert + ": The answer COW is missing from the grid."}},
    };
    for (const auto& [changes, findings] : cases)
        EXPECT_EQ(findingsWith(changes), findings) << changes;

    // These two texts can't be made by patching an object, so they go in raw. The first is valid
    // JSON of the wrong kind and gets the game's reason; the second doesn't parse and gets the
    // syntax line alone.
    EXPECT_EQ(findingsIn("[8]"), Lines{cannot + "the document is not an object."});
    EXPECT_EQ(findingsIn(R"({"logicNumber": 8,)"),
              Lines{alert + ": There's a fatal syntax error in the puzzle."});
}

// The run goes over the numbers twice: first it looks whether each file exists, printing its
// progress at every hundred, then it inspects the files from the default start onwards.
TEST_F(PuzzleValidatorTest, OnlyLooksForTheFilesBelowTheFirstInspected)
{
    // Every file from 2 to 6443 is broken, so any that is read gives a syntax error. Only 6443
    // does, which puts the default start there. Files 1 and 6444 are left out to be missing.
    for (int number = 2; number <= 6443; ++number)
        files.put("puzzles/" + std::to_string(number) + ".json", "{");
    validator.checkPuzzles(6444, "puzzles/");

    const std::string stars = "******** ******** ******** ********";
    // The five lines of heading that findingsIn cuts off, then the first missing file and the
    // first progress line.
    EXPECT_THAT(Lines(lines.begin(), lines.begin() + 7),
                testing::ElementsAre(stars, "******** Checking puzzles/", stars, "", "",
                                     "********ALERT! Puzzle 1 is missing!!.", "100"));
    // 6444 is reported by both passes, as it is missing and also lies in the inspected range.
    EXPECT_THAT(Lines(lines.end() - 6, lines.end()),
                testing::ElementsAre(
                    "6400", "********ALERT! Puzzle 6444 is missing!!.",
                    "********ALERT! Puzzle 6443: There's a fatal syntax error in the puzzle.",
                    "********ALERT! Puzzle 6444 is missing!!.", "", ""));
    // One for puzzle 1, one for the syntax error in 6443 and two for 6444. This also rules out
    // findings among the lines between the two ends, which aren't compared.
    EXPECT_EQ(validator.findings(), 4);
}

// The words of both files come back in capitals, sorted and without repeats. "Yuk" and "yuk"
// become one entry, so case is evened out before repeats are dropped.
TEST(OffensiveWords, AreEveryWordOfBothLists)
{
    const support::TemporaryDirectory folder;
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before it is read. The line with # must add no words, and line breaks and double spaces
    // separate words just as single spaces do.
    std::ofstream(folder / "offensive.txt") << "# Never in a grid\nbah Yuk\ngrr  ick\n";
    std::ofstream(folder / "unwanted.txt") << "yuk meh\n";
    EXPECT_THAT(readOffensiveWords(folder.path()),
                testing::ElementsAre("BAH", "GRR", "ICK", "MEH", "YUK"));
    // A folder that isn't there throws instead of giving an empty list, with which no grid would
    // ever be reported.
    EXPECT_THROW(readOffensiveWords(folder / "nowhere"), std::runtime_error);
}

// The number must be matched as a whole word: "sixteen" isn't 6, "twenty-one" is neither 20 nor 1,
// and the "one" inside "stone" doesn't count. A pair is 2. The single digit 7 gives no count,
// while 25 does.
TEST(AnnouncedCount, ReadsWordsDigitsAndPairs)
{
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"Find one word", 1},        {"Find twenty-one words", 21}, {"Find sixteen words", 16},
        {"Find 25 words", 25},       {"Find nine stone fruits", 9}, {"Make it twenty", 20},
        {"Find a pair of socks", 2}, {"Find 7 words", std::nullopt}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(announcedCount(text), count) << text;
}

} // namespace
} // namespace roamly::validate
