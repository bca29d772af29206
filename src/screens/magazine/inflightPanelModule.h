#pragma once

#include "ui/slidingPanel.h"

namespace roamly::screens {

/// The inflight magazine's table of contents: a row for each pack, which leads to its activities.
/// It slides in as soon as it is built, and notes in the saved record that it has been seen.
class InflightPanel : public ui::SlidingPanel {
public:
    InflightPanel(Group& parent, Game& game);

private:
    void noteViewing();
    void addList();
    void addRow(Group& list, int pack);
    void openPack(int pack);
};

} // namespace roamly::screens
