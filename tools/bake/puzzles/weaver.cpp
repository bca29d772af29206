/*
 * Builds a letter grid around the answers in two stages. Layouts start afresh from the blank grid
 * until one holds all the words with at least one crossing; the gaps then get random letters, and
 * those that help to spell an unwanted word are drawn again. `Layout` keeps the answers apart from
 * the filler, so later steps can tell which cells may change. A failure at either stage throws the
 * layout away and starts the next.
 */
#include "bake/puzzles/weaver.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace roamly::bake::puzzles {
namespace {

using platform::Random;

// With `fillerTries` this bounds the work: at most 40 * 12 = 480 fillings before the search gives
// up.
constexpr int layoutTries = 40;
constexpr int fillerTries = 12;

// What makes one place better than another for a word.
constexpr int crossingWorth = 60;
// Within one direction crossings decide: one gives at least 60 + 1 = 61, more than the 40 that a
// place without any can reach. Between directions this whim of up to 100 can outweigh a crossing.
constexpr int directionWhim = 100;
constexpr int placeWhim = 40;
constexpr int repeatedDirectionCost = 30;
constexpr int backwardCost = 25;
constexpr int forwardDirections = 4;

/// A to Z in a thousand letters of English words.
constexpr std::array<int, 26> letterShares{82, 20, 36, 38, 116, 18, 25, 36, 72, 2,  10, 50, 28,
                                           66, 70, 28, 2,  68,  66, 78, 32, 10, 16, 3,  20, 3};

char fillerLetter(Random& random)
{
    // Drawn up to the table's real sum, 995, so that the loop ends at Z at the latest. A share of
    // 82 stops at A; 83 leaves 1 and moves on to B.
    int share = random.between(1, std::reduce(letterShares.begin(), letterShares.end()));
    char letter = 'A';
    while ((share -= letterShares[letter - 'A']) > 0)
        ++letter;
    return letter;
}

/// The answers laid so far, without filler.
class Layout {
public:
    explicit Layout(Grid blank) : grid_(std::move(blank)) {}

    const Grid& grid() const { return grid_; }
    bool hasCrossing() const { return crossings_ > 0; }

    bool lay(std::string_view word, int directions, Random& random)
    {
        Place best;
        for (int index = 0; index < directions; ++index) {
            Place place = bestPlace(word, allDirections[index], random);
            place.worth += appealOf(index, random);
            // Costs can push the worth below zero, so the first legal place is taken whatever its
            // worth.
            if (place.run && (!best.run || place.worth > best.worth))
                best = place;
        }
        if (!best.run)
            return false;
        // Counted before the word joins `runs_`: afterwards its own cells would count as laid
        // along, and there would be no number to read.
        crossings_ += *crossingsOf(*best.run, word);
        grid_.write(*best.run, word);
        runs_.push_back(*best.run);
        return true;
    }

    bool isInsideAnswer(const Run& run) const
    {
        // A run is straight, so an answer that holds both its ends holds everything between.
        return std::ranges::any_of(runs_, [&](const Run& answer) {
            return answer.holds(run.start) && answer.holds(run.last());
        });
    }

private:
    struct Place {
        std::optional<Run> run;
        int worth = 0;
    };

    // Spreads the words over the directions: one already used twice starts 60 lower, and those
    // from the fifth on lose another 25.
    int appealOf(int directionIndex, Random& random) const
    {
        const auto uses = std::ranges::count(runs_, allDirections[directionIndex], &Run::direction);
        return random.between(0, directionWhim) - static_cast<int>(uses) * repeatedDirectionCost -
               (directionIndex < forwardDirections ? 0 : backwardCost);
    }

    Place bestPlace(std::string_view word, Direction direction, Random& random) const
    {
        Place best;
        for (int row = 0; row < grid_.rows(); ++row) {
            for (int column = 0; column < grid_.columns(); ++column) {
                const Run run{{column, row}, direction, lengthOf(word)};
                const auto crossings = crossingsOf(run, word);
                if (!crossings)
                    continue;
                // The whim starts at 1, so a legal place without crossings still beats the initial
                // worth of 0.
                const int worth = *crossings * crossingWorth + random.between(1, placeWhim);
                if (worth > best.worth)
                    best = {run, worth};
            }
        }
        return best;
    }

    /// Nothing when the word cannot lie there. Words may cross, but never run along each other.
    std::optional<int> crossingsOf(const Run& run, std::string_view word) const
    {
        // The start is one of the grid's own cells, so checking the last cell covers the whole
        // run.
        if (!grid_.holds(run.last()))
            return std::nullopt;
        int crossings = 0;
        for (int place = 0; place < run.length; ++place) {
            const char content = grid_[run.at(place)];
            if (content == Grid::empty)
                continue;
            if (content != word[place] || isLaidAlong(run.at(place), run.direction))
                return std::nullopt;
            ++crossings;
        }
        return crossings;
    }

    // Sharing a letter is a crossing only between different lines. The opposite direction counts
    // too, as a word laid backwards lies along the same line.
    bool isLaidAlong(Cell cell, Direction direction) const
    {
        const Direction opposite{-direction.columnStep, -direction.rowStep};
        return std::ranges::any_of(runs_, [&](const Run& run) {
            return (run.direction == direction || run.direction == opposite) && run.holds(cell);
        });
    }

    Grid grid_;
    std::vector<Run> runs_;
    int crossings_ = 0;
};

/// Longest first, since long words need the empty grid.
Words wordsToLay(const Words& answers)
{
    Words words;
    for (const std::string& answer : answers) {
        if (!contains(words, answer) && !contains(words, reversed(answer)))
            words.push_back(answer);
    }
    std::ranges::stable_sort(words, std::greater{}, lengthOf);
    return words;
}

/// Readings of answers and shunned words that nobody laid.
std::vector<Run> strayReadings(const Grid& grid, const Layout& layout, const Weave& weave)
{
    std::vector<Run> strays;
    for (const Words* words : {&weave.answers, &weave.shunned}) {
        for (const std::string& word : *words) {
            for (const Run& run : grid.find(word)) {
                if (!layout.isInsideAnswer(run))
                    strays.push_back(run);
            }
        }
    }
    return strays;
}

std::optional<Grid> fill(const Layout& layout, const Weave& weave, Random& random)
{
    Grid grid = layout.grid();
    std::vector<Cell> redo = grid.cellsWith(Grid::empty);
    for (int attempt = 0; attempt < fillerTries; ++attempt) {
        // The exchange empties `redo` before the refill, so that it can then gather the filler
        // cells of this round's strays. A cell listed twice merely gets its letter drawn twice.
        for (const Cell cell : std::exchange(redo, {}))
            grid[cell] = fillerLetter(random);

        for (const Run& stray : strayReadings(grid, layout, weave)) {
            const std::size_t before = redo.size();
            for (int place = 0; place < stray.length; ++place) {
                // Asked of the layout, since in `grid` filler already covers the empty cells.
                if (layout.grid()[stray.at(place)] == Grid::empty)
                    redo.push_back(stray.at(place));
            }
            if (redo.size() == before)
                return std::nullopt; // The answers themselves spell it.
        }
        if (redo.empty())
            return grid;
    }
    return std::nullopt;
}

} // namespace

std::optional<Grid> hideWords(const Grid& blank, const Weave& weave, Random& random)
{
    const Words words = wordsToLay(weave.answers);
    for (int attempt = 0; attempt < layoutTries; ++attempt) {
        Layout layout(blank);
        const bool allLaid = std::ranges::all_of(
            words, [&](const auto& word) { return layout.lay(word, weave.directions, random); });
        if (!allLaid || !layout.hasCrossing())
            continue;
        if (auto grid = fill(layout, weave, random))
            return grid;
    }
    return std::nullopt;
}

} // namespace roamly::bake::puzzles
