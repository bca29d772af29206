/*
 * Brings a game to a known state, then runs and times it frame by frame in a real window.
 * launchFinished builds on launchUndisturbed, which applies the caller's change last. A launch has
 * to come before any frame, because frame() draws the player's game.
 */
#include "bench/support/rig.h"

namespace roamly::bench {
namespace {

constexpr platform::EpochSeconds secondsInAYear = 365 * 24 * 3600;

void finishEverything(GameData& gameData, const state::Journey& journey)
{
    constexpr int typicalSeconds = 75;
    // Routes are numbered from 1, and the last number is included.
    for (int route = 1; route <= journey.routeCount(); ++route) {
        gameData.settings.milesEarned += journey.route(route).travelDistance;
        gameData.coinCollection.add(journey.route(route).country, 1);
    }
    gameData.settings.frequentFlyerTier = journey.tierCount();
    for (auto* list : {&gameData.bonusPuzzle, &gameData.inflightPuzzle}) {
        for (state::PuzzleProgress& progress : *list)
            progress.recordSolveTime(typicalSeconds);
    }
}

} // namespace

void launchUndisturbed(play::Player& player, const play::Player::Change& change)
{
    player.launchReturning([&](GameData& gameData) {
        gameData.highestPuzzleOpened = gameData.maxPuzzles;
        gameData.settings.lastSponsoredHint = player.game().today();
        // Some puzzles would have a banner about the ads fly past.
        gameData.settings.adBreak = player.game().now() + secondsInAYear;
        // Runs after the defaults so that it can override them. The default argument is an empty
        // function, and calling that would throw.
        if (change)
            change(gameData);
    });
}

void launchFinished(play::Player& player)
{
    launchUndisturbed(player, [&](GameData& gameData) {
        // One past the last puzzle.
        player.flyTo(gameData, gameData.maxPuzzles + 1);
        finishEverything(gameData, player.game().journey);
    });
}

Rig::Rig()
{
    // Has to be set before a launch. The window is declared before the player, so the canvas
    // outlives the game that draws on it.
    player_.options.canvas = &window_.canvas();
}

double Rig::frame(const Action& event)
{
    // The event comes first, so its cost and that of the frame it causes are counted together.
    // Presenting is included because drawing may be put off until then.
    return timeOf([&] {
        SDL_PumpEvents();
        if (event)
            event();
        player_.wait(frameTime);
        window_.beginFrame();
        game().stage().draw();
        window_.present();
    });
}

Samples Rig::frames(int count)
{
    Samples times;
    for (int i = 0; i < count; ++i)
        times.push_back(frame());
    return times;
}

double Rig::ordinaryFrame()
{
    constexpr int frameCount = 60;
    game().openPuzzle(ordinaryPuzzle);
    // Lets the opening settle, so that the 60 frames show the usual cost. The puzzle stays open
    // afterwards, and celebration() relies on that.
    player_.wait(5s);
    return median(frames(frameCount));
}

} // namespace roamly::bench
