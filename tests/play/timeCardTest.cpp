/*
 * Opens the daily time card straight over a returning player's screen and checks what a tap on
 * Share leaves behind in files and events. The first test follows a share that works. The second
 * has one refused, then tries again on the same card.
 */
#include "play/support/player.h"
#include "rewards/socialShareModule.h"

namespace roamly::play {
namespace {

TEST(TimeCard, IsWrittenOnlyWhenItIsShared)
{
    const engine::FilePath card{"QuonderRoamlyTime.png", platform::Directory::documents};
    Player player;
    player.launchReturning();
    Game& game = player.game();
    rewards::shareDailyTime(game.stage().overlay(), game, "3:05");
    player.wait(1s);
    EXPECT_TRUE(player.sees("March 15, 2027"));
    EXPECT_FALSE(game.platform.files.exists(card));

    player.tap("Share");
    // A missing file becomes an empty string here, which fails the match instead of throwing.
    EXPECT_THAT(game.platform.files.read(card).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(player.takeEventNames("share"), testing::ElementsAre(card.name));
}

TEST(TimeCard, StaysUpForAnotherTryWhenItCannotBeShared)
{
    for (const auto& [store, advice] :
         {std::pair{state::Store::google, ""},
          {state::Store::apple, " Make sure you running iOS 7 or later."}}) {
        Player player;
        player.options.build.store = store;
        player.launchReturning();
        rewards::shareDailyTime(player.game().stage().overlay(), player.game(), "3:05");
        player.wait(1s);

        player.driver().services().setSharingAvailable(false);
        player.tap("Share");
        ASSERT_TRUE(player.driver().alert());
        EXPECT_EQ(player.driver().alert()->message,
                  std::string("Can't display the sharing controller.") + advice);
        player.driver().pressAlertButton(1);
        player.wait(1s);
        // The refused try must record nothing, so the single event expected below can only come
        // from the second tap.
        EXPECT_THAT(player.takeEvents("share"), testing::IsEmpty());

        player.driver().services().setSharingAvailable(true);
        player.tap("Share");
        EXPECT_EQ(player.takeEvents("share").size(), 1U);
    }
}

} // namespace
} // namespace roamly::play
