// A few short clues in one large block. A find reads out its answer with its clue, and drops it.
#pragma once

#include "puzzletypes/panels/openClues.h"
#include "puzzletypes/panels/panel.h"

namespace roamly::puzzletypes {

class ClueBlockPanel : public Panel {
public:
    ClueBlockPanel(Group& parent, const PanelSetting& setting);

private:
    void onFound(const Finds& finds, bool restoring) override;

    OpenClues<std::string> clues_;
    Text& block_;
};

} // namespace roamly::puzzletypes
