/*
 * Derives the shared particle effects from the game's basic emitter settings, each widening the
 * spread and then changing what differs.
 */
#include "rewards/sparkles.h"

#include "ui/effects.h"
#include "ui/style.h"

namespace roamly::rewards {

engine::EmitterParams wideSparkle(Game& game, double spread)
{
    engine::EmitterParams params = ui::emitterParams(game);
    params.sourcePositionVariancex = spread;
    return params;
}

engine::EmitterParams claimSparkle(Game& game)
{
    engine::EmitterParams params = wideSparkle(game, 90);
    // A negative duration means that the emitter has no end of its own.
    params.duration = -1;
    return params;
}

void addRisingConfetti(Group& parent, Game& game, const ConfettiRise& rise)
{
    // The spread counts to either side, so half the width covers all of it.
    engine::EmitterParams params = wideSparkle(game, ui::contentSize.width / 2);
    params.sourcePositionVariancey = 20;
    params.maxParticles = 10000;
    params.particleLifespan = 10;
    params.duration = rise.seconds;
    // y grows downwards, so negative gravity pulls the sparkles up from the emitter at 590.
    params.gravityy = rise.gravity;
    addEmitter(parent, std::move(params), {0, 590});
}

} // namespace roamly::rewards
