// A second tap close behind the first finds the panel that the first one opened still on its way,
// or the screen that it entered not yet settled, and so acts on nothing.
#include "play/support/home.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

/// As fast as a finger can, and as slow as a double tap usually is.
constexpr Milliseconds secondTapGaps[] = {20ms, 140ms};

void doubleTap(Player& player, std::string_view name, Milliseconds gap)
{
    const auto object = player.find(name);
    ASSERT_TRUE(object) << name;
    player.tapAt(object->box.centre());
    player.wait(gap);
    player.tapAt(object->box.centre());
    player.wait(1500ms);
}

TEST(DoubleTaps, OpenOnePanel)
{
    const struct {
        const char* card;
        const char* button;
        const char* sign;
    } panels[] = {
        {storeCard, "Store", "storePanelLabel.png"},
        {storeCard, "Settings", "settingsPanelLabel.png"},
        {storeCard, "About Brannic", "aboutBrannicPanelLabel.png"},
        {morePuzzlesCard, "Puzzle Packs", "inflightMagazineLabel.png"},
        {nullptr, "FAQ / Contact", "faqContactPanelLabel.png"},
        {nullptr, "Privacy Policy", "privacyPanelLabel.png"},
    };
    Player player;
    player.launchReturning();
    player.wait(1500ms);
    for (const Milliseconds gap : secondTapGaps) {
        for (const auto& [card, button, sign] : panels) {
            SCOPED_TRACE(fmt::format("{} twice in {} ms", button, gap.count()));
            player.tapAndWait(card ? card : storeCard);
            if (!card)
                player.tapAndWait("Settings");
            doubleTap(player, button, gap);
            EXPECT_EQ(player.count(sign), 1);

            player.tapAndWait("closeButton.png");
            EXPECT_FALSE(player.sees(sign)) << "a second copy beneath";
            if (!card) {
                player.tapAndWait("closeButton.png");
                EXPECT_FALSE(player.sees("settingsPanelLabel.png"));
            }
            player.tapAndWait(playCard);
        }
    }
}

TEST(DoubleTaps, EnterOneScreen)
{
    Player player;
    player.launchFlownTo(10);
    for (const Milliseconds gap : secondTapGaps) {
        SCOPED_TRACE(fmt::format("twice in {} ms", gap.count()));
        player.game().goTo(SceneName::puzzleMenu);
        player.wait(1s);
        doubleTap(player, "backButton.png", gap);
        EXPECT_EQ(player.scene(), SceneName::cityMenu);

        player.game().goHome(state::CameFrom::inflightMagazine);
        player.wait(1s);
        doubleTap(player, player.game().journey.pack(3).destination, gap);
        EXPECT_EQ(player.scene(), SceneName::inflightPuzzleMenu);
    }
}

} // namespace
} // namespace roamly::play
