/*
 * Makes the puzzles whose answers are found from written clues. Each recipe prepares a Puzzle with
 * its board, then gives it to a ClueSheet with a number of clues and a style. The sheet draws
 * clues from a bank until it is full, refusing those that don't fit the screen or that clash with
 * clues already chosen. If the bank runs dry, the recipe returns nothing.
 */
#include "bake/puzzles/answerSet.h"
#include "bake/puzzles/boards.h"
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/textFit.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

/// Two bytes, which the read-out skips.
constexpr std::string_view marker = "- ";

struct ClueStyle {
    std::string_view marker;
    // Has to hold the marker as well as the text.
    TextBox clueBox;
    /// Where the answer replaces its clue.
    std::optional<TextBox> answerBox;
    /// Clues about one topic can't help sharing words.
    bool mayShareWords = false;
};

constexpr ClueStyle listStyle{marker, {.fontSize = 40, .width = 475, .lines = 3}};
// The same box as a plain list; only the test for shared words is dropped.
constexpr ClueStyle topicStyle{marker, listStyle.clueBox, std::nullopt, true};
constexpr ClueStyle blockStyle{marker, {.fontSize = 48, .width = 460}};
constexpr ClueStyle columnStyle{"", {.fontSize = 44, .width = 240}, TextBox{50, 250}};
constexpr TextBox instructionBox{.fontSize = 44, .width = 500, .lines = 2};

// These areas are equally wide, 158, but the flag is 125 high and the emblem 158, so each needs a
// board of its own.
constexpr ScreenArea flagArea{.left = -229, .top = -112, .right = -71, .bottom = 13};
constexpr ScreenArea emblemArea{.left = -227, .top = -94, .right = -69, .bottom = 64};

/// Shorter words, like "that" and "with", don't make two clues alike.
constexpr int shortestTellingWord = 5;

/// Whether one clue gives away the other's answer, or the two might be taken for each other.
bool interferes(const Clue& one, const Clue& other, const ClueStyle& style)
{
    const Words oneWords = wordsOf(one.text);
    const Words otherWords = wordsOf(other.text);
    // These tests hold for every style, even one whose clues may share words.
    if (oneWords == otherWords || contains(oneWords, other.answer) ||
        contains(otherWords, one.answer))
        return true;
    // Two clues that both say "river" (5 letters) clash in a general list but may stand together
    // under one topic.
    return !style.mayShareWords && std::ranges::any_of(oneWords, [&](const std::string& word) {
        return lengthOf(word) >= shortestTellingWord && contains(otherWords, word);
    });
}

/// The clues of one puzzle while they are chosen.
class ClueSheet {
public:
    ClueSheet(Puzzle puzzle, int count, const ClueStyle& style)
        : puzzle_(std::move(puzzle)), answers_(puzzle_.board.grid, count), style_(style)
    {
    }

    // Tests a clue against those already added, so the result can change with each add.
    bool admits(const Clue& clue) const
    {
        return answers_.admits(clue.answer) && fits(shown(clue), style_.clueBox) &&
               (!style_.answerBox || fits(clue.answer, *style_.answerBox)) &&
               std::ranges::none_of(
                   clues_, [&](const Clue* other) { return interferes(clue, *other, style_); });
    }

    // Doesn't check anything itself, so ask admits first. Only the address is kept: the clue must
    // stay in place until finish is done.
    void add(const Clue& clue)
    {
        answers_.add(clue.answer);
        clues_.push_back(&clue);
    }

    /// Takes the remaining clues from the bank and hides the answers.
    std::optional<Puzzle> finish(Workshop& workshop, const std::vector<Clue>& bank)
    {
        while (!answers_.isFull()) {
            const Clue* clue = workshop.pick(bank, [&](const Clue& each) { return admits(each); });
            if (!clue)
                return std::nullopt;
            add(*clue);
        }
        // Clues that were added before the bank was drawn on, such as a mirrored pair, would
        // otherwise head the list.
        workshop.random.shuffle(clues_);
        for (const Clue* clue : clues_) {
            // One pass fills all three lists, so an answer and its clue share an index. Sources
            // are appended to those the recipe has already set.
            puzzle_.answers.push_back(clue->answer);
            puzzle_.clues.push_back(shown(*clue));
            puzzle_.sources.push_back(sourceOf(*clue));
        }
        // Moves the puzzle out, so a sheet can be finished only once.
        return workshop.finish(std::move(puzzle_));
    }

private:
    std::string shown(const Clue& clue) const { return std::string(style_.marker) + clue.text; }

    // Must be declared before answers_, which is built from this member's grid: members are
    // initialised in the order of declaration.
    Puzzle puzzle_;
    AnswerSet answers_;
    ClueStyle style_;
    std::vector<const Clue*> clues_;
};

const ClueSet* pickSet(Workshop& workshop, const std::vector<ClueSet>& sets)
{
    return workshop.pick(
        sets, [](const ClueSet&) { return true; }, Rest::none);
}

// Turns a heading into a name for the file: "New Zealand" becomes "NewZealand". It works on a
// copy, so the heading itself keeps its blanks.
std::string withoutBlanks(std::string name)
{
    std::erase(name, ' ');
    return name;
}

/// The panel's picture lies at a fixed place, which these sizes cover with the fewest cells.
std::optional<Puzzle> makeTopicPuzzle(Workshop& workshop, Puzzle puzzle, const ClueSet& topic,
                                      const ScreenArea& picture)
{
    puzzle.board = boardAround(picture, workshop.challenge.byStep({8, 8, 8, 10, 10, 11}));
    // The topic is recorded as a source next to its clues, which finish appends.
    puzzle.sources = {sourceOf(topic)};
    ClueSheet sheet(std::move(puzzle), workshop.challenge.byStep({4, 5, 6, 7, 7, 8}), topicStyle);
    return sheet.finish(workshop, topic.clues);
}

} // namespace

std::optional<Puzzle> makeClueList(Workshop& workshop)
{
    const int count = workshop.challenge.byStep({4, 5, 6, 8, 9, 11});
    ClueSheet sheet({.board = freeBoard(workshop)}, count, listStyle);
    return sheet.finish(workshop, workshop.material.generalClues);
}

std::optional<Puzzle> makeDoubleClues(Workshop& workshop)
{
    const int count = workshop.challenge.byStep({5, 6, 7, 9, 12, 14});
    ClueSheet sheet({.board = {Grid(wideSize(workshop.challenge.step))}}, count, listStyle);
    // The pair goes in first, while the sheet is empty and has room for both; the smallest count
    // is 5.
    const auto* pair = workshop.pick(workshop.material.mirroredClues, [&](const auto& clues) {
        return sheet.admits(clues[0]) && sheet.admits(clues[1]) &&
               workshop.history.isRested(sourceOf(clues[1]));
    });
    // A pair is welcome but not required: without one, general clues fill the whole sheet.
    if (pair) {
        for (const Clue& clue : *pair)
            sheet.add(clue);
    }
    return sheet.finish(workshop, workshop.material.generalClues);
}

std::optional<Puzzle> makeClueBlock(Workshop& workshop)
{
    // The block grows upwards too: a fifth line would reach the top bar.
    constexpr int count = 4;
    const GridSize size = wideSize(workshop.challenge.byStep({0, 0, 1, 1, 2, 2}));
    ClueSheet sheet({.board = {Grid(size)}}, count, blockStyle);
    return sheet.finish(workshop, workshop.material.shortClues);
}

std::optional<Puzzle> makeClueColumns(Workshop& workshop)
{
    const ClueSet* set = pickSet(workshop, workshop.material.briefClues);
    if (!set || !fits(set->heading, instructionBox))
        return std::nullopt;

    // Three rows of clues fit over a board of up to 9 × 7, a fourth only over 8 × 6.
    const int step = workshop.challenge.step;
    // Three rows are 6 clues and four are 8, two to a row. At step 5, a packed puzzle has 8 clues
    // over wideSize(1), any other 6 over wideSize(2).
    const bool isPacked = step >= 3 && workshop.chance(35);
    Puzzle puzzle{.board = {Grid(wideSize(isPacked ? 1 : std::clamp(step, 1, 2)))},
                  .text = set->heading,
                  .sources = {sourceOf(*set)}};
    return ClueSheet(std::move(puzzle), isPacked ? 8 : 6, columnStyle).finish(workshop, set->clues);
}

std::optional<Puzzle> makeCountry(Workshop& workshop)
{
    // Not on every try, because the destination's clues may all be resting.
    constexpr int destinationPercent = 75;
    const std::vector<ClueSet>& countries = workshop.material.countries;
    const auto destination =
        std::ranges::find(countries, workshop.challenge.destination, &ClueSet::heading);
    // Falls back to any country if the destination has no clue set or the chance fails. The test
    // against end() must come first, as it guards the dereference.
    const ClueSet* country = destination != countries.end() && workshop.chance(destinationPercent)
                                 ? &*destination
                                 : pickSet(workshop, countries);
    if (!country)
        return std::nullopt;
    return makeTopicPuzzle(workshop, {.country = withoutBlanks(country->heading)}, *country,
                           flagArea);
}

std::optional<Puzzle> makeSubject(Workshop& workshop)
{
    const ClueSet* subject = pickSet(workshop, workshop.material.subjects);
    if (!subject)
        return std::nullopt;
    return makeTopicPuzzle(workshop, {.logo = "logo" + withoutBlanks(subject->heading)}, *subject,
                           emblemArea);
}

} // namespace roamly::bake::puzzles
