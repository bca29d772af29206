// The tour, from the launch screen through everything that the home screen leads to.
#include "ads/houseAd.h"
#include "play/support/home.h"
#include "play/tour/tour.h"
#include "rewards/notices/alertsModule.h"

namespace roamly::play {
namespace {

using state::Theme;

// Menus launches at this puzzle and also derives the puzzle pack from it, so both uses have to
// share one number.
constexpr int seasonedPuzzle = 815;

void season(Game& game, GameData& gameData)
{
    state::GameSettings& settings = gameData.settings;
    settings.milesEarned = 123'456;
    settings.numberOfPuzzlesCompleted = 902;
    settings.timeSpentSolvingPuzzles = 98'765;
    settings.numberOfTimesAppOpened = 211;
    // Raises the tier to fit the miles instead of fixing it here, so the two agree even if the
    // tier table changes. A threshold of exactly 123,456 counts as reached. The loop ends only at
    // a tier that asks for more than that.
    while (game.journey.tier(settings.frequentFlyerTier + 1).milage <= settings.milesEarned)
        ++settings.frequentFlyerTier;
    // Leaves the next free hint six coins away.
    gameData.coinCollection = {.total = 768, .nextFreeHint = 774};
    for (const state::CoinCountry& country : game.coinData.country)
        gameData.coinCollection.add(country.name, 12);

    gameData.bonusPuzzle[0].bestTime = 60;
    gameData.inflightPuzzle[0].bestTime = 60;
}

TEST_P(Tour, FirstRun)
{
    options.country = "FR";
    launch();
    see("tutorial-1", "Let's get going!", 2s);
    tap("Let's get going!");
    see("consent", "privacyPolicyButton.png");
    tap("privacyPolicyButton.png");
    see("consent-policy", "closeButton.png");
    tapAndWait("closeButton.png");
    // Consent takes two taps: the grey button first, then okButton3.png, which has to be there a
    // second later.
    tap("okButton3Grey.png");
    wait(1s);
    tap("okButton3.png");
    see("tutorial-2", "skipTutorialButton.png");
    // The three tutorial drags each cover about 188 units along an axis: this one runs level, the
    // next goes diagonally with y rising from -160 to 28, and the last takes the other diagonal,
    // from 31 to -158.
    drag({-98, -67}, {90, -67});
    see("tutorial-3", "skipTutorialButton.png");
    drag({-97, -160}, {91, 28});
    wait(1s);
    tap("Use Hint (8)");
    see("tutorial-4", "Use Hint (7)");
    drag({-94, 31}, {94, -158});
    see("tutorial-4-found", "tutorialDog.png");
    tap("Hints. Check!");
    see("tutorial-5", "This is a trip!");
    tap("This is a trip!");
    see("tutorial-6", "To the puzzles!");
}

TEST_P(Tour, Arriving)
{
    options.build.store = state::Store::google;
    // With no last reward on record, the daily miles panel comes up after loading.
    setOut(seasonedPuzzle, [](GameData& gameData) { gameData.settings.lastDailyReward.reset(); });
    see("launch-logo", "pelloryGamesLogo.png", 500ms);
    see("launch", "loadingPanelGraphics.png", 5s);
    see("daily-miles", "Start!", 5s);
    tap("Start!");
    see("daily-miles-won", "rewardPanel.png", 5s);

    // Options carry over from one launch to the next, so the store chosen above has to be cleared
    // by hand.
    options.build.store = state::Store::none;
    setOut(1, [](GameData& gameData) { gameData.currentVersion = 1; });
    see("new-version", "versionAlert1193.png");

    setOut(1, [](GameData& gameData) { gameData.settings.newFFPuzzles = true; });
    see("home", "Resume Flight");
    // The cards are tapped one after another in the same session, so each opens from wherever the
    // last one left the home screen.
    for (const auto& [name, card] : {std::pair{"home-frequent-flyer", frequentFlyerCard},
                                     {"home-more-puzzles", morePuzzlesCard},
                                     {"home-store", storeCard}}) {
        tap(card);
        see(name, card);
    }
    game().goHome(state::CameFrom::crash);
    see("mechanical-difficulties", "mechanicalDifficultiesPanel.png");

    // Marking today's puzzle as played makes the tap on "Daily Puzzle" bring up the completed
    // panel.
    setOut(1, [this](GameData& gameData) { gameData.settings.lastDailyPlayed = game().today(); });
    game().goHome(state::CameFrom::daily);
    see("daily-games", "Fun Pack");
    tap("Daily Puzzle");
    see("daily-completed", "dailyCompleted.png");
    // Added directly, so the picture doesn't depend on catching a download under way.
    game()
        .foreground()
        .add<rewards::ParkedPanel>(game(), rewards::ParkedNotice::downloadingDailyPanel)
        .slideIn();
    see("daily-downloading", "downloadingDailyPanel.png");
}

TEST_P(Tour, HomePanels)
{
    const struct {
        std::string name;
        const char* card;
        const char* button;
        // Looked for again after the list has been dragged, so it must be something that stays in
        // view, such as the panel's label.
        const char* sign;
        /// Where a drag scrolls its list.
        std::optional<Point> list;
    } panels[] = {
        {"postcards", frequentFlyerCard, "Post Cards", "postCardPanelLabel.png", Point{0, 300}},
        {"coins", frequentFlyerCard, "Coin Collection", "coinCollectionPanelLabel.png",
         Point{0, 300}},
        {"statistics", frequentFlyerCard, "Statistics", "statsPanelLabel.png", {}},
        {"magazine", morePuzzlesCard, "Puzzle Packs", "inflightMagazineLabel.png", Point{0, 300}},
        {"store", storeCard, "Store", "storePanelLabel.png", {}},
        {"settings", storeCard, "Settings", "settingsPanelLabel.png", {}},
        {"about", storeCard, "About Brannic", "aboutBrannicPanelLabel.png", Point{0, 150}},
    };
    for (const auto& [name, card, button, sign, list] : panels) {
        // A fresh launch for each row, so no panel from the row before is still open.
        setOut(seasonedPuzzle, [this](GameData& gameData) { season(game(), gameData); });
        pressOnCard(*this, card, button);
        see(name, sign);
        if (list) {
            scrollOn(*list);
            see(name + "-scrolled", sign);
        }
    }
}

TEST_P(Tour, Albums)
{
    // Miles to the next hint are already below zero, which is why Statistics offers a hint to
    // claim further down.
    setOut(9, [](GameData& gameData) { gameData.settings.milesToNextHint = -10; });
    pressOnCard(*this, frequentFlyerCard, "Coin Collection");
    see("coins-empty", "coinCollectionPanelLabel.png");
    tap("questionMarkButton2.png");
    see("coins-help", "coinHelp.png");
    // The first close takes away the help and the second the coin album under it. Both buttons
    // have the same picture, so the wait between them matters.
    tapAndWait("closeButton.png");
    tapAndWait("closeButton.png");
    tap("Statistics");
    see("statistics-claim", "claimHintButton.png");
    tapAndWait("closeButton.png");
    tapAndWait("Post Cards");
    tap("postCardLondonThumbnail.jpg");
    see("postcard-zoom", "destinationShareButton.png");
    tap("destinationShareButton.png");
    see("share-postcard", "Share");

    // At puzzle 1 no post card has been earned, so the album shows its invitation instead of
    // thumbnails.
    setOut(1);
    pressOnCard(*this, frequentFlyerCard, "Post Cards");
    see("postcards-empty", "postCardInvitation.png");
}

TEST_P(Tour, Support)
{
    options.country = "DE";
    // Consent counts as given, so its panel doesn't cover the home screen in this country.
    setOut(1, [](GameData& gameData) { gameData.settings.consentPanelViewed = true; });
    pressOnCard(*this, storeCard, "Settings");
    tap("Privacy Policy");
    see("privacy", "closeButton.png");
    tapAndWait("closeButton.png");
    tap("FAQ / Contact");
    see("faq", "Email Us");
    tap("Got a new phone or tablet?");
    see("faq-answer", "Email Us");
    tapAndWait("closeButton.png");
    openKeypad(*this);
    see("restore", "Restore");

    options.country = "US";
    setOut(1);
    pressOnCard(*this, storeCard, "Settings");
    tap("Privacy Policy");
    see("privacy-elsewhere", "closeButton.png");
    scrollOn({0, 100});
    see("privacy-elsewhere-scrolled", "closeButton.png");
}

TEST_P(Tour, Menus)
{
    const std::tuple<const char*, SceneName> menus[] = {
        {"menu-routes", SceneName::cityMenu},
        {"menu-legs", SceneName::puzzleMenu},
        {"menu-tiers", SceneName::tierMenu},
        {"menu-perks", SceneName::perkMenu},
        {"menu-activities", SceneName::inflightPuzzleMenu},
    };
    for (const auto& [name, menu] : menus) {
        setOut(seasonedPuzzle, [this](GameData& gameData) { season(game(), gameData); });
        // goTo jumps straight to a menu without the choices that lead there, so the pack is set
        // first, from the puzzle the launch used.
        game().variables.puzzlePackNumberGlobal =
            game().journey.determinePuzzlePack(seasonedPuzzle);
        game().goTo(menu);
        see(name, "backButton.png");
    }
    // Scrolls the menu that the loop left open, so the activities have to stay last in the table.
    scrollOn();
    see("menu-activities-scrolled", "backButton.png");

    setOut(1);
    game().goTo(SceneName::cityMenu);
    wait(1s);
    tap(game().journey.route(2).endCity);
    see("menu-locked", "previousDestination.png");
    game().goTo(SceneName::tierMenu);
    wait(1s);
    // The tier just above the player's own is the nearest one still locked. Its name is read from
    // the journey, as the city's is above, so renaming either doesn't break the tap.
    tap(game().journey.tier(record().settings.frequentFlyerTier + 1).frequentFlyerTierName);
    see("menu-tiers-locked", "needMoreMiles.png", 600ms);

    // One past the last regular puzzle, where the journey has no further destination to offer.
    setOut(state::regularPuzzleCount + 1);
    game().goTo(SceneName::cityMenu);
    wait(1s);
    tap("Coming Soon...");
    see("menu-journey-over", "noDestinationsDialog.png", 600ms);
}

TEST_P(Tour, HouseAd)
{
    setOut(1);
    game().foreground().add<ads::HouseAd>(game(), "snk", ads::NextAction::none);
    see("house-ad", "closeButton2.png", 6s);
}

} // namespace

// Runs every Tour test on each of the three screens, including those in offersTourTest.cpp, which
// has no instantiation of its own. The shapes go from a tall phone to a 3:4 tablet, each with a
// different theme. GoogleTest needs the generated names to be unique and free of punctuation other
// than underscores.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(TourScreen{{540, 1170}, Theme::classic},
                                         TourScreen{{540, 960}, Theme::spring},
                                         TourScreen{{768, 1024}, Theme::autumn}),
                         [](const auto& info) { return info.param.name(); });

} // namespace roamly::play
