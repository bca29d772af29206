// Word bridges: each answer follows the word on its left and leads into the word on its right.
#pragma once

#include "puzzletypes/panels/openClues.h"
#include "puzzletypes/panels/panel.h"
#include "puzzletypes/panels/scrollCues.h"

namespace roamly::puzzletypes {

class BridgePanel : public Panel {
public:
    BridgePanel(Group& parent, const PanelSetting& setting);

private:
    bool scrolls() const { return bridges_.size() > shortList; }
    void replaceList(bool hasScrollBar);
    void onFound(const Finds& finds, bool restoring) override;
    void readOut(const Finds& finds);

    OpenClues<state::Bridge> bridges_;
    engine::ScrollView* list_ = nullptr;
    ScrollCues* cues_ = nullptr;
};

} // namespace roamly::puzzletypes
