// The full postcard album, which is also what asks the most of memory.
#include "bench/figures.h"
#include "bench/support/rig.h"
#include "rewards/albums/postCardPanelModule.h"
#include "rewards/artwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace roamly::bench {
namespace {

constexpr double memoryBudget = 150;

/// Drags the album from its first postcard to its last. Gives the time of every frame.
Samples scrollThroughAlbum(Rig& rig)
{
    // Some 16 rows a second, for 87 rows.
    constexpr double step = 30;
    constexpr int frameCount = 320;

    launchFinished(rig.player());
    rig.game().foreground().add<rewards::PostCardPanel>(rig.game());
    rig.frames(100);

    driver::Driver& driver = rig.player().driver();
    Point finger{0, 400};
    driver.touch(TouchPhase::began, finger);
    Samples times;
    for (int frame = 0; frame < frameCount; ++frame) {
        finger.y -= step;
        times.push_back(rig.frame([&] { driver.touch(TouchPhase::moved, finger); }));
    }
    driver.touch(TouchPhase::ended, finger);

    const state::Journey& journey = rig.game().journey;
    const std::string& lastCity = journey.route(journey.routeCount()).endCity;
    if (!rig.player().sees(rewards::postcardThumbnailArt(lastCity)))
        throw std::runtime_error("The album did not scroll to its end.");
    return times;
}

/// Opens and solves each, and draws a few moments of what follows.
void playPuzzles(Rig& rig, int first, int last)
{
    play::Player& player = rig.player();
    for (int number = first; number <= last; ++number) {
        rig.frame([&] { rig.game().openPuzzle({PuzzleKind::regular, number}); });
        player.wait(1s);
        // A photo puzzle's introduction lies over its board.
        if (const auto okButton = player.find("okButton2.png"))
            player.tapAt(okButton->box.centre());
        player.wait(1s);
        player.solve();
        for (int moment = 0; moment < 4; ++moment)
            rig.frame([&] { player.wait(3s); });
        player.driver().takeEvents();
    }
    if (player.record().settings.numberOfPuzzlesCompleted != last)
        throw std::runtime_error("The puzzles were not solved.");
}

} // namespace

Figure scrollingTheAlbum()
{
    constexpr int passCount = 5;
    Samples ordinary;
    const Samples frames = medianFrames(passCount, [&] {
        Rig rig;
        Samples times = scrollThroughAlbum(rig);
        ordinary.push_back(rig.ordinaryFrame());
        return times;
    });
    if (std::getenv("DEBUG_FRAMES")) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i] > 2.2)
                fmt::print(stderr, "frame {} {:.2f}\n", i, frames[i]);
    }
    return {std::ranges::max(frames), median(ordinary),
            fmt::format("median {:.2f}", median(frames))};
}

Figure memory()
{
    Rig rig;
    launchUndisturbed(rig.player());
    playPuzzles(rig, 1, 1000);
    scrollThroughAlbum(rig);
    return {peakMemory(), memoryBudget};
}

Figure memoryGrowth()
{
    Rig rig;
    launchUndisturbed(rig.player());
    playPuzzles(rig, 1, 100);
    const double early = peakMemory();
    playPuzzles(rig, 101, 1000);
    return {peakMemory(), early};
}

} // namespace roamly::bench
