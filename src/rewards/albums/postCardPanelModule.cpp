/*
 * Lays out the postcard album: a shadow slot for each route of the journey, with thumbnails over
 * the slots of the visited cities. Slots and postcards take their places from the same formula, so
 * the two of a route coincide. The constructor reads the saved record once, adds the slots first
 * so that the postcards lie on top, and leaves the rows below the first screenful for a second
 * later.
 */
#include "rewards/albums/postCardPanelModule.h"

#include "rewards/albums/postCardZoom.h"
#include "rewards/albums/travels.h"
#include "rewards/artwork.h"
#include "state/text.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr double listWidth = 513;
constexpr int columns = 3;
/// The rows in view when the album opens. The other postcards wait until it has come to rest.
constexpr int postcardsAtOnce = 6 * columns;

// Routes count from 1, and half the list's width is taken off so that x is measured from its
// middle. Route 5 falls in column 1 of row 1: x = 102 + 155 - 256.5 = 0.5 and y = 64 + 115 = 179.
Point slotOf(int route)
{
    const int column = (route - 1) % columns;
    const int row = (route - 1) / columns;
    return {102 + 155.0 * column - listWidth / 2, 64 + 115.0 * row};
}

} // namespace

PostCardPanel::PostCardPanel(Group& parent, Game& game) : Album(parent, game, listWidth)
{
    const GameData gameData = game.records.load();
    const int cities = placesVisited(gameData, game.journey).cities;
    addSlots(cities);
    if (cities == 0)
        addImage(list_->content(), "gfx/panels/postCardInvitation.png", {496, 364}, {0, 294});
    addPostcards(1, std::min(cities, postcardsAtOnce));
    if (cities > postcardsAtOnce)
        after(1000ms, [this, cities] {
            // The album may have been dismissed within that second, and thumbnails added while it
            // slides away would serve nothing.
            if (!isClosing())
                addPostcards(postcardsAtOnce + 1, cities);
        });

    const std::optional<int> miles = milesToNextCity(gameData, game.journey);
    addImage(*this, "gfx/panels/postCardPanelLabel.png", {369, 227}, {-38, -358});
    addFigure(state::addCommas(cities), {157, -311});
    addFigure(miles ? state::addCommas(*miles) : "???", {157, -265});

    slideIn();
    after(300ms, [this] { game_.play(ui::Sound::paperSliding); });
}

void PostCardPanel::addSlots(int citiesVisited)
{
    for (int route = 1; route <= game_.journey.routeCount(); ++route) {
        Image& slot = addImage(list_->content(), "gfx/misc/postCardDropShadowThumbnail.png",
                               {143, 100}, slotOf(route));
        slot.alpha = route > citiesVisited ? 0.35 : 1;
    }
}

void PostCardPanel::addPostcards(int firstRoute, int lastRoute)
{
    for (int route = firstRoute; route <= lastRoute; ++route) {
        const std::string& city = game_.journey.route(route).endCity;
        auto& postcard = list_->content().add<engine::Pressable>(slotOf(route));
        addImage(postcard, postcardThumbnailArt(city), {123, 84}).decodesAhead = true;
        // The handler keeps a reference to the city's name, so the journey's routes must stay in
        // place while the album is open. The zoom is added to the panel, not to the list, so it is
        // no part of the scrolling content.
        postcard.onRelease = [this, &city, &postcard] {
            add<PostCardZoom>(game_, city, postcard.touchPoint());
        };
    }
}

} // namespace roamly::rewards
