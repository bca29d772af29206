/*
 * Builds the frame that albums share and leaves the list for the derived panel to fill through
 * list_.
 */
#include "rewards/albums/album.h"

#include "ui/buttons.h"
#include "ui/listFade.h"

namespace roamly::rewards {

Album::Album(Group& parent, Game& game, double listWidth, engine::ScrollOptions list)
    : SlidingPanel(parent, game, fullScreenPanelArt)
{
    ui::addCloseButton(*this, [this] { close(); });

    // The window reaches from -227.5 to 447.5, which is 110 less and plus half of 675. The two
    // fades below sit on those ends, so they have to move with it.
    list.window = Rect::around({0, 110}, {listWidth, 675});
    list.bottomPadding = 10;
    list_ = &add<engine::ScrollView>(list);

    ui::addListFade(*this, ui::ListEnd::top, -227);
    ui::addListFade(*this, ui::ListEnd::bottom, 447, {516, 60});
}

void Album::addFigure(std::string_view figure, Point start)
{
    addText(*this, figure, start, ui::bold(27)).anchor = anchors::left;
}

} // namespace roamly::rewards
