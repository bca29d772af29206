// The answers themselves, in two scrolling columns.
#pragma once

#include "puzzletypes/panels/panel.h"
#include "puzzletypes/panels/scrollCues.h"

namespace roamly::puzzletypes {

class WordListPanel : public Panel {
public:
    WordListPanel(Group& parent, const PanelSetting& setting);

private:
    void fill(engine::ScrollView& list);
    void onFound(const Finds& finds, bool restoring) override;

    std::vector<Text*> words_;
    ScrollCues* cues_ = nullptr;
};

} // namespace roamly::puzzletypes
