/*
 * Plays the game while the disk refuses writes, then restarts it and checks what survived. Each
 * round wipes the device, takes a seed from its own random source and picks one of two stories: an
 * outage in the middle of a journey, or one from the very first start. The outage lasts exactly as
 * long as an object in a block, so the braces decide which steps run on the bad disk.
 */
#include "trials/badDisk.h"
#include "trials/flight.h"
#include "trials/traveller.h"
#include "trials/trials.h"

#include <fstream>
#include <variant>

namespace roamly::trials {
namespace {

/// Less than any game record needs, and more than the smaller files do.
constexpr int mostRoom = 1500;

// Picks a read-only directory or a size limit, and for the limit either no room at all or a random
// amount. The destructor of the chosen disk ends the outage.
class Outage {
public:
    Outage(Device& device, platform::Random& random)
    {
        if (random.between(0, 1) == 0)
            disk_.emplace<ReadOnlyDisk>(device.documents());
        else
            disk_.emplace<FullDisk>(random.between(0, 1) == 0 ? 0 : random.index(mostRoom));

        std::ofstream probe(device.documents() + "/probe");
        // The flush forces the write now; otherwise the text could sit in the buffer and the probe
        // would seem to succeed.
        probe << std::string(mostRoom, 'x') << std::flush;
        require(probe.fail(), "the trial cannot make this disk refuse writes");
    }

private:
    // Starts out empty, as the kind of disk is only drawn in the constructor.
    std::variant<std::monostate, FullDisk, ReadOnlyDisk> disk_;
};

/// Solves some puzzles from `next` on, and stops at the board that follows them.
int flyOn(Traveller& traveller, int next, int puzzles)
{
    traveller.reachBoardOf({PuzzleKind::regular, next});
    for (; puzzles > 0; --puzzles) {
        traveller.solve();
        traveller.reachBoardOf({PuzzleKind::regular, ++next});
    }
    return next;
}

/// The disk fails in mid-flight or before a start. If it recovers while the game runs, nothing may
/// be lost; if not, nothing that had been saved.
void playRound(Run& run, Device& device, platform::Random& random)
{
    // Leaves ten puzzles to spare. A round flies at most six: one before the outage, three during
    // it, one after it and one at the end.
    int next = random.between(1, state::regularPuzzleCount - 10);
    device.launchAt(next);
    const GameData start = device.record();
    Traveller traveller(device);
    next = flyOn(traveller, next, 1);

    // What must be found after the restart. From puzzle 20, one flight makes this 21; if two more
    // follow in the outage, the game stands at 23 but 21 is still expected.
    int safe = next;
    int safePrizeMiles = traveller.prizeMiles();
    const bool recovers = random.between(0, 1) == 0;
    {
        const Outage outage(device, random);
        // Half of the outages also cover a start, so the game must load its saves from the bad
        // disk.
        if (random.between(0, 1) == 0)
            device.launch();
        next = flyOn(traveller, next, random.between(1, 3));
    }
    if (recovers) {
        // One flight on the recovered disk must save everything, including what was flown in the
        // outage: 23 becomes 24 in the same example.
        safe = flyOn(traveller, next, 1);
        safePrizeMiles = traveller.prizeMiles();
    }

    device.launch();
    const GameData saved = device.record();
    require(saved.resumePuzzle.puzzleFileNumber == safe, "the flight resumes at {}, not at {}",
            saved.resumePuzzle.puzzleFileNumber, safe);
    const int otherMiles = requireFlownOn(device.game().journey, start, saved);
    // Miles that the flown routes do not account for must be exactly the prizes won up to the safe
    // point.
    require(otherMiles == safePrizeMiles, "{} stray miles", otherMiles - safePrizeMiles);
    // The restored game must also be playable, not just hold the right figures.
    flyOn(traveller, safe, 1);
    run.count(recovers ? "outages that ended in play" : "outages that outlasted the game");
}

void installOnBadDisk(Run& run, Device& device, platform::Random& random)
{
    // The wipe removed this directory, and it must exist before its permissions can be taken away.
    std::filesystem::create_directories(device.documents());
    Traveller traveller(device);
    {
        const Outage outage(device, random);
        device.launch();
        flyOn(traveller, 1, 2);
    }
    device.launch();
    // Any board will do here, since nothing is promised about progress made on a disk that never
    // worked.
    require(traveller.reachBoard(), "the game cannot be started anew");
    run.count("outages from the first start");
}

} // namespace

void diskTrial(Run& run)
{
    Device device;
    for (int round = 0; round < run.plan.size; ++round) {
        run.round(round, [&](platform::Random& random) {
            device.wipe();
            device.options.seed = random.next();
            (random.between(1, 8) == 1 ? installOnBadDisk : playRound)(run, device, random);
        });
    }
}

} // namespace roamly::trials
