/*
 * Lets the monkey loose on devices with random settings and starting points, and checks that their
 * records lose no more than the rules allow. A round sets up the ad networks, the server and the
 * device before its first step. Every tenth step compares the record with the one audited before,
 * and every 250th requires a way back to the home screen and a board. The sights are collected
 * across all rounds and printed at the end.
 */
#include "trials/catalogue.h"
#include "trials/flight.h"
#include "trials/monkey.h"
#include "trials/trials.h"

#include <set>

namespace roamly::trials {
namespace {

using platform::Random;

constexpr int stepsInARound = 1000;
constexpr int stepsBetweenEscapes = 250;

constexpr platform::PixelSize screens[] = {{270, 480}, {270, 585}, {300, 400}};
constexpr state::Store stores[] = {state::Store::none, state::Store::none, state::Store::apple,
                                   state::Store::google, state::Store::amazon};

/// Brings the rarer rewards within a puzzle's reach.
void season(GameData& gameData, Game& game, Random& random)
{
    const auto sometimes = [&] { return random.between(1, 3) == 1; };
    state::GameSettings& settings = gameData.settings;
    settings.backgroundNumber = static_cast<Theme>(random.between(1, 5));
    settings.ratePuzzleOn = !sometimes();
    settings.milesToNextHint =
        random.between(-2 * state::milesForFreeHint, state::milesForFreeHint);
    // Puts the miles one short of the next tier: with that tier at 20000, the record gets 19999.
    // The guard keeps a traveller in the top tier from asking for a tier beyond it.
    if (sometimes() && settings.frequentFlyerTier < game.journey.tierCount())
        settings.milesEarned = game.journey.tier(settings.frequentFlyerTier + 1).milage - 1;
    if (sometimes()) {
        // Yesterday is the last day of a streak that lacks a single day, so play today can
        // complete it.
        gameData.lastStreakDay = game.localTime().dayOfYear - 1;
        gameData.streakTimeArray.assign(state::streakLength - 1, 60);
    }
    if (sometimes())
        settings.lastDailyReward.reset();
    if (sometimes())
        --gameData.currentVersion;
    if (sometimes()) {
        game.hints.remove(game.hints.get());
        // Hints are saved apart from gameData, so emptying them needs a save of its own.
        game.hints.save();
    }
}

/// A new installation, or a save from early, the middle or the end of the journey.
void launchSomewhere(Device& device, Random& random)
{
    constexpr int last = state::regularPuzzleCount;
    // Each pair is a range of puzzles to launch at. The pair 0, 0 stands for a plain launch, the
    // long stretch is listed twice to come up two times in six, and last + 1 lies beyond the final
    // regular puzzle.
    constexpr std::pair<int, int> stretches[] = {
        {0, 0}, {2, 40}, {41, 110}, {111, last - 1}, {111, last - 1}, {last, last + 1}};
    // The options have to be in place before the launch below. The present time must already hold
    // a value, since the random number of days is added to it.
    device.options.now = *device.options.now + random.between(1, 365) * 24 * 3600;
    device.options.seed = random.next();
    device.options.screen = random.pick(screens);
    device.options.build.store = random.pick(stores);
    device.options.country = random.between(1, 4) == 1 ? "FR" : "US";

    const auto [from, to] = random.pick(stretches);
    if (from == 0)
        device.launch();
    else
        device.launchAt(random.between(from, to),
                        [&](GameData& gameData) { season(gameData, device.game(), random); });
}

/// A server that is often down, and otherwise has the ad order and some shipped puzzle for the day.
void serve(Device& device, Random& random)
{
    // The function outlives this call and keeps references to device and random, so both must last
    // as long as the server may be asked. Each draw made for a request also shifts the monkey's
    // later choices.
    device.server().answer = [&](std::string_view url) -> std::optional<std::string> {
        // Text files are never served; other requests fail one time in four.
        if (url.ends_with(".txt") || random.between(1, 4) == 1)
            return std::nullopt;
        if (url.find("/adproviders/") != std::string_view::npos)
            return sampleAdOrder;
        if (url.ends_with(".jpg"))
            return device.files().read("gfx/misc/windowViewDay.jpg");
        const int number = random.between(1, state::regularPuzzleCount);
        return device.files().read(state::puzzleFilePath({PuzzleKind::regular, number}));
    };
}

/// A screen that saves an outdated copy of the record would take something back.
void requireNothingTakenBack(Device& device, const GameData& before, const GameData& now)
{
    // One of the tickets lets the player exchange its prize.
    constexpr int largestPrize = 1000;
    const state::GameSettings& settings = now.settings;
    require(now.highestPuzzleSolved >= before.highestPuzzleSolved, "a solved puzzle is lost");
    // Checked against the routes rather than the earlier record, so a city too many fails as well
    // as one too few.
    require(settings.citiesVisited == citiesAfter(device.game().journey, now.highestPuzzleSolved),
            "{} cities after puzzle {}", settings.citiesVisited, now.highestPuzzleSolved);
    require(settings.milesEarned >= before.settings.milesEarned - largestPrize,
            "{} miles have become {}", before.settings.milesEarned, settings.milesEarned);
    // A tier that the status bar has noticed first waits for the next solve, which celebrates it.
    const int tier = std::max(settings.frequentFlyerTier,
                              device.game().journey.tierReachedBy(settings.milesEarned));
    // A record that has dropped from tier 3 to tier 2 passes if its miles still reach tier 3.
    require(tier >= before.settings.frequentFlyerTier, "a tier is lost");
    require(now.coinCollection.total >= before.coinCollection.total, "coins are lost");
    require(settings.numberOfPuzzlesCompleted >= before.settings.numberOfPuzzlesCompleted,
            "the statistics have gone back");
}

/// From wherever the monkey has got to, the home screen and from there a board can be reached.
void escape(Device& device)
{
    Traveller traveller(device);
    traveller.goHome();
    // Finding no board is acceptable only when the record says that the journey is over.
    if (!traveller.reachBoard() && !device.record().isJourneyOver())
        device.fail("the journey is not over");
}

void noteSights(Device& device, std::set<std::string>& sights)
{
    sights.emplace(nameOf(device.game().currentScene()));
    for (const engine::Sighting& object : device.look()) {
        if (object.name.starts_with("gfx/panels/"))
            sights.insert(object.name);
    }
}

void playRound(Run& run, Random& random, int steps, std::set<std::string>& sights)
{
    constexpr int stepsBetweenAudits = 10;
    // Declared before the device, which holds a pointer to it, so that it is destroyed after the
    // device.
    play::ScriptedAdSdk adSdk;
    Device device;
    device.options.adSdk = &adSdk;
    // Set up before the launch, so that the game's first requests already get their answers.
    serve(device, random);
    launchSomewhere(device, random);
    Monkey monkey(run, device, adSdk, random);

    GameData audited = device.record();
    for (int step = 1; step <= steps; ++step) {
        monkey.step();
        run.count("steps");
        run.beat();
        if (device.driver().hasExited()) {
            // The game only exits to rebuild its record, which then knows what the backup does.
            device.launch();
            // The backup may lag by one solve: after 120 audited, a rebuild at 119 passes and one
            // at 118 does not.
            require(device.record().highestPuzzleSolved >= audited.highestPuzzleSolved - 1,
                    "the rebuild has lost the journey");
            // The rebuilt record becomes the new baseline; against the old one, the next audit
            // could report the permitted loss as a fault.
            audited = device.record();
            run.count("rebuilds");
        }
        if (step % stepsBetweenAudits == 0) {
            noteSights(device, sights);
            // Hands the previous record to before and keeps the new one as the baseline of the
            // next audit.
            const GameData before = std::exchange(audited, device.record());
            requireNothingTakenBack(device, before, audited);
        }
        // Such a step is also a multiple of ten, so the audit has already judged the monkey's
        // doings before the escape changes anything.
        if (step % stepsBetweenEscapes == 0) {
            escape(device);
            run.count("escapes to a board");
        }
    }
}

} // namespace

void monkeyTrial(Run& run)
{
    // Lives outside the rounds, so a sight counts once however many rounds meet it.
    std::set<std::string> sights;
    for (int done = 0; done < run.plan.size; done += stepsInARound) {
        run.round(done / stepsInARound, [&](Random& random) {
            // A size of 2500 gives rounds of 1000, 1000 and 500 steps.
            playRound(run, random, std::min(stepsInARound, run.plan.size - done), sights);
        });
    }
    fmt::print("Seen:");
    for (const std::string& sight : sights)
        fmt::print(" {}", std::filesystem::path(sight).stem().string());
    fmt::print("\n");
    run.count("scenes and panel pictures seen", std::ssize(sights));
}

} // namespace roamly::trials
