/*
 * Makes the puzzles in five passes and hands each one to the sink with its path. For most passes a
 * schedule proposes types in turn, the recipe of a type tries to build a puzzle, and the history
 * turns away repeats; magazine themes go through a fixed round of types instead. The passes share
 * one random source and one history, so what a pass makes depends on those before it.
 */
#include "bake/puzzles/generator.h"

#include "bake/puzzles/schedule.h"

#include <fmt/core.h>

#include <stdexcept>

namespace roamly::bake::puzzles {
namespace {

// Another value would change the shuffles and every draw after them, and so the puzzles behind the
// numbers.
constexpr std::uint64_t seed = 0x526F616D6C79;
constexpr int bonusPuzzles = 160;
constexpr int backupPuzzles = 172;
constexpr int ratingInterval = 40;
constexpr int recipeTries = 40;

/// The types that can be made from one given theme. The round is out of step with the length of a
/// pack, so that an activity isn't always of one type.
constexpr std::array magazineTypes{Type::wordList,    Type::hiddenTheme, Type::letterBlanks,
                                   Type::wordList,    Type::crossword,   Type::hiddenTheme,
                                   Type::letterBlanks};

/// Every answer means another search of the whole grid.
int targetSecondsFor(const Puzzle& puzzle)
{
    // Counts blocked cells too. Eight answers on a 9 × 9 grid make 648, so 60 + 162 = 222 seconds,
    // which the last line rounds down to 220.
    const auto searched = puzzle.answers.size() * puzzle.board.grid.text().size();
    const int seconds = 60 + static_cast<int>(searched) / 4;
    return seconds / 10 * 10;
}

class Generator {
public:
    Generator(Material material, Lexicon lexicon, const PuzzleSink& sink)
        : material_(std::move(material)), lexicon_(std::move(lexicon)), sink_(sink)
    {
        // Picks look at neighbouring entries, which in the written files are much alike.
        random_.shuffle(material_.themes);
        random_.shuffle(material_.generalClues);
        random_.shuffle(material_.shortClues);
        random_.shuffle(material_.bridges);
        random_.shuffle(material_.phrases);
        random_.shuffle(material_.scenes);
        random_.shuffle(lexicon_.samples);
    }

    void makeJourney()
    {
        Schedule schedule = Schedule::forNewPlayer();
        // One puzzle for each entry, so the number of destinations sets the length of the journey.
        for (int number = 1; number <= std::ssize(material_.destinations); ++number) {
            Challenge challenge = journeyChallenge(number, random_);
            // This is a view into `material_`, whose destinations must stay unchanged while the
            // puzzle is made.
            challenge.destination = material_.destinations[number - 1];
            Puzzle puzzle = makeNext(schedule, challenge);
            puzzle.asksForRating = number % ratingInterval == 0;
            sink_(fmt::format("puzzles/{}.json", number), puzzle);
        }
    }

    /// The first perks are earned early in the journey, so they start gently too.
    void makeBonusPuzzles()
    {
        Schedule schedule = Schedule::forRegularPlayer(random_);
        for (int number = 1; number <= bonusPuzzles; ++number) {
            // The square makes the climb slow at first: bonus puzzle 1 is as hard as journey
            // puzzle 25, number 40 as 225, and number 160 as 3225, which is in the last stage.
            // Starting at 25 also keeps clear of the beginner puzzles.
            const Challenge challenge = journeyChallenge(25 + number * number / 8, random_);
            sink_(fmt::format("bonusPuzzles/{}.json", number), makeNext(schedule, challenge));
        }
    }

    void makeBackupDailies()
    {
        Schedule schedule = Schedule::forRegularPlayer(random_);
        for (int number = 1; number <= backupPuzzles; ++number) {
            // The other fields keep their defaults: all eight directions, no easy themes and no
            // destination.
            Puzzle puzzle = makeNext(schedule, {.step = random_.between(2, Challenge::topStep)});
            puzzle.targetSeconds = targetSecondsFor(puzzle);
            sink_(fmt::format("backupPuzzles/{}.json", number), puzzle);
        }
    }

    void makeBackupFunPacks()
    {
        Schedule schedule = Schedule::forRegularPlayer(random_);
        for (int number = 1; number <= backupPuzzles; ++number) {
            sink_(fmt::format("backupPuzzles/{}b.json", number),
                  makeNext(schedule, {.step = random_.between(1, 3)}));
        }
    }

    void makeMagazine()
    {
        int number = 0;
        for (const Theme& theme : material_.magazineThemes) {
            ++number;
            sink_(fmt::format("inflightPuzzles/{}.json", number), makeAbout(theme, number));
        }
    }

private:
    std::optional<Puzzle> make(Type type, Challenge challenge, const Theme* theme = nullptr)
    {
        Workshop workshop{material_, lexicon_, history_, random_, challenge, theme};
        for (int attempt = 0; attempt < recipeTries; ++attempt) {
            auto puzzle = recipeFor(type)(workshop);
            // Only an accepted puzzle is recorded, so failed attempts don't use up sources.
            if (puzzle && history_.isNew(*puzzle)) {
                puzzle->type = type;
                history_.record(*puzzle);
                return puzzle;
            }
        }
        return std::nullopt;
    }

    Puzzle makeNext(Schedule& schedule, Challenge challenge)
    {
        // The first type that yields a puzzle wins. One that fails all its tries is postponed, and
        // the next candidate gets the same challenge.
        for (const Type type : schedule.candidates()) {
            if (auto puzzle = make(type, challenge)) {
                schedule.played(type, random_);
                return std::move(*puzzle);
            }
            schedule.postpone(type, random_);
        }
        throw std::runtime_error("No puzzle type has enough fresh material for the next puzzle");
    }

    Puzzle makeAbout(const Theme& theme, int number)
    {
        const Challenge challenge{.step = random_.between(2, 4)};
        // Begins with the type whose turn it is and wraps around. Theme 9 starts at index 8 % 7 =
        // 1, a hidden theme, then tries letter blanks and a word list. Types that are in the round
        // twice get a second set of tries.
        for (std::size_t offset = 0; offset < magazineTypes.size(); ++offset) {
            const Type type = magazineTypes[(number - 1 + offset) % magazineTypes.size()];
            if (auto puzzle = make(type, challenge, &theme))
                return std::move(*puzzle);
        }
        throw std::runtime_error(fmt::format("The theme \"{}\" makes no puzzle", theme.title));
    }

    Material material_;
    Lexicon lexicon_;
    // Only a reference, so the sink must outlive the generator.
    const PuzzleSink& sink_;
    platform::Random random_{seed};
    History history_;
};

} // namespace

void generatePuzzles(Material material, Lexicon lexicon, const PuzzleSink& sink)
{
    Generator generator(std::move(material), std::move(lexicon), sink);
    // A new pass belongs at the end: placed earlier, it would shift the random draws and the
    // history for the passes after it, and change puzzles that saved progress refers to.
    generator.makeJourney();
    generator.makeBonusPuzzles();
    generator.makeBackupDailies();
    generator.makeBackupFunPacks();
    generator.makeMagazine();
}

} // namespace roamly::bake::puzzles
