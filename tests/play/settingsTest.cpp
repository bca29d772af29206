/*
 * Drives the settings, the FAQ and the page about other games by their visible labels and
 * pictures. A test launches a Player, opens a panel from the store card, taps, and then reads the
 * scene, the record, its backup or the recorded events. A second launch on the same Player serves
 * as a restart, which shows what was really saved.
 */
#include "play/support/home.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace roamly::play {
namespace {

void openSettings(Player& player)
{
    pressOnCard(player, storeCard, "Settings");
}

TEST(Settings, SurviveARestartAndTheSoundComesBack)
{
    Player player;
    player.launchReturning();
    openSettings(player);
    player.tap("Sound");
    player.tap("Puzzle 'Flair'");
    // Each tap moves this label on by one, from Spring to Summer, Autumn and Classic. Finding
    // Summer after the restart shows that this tap was saved.
    player.tap("Theme: Spring");
    EXPECT_TRUE(player.sees("gameScene_bkg4.jpg"));
    const Point row = player.find("settingsPanelRow.png")->box.centre();
    player.drag(row, row + Point{68, 0});

    player.launch();
    EXPECT_EQ(player.driver().audio().masterVolume(), 0);
    EXPECT_EQ(player.game().variables.backgroundParticlesGlobal, 50);
    EXPECT_EQ(player.backup(), state::backupOf(player.record()));
    openSettings(player);
    // One for the sound and one for the flair, both switched off before the restart.
    EXPECT_EQ(player.count("Off"), 2);
    EXPECT_TRUE(player.sees("Haze"));

    player.tap("Sound");
    // The list must hold this one click alone: nothing done while the game was muted may have
    // recorded a sound.
    EXPECT_THAT(player.takeEventNames("sound"), testing::ElementsAre("audio/clickSound.wav"));

    player.tap("Theme: Summer");
    player.wait(1s);
    player.tapAndWait("Theme: Autumn");
    EXPECT_TRUE(player.sees("Theme: Classic"));
    EXPECT_FALSE(player.sees("Leaves"));
}

TEST(Settings, AReviewEarnsItsHintsOnceWhereTheStoreAllowsIt)
{
    const struct {
        state::Store store;
        int hints;
    } stores[] = {{state::Store::none, 5}, {state::Store::apple, 0}};
    for (const auto& [store, hints] : stores) {
        SCOPED_TRACE(state::nameOf(store));
        // A new player for each store, because a pressed review button is saved and would spoil
        // the next case.
        Player player;
        player.options.build.store = store;
        player.launchReturning();
        // Gives a store build time to leave the loading scene, where startUpTest finds the Apple
        // one on a later start.
        player.wait(9s);
        openSettings(player);
        EXPECT_EQ(player.sees("freeHintsForRating.png"), hints > 0);
        player.tap("Review the App");
        player.wait(1s);
        // The second tap opens the store page again but pays nothing: the balance below is
        // startingHints + 5, not + 10.
        player.tap("Review the App");

        EXPECT_EQ(player.takeEvents("storePage").size(), 2U);
        EXPECT_EQ(player.game().hints.get(), state::startingHints + hints);
        EXPECT_FALSE(player.sees("freeHintsForRating.png"));
        EXPECT_TRUE(player.backup().rateAppButtonPressed);
    }
}

TEST(Settings, LeadToThePolicyAndTheTutorial)
{
    Player player;
    player.options.country = "DE";
    // Consent is asked for in this country, so its panel is marked as viewed beforehand to keep it
    // out of the way.
    player.launchReturning([](GameData& gameData) { gameData.settings.consentPanelViewed = true; });
    openSettings(player);
    player.tapAndWait("Privacy Policy");
    player.tapAndWait("closeButton.png");

    player.tap("Tutorial");
    EXPECT_EQ(player.scene(), SceneName::tutorialScene);
    player.wait(3s);
    player.tapAndWait("skipTutorialButton.png");
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST(Faq, OpensOneAnswerAtATime)
{
    Player player;
    player.launchReturning();
    openSettings(player);
    player.tapAndWait("FAQ / Contact");
    EXPECT_EQ(player.count("rowArrow.png"), 5);

    const auto shows = [&](std::string_view opening) {
        return std::ranges::any_of(player.texts(),
                                   [&](const auto& text) { return text.starts_with(opening); });
    };
    player.tapAndWait("Got a new phone or tablet?");
    EXPECT_TRUE(shows("Your progress"));
    // Opening this answer has to close the one before it.
    player.tapAndWait("Does the app keep crashing?");
    EXPECT_FALSE(shows("Your progress"));
    EXPECT_TRUE(shows("Sorry about"));
    // A second tap on an open question closes it, and all five arrows are back.
    player.tapAndWait("Does the app keep crashing?");
    EXPECT_EQ(player.count("rowArrow.png"), 5);
}

TEST(About, ScrollsAndLeadsToFourDifferentGames)
{
    Player player;
    player.options.build.store = state::Store::google;
    player.launchReturning();
    player.wait(9s);
    pressOnCard(player, storeCard, "About Brannic");
    const double top = player.find("aboutBrannicPanelText.png")->box.top;
    for (int drag = 0; drag < 3; ++drag)
        player.drag({0, 200}, {0, -300});
    player.wait(2s);
    // The drags cover 1500 units in all, but only more than 600 are required, which leaves room
    // for the page to stop at its end.
    EXPECT_LT(player.find("aboutBrannicPanelText.png")->box.top, top - 600);

    for (const char* art :
         {"qnglButton.png", "snarkleButton.png", "brmButton.png", "brmMaxButton.png"})
        player.tap(art);
    const auto pages = player.takeEventNames("storePage");
    // The set drops repeats, so two buttons that lead to the same page would leave fewer than
    // four.
    EXPECT_EQ(std::set(pages.begin(), pages.end()).size(), 4U);
}

} // namespace
} // namespace roamly::play
