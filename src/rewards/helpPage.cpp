/*
 * Shows one picture as a sliding page over a touch blocker, and removes itself after the page has
 * slid out.
 */
#include "rewards/helpPage.h"

#include "ui/buttons.h"
#include "ui/slidingPanel.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {

HelpPage::HelpPage(Group& parent, Game& game, const std::string& art) : Group(parent)
{
    ui::addTouchBlocker(*this);
    auto& page = add<ui::SlidingPanel>(game);
    addImage(page, art, {536, 923}, {0, -43});
    page.slideIn();

    auto& cross = page.add<engine::Pressable>(Point{205, -450});
    addHitArea(cross, {70, 70});
    // ui::once keeps a second tap from starting the slide and the removal again.
    ui::actAsButton(cross, ui::once([this, &page] { page.slideOut().then([this] { remove(); }); }),
                    ui::Click::onRelease);
}

} // namespace roamly::rewards
