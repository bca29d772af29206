/*
 * Kills a child process in the middle of play, launches the game again on the files it left, and
 * checks that no more is missing than an action under way can explain. Besides those files, parent
 * and child share a Witness: the child notes each action once it is done, and the parent times its
 * strike by the number of notes. Each kill needs its baseline record and first note before the
 * device is switched off, and the checks after the new launch.
 */
#include "driver/gestures.h"
#include "state/progressRules.h"
#include "trials/flight.h"
#include "trials/process.h"
#include "trials/traveller.h"
#include "trials/trials.h"

#include <thread>

namespace roamly::trials {
namespace {

constexpr int killsInARound = 10;
constexpr int largestPrizeMiles = 1000;
constexpr int largestPrizeHints = 3;

/// What the player has seen happen. It is written after the fact, so the saves may be one action
/// ahead of it and never behind.
struct Witness {
    struct Moment {
        int puzzle = 0;
        int wordsDragged = 0;
        int hints = 0;
    };

    // The order matters. At count 4, last() reads slot 0 while the new moment goes into slot 1,
    // and raising the count to 5 then publishes it. A kill before that leaves slot 0 whole and
    // still current.
    void note(Moment moment)
    {
        moments[(count + 1) % 2] = moment;
        ++count;
    }
    Moment last() const { return moments[count % 2]; }

    /// Two, so that the kill cannot leave the last one half written.
    std::array<Moment, 2> moments;
    std::atomic<std::size_t> count = 0;
};

[[noreturn]] void playOn(Device& device, Witness& witness)
{
    const auto note = [&](int puzzle, int words) {
        witness.note({puzzle, words, device.game().hints.get()});
    };
    // Repeats the last moment just to raise the count, which tells the parent that the child is
    // running and about to launch the game.
    witness.note(witness.last());
    device.launch();
    for (Traveller traveller(device);;) {
        require(traveller.reachBoard(), "the journey is over too soon");
        const int number = device.game().variables.puzzleFileNumberGlobal;
        const state::PuzzleFile puzzle = device.puzzle();
        int words = 0;
        note(number, words);
        traveller.useHint();
        note(number, words);
        for (const std::string& answer : puzzle.answers()) {
            require(driver::dragWord(device.driver(), puzzle, answer), "{} is missing", answer);
            note(number, ++words);
        }
    }
}

/// Lets a few actions pass, and strikes somewhere in the next ones.
void killAtRandom(Device& device, Witness& witness, platform::Random& random)
{
    // From a count of 7 this waits for 8 to 32. Number 8 is the child's note before its launch, so
    // that strike gets up to 20 ms to land within the start-up, against 2 ms between later
    // actions.
    const std::size_t awaited = witness.count + 1 + random.index(25);
    const bool isDuringStartUp = awaited == witness.count + 1;
    const auto delay =
        std::chrono::microseconds(random.between(0, isDuringStartUp ? 20'000 : 2'000));
    Child player([&]() -> bool { playOn(device, witness); });
    // A child that ends early would never reach the awaited count, so its outcome also ends the
    // wait.
    while (witness.count < awaited && !player.outcome())
        std::this_thread::sleep_for(50us);
    std::this_thread::sleep_for(delay);
    // The strike itself comes when player goes out of scope, so this check that the game was still
    // running has to precede it.
    require(!player.outcome(), "the game stopped by itself");
}

void requireNothingLost(Device& device, const GameData& before, Witness::Moment seen)
{
    GameData saved = device.record();
    require(saved.settings.numberOfTimesAppOpened > before.settings.numberOfTimesAppOpened,
            "the record had to be rebuilt");
    // A prize is granted when its ticket opens, and may be exchanged for another.
    const int otherMiles = requireFlownOn(device.game().journey, before, saved);
    require(std::abs(otherMiles) <= largestPrizeMiles, "{} stray miles", otherMiles);
    const int hints = device.game().hints.get();
    // One hint may have been used but not yet noted, and a prize may have added some: after 500
    // seen, 499 to 503 will do.
    require(hints >= seen.hints - 1 && hints <= seen.hints + largestPrizeHints,
            "{} hints have become {}", seen.hints, hints);

    const int resumed = saved.resumePuzzle.puzzleFileNumber;
    require(resumed >= seen.puzzle, "puzzle {} had been reached, not {}", seen.puzzle, resumed);
    // Once the flight has moved on, the noted words belong to a puzzle already solved, and with no
    // words noted there is nothing to compare.
    if (resumed > seen.puzzle || seen.wordsDragged == 0)
        return;
    const auto found = state::progressOf(saved, {PuzzleKind::regular, resumed}).savedAnswers;
    // There may be more words than noted, since a word is dragged before its note is written.
    require(std::ssize(found) >= seen.wordsDragged, "{} of {} words are left in puzzle {}",
            found.size(), seen.wordsDragged, resumed);
}

bool hasUnfinishedWrite(const Device& device)
{
    const std::filesystem::directory_iterator files(device.documents());
    return std::any_of(begin(files), end(files),
                       [](const auto& file) { return file.path().extension() == ".new"; });
}

void playRound(Run& run, platform::Random& random, int kills)
{
    Device device;
    device.options.seed = random.next();
    // Stays well short of the end, because playOn takes a finished journey for a failure.
    device.launchAt(random.between(1, state::regularPuzzleCount - 100));
    device.game().hints.add(500);
    // The child launches from the files, so the hints have to be there and not just in this
    // process.
    device.game().hints.save();
    const Shared<Witness> witness;

    for (int kill = 0; kill < kills; ++kill) {
        const GameData before = device.record();
        // The child's first note repeats this one, so a kill during start-up is judged by the
        // state before it.
        witness->note({before.resumePuzzle.puzzleFileNumber, 0, device.game().hints.get()});
        device.switchOff();
        killAtRandom(device, *witness, random);
        run.count("kills");
        // Looked for before the next launch, while the files are still as the kill left them.
        run.count("kills that left a write unfinished", hasUnfinishedWrite(device) ? 1 : 0);
        device.launch();
        requireNothingLost(device, before, witness->last());
        run.beat();
    }
    require(Traveller(device).reachBoard(), "the flight cannot be resumed");
}

} // namespace

void killTrial(Run& run)
{
    for (int done = 0; done < run.plan.size; done += killsInARound) {
        // A size of 25 gives rounds 0, 1 and 2 with 10, 10 and 5 kills.
        run.round(done / killsInARound, [&](platform::Random& random) {
            playRound(run, random, std::min(killsInARound, run.plan.size - done));
        });
    }
}

} // namespace roamly::trials
