// What a puzzle type shows above the board. A panel is told what was found, and judges nothing.
#pragma once

#include "puzzletypes/panels/starRow.h"
#include "puzzletypes/puzzleLogic.h"
#include "puzzletypes/rules/judge.h"
#include "ui/style.h"

namespace roamly::puzzletypes {

/// All that a panel is built from.
struct PanelSetting {
    Game& game;
    const state::PuzzleFile& puzzle;
    PuzzleId id;
    PanelLayers layers;
};

class Panel : public Group {
public:
    Panel(Group& parent, const PanelSetting& setting);

    /// Shows the finds of one selection, of which there is at least one.
    void show(const Finds& finds, int foundCount, bool restoring);

protected:
    /// Whatever the panel does about them beyond filling its star row.
    virtual void onFound(const Finds& /*finds*/, bool /*restoring*/) {}

    /// Gives the panel the row that counts all of its answers.
    void countWithStars(StarStyle style, double blankAlpha = StarLayout{}.blankAlpha);
    /// A row that the panel fills itself.
    StarRow& addStarRow(StarLayout layout);
    /// Black, bold and centred.
    Text& addHeading(std::string_view text, double y, double size, double width = 500);

    Game& game() const { return setting_.game; }
    const state::PuzzleFile& puzzle() const { return setting_.puzzle; }
    Group& foundLayer() const { return setting_.layers.found; }
    FormFactor screenShape() const;

private:
    PanelSetting setting_;
    StarRow* stars_ = nullptr;
};

} // namespace roamly::puzzletypes
