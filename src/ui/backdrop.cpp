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
    rebuild();
}

void Backdrop::rebuild()
{
    removeChildren();
    addBlockingImage(*this, backdropArt(game_));

    const Theme theme = game_.variables.backgroundGlobal;
    if (theme == Theme::classic)
        return;

    const ParticleFieldPlan plan = backgroundParticleField(
        emitterParams(game_), theme, game_.variables.backgroundParticlesGlobal, place_,
        stage().effectsRandom());
    addEmitter(*this, plan.field.params, plan.field.position);
    addEmitter(*this, plan.fill.params, plan.fill.position);

    if (place_ == FieldPlace::puzzle) {
        const auto veil = fmt::format("gfx/bkg/gameScene_bkg{}_2.png", numberOf(theme));
        addImage(*this, veil, contentSize).alpha = 0.8;
    }
}

} // namespace roamly::ui
