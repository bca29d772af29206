#pragma once

#include "bench/support/measure.h"
#include "platform/desktop/stderrConsole.h"
#include "platform/desktop/window.h"
#include "play/support/player.h"

namespace roamly::bench {

namespace desktop = platform::desktop;

inline constexpr platform::PixelSize screenSize{540, 960};
inline constexpr Milliseconds frameTime = 16ms;
inline constexpr PuzzleId ordinaryPuzzle{PuzzleKind::regular, 100};

/// The shipped files, for whatever draws outside a game.
struct Resources {
    support::TemporaryDirectory directory;
    desktop::StderrConsole console;
    desktop::DiskFiles files{desktop::findDirectories(directory.path()), console};
};

/// Launches with every puzzle open and nothing to be greeted with.
void launchUndisturbed(play::Player& player, const play::Player::Change& change = {});
/// Launches with every puzzle solved, and every postcard and coin collected.
void launchFinished(play::Player& player);

/// The game in its real window, with its frames run and timed one by one.
class Rig {
public:
    Rig();

    play::Player& player() { return player_; }
    Game& game() { return player_.game(); }

    /// The time taken by `event` and the frame after it, up to its showing.
    double frame(const Action& event = {});
    Samples frames(int count);
    /// Goes to a puzzle and times its usual frame, the measure of all that must not hitch.
    double ordinaryFrame();

private:
    Resources resources_;
    desktop::Window window_{resources_.files, screenSize};
    play::Player player_;
};

} // namespace roamly::bench
