/*
 * Decides which puzzle types may come next, from a table that gives each type a debut and an
 * average interval. candidates() ranks the types for the current puzzle number. After that,
 * played() records the type that was used and moves on to the next number, while postpone() only
 * puts a type off.
 */
#include "bake/puzzles/schedule.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

struct TypePlan {
    Type type;
    Recipe recipe;
    /// The regular puzzle that introduces the type.
    int debut;
    /// On average the type returns after this many puzzles.
    int interval;
};

// The intervals of the sayings and the photos spread their limited stock over the whole game.
constexpr std::array<TypePlan, 20> plans{{
    {Type::wordList, makeWordList, 1, 13},
    {Type::hiddenTheme, makeHiddenTheme, 2, 9},
    {Type::letterBlanks, makeLetterBlanks, 4, 15},
    {Type::photo, makePhoto, 6, 47},
    {Type::clueBlock, makeClueBlock, 8, 30},
    {Type::saying, makeSaying, 10, 20},
    {Type::crossword, makeCrossword, 13, 16},
    {Type::clueList, makeClueList, 16, 11},
    {Type::categories, makeCategories, 19, 19},
    {Type::clueColumns, makeClueColumns, 23, 26},
    {Type::country, makeCountry, 27, 24},
    {Type::wordLengths, makeWordLengths, 33, 26},
    {Type::bridges, makeBridges, 39, 24},
    {Type::initials, makeInitials, 46, 25},
    {Type::subject, makeSubject, 54, 30},
    {Type::wordRule, makeWordRule, 62, 19},
    {Type::punctuatedSaying, makePunctuatedSaying, 72, 44},
    {Type::longCategories, makeLongCategories, 84, 24},
    {Type::alphabet, makeAlphabet, 98, 38},
    {Type::doubleClues, makeDoubleClues, 115, 24},
}};

// The result is used without a check, so every Type that is asked for needs a row in `plans`.
const TypePlan& planFor(Type type)
{
    return *std::ranges::find(plans, type, &TypePlan::type);
}

int drawInterval(Type type, platform::Random& random)
{
    // Up to a third either way, rounded down: an interval of 13 gives 9 to 17.
    const int interval = planFor(type).interval;
    return interval + random.between(-interval / 3, interval / 3);
}

} // namespace

Recipe recipeFor(Type type)
{
    return planFor(type).recipe;
}

Schedule Schedule::forNewPlayer()
{
    Schedule schedule;
    // Debuts at 1 and 2 keep candidates() from coming back empty at the start, when nothing else
    // is introduced and the type just played is barred.
    for (const TypePlan& plan : plans)
        schedule.turns_.push_back({plan.type, plan.debut, false});
    return schedule;
}

Schedule Schedule::forRegularPlayer(platform::Random& random)
{
    Schedule schedule;
    // Random first turns within each interval keep the types from all falling due at once.
    for (const TypePlan& plan : plans)
        schedule.turns_.push_back({plan.type, random.between(1, plan.interval), true});
    return schedule;
}

std::vector<Type> Schedule::candidates() const
{
    std::vector<Turn> turns = turns_;
    // Introduced types stay in the list even before they are due, as a reserve when the ones ahead
    // of them fail.
    std::erase_if(turns, [&](const Turn& turn) {
        return turn.type == previous_ || (!turn.isIntroduced && turn.due > number_);
    });
    // False sorts before true, so a debut that has come goes ahead of every returning type,
    // however overdue.
    std::ranges::stable_sort(
        turns, {}, [](const Turn& turn) { return std::pair(turn.isIntroduced, turn.due); });

    std::vector<Type> types;
    types.reserve(turns.size());
    for (const Turn& turn : turns)
        types.push_back(turn.type);
    return types;
}

void Schedule::played(Type type, platform::Random& random)
{
    Turn& turn = *std::ranges::find(turns_, type, &Turn::type);
    // Counted from the puzzle just played, so this must come before the number goes up: number 10
    // with a draw of 12 is due at 22.
    turn.due = number_ + drawInterval(type, random);
    turn.isIntroduced = true;
    previous_ = type;
    ++number_;
}

void Schedule::postpone(Type type, platform::Random& random)
{
    // The number and the introduced mark stay as they are, so a postponed debut still counts as a
    // debut later.
    std::ranges::find(turns_, type, &Turn::type)->due = number_ + drawInterval(type, random);
}

} // namespace roamly::bake::puzzles
