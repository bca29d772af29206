// A row of stars for each length of word that is wanted, beside a label that names the length.
#pragma once

#include "puzzletypes/panels/panel.h"

#include <map>

namespace roamly::puzzletypes {

class LengthsPanel : public Panel {
public:
    LengthsPanel(Group& parent, const PanelSetting& setting);

private:
    void addRow(std::size_t length, int stars, int longestRow, double line);
    void onFound(const Finds& finds, bool restoring) override;

    std::map<std::size_t, StarRow*> rowOfLength_;
};

} // namespace roamly::puzzletypes
