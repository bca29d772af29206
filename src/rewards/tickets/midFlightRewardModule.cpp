/*
 * Plays a timed splash and then opens a reward ticket inside it. The constructor picks the ticket
 * kind and saves at once, then queues the sounds, sparkles, ticket and clean-up as delayed steps
 * that run after it has returned.
 */
#include "rewards/tickets/midFlightRewardModule.h"

#include "rewards/sparkles.h"
#include "rewards/tickets/rewardTicket.h"
#include "rewards/tickets/ticketDeals.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

constexpr Point centre{0, -40};

} // namespace

MidFlightReward::MidFlightReward(Group& parent, Game& game, GameData& gameData) : Group(parent)
{
    const state::TicketKind kind = drawTicketKind(gameData.settings, game.random);
    // Drawing took the kind out of the bag in the settings, so the bag is saved before the show
    // starts.
    game.records.save(gameData);

    Box& blocker = ui::addTouchBlocker(*this);
    Group& emblem = addEmblem();
    after(200ms, [&game] { game.play(ui::Sound::bumBumSound); });
    after(600ms, [this] { ui::starBurst(*this, 14, 350, centre); });
    after(1600ms, [this, &game] { addRisingConfetti(*this, game, gentleConfetti); });
    after(2100ms, [&game] { game.play(ui::Sound::fairyChimes); });
    after(2600ms,
          [this, &game, &gameData, kind] { openRewardTicket(*this, game, gameData, kind); });
    // The ticket opened at 2600ms brings its own touch blocker, so this one can go 400ms later
    // without leaving a gap, while the emblem fades.
    after(3000ms, [&blocker, &emblem] {
        blocker.remove();
        emblem.animate(500ms).fadeTo(0).thenRemove();
    });
}

Group& MidFlightReward::addEmblem()
{
    auto& emblem = add<Group>(centre);
    Image& ring = addImage(emblem, "gfx/misc/ringOfStars2.png", {});
    Image& disc = addImage(emblem, "gfx/panels/blueCircle.png", {397, 397});
    Image& title = addImage(emblem, "gfx/misc/midFlightRewardText.png", {});
    ui::fadeIn(ring, 50ms);
    ui::fadeIn(disc, 400ms);
    ui::fadeIn(title, 50ms);
    ui::swell(ring, {.peakSize = {650, 650}, .restSize = {620, 620}});
    ui::swell(title, {.peakSize = {422, 126}, .restSize = {485, 145}});
    return emblem;
}

} // namespace roamly::rewards
