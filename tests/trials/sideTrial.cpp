/*
 * Plays the puzzles that lie beside the main journey: bonus and inflight puzzles from their menus,
 * then the built-in daily and sponsored pair of one day after another. After solving, each part
 * checks the saved record. All of it shares one device and one round, so the first failure ends
 * the trial.
 */
#include "state/progressRules.h"
#include "trials/traveller.h"
#include "trials/trials.h"

namespace roamly::trials {
namespace {

// The menu is the scene to which the game must return after the puzzle. The record is read after
// that return.
void playFromMenu(Run& run, Device& device, PuzzleId puzzle, SceneName menu)
{
    run.announce(fmt::format("{} {}", nameOf(puzzle.kind), puzzle.number));
    Traveller traveller(device);
    device.driver().open(puzzle);
    traveller.reachBoardOf(puzzle);
    traveller.solve();
    traveller.reach(menu);

    GameData saved = device.record();
    require(state::progressOf(saved, puzzle).isSolved(), "it has no best time");
    run.count(fmt::format("{} puzzles solved", nameOf(puzzle.kind)));
}

/// With the server out of reach, each day brings the next pair of built-in puzzles.
void playDay(Run& run, Device& device)
{
    // The day of the year picks the number, and both puzzles of the day share it.
    const int number = state::backupPuzzleNumber(device.game().localTime().dayOfYear);
    Traveller traveller(device);
    for (const auto& [kind, button] :
         {std::pair(PuzzleKind::daily, "Daily Puzzle"), {PuzzleKind::sponsored, "Fun Pack"}}) {
        run.announce(fmt::format("{} {}", nameOf(kind), number));
        traveller.pressOnCard("playPanelLabel.png", "Daily Puzzles");
        device.press(button);
        traveller.reachBoardOf({kind, number});
        traveller.solve();
        traveller.reach(SceneName::startScene);
        run.count(fmt::format("{} puzzles solved", nameOf(kind)));
    }
    const state::GameSettings settings = device.record().settings;
    // The daily puzzle is remembered by its date, the sponsored one by its number.
    require(settings.lastDailyPlayed == device.game().today() &&
                settings.lastSponsoredPlayed == number,
            "the day's puzzles are not saved as played");
    for (const auto& [what, times] : traveller.encounters())
        run.count(fmt::format("met: {}", what), times);
}

} // namespace

void sideTrial(Run& run)
{
    run.round(0, [&](platform::Random& random) {
        Device device;
        device.options.seed = random.next();
        device.launchAt(state::regularPuzzleCount);
        // The plan's size caps each kind by itself: size 5 plays at most five bonus puzzles, five
        // inflight ones and five days.
        const auto upTo = [&](int count) { return std::min(count, run.plan.size); };

        for (int number = 1; number <= upTo(state::bonusPuzzleCount); ++number)
            playFromMenu(run, device, {PuzzleKind::bonus, number}, SceneName::perkMenu);
        for (int number = 1; number <= upTo(state::inflightPuzzleCount); ++number)
            playFromMenu(run, device, {PuzzleKind::inflight, number},
                         SceneName::inflightPuzzleMenu);
        for (int day = 1; day <= upTo(state::backupPuzzleCount); ++day) {
            // The clock moves before the launch, so that the game starts on the new day.
            device.driver().clock().advance(24h);
            device.launch();
            playDay(run, device);
        }
    });
}

} // namespace roamly::trials
