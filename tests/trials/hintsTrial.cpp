/*
 * Finishes one catalogue puzzle per round by hints alone, on a single device that is wiped and
 * launched afresh each time. The plan's seed and the round number choose the puzzle, while the
 * round's own random generator supplies the seed of the device.
 */
#include "state/progressRules.h"
#include "trials/catalogue.h"
#include "trials/traveller.h"
#include "trials/trials.h"

namespace roamly::trials {
namespace {

constexpr int plentyOfHints = 1000;

void finishByHints(Run& run, Device& device, PuzzleId puzzle)
{
    device.wipe();
    device.launchAt(puzzle.kind == PuzzleKind::regular ? puzzle.number : 1);
    // Added before the balance is read below, so the gift does not distort the count of hints
    // spent.
    device.game().hints.add(plentyOfHints);
    Traveller traveller(device);
    device.driver().open(puzzle);
    traveller.reachBoardOf(puzzle);

    const int balance = device.game().hints.get();
    traveller.solveByHints();
    run.count("hints spent", balance - device.game().hints.get());
    device.driver().wait(20s);

    GameData saved = device.record();
    if (saved.settings.numberOfPuzzlesCompleted == 0 &&
        !state::progressOf(saved, puzzle).isSolved())
        device.fail("the hints did not finish the puzzle");
    run.count("puzzles finished");
}

} // namespace

void hintsTrial(Run& run)
{
    // Successive seeds stride through the catalogue, and meet every puzzle before any comes again.
    constexpr std::uint64_t stride = 1009;
    const std::vector<PuzzleId> puzzles = shippedPuzzles();
    Device device;
    for (int round = 0; round < run.plan.size; ++round) {
        run.round(round, [&](platform::Random& random) {
            device.options.seed = random.next();
            const std::uint64_t seed = run.plan.seed + static_cast<std::uint64_t>(round);
            // The stride is prime, so it reaches every index unless the catalogue's size is a
            // multiple of it. With 10 puzzles, seeds 0, 1 and 2 would choose 0, 9 and 8.
            finishByHints(run, device, puzzles[seed * stride % puzzles.size()]);
        });
    }
}

} // namespace roamly::trials
