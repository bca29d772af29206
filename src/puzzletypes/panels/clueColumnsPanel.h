// Two columns of brief clues, each of which turns into its answer when that is found.
#pragma once

#include "puzzletypes/panels/panel.h"

namespace roamly::puzzletypes {

class ClueColumnsPanel : public Panel {
public:
    ClueColumnsPanel(Group& parent, const PanelSetting& setting);

private:
    void onFound(const Finds& finds, bool restoring) override;

    std::vector<Text*> clues_;
};

} // namespace roamly::puzzletypes
