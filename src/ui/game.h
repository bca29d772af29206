// Everything that lasts for one run of the game. It is made in main and passed by reference; there
// are no globals, so one process can run many games.
#pragma once

#include "engine/stage.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/nativeServices.h"
#include "state/coinData.h"
#include "state/hintInventory.h"
#include "state/journey.h"
#include "state/records.h"
#include "ui/sceneName.h"
#include "ui/sounds.h"
#include "ui/style.h"

#include <map>
#include <typeindex>

namespace roamly::ui {

/// Adds the scene of a name to a group.
using SceneCatalog = engine::Scene& (*)(Group& parent, Game& game, SceneName name);

class Game {
public:
    /// Throws `state::Refusal` when the shipped data cannot be read.
    Game(const platform::Platform& platform, state::BuildSettings build, std::uint64_t seed,
         SceneCatalog scenes);
    ~Game();

    const platform::Platform platform;
    const state::BuildSettings build;
    const state::Journey journey;
    const state::CoinData coinData;
    state::Records records;
    state::HintInventory hints;
    state::SceneVariables variables;
    platform::Random random;

    engine::Stage& stage() { return *stage_; }
    /// Above everything in the current scene, and gone with it.
    Group& foreground() { return stage_->director().foreground(); }

    /// Run-long state that belongs to a higher layer, made on first use from this game.
    template <class Module>
    Module& module()
    {
        auto& kept = modules_[typeid(Module)];
        if (!kept)
            kept = std::make_shared<Module>(*this);
        return *static_cast<Module*>(kept.get());
    }

    /// Builds a scene afresh, once the current event is over.
    void goTo(SceneName name, Milliseconds crossFade = {});
    void goHome(state::CameFrom reason);
    void openPuzzle(PuzzleId puzzle, bool resumed = false);
    SceneName currentScene() const { return currentScene_; }

    platform::EpochSeconds now() const { return platform.clock.now(); }
    platform::LocalTime localTime() const { return platform.clock.localTime(); }
    state::DayNumber today() const { return state::dayNumber(localTime()); }

    void play(Sound sound, const platform::PlayOptions& options = {}) const;
    void playClick() const { play(Sound::clickSound, onTouchChannel); }

    /// A native alert whose answer, a button counted from 1, is dropped if `owner` has gone.
    void showAlert(Object& owner, const platform::Alert& alert, std::function<void(int)> onPressed);
    void showAlert(const platform::Alert& alert);

    /// Logged only with the player's consent.
    void logEvent(const std::string& name, const platform::EventParameters& parameters = {}) const;
    void print(std::string_view line) const;
    /// Prints a line behind a row of stars, and only in verbose mode.
    void trace(std::string_view line) const;

private:
    SceneCatalog scenes_;
    SceneName currentScene_ = SceneName::loadingScene;
    std::map<std::type_index, std::shared_ptr<void>> modules_;
    /// Last, so that the display tree goes before anything that it refers to.
    std::unique_ptr<engine::Stage> stage_;
};

} // namespace roamly::ui
