// A scrolling list of the clues still to be solved. A find reads its clue out and drops it.
#pragma once

#include "puzzletypes/panels/openClues.h"
#include "puzzletypes/panels/panel.h"
#include "puzzletypes/panels/scrollCues.h"

namespace roamly::puzzletypes {

enum class ClueList {
    plain,
    /// A selection that answers two clues reads out both.
    withDoubles,
    /// One block of text, and a flag behind the board's letters.
    aboutCountry,
    /// The same with a logo.
    aboutSubject,
};

class ClueListPanel : public Panel {
public:
    ClueListPanel(Group& parent, const PanelSetting& setting, ClueList kind);

private:
    bool isBlock() const;
    engine::ScrollOptions listOptions() const;
    void addEmblem(const std::string& stem, const std::string& fallback, Size size, Point position);
    void fillList();
    void followList(engine::ScrollEvent event);

    void onFound(const Finds& finds, bool restoring) override;
    void readOut(const Finds& finds);

    ClueList kind_;
    OpenClues<std::string> clues_;
    engine::ScrollView* list_ = nullptr;
    ScrollCues* cues_ = nullptr;
};

} // namespace roamly::puzzletypes
