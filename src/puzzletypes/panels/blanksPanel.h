// Answers drawn as rows of letter blanks, which fill when they are found. In a puzzle's file the
// capitals of such a word are given from the start, and its small letters are left blank.
#pragma once

#include "puzzletypes/panels/panel.h"

namespace roamly::puzzletypes {

/// The cells of one word.
struct WordCells {
    Point first;
    Point step;
    Size blank;
    /// Square, as the board's tiles are.
    Size tile{48, 48};

    Point at(std::size_t letter) const { return first + step * static_cast<double>(letter); }
};

class BlanksPanel : public Panel {
public:
    using Panel::Panel;

protected:
    /// A word that is only there to be read.
    void addBlanks(std::string_view word, const WordCells& cells);
    /// Answers must be added in the puzzle's order.
    void addAnswer(std::string_view word, const WordCells& cells);
    static Image& addTile(Group& layer, std::string_view name, Size size, Point position);

private:
    void onFound(const Finds& finds, bool restoring) override;

    Group& givenLetters_ = add<Group>();
    std::vector<WordCells> answers_;
};

/// Single words in two columns.
class WordBlanksPanel : public BlanksPanel {
public:
    WordBlanksPanel(Group& parent, const PanelSetting& setting);
};

/// A small crossword in an aeroplane's window.
class CrosswordPanel : public BlanksPanel {
public:
    CrosswordPanel(Group& parent, const PanelSetting& setting);
};

/// "Morning", "Day", "Evening" or "Night", by the local hour.
std::string_view windowViewAt(int hour);

} // namespace roamly::puzzletypes
