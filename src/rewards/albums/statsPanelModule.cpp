/*
 * Shows the journey's figures and lets the player claim a hint once the miles towards it have run
 * down. The constructor first settles the tier and saves it, then fills the rows from top to
 * bottom out of the same loaded copy. A claim goes back to the saved record instead of that copy,
 * and writes the new count into the row whose pointer was kept.
 */
#include "rewards/albums/statsPanelModule.h"

#include "rewards/albums/travels.h"
#include "rewards/artwork.h"
#include "rewards/miles.h"
#include "rewards/sparkles.h"
#include "state/text.h"
#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

using state::addCommas;

constexpr Point emblemCentre{0, -188};
constexpr double figuresLeft = -215;
/// The label's bands end above the last figure, so that one gets its own, of the same sand.
constexpr Rect lastBand{-226, 385, 448, 76};
constexpr Color bandColor = Color::hex(0xEFE3C4).faded(0.7);

/// Unlike the status bar's claim this is always one hint, and the count starts afresh. The saved
/// record decides, so a second panel cannot pay the same hint again. Returns the new count.
int claimOneHint(Game& game)
{
    // Loaded afresh, because the copy that the panel was built from may be out of date by the time
    // of the tap.
    GameData gameData = game.records.load();
    // A reference into gameData, so that the new count set below is part of what is saved.
    int& milesToNextHint = gameData.settings.milesToNextHint;
    if (milesToNextHint > 0)
        return milesToNextHint;

    game.hints.grant(1);
    // Miles beyond the mark are not carried over: a count of -120 also goes back to the full
    // state::milesForFreeHint.
    milesToNextHint = state::milesForFreeHint;
    game.records.save(gameData);
    // The backup must get the new count as well, or it would still hold one at which a hint can be
    // claimed.
    game.records.updateBackup(
        [&](state::BackupData& backup) { backup.milesToNextHint = milesToNextHint; });
    return milesToNextHint;
}

} // namespace

StatsPanel::StatsPanel(Group& parent, Game& game) : SlidingPanel(parent, game, fullScreenPanelArt)
{
    GameData gameData = game.records.load();
    const TierStanding standing = checkTier(gameData.settings, game.journey);
    // Has to follow checkTier(), which works on the loaded settings, and to come before claim()
    // can load the record again.
    game.records.save(gameData);

    // Added before the label, so it lies beneath it. Its centre is at x = -226 + 448 / 2 = -2, in
    // line with the label's.
    addRect(*this, lastBand.size(), lastBand.centre(), {.fill = bandColor, .cornerRadius = 14});
    addImage(*this, "gfx/panels/statsPanelLabel.png", {450, 891}, {-2, -33});
    ui::addCloseButton(*this, ui::once([this] { leave(); }));
    addEmblem(standing.tier);

    const PlacesVisited places = placesVisited(gameData, game.journey);
    const state::GameSettings& settings = gameData.settings;
    addFigure(std::to_string(places.cities), 28);
    addFigure(std::to_string(places.countries), 111);
    addFigure(std::to_string(places.continents), 193);
    addFigure(addCommas(settings.milesEarned), 272);
    addFigure(standing.milesToNextTier ? addCommas(*standing.milesToNextTier) : "Top Tier Reached",
              354);
    // The count can have run below zero, which would read oddly here, so it is shown as 0. The
    // test below uses the raw count.
    hintFigure_ = &addFigure(addCommas(std::max(settings.milesToNextHint, 0)), 436);

    if (settings.milesToNextHint <= 0)
        addClaimControls();
    open();
}

void StatsPanel::addEmblem(int tier)
{
    addImage(*this, "gfx/panels/blueCircle.png", {297, 297}, emblemCentre);
    addImage(*this, "gfx/misc/ringOfStars.png", {248, 245}, emblemCentre);
    addImage(*this, tierBadgeArt(tier), {468, 216}, emblemCentre);
}

// Anchored at the left, so that short and long figures start on the same line: "9" and "12,345"
// both begin at x = -215.
Text& StatsPanel::addFigure(std::string_view figure, double y)
{
    Text& text = addText(*this, figure, {figuresLeft, y}, ui::bold(48));
    text.anchor = anchors::left;
    return text;
}

void StatsPanel::addClaimControls()
{
    claimSparkle_ = &addEmitter(*this, claimSparkle(game_), {148, 380});
    claimButton_ = &ui::addButton(*this, {"gfx/btn/claimHintButton.png", {182, 91}, {148, 415}},
                                  [this] { claim(); });
}

// The button is disabled at once because it can still be seen for the 250 ms of its fade. The
// figure takes whatever count claimOneHint() returns, even if the record had no hint to pay.
void StatsPanel::claim()
{
    hintFigure_->setText(addCommas(claimOneHint(game_)));
    claimButton_->isEnabled = false;
    claimButton_->animate(250ms).fadeTo(0);
    claimSparkle_->stop();
    game_.play(ui::Sound::fairyChimes, ui::onTouchChannel);
}

// On the start scene it is enough to close the panel; from another scene the player is taken there
// too.
void StatsPanel::leave()
{
    close();
    if (game_.currentScene() != ui::SceneName::startScene)
        game_.goTo(ui::SceneName::startScene);
}

} // namespace roamly::rewards
