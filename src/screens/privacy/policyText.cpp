#include "screens/privacy/policyText.h"

#include "engine/widgets/scrollView.h"
#include "ui/game.h"

namespace roamly::screens {

void addPolicyText(Group& parent, Game& game, double centreY, double height)
{
    auto& area = parent.add<engine::ScrollView>(engine::ScrollOptions{
        .window = Rect::around({0, centreY}, {515, height}),
        .bottomPadding = 50,
        .hasScrollBar = true,
    });
    const auto policy = game.platform.files.read("privacyPolicy.txt");
    if (!policy)
        game.print("File error: privacyPolicy.txt cannot be read");
    addText(area.content(), policy.value_or(""), {},
            ui::regular(30, ui::colors::black, 470, Align::left))
        .anchor = anchors::top;
}

} // namespace roamly::screens
