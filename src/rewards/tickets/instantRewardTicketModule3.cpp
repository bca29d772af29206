/*
 * Plays a timed show and then lets the player choose a city. Prize symbols flash up in a row, give
 * way to bull's-eyes, and these are shuffled and moved to the map. All steps are scheduled
 * together with delays from the start of the show, so changing one time means checking the others.
 * The symbols are for display only: the pick leads straight to the reveal of the ticket's prize.
 */
#include "rewards/tickets/instantRewardTicketModule3.h"

#include "rewards/tickets/ticketDeals.h"
#include "state/mapAreas.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr Point rowPlaces[] = {{-135, 198}, {0, 198}, {135, 198}};
constexpr Size bullsEyeSize{80, 80};
constexpr Size pinSize{15, 15};
// Much larger than the pin, and wide enough to take touches on part of the label too.
constexpr Size pinTouchSize{100, 55};
constexpr Point labelOffset{0, -20};

struct ShuffleMove {
    // Counted from the start of the show, not from the previous move.
    Milliseconds at;
    /// Where each bull's-eye goes.
    double x[3];
};

// The moves are 500 ms apart and each lasts 500 ms, so they join without a pause. In the first and
// the last all three meet at x = 0, where they cannot be told apart.
constexpr ShuffleMove shuffleMoves[] = {
    {2600ms, {0, 0, 0}},     {3100ms, {-77, 10, 57}}, {3600ms, {57, -10, -77}},
    {4100ms, {-77, 10, 57}}, {4600ms, {0, 0, 0}},
};

} // namespace

CityPickTicket::CityPickTicket(Group& parent, Game& game, GameData& gameData)
    : RewardTicket(parent, game, gameData, state::TicketKind::cityPick),
      symbols_(dealCitySymbols(prize(), game.variables.noAdsGlobal, game.random)),
      cities_(drawTicketCities(game.random))
{
    addImage(*this, "gfx/panels/worldMap.png", state::ticketMapArea.size(),
             state::ticketMapArea.centre());
    after(700ms, [this] { runShow(); });
}

void CityPickTicket::runShow()
{
    after(100ms, [this] { game_.play(ui::Sound::uplinks6); });
    for (std::size_t column = 0; column < cities_.size(); ++column) {
        flashSymbol(column);
        shuffleBullsEye(column);
    }
    // The last move to the pins starts at 5600 ms and takes 200, so the pick opens just as it
    // ends.
    after(5800ms, [this] { openPick(); });
}

void CityPickTicket::flashSymbol(std::size_t column)
{
    Image& symbol = addSymbol(*this, symbols_[column], rowPlaces[column]);
    // The symbols appear one after another, at 150, 300 and 450 ms.
    ui::fadeIn(symbol, 200ms).delayed(150ms * (column + 1));
    symbol.animate(200ms).delayed(2050ms).fadeTo(0);
    // Shrinks to the size of the bull's-eye that fades in at the same place from 2150 ms, so one
    // seems to turn into the other.
    symbol.animate(200ms).delayed(2150ms).sizeTo(bullsEyeSize).thenRemove();
}

void CityPickTicket::shuffleBullsEye(std::size_t column)
{
    const auto rustle = [this] { game_.play(ui::Sound::paperSliding); };
    Image& bullsEye =
        addImage(*this, "gfx/misc/destinationBullsEye2.png", bullsEyeSize, rowPlaces[column]);
    ui::fadeIn(bullsEye, 200ms).delayed(2150ms);
    for (const ShuffleMove& move : shuffleMoves) {
        bullsEye.animate(500ms).delayed(move.at).xTo(move.x[column]).eased(easing::inOut);
        after(move.at, rustle);
    }
    // Starts at 5100 ms, when the last shuffle move has ended, and is done at 5600, when the move
    // to the city begins.
    bullsEye.animate(500ms).delayed(5100ms).sizeTo(pinSize);
    bullsEye.animate(200ms).delayed(5600ms).moveTo(cities_[column].pin);
    after(5600ms, rustle);
}

void CityPickTicket::openPick()
{
    auto& captions = add<Group>();
    addImage(captions, "gfx/panels/pickCity.png", {440, 60}, {0, 10});
    ui::fadeIn(captions, 200ms);

    // One action shared by the three pins, so touching a second city cannot start the reveal
    // again.
    const Action pick = ui::once([this] { prizeReveal(); });
    for (const TicketCity& city : cities_) {
        addText(captions, city.label, city.pin + labelOffset, ui::bold(20, ui::colors::black, 200));
        auto& pin = add<engine::Pressable>(city.pin);
        addHitArea(pin, pinTouchSize);
        pin.onRelease = pick;
    }
}

} // namespace roamly::rewards
