// Hidden answers sorted under titles, each of which has its own small row of stars.
#pragma once

#include "puzzletypes/panels/panel.h"

namespace roamly::puzzletypes {

enum class Titles {
    /// Large, at fixed heights.
    oneLine,
    /// Smaller, each stacked under the one before.
    wrapping,
};

class CategoryPanel : public Panel {
public:
    CategoryPanel(Group& parent, const PanelSetting& setting, Titles titles);

private:
    struct Row {
        Text* title;
        StarRow* stars;
    };

    // Each returns the height at which the next category begins.
    double addOneLine(const state::Category& category, double y);
    double addWrapping(const state::Category& category, double top);
    void addRow(const state::Category& category, Text& title, StarLayout stars, double y);

    void onFound(const Finds& finds, bool restoring) override;
    void markComplete(Text& title) const;

    Titles titles_;
    /// For each answer of the puzzle, the row of its category.
    std::vector<Row> rowOfAnswer_;
};

} // namespace roamly::puzzletypes
