/*
 * Puts a policy text in a scroll area and lays a fade over its lower edge.
 */
#include "screens/privacy/policyText.h"

#include "engine/widgets/scrollView.h"
#include "ui/listFade.h"
#include "ui/style.h"

namespace roamly::screens {

void addPolicyText(Group& parent, std::string_view policy, double centreY, double height)
{
    auto& area = parent.add<engine::ScrollView>(engine::ScrollOptions{
        .window = Rect::around({0, centreY}, {515, height}),
        .bottomPadding = 50,
        .hasScrollBar = true,
        .keepsScrollBar = true,
        .softEdge = 36,
    });
    addText(area.content(), policy, {}, ui::regular(30, ui::colors::black, 470, Align::left))
        .anchor = anchors::top;
    // Brings up the bar, which tells that there is more to read.
    area.scrollTo(0);

    constexpr Size fadeSize{490, 40};
    // A centre of -83 and a height of 500 give 157, so the fade, 40 high, reaches 10 beyond the
    // window's bottom at 167. It belongs to the parent and so stays put while the text scrolls.
    const double fadeY = centreY + height / 2 - fadeSize.height / 4;
    ui::addListFade(parent, ui::ListEnd::bottom, fadeY, fadeSize);
}

} // namespace roamly::screens
