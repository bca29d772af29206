#pragma once

#include "ui/slidingPanel.h"

namespace roamly::engine {
class TableView;
}

namespace roamly::screens {

/// Five questions that open one at a time, the support mail and the rebuild of the game record.
class FaqContactPanel : public ui::SlidingPanel {
public:
    FaqContactPanel(Group& parent, Game& game, const GameData& gameData);

private:
    void fillTable();
    void addTitleRow(std::size_t entry);
    void addAnswerRow(std::string_view answer);
    void toggle(std::size_t entry);
    void offerRebuild();

    const GameData& gameData_;
    engine::TableView& table_;
    std::optional<std::size_t> openEntry_;
};

} // namespace roamly::screens
