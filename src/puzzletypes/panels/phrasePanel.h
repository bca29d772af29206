// A saying as lines of letter blanks. Its longer words are the answers.
#pragma once

#include "puzzletypes/panels/blanksPanel.h"

namespace roamly::puzzletypes {

enum class Phrase {
    plain,
    /// Marks have tiles and cling to their words, and the heading may take the room of the stars.
    punctuated,
};

class PhrasePanel : public BlanksPanel {
public:
    PhrasePanel(Group& parent, const PanelSetting& setting, Phrase kind);

private:
    void layOutPlain();
    void layOutPunctuated();
    void addLines(double centreY, double pitch);
    void addToken(const std::string& token, const WordCells& cells);

    bool isPunctuated_;
};

} // namespace roamly::puzzletypes
