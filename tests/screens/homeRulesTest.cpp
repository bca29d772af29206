/*
 * Exercises the decisions behind the home and launch screens as plain functions, without any
 * drawing. A touch maps one set of card stances to the next, download status and saved dates
 * select the step for a daily puzzle or fun pack, and the visited cities with the coins held
 * select a souvenir. Time and randomness are passed in, so the tests control both.
 */
#include "screens/home/cardRules.h"
#include "screens/home/dailyRules.h"
#include "screens/launch/souvenir.h"

#include <gtest/gtest.h>
#include <map>

namespace roamly::screens {
namespace {

/// A letter for each card, back to front: Up, Down or Moving.
Stances stancesOf(std::string_view letters)
{
    // The position in "UDM" is cast straight to Stance, so the letters must keep the order of its
    // enumerators. The string needs a letter for each card.
    Stances stances{};
    for (std::size_t card = 0; card < cardCount; ++card)
        stances[card] = static_cast<Stance>(std::string_view("UDM").find(letters[card]));
    return stances;
}

TEST(CardRules, ATouchShowsACardAndASecondPutsItAway)
{
    using enum Card;
    // An empty optional stands for a touch on the logo, which belongs to no card.
    constexpr std::optional<Card> logo;
    // A raised card needs those behind it up and those in front down: frequentFlyer turns DDDD
    // into UUDD. Touching the frontmost raised card lowers it, except that play stays up and only
    // the logo lowers that. A moving card also goes up, as UUMD to UUUD shows, but in UMUD it is
    // left moving while the card before it goes down.
    const struct {
        std::optional<Card> touched;
        const char* before;
        const char* after;
    } cases[] = {
        {logo, "UUUU", "DDDD"},          {logo, "DDDD", "UDDD"},
        {play, "UUUD", "UDDD"},          {play, "DDDD", "UDDD"},
        {frequentFlyer, "DDDD", "UUDD"}, {frequentFlyer, "UUDD", "UDDD"},
        {frequentFlyer, "UUUU", "UUDD"}, {frequentFlyer, "UMUD", "UMDD"},
        {morePuzzles, "UDDD", "UUUD"},   {morePuzzles, "UUUU", "UUUD"},
        {morePuzzles, "UUUD", "UUDD"},   {morePuzzles, "UUMD", "UUUD"},
        {store, "DDDD", "UUUU"},         {store, "UUUU", "UUUD"},
        {store, "UUUM", "UUUU"},
    };
    for (const auto& [touched, before, after] : cases)
        EXPECT_EQ(stancesAfterTouch(touched, stancesOf(before)), stancesOf(after))
            << before << " to " << after;
}

constexpr state::DayNumber today = 270315;

TEST(DailyRules, APlayedDailyStaysShutWhateverItsDownloadDoes)
{
    using enum DownloadStatus;
    for (const DownloadStatus status : {downloading, ready, failed}) {
        // Having played today outranks the status, so even a running download gives the same
        // answer.
        EXPECT_EQ(dailyPuzzleStep(status, {.lastDailyPlayed = today}, today),
                  DailyStep::sayAlreadyPlayed);
        // A failed download still leads to play; only one in progress makes the player wait.
        EXPECT_EQ(dailyPuzzleStep(status, {.lastDailyPlayed = today - 1}, today),
                  status == downloading ? DailyStep::waitForDownload : DailyStep::play);
    }
}

TEST(DailyRules, TheSponsorSpeaksOnceADayAndABreakCoversOnlyTheDownloadedFunPack)
{
    using enum DownloadStatus;
    using enum DailyStep;
    constexpr platform::EpochSeconds now = 5000;
    const struct {
        DownloadStatus status;
        state::DayNumber lastHint;
        platform::EpochSeconds adBreak;
        DailyStep step;
    } cases[] = {
        {ready, today - 1, now - 1, playAfterSponsorsAd},
        {ready, today - 1, now, play},
        {ready, today, now - 1, play},
        {failed, today - 1, now + 60, playAfterSponsorsAd},
        {failed, today, now - 1, play},
        {downloading, today, now - 1, waitForDownload},
    };
    for (const auto& [status, lastHint, adBreak, step] : cases) {
        EXPECT_EQ(
            funPackStep(status, {.lastSponsoredHint = lastHint, .adBreak = adBreak}, today, now),
            step);
    }
}

TEST(Souvenir, ComesFromAVisitedCountryWhoseCoinIsHeld)
{
    const std::vector<state::Route> routes{
        {.endCity = "Moscow", .country = "Russia"},
        {.endCity = "Paris", .country = "France"},
        {.endCity = "Port-of Spain", .country = "Trinidad and Tobago"},
        {.endCity = "Rome", .country = "Italy"},
    };
    // France is left without a coin, so a visit to Paris alone can't give a souvenir.
    state::GameData gameData;
    for (const char* country : {"Russia", "Trinidad and Tobago", "Italy"})
        gameData.coinCollection.add(country, 1);

    const Souvenir london{"England", "London"};
    // The count covers the routes from the front, so at 3 Rome is still unvisited although Italy's
    // coin is held. Moscow is never the expected answer, even at 2. Spaces and hyphens vanish from
    // the names: "Port-of Spain" becomes "PortofSpain".
    const std::map<int, Souvenir> byCitiesVisited{
        {0, london}, {2, london}, {3, {"TrinidadandTobago", "PortofSpain"}}};
    platform::Random random(1);
    for (const auto& [cities, souvenir] : byCitiesVisited) {
        gameData.settings.citiesVisited = cities;
        // The choice is random, so one draw could be right by luck.
        for (int draw = 0; draw < 10; ++draw)
            EXPECT_EQ(chooseSouvenir(gameData, routes, random), souvenir) << cities;
    }
}

} // namespace
} // namespace roamly::screens
