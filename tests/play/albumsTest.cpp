// The postcard album, the coin album and the statistics.
#include "play/support/coverage.h"
#include "play/support/player.h"
#include "rewards/albums/statsPanelModule.h"
#include "state/text.h"

#include <algorithm>

namespace roamly::play {
namespace {

using state::addCommas;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Opens one of the frequent-flyer card's panels from the home screen.
void openPanel(Player& player, std::string_view button, const Player::Change& change = {})
{
    // The change is applied to the saved game as part of the launch, so the panel opens on the
    // altered data. The waits let one screen settle before the next tap.
    player.launchReturning(change);
    player.wait(4s);
    player.tap("frequentFlyerPanelLabel2.png");
    player.wait(2s);
    player.tap(button);
    player.wait(600ms);
}

std::string stemOf(Player& player, int route)
{
    return state::cityStem(player.game().journey.route(route).endCity);
}

/// As the album shows it.
std::string postcardOf(Player& player, int route)
{
    // The stem Paris gives postCardParisThumbnail.jpg. The full-size picture has the same name
    // without "Thumbnail".
    return "postCard" + stemOf(player, route) + "Thumbnail.jpg";
}

/// The frontmost texts, back to front.
std::vector<std::string> lastTexts(Player& player, std::ptrdiff_t count)
{
    const std::vector<std::string> texts = player.texts();
    // If fewer texts are showing than asked for, all of them are returned, and a comparison with
    // ElementsAre then fails on the number.
    return {texts.end() - std::min(count, std::ssize(texts)), texts.end()};
}

TEST(PostcardAlbum, ShowsTheCitiesVisitedAndTheWayToTheNext)
{
    Player player;
    openPanel(player, "Post Cards", [&](GameData& gameData) {
        // Three puzzles beyond the end of route 7: seven cities have been visited, and the eighth
        // is still on its way.
        player.flyTo(gameData, player.game().journey.lastPuzzleOfRoute(7) + 3);
    });
    EXPECT_TRUE(player.sees(postcardOf(player, 7)));
    EXPECT_FALSE(player.sees(postcardOf(player, 8)));

    const state::Route& next = player.game().journey.route(8);
    // Being at the third puzzle means that two have been flown. The division comes first and drops
    // the remainder: 1000 miles over 15 puzzles give 66 each and 132 flown, not 133. With the
    // further 10 taken off, 858 would be left.
    const int flown = next.travelDistance / next.puzzlesInPack * 2;
    EXPECT_THAT(lastTexts(player, 2),
                ElementsAre("7", addCommas(next.travelDistance - flown - 10)));

    player.tap("closeButton.png");
    player.wait(600ms);
    EXPECT_FALSE(player.sees("postCardPanelLabel.png"));
}

TEST(PostcardAlbum, ATapZoomsAPostcardWhichCanBeSharedAndADragOnlyScrolls)
{
    Player player;
    openPanel(player, "Post Cards", [&](GameData& gameData) { player.flyTo(gameData, 500); });
    const std::string thumbnail = postcardOf(player, 5);
    const std::string postcard = "postCard" + stemOf(player, 5) + ".jpg";
    const Point place = player.find(thumbnail).value().box.centre();
    // Six units of movement are enough to make this a drag, so the postcard under the finger must
    // not open.
    player.drag(place, place - Point{0, 6});
    player.wait(2s);
    EXPECT_FALSE(player.sees(postcard));

    player.tap(thumbnail);
    player.wait(1300ms);
    // A tap on the enlarged postcard itself must leave it open; the taps beside it further down
    // close it.
    player.tap(postcard);
    player.wait(600ms);
    EXPECT_TRUE(player.sees(postcard));

    // Clears the sounds made so far. Of the two quick taps that follow only the first may be
    // heard, as the postcard is already closing at the second.
    player.takeEvents("sound");
    player.tapAt({0, 400});
    player.tapAt({0, 400});
    player.wait(600ms);
    EXPECT_EQ(player.takeEvents("sound").size(), 1U);
    EXPECT_FALSE(player.sees(postcard));

    player.tap(thumbnail);
    player.wait(1300ms);
    player.tap("destinationShareButton.png");
    EXPECT_TRUE(player.waitFor("greetingsFrom" + stemOf(player, 5) + ".jpg"));
}

TEST(PostcardAlbum, TheRowsBelowTheFirstSixFollowASecondLaterUnlessTheAlbumIsClosing)
{
    for (const bool closes : {false, true}) {
        Player player;
        openPanel(player, "Post Cards", [&](GameData& gameData) {
            player.flyTo(gameData, player.game().journey.lastPuzzleOfRoute(20) + 1);
        });
        // Six rows of three hold 18 postcards, so the eighteenth is the last to be there at once
        // and the nineteenth begins the rows that follow.
        const std::string nineteenth = postcardOf(player, 19);
        player.drag({0, 300}, {0, 150});
        player.wait(100ms);
        EXPECT_TRUE(player.sees(postcardOf(player, 18)));
        EXPECT_FALSE(player.sees(nineteenth));

        // Closing before the remaining rows are due must cancel them; they may not appear on an
        // album that is on its way out.
        if (closes)
            player.tap("closeButton.png");
        player.wait(250ms);
        EXPECT_EQ(player.sees(nineteenth), !closes) << (closes ? "closing" : "open");
    }
}

TEST(PostcardAlbum, ScrollsToTheLastCityOfAFinishedJourney)
{
    Player player;
    openPanel(player, "Post Cards",
              [&](GameData& gameData) { player.flyTo(gameData, gameData.maxPuzzles + 1); });
    EXPECT_TRUE(player.sees("???"));

    const std::string last = postcardOf(player, player.game().journey.routeCount());
    // Stops as soon as the last postcard shows. Ten flicks are the limit, so an album that never
    // gets there fails the check below instead of looping for ever.
    for (int flick = 0; flick < 10 && !player.sees(last); ++flick) {
        player.drag({0, 400}, {0, -100});
        player.wait(2s);
    }
    EXPECT_TRUE(player.sees(last));
}

TEST(CoinAlbum, ListsKnownCoinsInTheOrderOfTheAlbum)
{
    Player player;
    player.launchReturning();
    // A copy, because openPanel() launches the game again while the references below are still in
    // use.
    const std::vector<state::CoinCountry> countries = player.game().coinData.country;
    const state::CoinCountry& first = countries.front();
    // Needs a country whose name has a space, to show that coins saved without the space still
    // find it. The search starts at the second entry so that it cannot pick the first country
    // again.
    const state::CoinCountry& spaced =
        *std::find_if(countries.begin() + 1, countries.end(), [](const auto& country) {
            return country.name.find(' ') != std::string::npos;
        });
    openPanel(player, "Coin Collection", [&](GameData& gameData) {
        // Saved in the reverse of the album's order, with an unknown country in between. The panel
        // must sort the two known ones by the album and not list Atlantis among them.
        gameData.coinCollection = {.total = 1234,
                                   .nextFreeHint = 1247,
                                   .coins = {{state::withoutWhiteSpace(spaced.name), 34},
                                             {"Atlantis", 9},
                                             {state::withoutWhiteSpace(first.name), 1191}}};
    });
    // Three texts for each country, then the total and the next free hint. The total is written
    // with a comma, the others without.
    EXPECT_THAT(lastTexts(player, 8), ElementsAre(first.name, first.currency, "1191", spaced.name,
                                                  spaced.currency, "34", "1,234", "1247"));
}

TEST(CoinAlbum, ALongListHasAScrollBar)
{
    Player player;
    openPanel(player, "Coin Collection", [&](GameData& gameData) {
        for (const state::CoinCountry& country : player.game().coinData.country)
            gameData.coinCollection.add(country.name, 12);
    });
    player.drag({0, 400}, {0, -100});
    player.wait(500ms);
    EXPECT_EQ(player.count("scrollBar.png"), 3);
}

TEST(CoinAlbum, WithoutCoinsItPointsToTheDailyPuzzleAndExplainsItself)
{
    Player player;
    openPanel(player, "Coin Collection");
    EXPECT_TRUE(player.sees("Looks like you need to play the\nDaily Puzzle\nto earn coins!"));

    player.tap("questionMarkButton2.png");
    player.wait(600ms);
    ASSERT_TRUE(player.sees("coinHelp.png"));
    EXPECT_EQ(player.find("coinHelp.png")->box, Rect::around({10, -43}, {536, 923}));
    // Nothing of the album shows beside the card, nor its banner below it.
    const Rect card = player.find("coinHelp.png")->box;
    EXPECT_THAT(pointsShowingBeside(player, "coinHelp.png", "fullScreenPanel.png", card.top + 30,
                                    card.bottom() - 30),
                IsEmpty());
    EXPECT_THAT(pointsShowingBeside(player, "coinHelp.png", "coinInvitation.png", card.top,
                                    card.bottom() + 30, 0.05),
                IsEmpty());
    player.tap("closeButton.png");
    player.wait(600ms);
    EXPECT_FALSE(player.sees("coinHelp.png"));
    // Closing the help card must close only the card and leave the album open beneath it.
    EXPECT_TRUE(player.sees("coinCollectionPanelLabel.png"));
}

TEST(Statistics, CountsTheJourneyAndStoresTheTier)
{
    Player player;
    openPanel(player, "Statistics", [&](GameData& gameData) {
        // 1,500 miles short of the fourth tier: the panel must show the third tier and exactly
        // that distance to the next.
        gameData.settings.milesEarned = player.game().journey.tier(4).milage - 1500;
        gameData.settings.milesToNextHint = 1;
    });
    // Read after the panel has opened, since opening it is what stores the tier.
    const state::GameSettings settings = player.record().settings;
    EXPECT_THAT(lastTexts(player, 6),
                ElementsAre("0", "0", "0", addCommas(settings.milesEarned), "1,500", "1"));
    EXPECT_TRUE(player.sees("ffTier3.png"));
    // One mile is still missing, so there is nothing to claim yet.
    EXPECT_FALSE(player.sees("claimHintButton.png"));
    EXPECT_EQ(settings.frequentFlyerTier, 3);
    EXPECT_FALSE(settings.newFFPuzzles);
}

TEST(Statistics, AnyDeficitPaysOneHintEvenFromTwoPanels)
{
    Player player;
    openPanel(player, "Statistics", [&](GameData& gameData) {
        player.flyTo(gameData, gameData.maxPuzzles + 1);
        gameData.settings.milesEarned = player.game().journey.tiers().back().milage;
        // Overdue by more than one hint's worth of miles: adding 7,500 to -9,000 would still leave
        // -1,500. The distance is shown as 0 and not as a negative number.
        gameData.settings.milesToNextHint = -9000;
    });
    EXPECT_THAT(lastTexts(player, 2), ElementsAre("Top Tier Reached", "0"));
    EXPECT_THAT(lastTexts(player, 5), Contains("6"));
    const int before = player.game().hints.get();

    // Puts a second panel over the first, so that both are open with the same hint to offer.
    player.game().foreground().add<rewards::StatsPanel>(player.game());
    player.wait(600ms);
    // Four taps on two panels may pay one hint in all. Closing the upper panel uncovers the other,
    // which must already show the new distance.
    for (int panel = 0; panel < 2; ++panel) {
        player.tap("claimHintButton.png");
        player.tap("claimHintButton.png");
        EXPECT_THAT(lastTexts(player, 1), ElementsAre("7,500"));
        player.tap("closeButton.png");
        player.wait(600ms);
    }
    EXPECT_EQ(player.game().hints.get(), before + 1);
    // The distance starts afresh at 7,500 and does not carry the old deficit over. The backup has
    // to agree with the record.
    EXPECT_EQ(player.record().settings.milesToNextHint, 7500);
    EXPECT_EQ(player.backup().milesToNextHint, 7500);
}

} // namespace
} // namespace roamly::play
