/*
 * Shows the tier badge and two figures, and can hand over hints that are due. Construction reads
 * the saved record and registers the bar as the latest, so that updateFrequentFlyerStatusPanel()
 * finds it without a pointer from the caller. Later changes come through update(), which is given
 * its figures and does not read the record again. A claim runs from the button through the scene
 * variables to the callback.
 */
#include "rewards/frequentFlyerStatusPanel.h"

#include "rewards/artwork.h"
#include "rewards/sparkles.h"
#include "state/text.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::rewards {
namespace {

constexpr Point barCentre{0, 460};
constexpr Size barSize{510, 91};
constexpr Point badgeCentre{-130, 460};
constexpr Size badgeSize{196, 90};
constexpr Point hintFigureLeft{110, 439};
constexpr Point tierFigureLeft{110, 481};
constexpr Point claimCentre{127, 460};

// A new bar puts itself here in place of the one before, so an older bar still on show gets no
// more updates.
struct LatestBar {
    explicit LatestBar(Game& /*game*/) {}

    Ref<FrequentFlyerStatusPanel> bar;
};

// A count below zero shows as 0: -30 reads "0".
std::string milesText(int miles)
{
    return state::addCommas(std::max(miles, 0));
}

std::string tierText(const TierStanding& standing)
{
    return standing.milesToNextTier ? milesText(*standing.milesToNextTier) : "Current Max";
}

} // namespace

FrequentFlyerStatusPanel::FrequentFlyerStatusPanel(Group& parent, Game& game, Action onClaimed)
    : Group(parent), game_(game)
{
    GameData gameData = game.records.load();
    const TierStanding standing = checkTier(gameData.settings, game.journey);
    // checkTier() works on the settings just loaded, so a new tier is lost with this local copy
    // unless it is saved here.
    if (standing.isNewTier)
        game.records.save(gameData);

    const HintClaim claim = pendingClaim(gameData.settings.milesToNextHint);
    if (claim.isCapped)
        game.print("****** WARNING: milesToNextHint exceeded -2 * milesForFreeHint");

    addImage(*this, "gfx/panels/frequentFlyerStatusPanel.png", barSize, barCentre);
    ownBadge_ = addImage(*this, tierBadgeArt(standing.tier), badgeSize, badgeCentre);
    hintFigure_ = addFigure(milesText(claim.milesToNextHint), hintFigureLeft);
    tierFigure_ = addFigure(tierText(standing), tierFigureLeft);
    if (claim.hints > 0 && onClaimed)
        offerClaim(claim, std::move(onClaimed));
    newStatusGroup_ = &add<Group>();

    game.module<LatestBar>().bar = *this;
}

void FrequentFlyerStatusPanel::update(const TierStanding& standing, int milesToNextHint)
{
    hintFigure_.change(milesText(milesToNextHint));
    // The text is made now and kept by value, as standing belongs to the caller and may be gone
    // after 750ms. The wait lets the two figures sparkle in turn.
    after(750ms, [this, text = tierText(standing)] { tierFigure_.change(text); });
    if (standing.isNewTier)
        replaceBadge(standing.tier);
}

void FrequentFlyerStatusPanel::Figure::change(const std::string& to) const
{
    text->setText(to);
    sparkle->start();
}

FrequentFlyerStatusPanel::Figure FrequentFlyerStatusPanel::addFigure(const std::string& text,
                                                                     Point leftEnd)
{
    auto& sparkle = add<engine::Emitter>(ui::emitterParams(game_), leftEnd + Point{35, 0});
    Text& figure = addText(*this, text, leftEnd, ui::bold(24, ui::colors::white, 150, Align::left));
    // Anchored at its left end, the figure keeps its place when the number of digits changes.
    figure.anchor = anchors::left;
    return {&figure, &sparkle};
}

void FrequentFlyerStatusPanel::offerClaim(const HintClaim& claim, Action onClaimed)
{
    engine::EmitterParams params = claimSparkle(game_);
    params.maxParticles = 30;
    auto& sparkle = addEmitter(*this, std::move(params), claimCentre - Point{0, 45});
    auto& offer = add<Group>(claimCentre);
    addImage(offer, "gfx/panels/claimHintCover.png", {250, 88});

    const char* art =
        claim.hints == 1 ? "gfx/btn/claimHintButton.png" : "gfx/btn/claimHintsButton.png";
    // Built with an empty action because the real one needs the button itself, to switch it off so
    // that the hints are claimed once.
    Button& button = ui::addButton(offer, {art, {182, 91}}, [] {});
    button.onRelease = [this, claim, onClaimed = std::move(onClaimed), &button, &offer, &sparkle] {
        button.isEnabled = false;
        claimHint(claim, onClaimed);
        offer.animate(250ms).fadeTo(0);
        sparkle.stop();
    };
}

void FrequentFlyerStatusPanel::claimHint(const HintClaim& claim, const Action& onClaimed)
{
    const Point hintButton{-92, ui::topBarY(game_.variables.formFactorGlobal)};
    game_.play(ui::Sound::fairyChimes);
    addEmitter(*this, ui::emitterParams(game_), hintButton);

    // Both variables must be set before onClaimed(), which takes the claim from them.
    game_.variables.hintsAdded = claim.hints;
    game_.variables.milesToNextHint = claim.milesToNextHint;
    game_.print(
        fmt::format("alertsModule claimHint function milesToNextHint = {}", claim.milesToNextHint));
    onClaimed();
    hintFigure_.text->setText(milesText(claim.milesToNextHint));
}

void FrequentFlyerStatusPanel::replaceBadge(int tier)
{
    game_.trace(fmt::format("newStatusGroup.numChildren = {}", newStatusGroup_->children().size()));
    // Clears the badge left by an earlier change on this bar. The bar's first badge goes at
    // 1000ms, as the new one and its sparkle come in, and the emitter is removed a second later.
    newStatusGroup_->removeChildren();

    auto& sparkle = add<engine::Emitter>(wideSparkle(game_, 95), badgeCentre - Point{0, 40});
    after(1000ms, [this, tier, &sparkle] {
        ownBadge_.remove();
        addImage(*newStatusGroup_, tierBadgeArt(tier), badgeSize, badgeCentre);
        sparkle.start();
    });
    after(2000ms, [&sparkle] { sparkle.remove(); });
}

void updateFrequentFlyerStatusPanel(Game& game, const TierStanding& standing, int milesToNextHint)
{
    if (FrequentFlyerStatusPanel* bar = game.module<LatestBar>().bar.get())
        bar->update(standing, milesToNextHint);
}

} // namespace roamly::rewards
