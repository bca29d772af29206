// What is measured on the whole desktop platform, in the game's own loop.
#include "platform/desktop/desktop.h"

#include "bench/figures.h"
#include "bench/support/bareSdl.h"
#include "bench/support/rig.h"
#include "core/startUp.h"
#include "platform/desktop/systemClock.h"

#include <SDL_image.h>

namespace roamly::bench {
namespace {

/// The saved files of a player who has been here before.
class Saves {
public:
    explicit Saves(const play::Player::Change& change)
    {
        // The player lives in a child process, so only the files it writes under directory_ reach
        // this one. The child ends with _exit and never destroys its copy of directory_.
        inFreshProcess([&] {
            play::Player player;
            player.options.dataDirectory = directory_.path();
            launchUndisturbed(player, [&](GameData& gameData) {
                // launchUndisturbed has already set lastSponsoredHint from the player's own game.
                // This runs after it and puts the day on the system's clock in its place.
                const state::DayNumber today = state::dayNumber(desktop::SystemClock().localTime());
                gameData.settings.lastDailyReward = today;
                gameData.settings.lastSponsoredHint = today;
                change(gameData);
            });
            // Nothing is measured, but even an empty figure is written as text, which tells the
            // parent that the files are ready.
            return Figure{};
        });
    }

    const std::string& path() const { return directory_.path(); }

private:
    // Must outlive each run that is given path(), so callers keep the Saves until their last round
    // is over.
    support::TemporaryDirectory directory_;
};

/// Starts the game as its program does, lets `prepare` at it, and runs it until it asks to exit.
void runGame(const Saves& saves, const std::function<void(Game&)>& prepare)
{
    // The game's diagnostics would bury the report.
    std::freopen("/dev/null", "w", stderr);
    // The redirect lasts as long as the process, so callers come here from inside inFreshProcess.
    // The device is declared before the game and so is destroyed after it.
    desktop::Desktop device({screenSize, saves.path()});
    const auto game = core::startUp(device.platform(), core::LaunchOptions().build, 1);
    prepare(*game);
    device.run(game->stage());
}

// Counts from before start-up to the first frame callback that finds nothing left to draw. The
// check for zero keeps the first reading if more frames run before the exit takes effect. The
// floor stays unset, since launch() reads only `measured`.
Figure gameLaunch(const Saves& saves)
{
    const double start = processorTime();
    Figure figure;
    runGame(saves, [&](Game& game) {
        engine::Stage& stage = game.stage();
        stage.overlay().eachFrame([&](Milliseconds) {
            if (!stage.needsDrawing() && figure.measured == 0) {
                figure.measured = processorTime() - start;
                game.platform.native.requestExit();
            }
        });
    });
    return figure;
}

// Pays for SDL's video, a window, a renderer, one decoded picture and one present: the least that
// any launch must do.
Figure bareLaunch(const std::string& backdrop)
{
    const double start = processorTime();
    const BareWindow window(screenSize);
    SDL_RenderCopy(window.renderer(), IMG_LoadTexture(window.renderer(), backdrop.c_str()), nullptr,
                   nullptr);
    SDL_RenderPresent(window.renderer());
    return {processorTime() - start};
}

// The floor is the watched time itself, 8000 ms, so the ratio is the share of one processor that
// was kept busy. 160 ms of work gives 0.02.
Figure idlingOn(const Saves& saves, ui::SceneName scene)
{
    constexpr Milliseconds settlingTime = 4s;
    constexpr Milliseconds watchTime = 8s;
    Figure figure{.floor = watchTime.count(), .remark = std::string(nameOf(scene))};
    runGame(saves, [&](Game& game) {
        game.goTo(scene);
        Group& overlay = game.stage().overlay();
        // Holds the starting time for now; the second callback replaces it with the difference.
        // Work done while the scene settles is thereby left out.
        overlay.after(settlingTime, [&] { figure.measured = processorTime(); });
        overlay.after(settlingTime + watchTime, [&] {
            figure.measured = processorTime() - figure.measured;
            game.platform.native.requestExit();
        });
    });
    return figure;
}

} // namespace

Figure launch()
{
    constexpr int rounds = 15;
    const Saves saves([](GameData&) {});
    const std::string backdrop = Resources().files.locate("gfx/bkg/gameScene_bkg3.jpg").value();
    // Each round forks twice, once for the game and once for the bare window, so no launch profits
    // from what an earlier one loaded into its process.
    return compare(
        rounds, [&] { return inFreshProcess([&] { return gameLaunch(saves); }).measured; },
        [&] { return inFreshProcess([&] { return bareLaunch(backdrop); }).measured; });
}

Figure idling()
{
    const Saves saves([](GameData& gameData) {
        gameData.settings.backgroundNumber = Theme::classic;
        // A new player's badge, which pulses under the cards.
        gameData.settings.viewedMagazine = false;
    });
    using enum ui::SceneName;
    // The scenes share one floor, so the worst ratio is simply the scene that used the most
    // processor time.
    std::vector<Figure> figures;
    for (const ui::SceneName scene : {startScene, gameScene, cityMenu})
        figures.push_back(inFreshProcess([&] { return idlingOn(saves, scene); }));
    return worstOf(figures);
}

} // namespace roamly::bench
