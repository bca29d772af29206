/*
 * Builds a sliding panel with one tall scrolling image, fixed artwork and a two by two block of
 * buttons that lead to an app store. The constructor adds all of it before open() runs, so the
 * panel arrives complete.
 */
#include "screens/aboutBrannicPanelModule.h"

#include "ads/adModuleOurs.h"
#include "engine/widgets/scrollView.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/listFade.h"

namespace roamly::screens {
namespace {

struct OtherGame {
    const char* key;
    const char* art;
    Point position;
};

constexpr std::array<OtherGame, 4> otherGames{{
    {"qngl", "gfx/btn/qnglButton.png", {-184, 308}},
    {"snk", "gfx/btn/snarkleButton.png", {-72, 308}},
    {"brm", "gfx/btn/brmButton.png", {-184, 420}},
    {"brmx", "gfx/btn/brmMaxButton.png", {-72, 420}},
}};

// Left, top, width and height: the window ends at 240, just above the buttons, whose upper edge
// lies at 308 - 54 = 254.
constexpr Rect pageWindow{-260, -350, 520, 590};
constexpr Size pageSize{450, 1337};
/// How far inside the window the centre of a fade strip lies.
constexpr double fadeInset = 6;

} // namespace

AboutBrannicPanel::AboutBrannicPanel(Group& parent, Game& game)
    : SlidingPanel(parent, game, fullScreenPanelArt)
{
    addPage();
    addImage(*this, "gfx/panels/aboutBrannicPanelLabel.png", {410, 110}, {-35, -410});
    addImage(*this, "gfx/misc/brannicAndVelsa.png", {250, 230}, {118, 362});
    ui::addCloseButton(*this, [this] { close(); });
    for (const OtherGame& other : otherGames) {
        ui::addButton(*this, {other.art, {108, 108}, other.position},
                      [this, key = other.key] { ads::gotoAppStore(game_, key); });
    }
    open();
}

void AboutBrannicPanel::addPage()
{
    auto& page = add<engine::ScrollView>(
        engine::ScrollOptions{.window = pageWindow, .topPadding = -25, .bottomPadding = 50});
    addImage(page.content(), "gfx/panels/aboutBrannicPanelText.png", pageSize).anchor =
        anchors::top;

    // The fades belong to the panel and not to the page, so they stay at the window's edges,
    // centred on -344 and 234, while the page scrolls.
    ui::addListFade(*this, ui::ListEnd::top, pageWindow.top + fadeInset);
    ui::addListFade(*this, ui::ListEnd::bottom, pageWindow.bottom() - fadeInset);
}

} // namespace roamly::screens
