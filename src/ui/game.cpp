/*
 * Sets up what one run of the game shares, and offers short ways to change scene, play sounds,
 * show alerts and log. Scene changes all pass through goTo, which hands the stage's director a
 * maker to call. Facts that the next scene needs are written to the variables before that.
 */
#include "ui/game.h"

#include "platform/console.h"

namespace roamly::ui {

// The stage gets the inverted seed, so that its own random draws do not repeat the game's, yet
// both follow from one seed.
Game::Game(const platform::Platform& platform, state::BuildSettings build, std::uint64_t seed,
           SceneCatalog scenes)
    : platform(platform), build(std::move(build)),
      journey(state::Journey::load(platform.files).orThrow()),
      coinData(state::CoinData::load(platform.files).orThrow()), records(platform.files),
      hints(platform.files), random(seed), scenes_(scenes),
      stage_(std::make_unique<engine::Stage>(platform, contentSize, ~seed))
{
}

Game::~Game() = default;

void Game::goTo(SceneName name, Milliseconds crossFade)
{
    const auto maker = [this, name](Group& parent) -> engine::Scene& {
        // Set when the director runs the maker, not when goTo is called, so currentScene() names
        // the old scene until then. It comes before the scene is built, whose code may ask for it.
        currentScene_ = name;
        return scenes_(parent, *this, name);
    };
    stage_->director().go(maker, crossFade);
}

void Game::goHome(state::CameFrom reason)
{
    variables.cameFrom = reason;
    goTo(SceneName::startScene);
}

void Game::openPuzzle(PuzzleId puzzle, bool resumed)
{
    // The choice must be stored first, since the new scene is built from the variables.
    variables.choosePuzzle(puzzle, resumed);
    goTo(SceneName::gameScene);
}

void Game::play(Sound sound, const platform::PlayOptions& options) const
{
    playSound(platform, sound, options);
}

void Game::showAlert(Object& owner, const platform::Alert& alert,
                     std::function<void(int)> onPressed)
{
    platform.native.showAlert(alert, owner.guard(std::move(onPressed)));
}

void Game::showAlert(const platform::Alert& alert)
{
    // The alert has a single outcome for the game, so the answer is ignored and no owner is
    // needed.
    platform.native.showAlert(alert, [](int) {});
}

void Game::logEvent(const std::string& name, const platform::EventParameters& parameters) const
{
    if (variables.useFlurryGlobal)
        platform.analytics.logEvent(name, parameters);
}

void Game::print(std::string_view line) const
{
    platform.console.print(line);
}

void Game::trace(std::string_view line) const
{
    if (variables.verboseMode)
        print("******** " + std::string(line));
}

} // namespace roamly::ui
