#include "rewards/notices/helpPage.h"

#include "ui/buttons.h"
#include "ui/slidingPanel.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

constexpr Rect pageArea = Rect::around({10, -43}, {536, 923});
/// Where the panel beneath has its close button, and the page a printed one.
constexpr Rect crossArea = Rect::around({205, -450}, {70, 70});

} // namespace

HelpPage::HelpPage(Group& parent, Game& game, const std::string& art) : Group(parent)
{
    ui::addTouchBlocker(*this);
    auto& page = add<ui::SlidingPanel>(game);
    addImage(page, art, pageArea.size(), pageArea.centre());
    page.slideIn();

    auto& cross = add<engine::Pressable>(crossArea.centre());
    addHitArea(cross, crossArea.size());
    const auto close = [this, &page, &cross] {
        cross.remove();
        page.slideOut().then([this] { remove(); });
    };
    ui::actAsButton(cross, close, ui::Click::onRelease);
}

} // namespace roamly::rewards
