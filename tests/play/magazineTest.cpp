/*
 * Follows the magazine from the home screen or a puzzle's store into its packs and activities, and
 * back. The fixture is itself the player, so the tests tap and look directly, with helpers that
 * jump to the magazine or to a pack. The checks cover what is shown, what the record keeps, and
 * how far the lists scroll.
 */
#include "play/support/home.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

constexpr const char* cover = "inflightMagazineLabel.png";

class Magazine : public testing::Test, public Player {
protected:
    void openMagazine()
    {
        game().goHome(state::CameFrom::inflightMagazine);
        wait(1s);
    }

    void openPack(int pack)
    {
        // Has to be set before the scene is entered, since it tells the menu which pack to show.
        game().variables.puzzlePackLocationNumber = pack;
        game().goTo(SceneName::inflightPuzzleMenu);
        wait(1s);
    }

    void scrollToEnd()
    {
        // Pulls the list up by 800 in one stroke; the wait lets it run on and come to rest.
        drag({0, 400}, {0, -400});
        wait(4s);
    }
};

TEST_F(Magazine, LeadsFromHomeToAnActivityAndBack)
{
    launchReturning();
    const state::Journey& journey = game().journey;
    pressOnCard(*this, morePuzzlesCard, "Puzzle Packs");
    EXPECT_EQ(record().settings.viewedMagazine, true);
    EXPECT_TRUE(sees(fmt::format("10 {} Puzzles", journey.pack(3).packType)));

    tapAndWait(journey.pack(3).destination);
    ASSERT_EQ(scene(), SceneName::inflightPuzzleMenu);
    // Packs of ten put 21 to 30 in pack 3, so activity 22 is its second.
    tapAndWait(journey.activityNameOf(22));
    ASSERT_EQ(scene(), SceneName::gameScene);
    EXPECT_EQ(game().variables.puzzle(), (PuzzleId{PuzzleKind::inflight, 22}));

    openPack(3);
    EXPECT_FALSE(sees("greenCheck.png")) << "opened is not solved";
    tapAndWait("backButton.png");
    EXPECT_EQ(scene(), SceneName::startScene);
    EXPECT_TRUE(sees(cover));
    tapAndWait("closeButton.png");
    EXPECT_FALSE(sees(cover));
}

TEST_F(Magazine, OpensFromAPuzzlesStoreAndStaysSeenWhenThePuzzleSaves)
{
    launchReturning([](GameData& gameData) { gameData.highestPuzzleOpened = 1; });
    driver().open({PuzzleKind::regular, 1});
    wait(1s);
    tapAndWait("shoppingButton.png");
    tapAndWait("storeInflightMagazine.png");
    EXPECT_TRUE(sees(cover));
    EXPECT_FALSE(sees("storeInflightMagazine.png"));

    tapAndWait("closeButton.png");
    // Leaves the pause after the store, so the puzzle can be solved.
    tapAt({0, 0});
    wait(1s);
    solve();
    // The puzzle was open before the magazine was seen, so its own save must not undo the mark.
    EXPECT_EQ(record().settings.viewedMagazine, true);
    EXPECT_TRUE(waitUntil([this] { return record().highestPuzzleSolved == 1; }));
}

TEST_F(Magazine, EveryPackShowsBothItsPicturesAndTexts)
{
    launchReturning();
    for (int pack = 1; pack <= game().journey.packCount(); ++pack) {
        openPack(pack);
        const auto intro = find(game().journey.pack(pack).introText);
        ASSERT_TRUE(intro);
        // The introduction differs in length from pack to pack, and must end above the heading in
        // each of them.
        EXPECT_LT(intro->box.bottom(), find("Choose an Activity")->box.top);
        EXPECT_TRUE(sees(fmt::format("inflightPicture{}.jpg", pack)));
        scrollToEnd();
        EXPECT_TRUE(sees(game().journey.pack(pack).outroText));
        EXPECT_TRUE(sees(fmt::format("inflightPicture{}b.jpg", pack)));
    }
}

TEST_F(Magazine, ScrollsToItsLastPackAndMarksSolvedActivitiesOnEveryScreenShape)
{
    for (const platform::PixelSize screen : screenShapes) {
        options.screen = screen;
        launchReturning([](GameData& gameData) {
            // Marks an activity as solved though no time is known for it. It lies in the last
            // pack, where exactly one check is expected.
            gameData.inflightPuzzle[170].bestTime = state::PuzzleProgress::solvedWithoutTime;
        });
        openMagazine();
        scrollToEnd();
        EXPECT_EQ(scene(), SceneName::startScene) << "a drag opens nothing";
        tapAndWait(game().journey.packs().back().destination);
        EXPECT_EQ(count("greenCheck.png"), 1);
    }
}

} // namespace
} // namespace roamly::play
