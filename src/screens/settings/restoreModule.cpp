/*
 * Runs a numeric keypad whose entry is compared with the build's access codes and otherwise taken
 * as the name of a document to download. Submitting locks the Restore button until the clear key
 * is pressed. A downloaded document is read, checked and applied to the caller's game record. Most
 * outcomes show an alert that closes the panel, whereas a failed download or read leaves it open
 * for another try.
 */
#include "screens/settings/restoreModule.h"

#include "screens/supportTools.h"
#include "state/restoreRules.h"
#include "ui/buttons.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr std::size_t longestEntry = 12;
constexpr int keysInRow = 5;
constexpr Point firstKey{-188, -46};
constexpr Point keyPitch{94, 94};
constexpr double entryY = -142;
constexpr Size buttonSize{225, 76};
constexpr double buttonY = 146;

// A player without an earlier rebuild may always go ahead. Otherwise more than three days must lie
// between: after a rebuild on day 100, day 103 is still refused and day 104 is accepted.
bool mayRebuild(const GameData& gameData, state::DayOfYear today)
{
    constexpr int daysBetweenRebuilds = 3;
    const auto lastRebuild = gameData.settings.gameResetDate;
    return !lastRebuild || today - *lastRebuild > daysBetweenRebuilds;
}

// Both conditions must hold. The file number is one ahead of the puzzles solved, so 11 means ten
// solved and is refused, while 12 means eleven and passes if the hints also exceed the starting
// number.
bool hasProgressWorthMailing(const GameData& gameData, int hints)
{
    constexpr int firstFewPuzzles = 10;
    const int solved = gameData.resumePuzzle.puzzleFileNumber - 1;
    return solved > firstFewPuzzles && hints > state::startingHints;
}

} // namespace

RestorePanel::RestorePanel(Group& parent, Game& game, GameData& gameData)
    : Group(parent), game_(game), gameData_(gameData)
{
    ui::addBlockingImage(*this, "gfx/tutorial/privacyPanelBlank.png");
    addImage(*this, "gfx/panels/restoreLabel.png", {480, 260}, {0, -226});
    entry_ = &addText(*this, "", {-35, entryY}, ui::bold(50));
    // The clear key made here uses `restoreButton_`, which is set further down. That works because
    // the key reads the member when pressed, not when built.
    addKeys();
    ui::addButton(*this,
                  {.art = "gfx/btn/shortRedButton.png",
                   .size = buttonSize,
                   .position = {-122, buttonY},
                   .label = "Cancel",
                   .labelSize = 40},
                  [this] { close(); });
    restoreButton_ = &ui::addButton(*this,
                                    {.art = "gfx/btn/shortGreenButton.png",
                                     .size = buttonSize,
                                     .position = {122, buttonY},
                                     .label = "Restore",
                                     .labelSize = 40},
                                    [this] { submit(); });
}

// Lays the digits out in two rows of five. Digit 7 falls in column 2 of row 1, which puts it at
// (0, 48).
void RestorePanel::addKeys()
{
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = digit % keysInRow;
        const int row = digit / keysInRow;
        const Point place = firstKey + Point{keyPitch.x * column, keyPitch.y * row};
        const auto art = fmt::format("gfx/btn/numberButton{}.png", digit);
        Button& key = ui::addButton(*this, {art, {88, 92}, place}, [this, digit] {
            // Further digits are ignored once twelve have been entered.
            if (entry_->text().size() < longestEntry)
                entry_->setText(entry_->text() + std::to_string(digit));
        });
        key.takesRepeats = true;
    }
    // Besides emptying the entry, this key is what unlocks the Restore button after a submission.
    ui::addButton(*this, {"gfx/btn/clearButton.png", {60, 60}, {192, entryY}}, [this] {
        entry_->setText("");
        restoreButton_->isEnabled = true;
        restoreButton_->alpha = 1;
    });
}

// The codes are compared first, so an entry equal to one of them is never looked up as a document.
void RestorePanel::submit()
{
    // Locked before anything starts, so the same entry cannot be submitted again while a download
    // or an alert is pending.
    restoreButton_->isEnabled = false;
    restoreButton_->alpha = 0.5;

    const std::string& entry = entry_->text();
    const state::AccessCodes& codes = game_.build.accessCodes;
    if (entry == codes.rebuild) {
        offerRebuild();
    } else if (entry == codes.mail) {
        mailRestoreCode();
    } else if (entry == codes.uncheckedMail) {
        // The flag stays set while the panel lives, so the ordinary mail code then skips the check
        // as well.
        skipsProgressCheck_ = true;
        mailRestoreCode();
    } else {
        fetchDocument();
    }
}

void RestorePanel::offerRebuild()
{
    if (!mayRebuild(gameData_, game_.localTime().dayOfYear)) {
        alertAndClose({"Function Not Available",
                       "Sorry- the function you're trying to access is unavailable at this time. "
                       "Try again tomorrow."});
        return;
    }
    // Writes no fresh backup first, unlike the rebuild in the FAQ panel, so the next start works
    // from the backup already stored.
    confirmRebuild(game_, *this, "Rebuild", [this] { quitAndRebuild(game_); });
}

void RestorePanel::mailRestoreCode()
{
    // Built ahead of the check because this also prints the code, which thus reaches the log even
    // when the mail is refused.
    const std::string restoreCode = restoreCodeOf(game_, gameData_);
    if (!skipsProgressCheck_ && !hasProgressWorthMailing(gameData_, game_.hints.get())) {
        alertAndClose({"Can't Generate Restore Code",
                       "Sorry- a restore code cannot be generated at this time. Please contact the "
                       "developer."});
        return;
    }
    game_.platform.native.showMail({
        .to = game_.build.supportAddress,
        .subject = fmt::format("{} - Restore Code", state::applicationName),
        .body = restoreCode,
    });
}

void RestorePanel::fetchDocument()
{
    // The entry names both the server's document and the temporary file: 12345 becomes 12345.txt
    // in either place.
    const engine::FilePath document{entry_->text() + ".txt", platform::Directory::temporary};
    const std::string url = game_.build.serverUrl("/roamly/restorecodes/" + document.name);
    // `document` is captured by value because the result arrives after this function has returned.
    stage().download(*this, url, document, [this, document](const engine::DownloadResult& result) {
        if (result.succeeded())
            restoreFrom(document);
        else
            reportFailure("Network error - download failed");
    });
}

void RestorePanel::restoreFrom(const engine::FilePath& document)
{
    const auto text = game_.platform.files.read(document);
    if (!text) {
        reportFailure(fmt::format("File error: {} cannot be read", document.name));
        return;
    }
    // An empty result means that the text was not accepted as a restore document. The game record
    // is still untouched at this point.
    const auto point = state::readRestoreDocument(*text, gameData_.maxPuzzles);
    if (!point) {
        alertAndClose(
            {"Error 101", "Please inform the developer that an 'Error 101' has occurred."});
        return;
    }
    state::applyRestore(gameData_, *point,
                        {game_.records, game_.hints, game_.journey, game_.coinData, game_.random,
                         game_.localTime(), game_.build.store});
    alertAndClose({"Restore Successful", "Your progress has been restored!"});
}

// The exact reason goes to the log, while the player sees one general text. The panel stays open,
// so the entry can be cleared and typed again.
void RestorePanel::reportFailure(std::string_view reason)
{
    game_.print(reason);
    game_.showAlert({"Restore Failed",
                     "Please make sure you entered your code correctly and that you are connected "
                     "to the internet. If problem persists, contact developer."});
}

void RestorePanel::alertAndClose(const platform::Alert& alert)
{
    // The panel closes when the alert is answered, whichever button that was.
    game_.showAlert(*this, alert, [this](int /*button*/) { close(); });
}

void RestorePanel::close()
{
    animate(100ms).fadeTo(0).thenRemove();
}

} // namespace roamly::screens
