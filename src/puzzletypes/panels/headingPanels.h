// The panels that are no more than a heading over stars.
#pragma once

#include "puzzletypes/panels/panel.h"
#include "puzzletypes/rules/wordsByRule.h"

namespace roamly::puzzletypes {

/// Names the theme of the hidden answers.
class ThemePanel : public Panel {
public:
    ThemePanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
    {
        addHeading(puzzle().puzzleText, -348, 50).shrinkToFit({500, 225}, 21);
        countWithStars(StarStyle::shrinks);
    }
};

/// Spells out the rule that the words must obey.
class WordRulePanel : public Panel {
public:
    WordRulePanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
    {
        const int count = static_cast<int>(puzzle().puzzleAnswers.size());
        addHeading(WordRule::of(puzzle()).heading(count), -355, 48);
        countWithStars(StarStyle::upToFourRows);
    }
};

} // namespace roamly::puzzletypes
