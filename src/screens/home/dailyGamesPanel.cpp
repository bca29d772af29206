/*
 * Lets the player into the day's two puzzles and keeps the badges that show which of them are
 * waiting. checkDownloads refreshes the record and the date and starts the downloads; their phases
 * come back through follow to setStatus, which stores a status for the puzzle and updates its
 * badges. A button press goes to choose, which gets a step from the functions in dailyRules and
 * carries it out. Both paths share the two offers, today_ and the caller's record. Until a phase
 * arrives, both offers count as downloading.
 */
#include "screens/home/dailyGamesPanel.h"

#include "ads/funPackShowModule.h"
#include "rewards/completion/daily/dailyReward.h"
#include "rewards/notices/alertsModule.h"
#include "ui/buttons.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr const char* oneBadgeArt = "gfx/misc/dailyBadge1.png";
constexpr Point cardBadgePlace{180, -185};
constexpr Size buttonSize{384, 87};
constexpr double buttonLabelSize = 56;

// The stops of the streak that the panel's artwork draws, one for each of the first six days.
constexpr Point firstStreakStop{-173, -23};
constexpr double streakStopPitch = 58;
constexpr double streakStopRadius = 17;
constexpr Color streakBlue = Color::hex(0x1F6FB5);

Image& addHiddenBadge(Group& parent, const char* art, Point position)
{
    Image& badge = addImage(parent, art, {34, 34}, position);
    badge.alpha = 0;
    return badge;
}

void fade(Image& badge, double alpha)
{
    // Drops whatever the badge was still doing, so that an earlier fade cannot run on against the
    // new one.
    badge.cancelTasks();
    badge.animate().fadeTo(alpha);
}

} // namespace

// The record is the caller's own object, held by reference, so it must outlive the panel. The two
// count badges are children of playCard, not of the sheet, so they stay on the card while the
// sheet is away.
DailyGamesPanel::DailyGamesPanel(Group& parent, Game& game, GameData& gameData, Group& playCard)
    : Group(parent), game_(game), gameData_(gameData), today_(game.today()),
      dayOfYear_(game.localTime().dayOfYear),
      sheet_(add<ui::SlidingPanel>(game, ui::SlidingPanel::fullPanelArt)),
      completedNotice_(add<ui::DropNotice>("gfx/panels/dailyCompleted.png")),
      downloadingNotice_(
          add<rewards::ParkedPanel>(game, rewards::ParkedNotice::downloadingDailyPanel)),
      oneWaitingBadge_(addHiddenBadge(playCard, oneBadgeArt, cardBadgePlace)),
      bothWaitingBadge_(addHiddenBadge(playCard, "gfx/misc/dailyBadge2.png", cardBadgePlace))
{
    completedNotice_.size = {486, 101};
    printSheet();
}

void DailyGamesPanel::open(Milliseconds delay)
{
    game_.play(ui::Sound::paperSliding);
    sheet_.slideIn().delayed(delay);
}

void DailyGamesPanel::putAway()
{
    sheet_.slideOut();
}

// Assigning through gameData_ replaces the caller's record too. Both reads come before the
// request, because setStatus judges a finished download by isWaiting, which compares the played
// dates in the record with today_.
void DailyGamesPanel::checkDownloads()
{
    gameData_ = game_.records.load();
    today_ = game_.today();
    ads::downloadDailyGame(game_, *this, [this](ads::DownloadPhase phase) { follow(phase); });
}

void DailyGamesPanel::follow(ads::DownloadPhase phase)
{
    using enum ads::DownloadPhase;
    switch (phase) {
    case downloadingDaily:
        return setStatus(PuzzleKind::daily, DownloadStatus::downloading);
    case downloadingSponsored:
        return setStatus(PuzzleKind::sponsored, DownloadStatus::downloading);
    case readyToPlayFree:
        return setStatus(PuzzleKind::daily, DownloadStatus::ready);
    case readyToPlaySponsored:
        return setStatus(PuzzleKind::sponsored, DownloadStatus::ready);
    case mechanicalDifficultiesDaily:
        return setStatus(PuzzleKind::daily, DownloadStatus::failed);
    case mechanicalDifficultiesSponsored:
        return setStatus(PuzzleKind::sponsored, DownloadStatus::failed);
    }
}

void DailyGamesPanel::printSheet()
{
    addImage(sheet_, "gfx/panels/dailyGamesPanelLabel.png", {325, 121}, {-64, -405});
    addImage(sheet_, "gfx/panels/dailyPanelGraphics.png", {483, 699}, {1, 23});
    addImage(sheet_, "gfx/panels/dailyPanelFooter.png", {483, 110}, {1, 422});
    markStreak();
    ui::addCloseButton(sheet_, [this] {
        game_.play(ui::Sound::paperSliding);
        putAway();
    });
    ui::addButton(sheet_,
                  {.art = "gfx/btn/bigBlueButton.png",
                   .size = buttonSize,
                   .position = {0, -127},
                   .label = "Daily Puzzle",
                   .labelSize = buttonLabelSize},
                  [this] { choose(PuzzleKind::daily); });
    ui::addButton(sheet_,
                  {.art = "gfx/btn/bigGreenButton.png",
                   .size = buttonSize,
                   .position = {0, 291},
                   .label = "Fun Pack",
                   .labelSize = buttonLabelSize},
                  [this] { choose(PuzzleKind::sponsored); });
    // The offers' badges are null until here, and setStatus uses them without a test, so the sheet
    // has to be printed before the first checkDownloads.
    daily_.badge = &addHiddenBadge(sheet_, oneBadgeArt, {182, -160});
    funPack_.badge = &addHiddenBadge(sheet_, oneBadgeArt, {182, 257});
}

void DailyGamesPanel::markStreak()
{
    const int days = rewards::daysOfRunningStreak(gameData_, dayOfYear_);
    for (int day = 1; day <= days; ++day) {
        // Day 1 stands at x = -173 and day 6 at -173 + 5 * 58 = 117, in one row. A streak of 0
        // fills no stop.
        const Point stop = firstStreakStop + Point{(day - 1) * streakStopPitch, 0};
        addCircle(sheet_, stop, streakStopRadius, streakBlue);
        addText(sheet_, std::to_string(day), stop, ui::bold(19, ui::colors::white));
    }
}

bool DailyGamesPanel::isWaiting(PuzzleKind kind)
{
    const bool isPlayed = kind == PuzzleKind::daily ? isDailyPlayed(gameData_.settings, today_)
                                                    : isFunPackPlayed(gameData_.settings, today_);
    // A failed download does not count as waiting, although choose can still open a backup puzzle
    // for it.
    return offerOf(kind).status == DownloadStatus::ready && !isPlayed;
}

void DailyGamesPanel::setStatus(PuzzleKind kind, DownloadStatus status)
{
    // Stored first, because isWaiting and announce read the status back from the offer.
    offerOf(kind).status = status;
    if (status == DownloadStatus::downloading) {
        fade(*offerOf(kind).badge, 0);
        return;
    }
    const char* news =
        status == DownloadStatus::ready ? "Ready to Play" : "Mecahnical Difficulties";
    game_.trace(fmt::format("{} Game Downloader says '{}'.", nameOf(kind), news));
    if (isWaiting(kind))
        announce(kind);
}

void DailyGamesPanel::announce(PuzzleKind kind)
{
    fade(*offerOf(kind).badge, 1);
    // With both puzzles unplayed, the first to become ready lights the badge for one, since the
    // other is still downloading. When the second is ready, that badge fades out and the badge for
    // two takes its place.
    if (isWaiting(PuzzleKind::daily) && isWaiting(PuzzleKind::sponsored)) {
        fade(oneWaitingBadge_, 0);
        fade(bothWaitingBadge_, 1);
    } else {
        fade(oneWaitingBadge_, 1);
    }
}

void DailyGamesPanel::choose(PuzzleKind kind)
{
    const bool isDaily = kind == PuzzleKind::daily;
    const DownloadStatus status = offerOf(kind).status;
    // Only the Fun Pack's rule needs the time, for the ad break. The daily puzzle's rule is the
    // one that can answer sayAlreadyPlayed, so a Fun Pack can be opened again on the same day.
    const DailyStep step = isDaily ? dailyPuzzleStep(status, gameData_.settings, today_)
                                   : funPackStep(status, gameData_.settings, today_, game_.now());
    if (status == DownloadStatus::ready && step != DailyStep::sayAlreadyPlayed)
        game_.trace(isDaily ? "Proceeding to daily game." : "Proceeding to sponsored game.");

    switch (step) {
    case DailyStep::sayAlreadyPlayed:
        game_.trace("Player has already played the daily game.");
        completedNotice_.cancelTasks();
        completedNotice_.show();
        break;
    case DailyStep::waitForDownload:
        game_.trace("The game is probably downloading right now- trying again anyway.");
        downloadingNotice_.slideIn();
        // Asks again instead of only waiting, so that a press also restarts a request that has
        // come to nothing. The player has to press once more when the puzzle is ready.
        checkDownloads();
        break;
    case DailyStep::play:
        game_.openPuzzle(puzzleOf(kind));
        break;
    case DailyStep::playAfterSponsorsAd:
        // playRewardAd is given no puzzle, so the number is left in the shared variables before
        // the call.
        game_.variables.puzzleFileNumberGlobal = puzzleOf(kind).number;
        ads::playRewardAd(game_);
        break;
    }
}

PuzzleId DailyGamesPanel::puzzleOf(PuzzleKind kind)
{
    // Today's number is used only once its download is ready. A failed one falls back to a backup
    // number worked out from the day of the year, so the button still leads to a puzzle.
    const bool isDownloaded = offerOf(kind).status == DownloadStatus::ready;
    return {kind, isDownloaded ? today_ : state::backupPuzzleNumber(dayOfYear_)};
}

} // namespace roamly::screens
