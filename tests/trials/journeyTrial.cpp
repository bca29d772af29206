/*
 * Flies the regular puzzles in order on one device, and audits the saved record on the way against
 * totals from the routes and the prizes that the traveller has noted. The single round launches at
 * the plan's first puzzle, then fly reaches a board and solves it until the stretch is done. A
 * last audit follows the check on how the journey ends.
 */
#include "trials/flight.h"
#include "trials/traveller.h"
#include "trials/trials.h"

namespace roamly::trials {
namespace {

constexpr int puzzlesBetweenAudits = 50;
/// Passes with every puzzle, so that no prize keeps an ad away for long.
constexpr Milliseconds longestAdBreak = 30min;

// The start is the record from before the first puzzle, not from the last audit, so prizeMiles has
// to be the total since then.
void audit(Device& device, const GameData& start, int solved, int prizeMiles)
{
    const state::Journey& journey = device.game().journey;
    const GameData saved = device.record();
    const state::GameSettings& settings = saved.settings;
    require(saved.highestPuzzleSolved == solved, "{} puzzles are saved as solved",
            saved.highestPuzzleSolved);
    const int otherMiles = requireFlownOn(journey, start, saved);
    require(otherMiles == prizeMiles, "prizes of {} miles came to {}", prizeMiles, otherMiles);

    // The tier number equals the count of thresholds reached: with tiers at 1000, 5000 and 20000,
    // 6000 miles must give tier 2.
    const auto tier = std::ranges::count_if(journey.tiers(), [&](const state::Tier& each) {
        return each.milage <= settings.milesEarned;
    });
    require(settings.frequentFlyerTier == tier, "tier {} with {} miles", settings.frequentFlyerTier,
            settings.milesEarned);

    const state::BackupData backup = device.game().records.loadBackup();
    require(backup.puzzleFileNumber == solved + 1 && backup.milesEarned == settings.milesEarned &&
                backup.citiesVisited == settings.citiesVisited,
            "the backup has fallen behind");
}

void fly(Run& run, Device& device, Traveller& traveller)
{
    const GameData start = device.record();
    // A start at 41 with size 10 ends at 50, and a stretch that would run past the last regular
    // puzzle is cut short there.
    const int last = std::min(state::regularPuzzleCount, run.plan.from - 1 + run.plan.size);
    for (int puzzle = run.plan.from; puzzle <= last; ++puzzle) {
        run.announce(fmt::format("puzzle {}", puzzle));
        traveller.reachBoardOf({PuzzleKind::regular, puzzle});
        // Audits fall on puzzles 1, 51, 101 and so on, with the board reached but not yet solved,
        // which is why one puzzle fewer is expected in the record.
        if (puzzle % puzzlesBetweenAudits == 1) {
            audit(device, start, puzzle - 1, traveller.prizeMiles());
            device.driver().draw();
        }
        traveller.solve();
        run.count("puzzles solved");
        device.driver().clock().advance(longestAdBreak);
    }
    // Fails both ways round: when a board still turns up after the last regular puzzle, and when
    // none does before it.
    if (traveller.reachBoard() == (last == state::regularPuzzleCount))
        device.fail("the end-of-journey panel belongs after the last puzzle");
    device.driver().draw();
    audit(device, start, last, traveller.prizeMiles());
}

} // namespace

void journeyTrial(Run& run)
{
    run.round(0, [&](platform::Random& random) {
        Device device;
        device.options.seed = random.next();
        if (run.plan.from == 1)
            device.launch();
        else
            device.launchAt(run.plan.from);

        Traveller traveller(device);
        fly(run, device, traveller);

        const state::GameSettings settings = device.record().settings;
        run.count("final miles", settings.milesEarned);
        run.count("final cities", settings.citiesVisited);
        run.count("final tier", settings.frequentFlyerTier);
        for (const auto& [what, times] : traveller.encounters())
            run.count(fmt::format("met: {}", what), times);
    });
}

} // namespace roamly::trials
