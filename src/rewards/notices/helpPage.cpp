/*
 * Slides a printed page in over a touch blocker and closes it from either of two touch areas.
 */
#include "rewards/notices/helpPage.h"

#include "ui/buttons.h"
#include "ui/slidingPanel.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

constexpr Rect pageArea = Rect::around({10, -43}, {536, 923});

} // namespace

HelpPage::HelpPage(Group& parent, Game& game, const std::string& art, const HelpPageClose& closing)
    : Group(parent)
{
    ui::addTouchBlocker(*this);
    auto& page = add<ui::SlidingPanel>(game);
    addImage(page, art, pageArea.size(), pageArea.centre());
    // Not part of the art, which the album and the Daily panel close at different places.
    addImage(page, "gfx/btn/closeButton.png", closing.cross.size(), closing.cross.centre());
    page.slideIn();

    // Belongs to the HelpPage and not to the sliding page, so the touch areas are in place from
    // the start and do not move with it.
    auto& closer = add<engine::Pressable>();
    for (const Rect& area : {closing.spot, closing.cross})
        addHitArea(closer, area.size(), area.centre());
    const auto close = [this, &page, &closer] {
        // Gone before the slide begins, so a second touch cannot close the page again.
        closer.remove();
        page.slideOut().then([this] { remove(); });
    };
    ui::actAsButton(closer, close, ui::Click::onRelease);
}

} // namespace roamly::rewards
