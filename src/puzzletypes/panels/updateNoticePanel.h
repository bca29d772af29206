// Stands in for a puzzle that this version cannot play. Any tap leads home.
#pragma once

#include "puzzletypes/panels/panel.h"
#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::puzzletypes {

class UpdateNoticePanel : public Panel {
public:
    UpdateNoticePanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
    {
        addImage(*this, "gfx/panels/needToUpdatePanel.png", {511, 265}, {0, -300});
        auto& catcher = add<engine::Pressable>();
        addHitArea(catcher, ui::contentSize);
        ui::actAsButton(catcher, [this] { game().goTo(ui::SceneName::startScene); });
    }
};

} // namespace roamly::puzzletypes
