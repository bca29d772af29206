#pragma once

#include "ads/downloadDailyGameModule.h"
#include "screens/home/dailyRules.h"
#include "ui/dropNotice.h"
#include "ui/slidingPanel.h"

namespace roamly::screens {

/// The way into today's Daily Puzzle and Fun Pack, with the notices that lie in front of it. It is
/// made once for each home screen, and only slides.
class DailyGamesPanel : public Group {
public:
    /// `gameData` is the home screen's record. The count of waiting puzzles goes on `playCard`.
    DailyGamesPanel(Group& parent, Game& game, GameData& gameData, Group& playCard);

    void open(Milliseconds delay = 0ms);
    /// Without a sound.
    void putAway();

    /// Reads the record and the date again, and asks for today's puzzles.
    void checkDownloads();

private:
    struct Offer {
        DownloadStatus status = DownloadStatus::downloading;
        Image* badge = nullptr;
    };

    void printSheet();
    /// Fills the stops of the artwork's streak that the player has already made.
    void markStreak();
    Offer& offerOf(PuzzleKind kind) { return kind == PuzzleKind::daily ? daily_ : funPack_; }
    bool isWaiting(PuzzleKind kind);
    void follow(ads::DownloadPhase phase);
    void setStatus(PuzzleKind kind, DownloadStatus status);
    void announce(PuzzleKind kind);
    void choose(PuzzleKind kind);
    PuzzleId puzzleOf(PuzzleKind kind);

    Game& game_;
    GameData& gameData_;
    state::DayNumber today_;
    const state::DayOfYear dayOfYear_;
    Offer daily_;
    Offer funPack_;
    ui::SlidingPanel& sheet_;
    ui::DropNotice& completedNotice_;
    ui::SlidingPanel& downloadingNotice_;
    Image& oneWaitingBadge_;
    Image& bothWaitingBadge_;
};

} // namespace roamly::screens
