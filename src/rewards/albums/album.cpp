#include "rewards/albums/album.h"

#include "ui/buttons.h"

namespace roamly::rewards {

Album::Album(Group& parent, Game& game, double listWidth, engine::ScrollOptions list)
    : SlidingPanel(parent, game, "gfx/panels/fullScreenPanel.png")
{
    ui::addCloseButton(*this, [this] { close(); });

    list.window = Rect::around({0, 110}, {listWidth, 675});
    list.bottomPadding = 10;
    list_ = &add<engine::ScrollView>(list);

    constexpr const char* fadeArt = "gfx/panels/panelFade.png";
    addImage(*this, fadeArt, {515, 60}, {0, -227});
    addImage(*this, fadeArt, {516, 60}, {0, 447}).rotation = 180;
}

void Album::addFigure(std::string_view figure, Point start)
{
    addText(*this, figure, start, ui::bold(27)).anchor = anchors::left;
}

} // namespace roamly::rewards
