/*
 * Walks the four list menus: destinations with their legs, and tiers with their perks. The player
 * is launched at a chosen puzzle, a menu is entered directly or from home, and rows are found by
 * their text. Much is judged by the height at which a row stands, since scrolling, the house ad
 * and the opening position all show there. Settings that shape a list are changed before the menu
 * is entered, because its first rows are laid out then.
 */
#include "play/support/home.h"

namespace roamly::play {
namespace {

using testing::IsEmpty;

class Menus : public testing::Test, public Player {
protected:
    void enter(SceneName menu)
    {
        game().goTo(menu);
        wait(1s);
    }

    const std::string& city(int route) { return game().journey.route(route).endCity; }
    const std::string& tierName(int tier)
    {
        return game().journey.tier(tier).frequentFlyerTierName;
    }
    // Fails the test by an exception if the name is not found, so a height is never read from a
    // missing row.
    double yOf(std::string_view name) { return find(name).value().box.centre().y; }

    std::optional<engine::Sighting> houseAd()
    {
        for (const engine::Sighting& sighting : driver().look()) {
            // Matched by the start of its name, since the rest depends on which game is
            // advertised. The result is empty when the list holds no ad.
            if (sighting.name.starts_with("gfx/btn/adButton_"))
                return sighting;
        }
        return std::nullopt;
    }
};

TEST_F(Menus, LeadFromHomeToALegAndBack)
{
    launchFlownTo(10);
    pressOnCard(*this, morePuzzlesCard, "Destinations");
    ASSERT_EQ(scene(), SceneName::cityMenu);
    // Puzzle 10 lies on the third route, so the two before it are checked off.
    EXPECT_EQ(count("greenCheck.png"), 2);
    EXPECT_EQ(count(city(3)), 2) << "in the list, and above it as the current destination";

    tapAndWait(city(3));
    ASSERT_EQ(scene(), SceneName::puzzleMenu);
    tapAndWait("10");
    ASSERT_EQ(scene(), SceneName::gameScene);
    EXPECT_EQ(game().variables.puzzle(), (PuzzleId{PuzzleKind::regular, 10}));

    enter(SceneName::puzzleMenu);
    // Though the puzzle menu was entered directly, its back button leads up through the
    // destinations and then home.
    for (const SceneName previous : {SceneName::cityMenu, SceneName::startScene}) {
        tapAndWait("backButton.png");
        EXPECT_EQ(scene(), previous);
    }
}

TEST_F(Menus, ALockedRowShowsItsNoticeForAWhileAndOpensNothing)
{
    // At puzzle 1 just the first row of each menu is open, so the second is the nearest locked
    // one.
    launchFlownTo(1);
    const std::tuple<SceneName, std::string, const char*> lockedRows[] = {
        {SceneName::cityMenu, city(2), "previousDestination.png"},
        {SceneName::puzzleMenu, "2", "previousLeg.png"},
        {SceneName::tierMenu, tierName(2), "needMoreMiles.png"},
    };
    for (const auto& [menu, row, notice] : lockedRows) {
        enter(menu);
        EXPECT_FALSE(sees(notice));
        tapAndWait(row);
        EXPECT_EQ(yOf(notice), -440);
        // The notice leaves without a tap, and the scene must still be the same menu afterwards.
        wait(2600ms);
        EXPECT_FALSE(sees(notice));
        EXPECT_EQ(scene(), menu);
    }
}

TEST_F(Menus, AFinishedJourneyHasNoCurrentDestination)
{
    // One past the last puzzle, so no route is current and the row above the list says that more
    // is to come.
    launchFlownTo(state::regularPuzzleCount + 1);
    enter(SceneName::cityMenu);
    tapAndWait("Coming Soon...");
    EXPECT_TRUE(sees("noDestinationsDialog.png"));
    EXPECT_EQ(scene(), SceneName::cityMenu);
}

TEST_F(Menus, ADragFromARowScrollsInSilence)
{
    launchFlownTo(100);
    enter(SceneName::cityMenu);
    // Empties the sounds made so far, so the check at the end hears the drags alone.
    takeEvents("sound");
    const std::string& currentDestination = city(game().journey.determinePuzzlePack(100));
    for (const std::string& row : {city(5), currentDestination}) {
        const double before = yOf(city(5));
        // Starts on a row and moves by just 10, which must already count as a drag and not as a
        // tap. The list has to follow by more than 9. The second round starts from the current
        // destination, while city(5) still serves as the measure.
        drag({0, yOf(row)}, {0, yOf(row) - 10});
        wait(2s);
        ASSERT_EQ(scene(), SceneName::cityMenu);
        EXPECT_LT(yOf(city(5)), before - 9);
    }
    EXPECT_THAT(takeEventNames("sound"), IsEmpty());
}

TEST_F(Menus, ThePlayersPlaceComesToTheTopEvenAtTheEndOfTheList)
{
    launchFlownTo(1, [this](GameData& gameData) {
        gameData.settings.frequentFlyerTier = game().journey.tierCount();
    });
    enter(SceneName::tierMenu);
    const std::string& lastTier = tierName(game().journey.tierCount());
    // A list that stopped at its usual end would hold its last row further down; on opening, it is
    // allowed to go beyond that to bring the player's tier to the top.
    EXPECT_LT(yOf(lastTier), -250);

    // The smallest pull gives up that special position: the list falls back to its usual end, and
    // the last row drops below the middle.
    drag({0, 0}, {0, 10});
    wait(2s);
    EXPECT_GT(yOf(lastTier), 0) << "a drag lets the list settle";
}

TEST_F(Menus, TheHouseAdMakesRoomForItselfExceptDuringAnAdBreak)
{
    options.build.store = state::Store::google;
    launchFlownTo(1);
    enter(SceneName::cityMenu);
    ASSERT_TRUE(houseAd());
    // Rows stand 99 apart. The ad takes a row of its own after the third city, so the fourth
    // follows at 198 rather than 99.
    EXPECT_EQ(houseAd()->box.centre().y - yOf(city(3)), 99);
    EXPECT_EQ(yOf(city(4)) - yOf(city(3)), 2 * 99);
    tapAt(houseAd()->box.centre());
    EXPECT_EQ(takeEvents("storePage").size(), 1);

    game().variables.noAdsGlobal = true;
    // The list is laid out on entry, so the menu is entered again for the change to show.
    enter(SceneName::cityMenu);
    EXPECT_FALSE(houseAd());
    EXPECT_EQ(yOf(city(4)) - yOf(city(3)), 99);
}

TEST_F(Menus, ScrollingReachesTheLastRouteWithEveryBatchInLine)
{
    launchFlownTo(1);
    enter(SceneName::cityMenu);
    // Rows built after this must still leave room for the ad that is already in the list.
    game().variables.noAdsGlobal = true;
    // Pulls by 20 at a time until both rows are in sight together, since their distance can be
    // measured only then. The limit ends the loop if they never are.
    for (int pulls = 0; pulls < 100 && !(sees(city(50)) && sees(city(51))); ++pulls) {
        drag({0, 300}, {0, 280});
        wait(2s);
    }
    // Rows are added in batches while the list scrolls. These two neighbours must stand one row
    // apart, with no gap and no overlap from the ad.
    EXPECT_NEAR(yOf(city(51)) - yOf(city(50)), 99, 0.01);

    const std::string& lastCity = city(game().journey.routeCount());
    for (int pulls = 0; pulls < 30 && !sees(lastCity); ++pulls) {
        drag({0, 300}, {0, -200});
        wait(3s);
    }
    EXPECT_TRUE(sees(lastCity));
}

TEST_F(Menus, TheScrollButtonRunsToEitherEndAndOutlivesAnInterruption)
{
    launchFlownTo(1);
    enter(SceneName::cityMenu);
    tap("scrollButton.png");
    // Looks in the middle of the run, while the button is half transparent. The tap beside the
    // list then breaks the run off.
    wait(100ms);
    EXPECT_EQ(find("scrollButton.png")->alpha, 0.5);
    tapAt({-240, 0});
    wait(1s);

    // After the interruption the button has to work again: this press runs to the top, where the
    // second city is in sight, and the next one to the end.
    tapAndWait("scrollButton.png");
    EXPECT_TRUE(sees(city(2)));
    tapAndWait("scrollButton.png");
    EXPECT_LT(yOf(city(game().journey.routeCount())), 380) << "clear of the status bar";
}

TEST_F(Menus, OnlyOpeningTheNewTierClearsItsBadge)
{
    launchFlownTo(1, [](GameData& gameData) {
        gameData.settings.frequentFlyerTier = 3;
        gameData.settings.newFFPuzzles = true;
    });
    enter(SceneName::tierMenu);
    // Visits another open tier first. The badge must stay level with tier 3, as tier 2 is not the
    // new one.
    tapAndWait(tierName(2));
    tapAndWait("backButton.png");
    EXPECT_EQ(yOf("newBonusLevelsBadge.png"), yOf(tierName(3)));

    tapAndWait(tierName(3));
    ASSERT_EQ(scene(), SceneName::perkMenu);
    EXPECT_FALSE(record().settings.newFFPuzzles);
    // Perks are numbered on through the tiers, so the second of tier 3 is two after the last one
    // before it.
    const int perk = game().journey.lastBonusPuzzleBeforeTier(3) + 2;
    tapAndWait(game().journey.perkNameOf(perk));
    EXPECT_EQ(scene(), SceneName::gameScene);
    EXPECT_EQ(game().variables.puzzle(), (PuzzleId{PuzzleKind::bonus, perk}));
}

TEST_F(Menus, OpenAtThePlayersPlaceOnEveryScreenShape)
{
    const std::tuple<platform::PixelSize, Theme> devices[] = {
        {{540, 1170}, Theme::classic}, {{540, 960}, Theme::winter}, {{768, 1024}, Theme::autumn}};
    for (const auto& device : devices) {
        options.screen = std::get<0>(device);
        constexpr int puzzle = 1000;
        constexpr int tier = 21;
        launchFlownTo(puzzle, [&](GameData& gameData) {
            gameData.settings.backgroundNumber = std::get<1>(device);
            gameData.settings.frequentFlyerTier = tier;
            gameData.settings.newFFPuzzles = true;
            // Solves the first six perks of the tier and all before it, which makes the seventh
            // the player's place, looked for below.
            const int solved = game().journey.lastBonusPuzzleBeforeTier(tier) + 6;
            for (int i = 0; i < solved; ++i)
                gameData.bonusPuzzle[i].bestTime = 60;
        });
        const state::Journey& journey = game().journey;
        // The leg menu and the perk menu take their route and tier from these, so they are set
        // before either is entered.
        game().variables.puzzlePackNumberGlobal = journey.determinePuzzlePack(puzzle);
        game().variables.tierNumberGlobal = tier;

        const std::pair<SceneName, std::string> places[] = {
            {SceneName::cityMenu, city(journey.determinePuzzlePack(puzzle))},
            {SceneName::puzzleMenu, std::to_string(puzzle)},
            {SceneName::tierMenu, tierName(tier)},
            {SceneName::perkMenu, journey.perkNameOf(journey.lastBonusPuzzleBeforeTier(tier) + 7)},
        };
        for (const auto& [menu, row] : places) {
            enter(menu);
            // The list may not open with the player's row below this height; a row that cannot be
            // found fails in yOf.
            EXPECT_LT(yOf(row), 380) << row;
        }
    }
}

} // namespace
} // namespace roamly::play
