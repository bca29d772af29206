/*
 * Runs a reward ticket from opening to claim, apart from the game printed on it. The constructor
 * draws, pays and saves the prize, then slides the ticket in; a subclass can swap the prize
 * through exchangePrize and ends its game with prizeReveal. The claim button pays nothing more: it
 * sends the ticket away and, for miles, settles the tier. The steps share the prize, the game data
 * and the ad break time from before the grant.
 */
#include "rewards/tickets/rewardTicket.h"

#include "rewards/completion/congratulationsPanelModule6.h"
#include "rewards/frequentFlyerStatusPanel.h"
#include "rewards/sparkles.h"
#include "rewards/tickets/instantRewardTicketModule1.h"
#include "rewards/tickets/instantRewardTicketModule2.h"
#include "rewards/tickets/instantRewardTicketModule3.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

using state::TicketKind;

constexpr Point enterFrom{0, 1025};
constexpr Point leaveTo{0, -1100};
/// Tall enough to cover the screen wherever the ticket is on its way.
constexpr Size blockerSize{ui::contentSize.width, 3 * ui::contentSize.height};

constexpr Point burstCentre{-19, 183};
constexpr Rect prizePanel = Rect::around({0, 160}, {500, 410});
constexpr Rect prizeCaption = Rect::around({0, 152}, {440, 150});
constexpr Point badgeCentre{0, -52};

PrizeTable tableOf(TicketKind kind)
{
    return kind == TicketKind::postcardPick ? PrizeTable::postcardPick : PrizeTable::standard;
}

std::string numberedArt(std::string_view name, int number)
{
    return fmt::format("gfx/panels/{}{}.png", name, number);
}

} // namespace

// Building the ticket is what draws and saves the prize. Kinds other than the two tested here open
// the scratch ticket.
void openRewardTicket(Group& parent, Game& game, GameData& gameData, TicketKind kind)
{
    if (kind == TicketKind::cityPick)
        parent.add<CityPickTicket>(game, gameData);
    else if (kind == TicketKind::postcardPick)
        parent.add<PostcardPickTicket>(game, gameData);
    else
        parent.add<ScratchTicket>(game, gameData);
}

// The ad break time is copied among the initialisers because grantPrize, in the body, may
// overwrite it, and exchangePrize needs the old value.
RewardTicket::RewardTicket(Group& parent, Game& game, GameData& gameData, TicketKind kind)
    : Group(parent, enterFrom), game_(game), gameData_(gameData),
      adBreakAtOpening_(gameData.settings.adBreak),
      prize_(drawPrize(tableOf(kind), gameData, game.variables.noAdsGlobal, game.random))
{
    game.logEvent("Reward Ticket Claimed");
    grantPrize(prize_, accounts(), game.now());
    // Saved before play begins, so that closing the app in mid-game does not lose the prize.
    game.records.save(gameData);

    ui::addTouchBlocker(*this).size = blockerSize;
    addImage(*this, numberedArt("rewardTicketPanel", static_cast<int>(kind)), ui::contentSize);
    animate(500ms).moveTo({}).eased(easing::out);
}

Image& RewardTicket::addSymbol(Group& parent, RewardPrize prize, Point position)
{
    return addImage(parent, numberedArt("scratcherReward", codeOf(prize)), symbolSize, position);
}

// Revoking must come first, while prize_ still names the prize that was paid. Swapping adBreak30
// for miles250 puts the old ad break time back and adds 250 miles, with a single save at the end.
void RewardTicket::exchangePrize(RewardPrize kept)
{
    revokePrize(prize_, accounts(), adBreakAtOpening_);
    prize_ = kept;
    grantPrize(prize_, accounts(), game_.now());
    game_.records.save(gameData_);
}

void RewardTicket::prizeReveal()
{
    auto& reveal = add<Group>();
    addImage(reveal, "gfx/panels/instantRewardPanel.png", prizePanel.size(), prizePanel.centre());
    addImage(reveal, numberedArt("rewardGraphic", codeOf(prize_)), prizeCaption.size(),
             prizeCaption.centre());
    Button& claim = ui::addButton(reveal,
                                  {.art = "gfx/btn/bigGreenButton.png",
                                   .size = {384, 87},
                                   .position = {0, 279},
                                   .label = "Claim Prize",
                                   .click = ui::Click::never},
                                  ui::once([this] { claimPrize(); }));
    Image& badge = addImage(reveal, numberedArt("rewardWinner", termsOf(prize_).winnerBadge),
                            {1, 1}, badgeCentre);

    // The button comes up over the other choices, and must not take a quick tap meant for one.
    claim.isEnabled = false;
    ui::fadeIn(reveal, 200ms).then([&claim] { claim.isEnabled = true; });
    ui::swell(badge, {.peakSize = {707, 431}, .restSize = {451, 275}});
    ui::starBurst(*this, 28, 300, burstCentre);
    game_.play(ui::Sound::taDaSound);
}

PrizeAccounts RewardTicket::accounts()
{
    return {gameData_.settings, game_.hints, game_.variables.noAdsGlobal};
}

void RewardTicket::claimPrize()
{
    addRisingConfetti(*this, game_, ticketConfetti);
    game_.play(ui::Sound::fairyChimes);
    // The ticket is gone 1600ms after the claim: it waits a second under the confetti, then slides
    // up for 600ms.
    animate(600ms).delayed(1000ms).moveTo(leaveTo).eased(easing::in).thenRemove();
    if (termsOf(prize_).sort == PrizeTerms::Sort::miles)
        settleMiles();
}

// The miles themselves were paid and saved earlier. Only the tier waits for the claim, since until
// then exchangePrize can still take miles back. The game data is saved again only when a new tier
// was reached.
void RewardTicket::settleMiles()
{
    state::GameSettings& settings = gameData_.settings;
    const TierStanding standing = awardTier(settings, game_.journey);
    if (standing.isNewTier) {
        game_.records.save(gameData_);
        // Added to the foreground and not to this ticket, which is about to remove itself.
        game_.foreground().add<NewTierPanel>(game_, standing.tier, gameData_, PuzzleKind::daily);
    }
    game_.records.updateBackup([&](state::BackupData& backup) { copyMiles(settings, backup); });
    updateFrequentFlyerStatusPanel(game_, standing, settings.milesToNextHint);
}

} // namespace roamly::rewards
