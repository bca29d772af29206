// The notice panels. Their wording is part of their artwork, and each keeps touches from whatever
// lies beneath it.
#pragma once

#include "ui/slidingPanel.h"

namespace roamly::rewards {

/// A notice that slides in by itself and is gone once it has been dismissed.
class NoticePanel : public ui::SlidingPanel {
protected:
    NoticePanel(Group& parent, Game& game, const std::string& art, Size size);

    /// Slides out without a sound. Only the first call counts.
    Action dismiss_;
};

/// The page that explains a puzzle type. Types that play alike share one.
int helpPageOf(int logicNumber);

class HelpButtonPanel : public NoticePanel {
public:
    HelpButtonPanel(Group& parent, Game& game, int logicNumber);
};

enum class Tip { didYouKnowPanel, puzzleOneHundredPanel, adjustBackgroundPanel };

/// Something to read and acknowledge with "Got it!".
class TipPanel : public NoticePanel {
public:
    TipPanel(Group& parent, Game& game, Tip tip);
};

/// Asks for a review. It stays open after the store's page has been shown.
class RateTheAppPanel : public NoticePanel {
public:
    RateTheAppPanel(Group& parent, Game& game, GameData& gameData);
};

enum class ParkedNotice { mechanicalDifficultiesPanel, downloadingDailyPanel };

/// Waits beside the screen until its owner slides it in, as often as it likes. "OK" parks it again.
class ParkedPanel : public ui::SlidingPanel {
public:
    ParkedPanel(Group& parent, Game& game, ParkedNotice notice);
};

} // namespace roamly::rewards
