// Watches a show unfold: what is on the screen, and which sounds were heard, moment by moment.
#pragma once

#include "play/support/player.h"

#include <span>
#include <utility>

namespace roamly::play {

struct Moment {
    /// From the start of the watch.
    Milliseconds by;
    std::string shows;
    /// Heard since the moment before, in any order, without "audio/" and ".wav".
    std::vector<std::string> sounds;
};

/// Starts with the sounds heard so far forgotten.
inline void watchShow(Player& player, std::span<const Moment> moments)
{
    Milliseconds now = 0ms;
    player.takeEvents("sound");
    for (const Moment& moment : moments) {
        player.wait(moment.by - std::exchange(now, moment.by));
        EXPECT_TRUE(player.sees(moment.shows)) << moment.shows;
        std::vector<std::string> files;
        for (const std::string& sound : moment.sounds)
            files.push_back("audio/" + sound + ".wav");
        EXPECT_THAT(player.takeEventNames("sound"), testing::UnorderedElementsAreArray(files))
            << "by " << now.count();
    }
}

} // namespace roamly::play
