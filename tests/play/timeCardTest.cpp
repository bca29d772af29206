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
    EXPECT_THAT(game.platform.files.read(card).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(player.takeEventNames("share"), testing::ElementsAre(card.name));
}

} // namespace
} // namespace roamly::play
