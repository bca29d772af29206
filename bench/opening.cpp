/*
 * Times how long the game stalls when something opens, is saved or is celebrated. Warm openings
 * repeat in one running game and are held against its ordinary frame, while cold ones each get a
 * new process and are held against the time between two frames. The helpers reduce many rounds to
 * one number per case; the public functions add a floor and a remark and let worstOf pick the case
 * with the highest ratio. A last group compares the last puzzle with the first, using two games
 * that live side by side.
 */
#include "bench/figures.h"
#include "bench/support/rig.h"
#include "rewards/albums/coinCollectionPanelModule.h"
#include "rewards/albums/postCardPanelModule.h"
#include "rewards/albums/statsPanelModule.h"
#include "screens/magazine/inflightPanelModule.h"
#include "state/progressRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace roamly::bench {
namespace {

using ui::SceneName;

// Odd, so that the median is the true middle: the 21st of 41 sorted times.
constexpr int warmRounds = 41;
// Few, because every cold round costs a launch.
constexpr int coldRounds = 3;
// About 16.7 ms.
constexpr double framePeriod = 1000.0 / 60;
/// An opening and the movement that follows it.
constexpr int openingFrames = 60;

/// The first regular puzzle of each type, by type.
std::map<int, PuzzleId> puzzleOfEachType()
{
    const Resources resources;
    std::map<int, PuzzleId> puzzles;
    for (int number = 1; number <= state::regularPuzzleCount; ++number) {
        const PuzzleId id{PuzzleKind::regular, number};
        // emplace leaves an existing entry alone, and the numbers rise, so the lowest number of
        // each type is the one that stays.
        puzzles.emplace(state::loadPuzzleFile(resources.files, id).orThrow().logicNumber, id);
    }
    return puzzles;
}

/// Each opening also pays for closing the one before it.
double warmOpening(Rig& rig, const Action& open)
{
    // The first round may still load things, but the median of 41 is unmoved by a few slow rounds.
    Samples times;
    for (int round = 0; round < warmRounds; ++round)
        times.push_back(rig.frame(open));
    return median(times);
}

/// The longest frame of a first opening, from the home screen of a game that has just started.
double coldOpening(const std::function<void(Game&)>& open)
{
    // Only the process is new. Files that the system itself has cached stay cached.
    const auto measure = [&] {
        Rig rig;
        launchFinished(rig.player());
        // Lets the work of starting up finish, so that it is not counted as part of the opening.
        rig.player().wait(3s);
        rig.frames(2);
        // Timed in a statement of its own, since the arguments of std::max may be evaluated in
        // either order and the opening has to come before the frames that follow it.
        const double first = rig.frame([&] { open(rig.game()); });
        return Figure{std::max(first, std::ranges::max(rig.frames(openingFrames)))};
    };
    Samples times;
    for (int round = 0; round < coldRounds; ++round)
        times.push_back(inFreshProcess(measure).measured);
    return median(times);
}

template <class Panel>
Figure firstSlideOf(const std::string& name)
{
    return {coldOpening([](Game& game) { game.foreground().add<Panel>(game); }), framePeriod, name};
}

/// Times `work` for the last puzzle and for the first, each in a game of its own.
Figure lastAgainstFirst(const std::function<double(Rig&, PuzzleId)>& work)
{
    // Both games stay alive throughout, so launching them is never part of a round.
    constexpr int rounds = 100;
    Rig last;
    launchFinished(last.player());
    Rig first;
    launchUndisturbed(first.player());
    return compare(
        rounds,
        [&] {
            return work(last, {PuzzleKind::regular, state::regularPuzzleCount});
        },
        [&] {
            return work(first, {PuzzleKind::regular, 1});
        });
}

} // namespace

Figure openingPuzzles()
{
    Rig rig;
    launchFinished(rig.player());
    std::vector<Figure> figures;
    for (const auto& [type, puzzle] : puzzleOfEachType()) {
        const double time = warmOpening(rig, [&, id = puzzle] { rig.game().openPuzzle(id); });
        // The floor is taken after the openings, in the same game. It leaves the ordinary puzzle
        // open, which the next type's first round then has to close.
        figures.push_back({time, rig.ordinaryFrame(), fmt::format("type {}", type)});
    }
    return worstOf(figures);
}

Figure openingMenus()
{
    Rig rig;
    launchFinished(rig.player());
    std::vector<Figure> figures;
    for (const SceneName menu :
         {SceneName::startScene, SceneName::cityMenu, SceneName::puzzleMenu, SceneName::tierMenu,
          SceneName::perkMenu, SceneName::inflightPuzzleMenu}) {
        const double time = warmOpening(rig, [&] { rig.game().goTo(menu); });
        figures.push_back({time, rig.ordinaryFrame(), std::string(nameOf(menu))});
    }
    return worstOf(figures);
}

Figure firstPuzzleOfEachType()
{
    std::vector<Figure> figures;
    for (const auto& [type, puzzle] : puzzleOfEachType()) {
        const double time = coldOpening([id = puzzle](Game& game) { game.openPuzzle(id); });
        figures.push_back({time, framePeriod, fmt::format("type {}", type)});
    }
    return worstOf(figures);
}

Figure firstSlideOfEachPanel()
{
    // All four have the same floor, so the slowest panel is the worst.
    return worstOf({
        firstSlideOf<rewards::PostCardPanel>("postcards"),
        firstSlideOf<rewards::CoinCollectionPanel>("coins"),
        firstSlideOf<rewards::StatsPanel>("statistics"),
        firstSlideOf<screens::InflightPanel>("magazine"),
    });
}

Figure celebration()
{
    // At 16 ms a frame, this follows 9.6 s of the game.
    constexpr int frameCount = 600;
    Rig rig;
    const auto solveAndWatch = [&] {
        // Every pass launches again on the same rig, so each one solves the puzzle from the same
        // starting record.
        launchUndisturbed(rig.player());
        // Called for what it does, not for its result: it opens the ordinary puzzle and lets it
        // settle, ready to be solved.
        rig.ordinaryFrame();
        rig.player().solve();
        return rig.frames(frameCount);
    };
    // The median is taken frame by frame before the maximum. If one frame takes 9, 30 and 10 ms in
    // the three passes, it counts as 10, while a hitch that recurs at the same frame survives.
    return {std::ranges::max(medianFrames(coldRounds, solveAndWatch)), framePeriod};
}

Figure openingTheLastPuzzle()
{
    return lastAgainstFirst(
        [](Rig& rig, PuzzleId id) { return rig.frame([&] { rig.game().openPuzzle(id); }); });
}

Figure savingAtTheLastPuzzle()
{
    return lastAgainstFirst([](Rig& rig, PuzzleId id) {
        // The record is fetched and changed before the timer starts, so the figure holds the save
        // alone.
        GameData gameData = rig.player().record();
        state::progressOf(gameData, id).savedAnswers = {"PARIS"};
        return timeOf([&] { rig.game().records.save(gameData); });
    });
}

} // namespace roamly::bench
