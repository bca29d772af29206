/*
 * Builds the ground of a screen as children of one group: the picture, then two particle emitters,
 * then on puzzles a veil. The constructor and rebuild share one routine and differ in which
 * emitter goes in first. The theme and particle amount are read from the game's variables at each
 * build, so a change shows after a rebuild.
 */
#include "ui/backdrop.h"

#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::ui {

std::string backdropArt(const Game& game)
{
    return fmt::format("gfx/bkg/gameScene_bkg{}.jpg", numberOf(game.variables.backgroundGlobal));
}

Backdrop::Backdrop(Group& parent, Game& game, FieldPlace place)
    : Group(parent), game_(game), place_(place)
{
    build(false);
}

void Backdrop::rebuild()
{
    build(true);
}

void Backdrop::build(bool isFillBehind)
{
    removeChildren();
    addBlockingImage(*this, backdropArt(game_));

    const Theme theme = game_.variables.backgroundGlobal;
    // The classic theme is the picture alone, with neither particles nor veil.
    if (theme == Theme::classic)
        return;

    const ParticleFieldPlan plan = backgroundParticleField(
        emitterParams(game_), theme, game_.variables.backgroundParticlesGlobal, place_,
        stage().effectsRandom());
    const auto addPlanned = [this](const EmitterPlan& emitter) {
        addEmitter(*this, emitter.params, emitter.position);
    };
    // The emitter added later is drawn in front, so this order decides whether the burst covers
    // the field.
    addPlanned(isFillBehind ? plan.fill : plan.field);
    addPlanned(isFillBehind ? plan.field : plan.fill);

    if (place_ == FieldPlace::puzzle) {
        const auto veil = fmt::format("gfx/bkg/gameScene_bkg{}_2.png", numberOf(theme));
        // Baked as a narrow strip, since it changes only from top to bottom.
        addImage(*this, veil, contentSize).alpha = 0.8;
    }
}

} // namespace roamly::ui
