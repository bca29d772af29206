// A tile for each first letter that is wanted, which dims when it has its word.
#pragma once

#include "puzzletypes/panels/panel.h"
#include "puzzletypes/rules/wordPerInitial.h"

namespace roamly::puzzletypes {

class InitialsPanel : public Panel {
public:
    InitialsPanel(Group& parent, const PanelSetting& setting, Initials initials);

private:
    void addRow(std::string_view letters, Size tile, double y);
    void onFound(const Finds& finds, bool restoring) override;

    std::vector<Image*> tiles_;
};

} // namespace roamly::puzzletypes
