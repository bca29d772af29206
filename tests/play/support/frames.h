// Watches the frames that a still screen asks for, as the window would draw them.
#pragma once

#include "play/support/player.h"
#include "support/temporaryDirectory.h"

#include <fstream>
#include <iterator>

namespace roamly::play {

inline bool isFrameAskedFor(Player& player)
{
    const engine::Stage& stage = player.game().stage();
    return stage.needsDrawing() || stage.idleTime() == 0ms;
}

/// Counts the frames that the game asks for over a time, drawing each as the window would.
inline int framesAskedFor(Player& player, Milliseconds time)
{
    player.driver().draw();
    int frames = 0;
    for (; time > 0ms; time -= 16ms) {
        player.wait(16ms);
        if (isFrameAskedFor(player)) {
            ++frames;
            player.driver().draw();
        }
    }
    return frames;
}

/// What a watch of the frames found.
struct FrameWatch {
    /// Asked for.
    int frames = 0;
    /// From the start of the watch.
    std::optional<Milliseconds> lastFrame;
    /// Frames that were asked for and looked like the one before.
    int unchangedFrames = 0;
    /// When a frame that was not asked for would have shown something new.
    std::vector<Milliseconds> missedChanges;
};

/// Draws the frames that the game asks for over a time, and also, every `checkEvery` that passes
/// without one, a frame that it did not ask for, which must look like the last one drawn.
inline FrameWatch watchFrames(Player& player, Milliseconds time, Milliseconds checkEvery)
{
    const support::TemporaryDirectory directory;
    const std::string drawn = directory / "drawn.png";
    const std::string check = directory / "check.png";
    const auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    FrameWatch watch;
    player.driver().shot(drawn);
    Milliseconds unasked{0};
    for (Milliseconds at = 16ms; at <= time; at += 16ms) {
        player.wait(16ms);
        if (isFrameAskedFor(player)) {
            ++watch.frames;
            watch.lastFrame = at;
            const std::string before = read(drawn);
            player.driver().shot(drawn);
            watch.unchangedFrames += read(drawn) == before ? 1 : 0;
            unasked = 0ms;
        } else if ((unasked += 16ms) >= checkEvery) {
            unasked = 0ms;
            player.driver().shot(check);
            if (read(check) != read(drawn)) {
                watch.missedChanges.push_back(at);
                player.driver().shot(drawn);
            }
        }
    }
    return watch;
}

} // namespace roamly::play
