/*
 * Decides when a cheering message is due and plays it above the grid. flairDueAt() compares the
 * found count with marks derived from the answer count, and midPuzzleFlair() places a group over
 * the grid and fills it with a sign and an emitter. The sequences run on delays counted from the
 * moment the message is created, so changing one delay means checking the others.
 */
#include "core/flairModule.h"

#include "ui/effects.h"
#include "ui/game.h"

#include <cmath>
#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr int puzzleCompleteKind = 1;
constexpr int mostAnswersWithoutQuarterMarks = 11;
constexpr int tallGridHalfHeight = 200;
constexpr double aboveTheScreen = -800;

/// Deals the mid-puzzle messages so that each shows once before any comes again.
class FlairBag {
public:
    explicit FlairBag(Game& game) : random_(game.random) {}

    int draw()
    {
        // The bag is refilled only once it is empty, so a kind may repeat back to back only across
        // a refill: last out of one round and first out of the next.
        if (kinds_.empty())
            kinds_ = {3, 4, 5, 6, 7};
        return random_.takeFrom(kinds_);
    }

private:
    platform::Random& random_;
    std::vector<int> kinds_;
};

struct Entrance {
    Milliseconds delay;
    Milliseconds fadeTime;
    Size starSize;
    Size messageSize;
};

/// The star with the message on it, growing out of nothing.
Group& addSign(Group& flair, int kind, const Entrance& entrance)
{
    auto& sign = flair.add<Group>();
    ui::fadeIn(sign, entrance.fadeTime).delayed(entrance.delay);
    addImage(sign, ui::starArt, {})
        .animate(400ms)
        .delayed(entrance.delay)
        .sizeTo(entrance.starSize);
    addImage(sign, fmt::format("gfx/misc/flairMessage{}.png", kind), {}, {0, 5})
        .animate(400ms)
        .delayed(entrance.delay)
        .sizeTo(entrance.messageSize);
    return sign;
}

void showPuzzleComplete(Group& flair, Game& game, Milliseconds hold)
{
    engine::EmitterParams params = ui::emitterParams(game, ui::Particles::confetti);
    params.maxParticles = 1500;
    params.speed = 750;
    params.duration = 1.25;
    params.gravityy = 0;
    params.startParticleSize = 40;
    auto& confetti = flair.add<engine::Emitter>(params, Point{});

    constexpr Milliseconds start = 600ms;
    Group& sign = addSign(
        flair, puzzleCompleteKind,
        {.delay = start, .fadeTime = 100ms, .starSize = {358, 341}, .messageSize = {543, 233}});
    // The confetti waits until 1000ms, when the sign has reached its full size.
    flair.after(start + 400ms, [&confetti] { confetti.start(); });
    // Without a hold the sign starts to fade at 2300ms; with the 5000ms hold of a tall grid it
    // starts at 7300ms.
    sign.animate(300ms).delayed(start + 1700ms + hold).fadeTo(0).thenRemove();
}

void showMidPuzzle(Group& flair, Game& game)
{
    engine::EmitterParams params = ui::emitterParams(game);
    params.sourcePositionVariancex = 140;
    params.maxParticles = 300;
    params.duration = 1;
    params.particleLifespan = 0.25;
    params.gravityy = 2200;
    auto& sparkles = flair.add<engine::Emitter>(params, Point{});

    const int kind = game.module<FlairBag>().draw();
    Group& sign = addSign(
        flair, kind,
        {.delay = 0ms, .fadeTime = 200ms, .starSize = {322, 308}, .messageSize = {421, 180}});
    flair.after(750ms, [&sparkles] { sparkles.start(); });
    flair.after(950ms, [&game] { game.play(ui::Sound::fairyChimes, ui::onFlairChannel); });
    // The whole group rises from 1150ms to 1750ms and is then removed, taking the sign and
    // sparkles with it. The sign's own fade starts at 1550ms, during the last part of that climb.
    flair.animate(600ms).delayed(1150ms).yTo(aboveTheScreen).thenRemove();
    sign.animate(600ms).delayed(1550ms).fadeTo(0);
}

} // namespace

std::optional<Flair> flairDueAt(int foundCount, int answerCount)
{
    // std::lround rounds halves away from zero, so 5 answers have their half mark at 3. With 13
    // answers the marks are 3, 7 and 10.
    const auto isAt = [&](double share) { return foundCount == std::lround(answerCount * share); };
    // Quarter marks begin at 12 answers, where they fall on 3 and 9 with the half at 6.
    const bool hasQuarterMarks = answerCount > mostAnswersWithoutQuarterMarks;
    if (isAt(0.5) || (hasQuarterMarks && (isAt(0.25) || isAt(0.75))))
        return Flair::midPuzzle;
    if (foundCount == answerCount)
        return Flair::puzzleComplete;
    return std::nullopt;
}

void midPuzzleFlair(Group& parent, Game& game, const state::GridGeometry& geometry, Flair flair)
{
    const bool isTallGrid = geometry.halfHeight() >= tallGridHalfHeight;
    const double gridTop = geometry.centre().y - geometry.halfHeight();
    // Smaller y is higher up. A grid centred at y 0 with a half height of 200 counts as tall, so
    // its message sits at -425.
    auto& group = parent.add<Group>(Point{0, gridTop - (isTallGrid ? 225 : 275)});
    if (flair == Flair::puzzleComplete)
        showPuzzleComplete(group, game, isTallGrid ? 5000ms : 0ms);
    else
        showMidPuzzle(group, game);
}

} // namespace roamly::core
