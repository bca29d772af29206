/*
 * Runs the hourly free hint from button to claim. A tap sends ended to the listener; once the
 * video is over, rewardAdCompleted saves the time of the next one and tells the newest offer,
 * which raises its claim panel. Tapping OK there sends update. The saved time is a point on the
 * clock and not a running count, so the wait goes on while no offer is on screen.
 */
#include "ads/rewardVideoModule.h"

#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>
#include <utility>

namespace roamly::ads::rewardVideo {
namespace {

using platform::EpochSeconds;

constexpr EpochSeconds waitBetweenVideos = 3600;

constexpr Point buttonCentre{0, -315};
constexpr Point labelOffset{-40, 0};
constexpr Point playSymbolOffset{164, 0};
constexpr double waitingSymbolAlpha = 0.25;

constexpr Milliseconds claimDelay = 500ms;
constexpr Milliseconds claimFadeTime = 500ms;

// Kept as a module of the game, so that rewardAdCompleted can reach an offer it was never handed.
// The reference yields null once the offer has gone.
struct NewestOffer {
    explicit NewestOffer(Game& /*game*/) {}

    Ref<FreeHintOffer> offer;
};

} // namespace

// Members are initialised in the order of their declaration, which also sets the layers: the
// blocker is added after the button and the claim panel after the blocker. Reordering the fields
// would put the panel beneath its own blocker.
FreeHintOffer::FreeHintOffer(Group& parent, Game& game, Listener listener, EpochSeconds nextVideo)
    : Group(parent), game_(game), listener_(std::move(listener)), nextVideo_(nextVideo),
      button_(ui::addButton(*this, {ui::menuButtonArt(1), {400, 70}, buttonCentre},
                            [this] { listener_(Phase::ended); })),
      playSymbol_(
          addImage(button_, "gfx/btn/storeFreeHintPlaySymbol.png", {54, 54}, playSymbolOffset)),
      countdown_(addText(button_, "", playSymbolOffset, ui::bold(22, ui::colors::white))),
      blocker_(ui::addTouchBlocker(*this)), claimPanel_(add<Group>())
{
    addImage(button_, "gfx/btn/storeFreeHint.png", {248, 51}, labelOffset);
    addClaimPanel();
    showStatus();
    // The countdown's own, so that it asks for no frame once the countdown is over and blank.
    statusTimer_ = countdown_.every(1s, [this] { showStatus(); });
}

void FreeHintOffer::addClaimPanel()
{
    addImage(claimPanel_, "gfx/panels/claimRewardPanel.png", {507, 410}, {0, -200});
    ui::addButton(claimPanel_, {"gfx/btn/okButton2.png", {119, 44}, {-125, -85}},
                  [this] { claim(); });
    claimPanel_.alpha = 0;
    blocker_.isVisible = false;
}

// With 65 seconds left it shows 01:05 and with 3600 it shows 60:00. At zero or below the text is
// blank and the button opens.
void FreeHintOffer::showStatus()
{
    const EpochSeconds remaining = nextVideo_ - game_.now();
    const bool isOpen = remaining <= 0;
    button_.isEnabled = isOpen;
    playSymbol_.alpha = isOpen ? 1 : waitingSymbolAlpha;
    countdown_.setText(isOpen ? "" : fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
}

void FreeHintOffer::offerClaim(EpochSeconds nextVideo)
{
    nextVideo_ = nextVideo;
    // Disables the button now instead of at the next tick, up to a second later.
    showStatus();
    // This flag also marks a hint as waiting to be claimed; claim() does nothing without it.
    blocker_.isVisible = true;
    claimPanel_.animate(claimFadeTime).delayed(claimDelay).fadeTo(1);
}

void FreeHintOffer::claim()
{
    // OK can still be tapped while the panel fades.
    if (!std::exchange(blocker_.isVisible, false))
        return;
    game_.play(ui::Sound::fairyChimes);
    // Without this, a fade-in still pending or running could bring the panel back after the claim.
    claimPanel_.cancelTasks();
    claimPanel_.animate(claimFadeTime).fadeTo(0);
    listener_(Phase::update);
}

FreeHintOffer& newButton(Group& parent, Game& game, Listener listener, const GameData& gameData)
{
    auto& offer = parent.add<FreeHintOffer>(game, std::move(listener), gameData.settings.nextVideo);
    game.module<NewestOffer>().offer = offer;
    return offer;
}

void rewardAdCompleted(Game& game)
{
    // Worked out once, so that the record, its backup and the offer agree. It is saved before the
    // offer is looked up, because the wait applies even if the offer has gone.
    const EpochSeconds nextVideo = game.now() + waitBetweenVideos;
    game.records.update([=](GameData& gameData) { gameData.settings.nextVideo = nextVideo; });
    game.records.updateBackup([=](state::BackupData& backup) { backup.nextVideo = nextVideo; });

    if (FreeHintOffer* offer = game.module<NewestOffer>().offer.get())
        offer->offerClaim(nextVideo);
    game.logEvent("Reward Video Viewed");
}

} // namespace roamly::ads::rewardVideo
