/*
 * Sends text commands to the driver of a running game and checks its JSON answers. Good commands
 * act on the game; bad ones must come back as errors.
 */
#include "driver/commands.h"
#include "play/support/player.h"

namespace roamly::play {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(DriverCommands, TouchAndSeeInUnitsFromTheTopLeft)
{
    Player player;
    player.launchReturning();
    const auto run = [&](const char* line) { return runCommand(player.driver(), line); };

    EXPECT_EQ(run("open Regular 1"), R"({"ok":true})");
    EXPECT_THAT(run("look"), HasSubstr(R"({"image":"gfx/btn/backButton.png","x":156.0,"y":75.0,)"));
    // The trailing carriage return must not spoil the command.
    run("tap 156 75\r");
    EXPECT_THAT(run("look"), StartsWith(R"({"ok":true,"scene":"puzzleMenu","alert":null,)"));
    EXPECT_THAT(run("events"), HasSubstr(R"({"kind":"sound","name":"audio/clickSound.wav"})"));
    // Reading the events empties them, so a second call finds none.
    EXPECT_EQ(run("events"), R"({"ok":true,"events":[]})");
}

TEST(DriverCommands, BadInputIsAnsweredWithAnError)
{
    Player player;
    player.launchReturning();
    // Kinds are case-sensitive: Regular opens a puzzle above, while regular fails here.
    for (const char* line :
         {"", "fly", "tap 1", "tap 1 2 3", "tap a b", "move 1e308 1e308", "wait -1", "wait 1.5",
          "press 1", "open regular 1", "open Regular", "shot", "shot /dev/null/a.png", "\xFF"}) {
        EXPECT_THAT(runCommand(player.driver(), line), StartsWith(R"({"ok":false,"error":")"))
            << line;
    }
}

} // namespace
} // namespace roamly::play
