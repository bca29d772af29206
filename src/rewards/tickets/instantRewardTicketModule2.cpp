/*
 * Runs the postcard game through its phases: picking, showing, picking again, showing, choosing
 * and over. Each pick lays a prize tile where the postcard was and sends the postcard off the
 * screen. After the second pick the prompt changes and the tiles become the thing to touch. The
 * phase decides which touches count, so postcards and tiles can stay touchable throughout.
 */
#include "rewards/tickets/instantRewardTicketModule2.h"

#include "rewards/artwork.h"
#include "rewards/tickets/ticketDeals.h"
#include "ui/effects.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr Point places[] = {{-107, 111}, {107, 111}, {-107, 261}, {107, 261}};
constexpr Size promptSize{440, 60};
constexpr Point promptCentre{0, 2};

constexpr Size shadowSize = postcardShadowShape * 240;
constexpr Size pictureSize = postcardShape * shadowSize.width;
constexpr Point showPlace{-10, 190};
/// The width of a picked postcard's shadow, in screen widths.
constexpr double showWidth = 1.1;

/// Only the picture takes touches: the shadows of neighbours overlap.
class Postcard : public engine::Pressable {
public:
    // The shadow is added first and so lies under the picture.
    Postcard(Group& parent, std::string_view city, Point place) : Pressable(parent, place)
    {
        addImage(*this, postcardShadowArt, shadowSize);
        addImage(*this, postcardArt(city), pictureSize);
    }

    Rect bounds() const override { return Rect::around({}, pictureSize); }

protected:
    // Tests the picture's rectangle instead of searching the children, so a touch on the shadow
    // alone is not taken.
    bool findTouched(Point point, engine::TouchSearch& /*search*/) override
    {
        return bounds().contains(point);
    }
};

} // namespace

PostcardPickTicket::PostcardPickTicket(Group& parent, Game& game, GameData& gameData)
    : RewardTicket(parent, game, gameData, state::TicketKind::postcardPick),
      pickPrompt_(addImage(*this, "gfx/panels/pickTwo1.png", promptSize, promptCentre)),
      keepPrompt_(addImage(*this, "gfx/panels/pickTwo2.png", promptSize, promptCentre)),
      tiles_(add<Group>()),
      postcards_(add<Group>()), offers_{prize(), drawAlternative(prize(), game.random)}
{
    // Without the shuffle the first pick would always uncover the drawn prize.
    game.random.shuffle(offers_);
    keepPrompt_.alpha = 0;

    const auto routes = drawPostcardRoutes(gameData.settings.citiesVisited, game.random);
    // There are four places, so no more than four routes may be drawn.
    for (std::size_t i = 0; i < routes.size(); ++i)
        addPostcard(routes[i], places[i]);
}

void PostcardPickTicket::addPostcard(int route, Point place)
{
    auto& postcard = postcards_.add<Postcard>(game_.journey.route(route).endCity, place);
    postcard.onRelease = [this, &postcard] { pick(postcard); };
}

void PostcardPickTicket::pick(engine::Pressable& postcard)
{
    // Ignores taps while another postcard is still being shown, and after both picks are made.
    if (phase_ != Phase::picking)
        return;
    phase_ = Phase::showing;
    game_.play(ui::Sound::uplinks4);
    // The offer depends on the number of the pick and not on the postcard. The tile takes the
    // postcard's position before showOff moves it away.
    addPrizeTile(offers_[picks_++], postcard.position);
    showOff(postcard);

    // The postcard has left by 1600 ms, 1100 of waiting and 500 of sliding. After the last pick
    // the choice opens at that moment, and after the first the next pick waits 300 ms longer.
    if (picks_ < offers_.size())
        after(1900ms, [this] { phase_ = Phase::picking; });
    else
        after(1600ms, [this] { offerChoice(); });
}

void PostcardPickTicket::showOff(engine::Pressable& postcard)
{
    const double width = showWidth * stage().visibleArea().width;
    // A picked postcard must not be picked again, or one card would use up both offers.
    postcard.isEnabled = false;
    postcard.toFront();
    // The scale is relative to the shadow's own width, so the shadow ends up 1.1 screen widths
    // wide on any device.
    postcard.animate(300ms).moveTo(showPlace).scaleTo(width / shadowSize.width);
    postcard.animate(500ms).delayed(1100ms).xTo(ui::contentSize.width).then([&postcard] {
        postcard.isVisible = false;
    });
}

void PostcardPickTicket::addPrizeTile(RewardPrize offer, Point place)
{
    auto& tile = tiles_.add<engine::Pressable>(place);
    addSymbol(tile, offer, {});
    // The tile can be touched from the start, but keep does nothing until both offers are out.
    tile.onRelease = [this, offer] { keep(offer); };
    // Fades in from 1300 to 1500 ms, while the postcard is sliding off.
    ui::fadeIn(tile, 200ms).delayed(1300ms);
}

void PostcardPickTicket::offerChoice()
{
    phase_ = Phase::choosing;
    pickPrompt_.animate(200ms).fadeTo(0);
    keepPrompt_.animate(200ms).fadeTo(1);
}

void PostcardPickTicket::keep(RewardPrize kept)
{
    if (phase_ != Phase::choosing)
        return;
    phase_ = Phase::over;
    // The ticket already holds the drawn prize, so an exchange is needed only for the other one.
    // It comes before the reveal, which has to show the prize that was kept.
    if (kept != prize())
        exchangePrize(kept);
    prizeReveal();
    // Clears away the postcards that were not picked. The children go only after the fade, or they
    // would vanish at once.
    postcards_.animate(100ms).fadeTo(0).then([this] { postcards_.removeChildren(); });
}

} // namespace roamly::rewards
