/*
 * Deals nine symbols, hides each under a cover and counts how often the prize has been uncovered.
 * The third prize symbol ends the game and, after a short pause, starts the reveal. The prize is
 * fixed before the field is dealt, so the order of scratching affects only how long it takes.
 */
#include "rewards/tickets/instantRewardTicketModule1.h"

#include "rewards/tickets/ticketDeals.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr double columns[] = {-138, 0, 139};
constexpr double rows[] = {41, 160, 279};
constexpr Size coverSize{132, 112};

constexpr int matchesToWin = 3;
constexpr int firstNote = 3;
constexpr Milliseconds revealDelay = 700ms;

} // namespace

ScratchTicket::ScratchTicket(Group& parent, Game& game, GameData& gameData)
    : RewardTicket(parent, game, gameData, state::TicketKind::scratch)
{
    const bool mayShowAdBreak = !game.variables.noAdsGlobal && !isBeforeFirstAd(gameData);
    const auto field = dealScratchField(prize(), mayShowAdBreak, game.random);
    auto symbol = field.begin();
    // Takes the field row by row, so it must hold at least nine symbols.
    for (const double y : rows) {
        for (const double x : columns)
            addCell(*symbol++, {x, y});
    }
}

void ScratchTicket::addCell(RewardPrize symbol, Point centre)
{
    // The symbol goes in before its cover, which then hides it.
    addSymbol(*this, symbol, centre);
    Image& cover = addImage(*this, "gfx/panels/scratcherRewardPaint.png", coverSize, centre);
    cover.onTouch([this, &cover, symbol](const Touch& touch) {
        // Once the third match is found, the remaining covers no longer react.
        if (touch.phase == TouchPhase::began && prizeCellsFound_ < matchesToWin)
            scratch(cover, symbol);
        return true;
    });
}

void ScratchTicket::scratch(Image& cover, RewardPrize symbol)
{
    // At once, or a second tap would count the cell again while it fades.
    cover.onTouch({});
    cover.animate(100ms).fadeTo(0);
    // Each scratch plays the next note, from 3 up to 11 if all nine cells are opened.
    game_.play(ui::uplinks(firstNote + scratches_++));
    // The count rises only for a prize symbol, and it equals three just once, so the reveal is
    // scheduled a single time.
    if (symbol == prize() && ++prizeCellsFound_ == matchesToWin)
        after(revealDelay, [this] { prizeReveal(); });
}

} // namespace roamly::rewards
