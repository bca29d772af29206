#include "bench/figures.h"
#include "bench/support/bareSdl.h"
#include "bench/support/rig.h"

#include <fmt/core.h>

namespace roamly::bench {
namespace {

constexpr int rounds = 120;
/// Long enough for the particle field to have filled the screen.
constexpr Milliseconds settlingTime = 15s;
/// As long as the burst that fills a screen as it opens takes to drift out of view.
constexpr Milliseconds burstTime = 8s;
constexpr int burstPasses = 3;
/// What leaves room for a processor half as fast.
constexpr double halfAFrame = 1000.0 / 120;

void settleIntoPuzzle(play::Player& player, Theme theme, int particleAmount)
{
    launchUndisturbed(player, [=](GameData& gameData) {
        gameData.settings.backgroundNumber = theme;
        gameData.settings.backgroundParticles = particleAmount;
    });
    player.driver().open(ordinaryPuzzle);
    player.wait(settlingTime);
}

/// A second game plays in step with the first, only to have its quads recorded.
Figure puzzleFrameIn(Theme theme, int particleAmount)
{
    Rig rig;
    settleIntoPuzzle(rig.player(), theme, particleAmount);

    const BareWindow window(screenSize);
    Resources resources;
    auto painter = std::make_unique<Recorder>(window);
    const Recorder& recorder = *painter;
    desktop::PaintedCanvas canvas(resources.files, std::move(painter), screenSize);
    play::Player twin;
    twin.options.canvas = &canvas;
    settleIntoPuzzle(twin, theme, particleAmount);

    const auto bareFrame = [&] {
        twin.wait(frameTime);
        canvas.clear();
        twin.game().stage().draw();
        return timeOf([&] { recorder.replay(); });
    };
    Figure figure = compare(
        rounds, [&] { return rig.frame(); }, bareFrame);
    figure.remark = fmt::format("{}, {} quads", nameOf(theme), recorder.quadCount());
    return figure;
}

/// The puzzle screen's frames from its opening, each the median of several openings.
Samples openingFramesIn(Theme theme, int particleAmount)
{
    Rig rig;
    launchUndisturbed(rig.player(), [=](GameData& gameData) {
        gameData.settings.backgroundNumber = theme;
        gameData.settings.backgroundParticles = particleAmount;
    });
    return medianFrames(burstPasses, [&] {
        rig.game().openPuzzle(ordinaryPuzzle);
        return rig.frames(static_cast<int>(burstTime / frameTime));
    });
}

} // namespace

Figure openingBurst(int particleAmount)
{
    std::vector<Figure> figures;
    for (const Theme theme : state::allThemes) {
        if (theme == Theme::classic)
            continue;
        const Samples frames = openingFramesIn(theme, particleAmount);
        const auto firstSecond = static_cast<std::ptrdiff_t>(1s / frameTime);
        const double early = median({frames.begin() + 1, frames.begin() + firstSecond});
        figures.push_back({median(frames), halfAFrame,
                           fmt::format("{}, {:.1f} ms in the first second", nameOf(theme), early)});
    }
    return worstOf(figures);
}

Figure puzzleFrame(int particleAmount)
{
    std::vector<Figure> figures;
    for (const Theme theme : state::allThemes) {
        if (theme != Theme::classic)
            figures.push_back(puzzleFrameIn(theme, particleAmount));
    }
    return worstOf(figures);
}

} // namespace roamly::bench
