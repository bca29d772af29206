/*
 * Shows the questions as a table that is rebuilt from scratch whenever one is opened or closed,
 * with two support buttons below it. `openEntry_` is the only state behind the table: a tap on a
 * title changes it, and `fillTable` then lays out every title again with at most one answer. The
 * buttons work on the caller's game record, which the panel holds by reference.
 */
#include "screens/settings/faqContactModule.h"

#include "engine/widgets/tableView.h"
#include "screens/supportMail.h"
#include "screens/supportTools.h"
#include "ui/buttons.h"

namespace roamly::screens {
namespace {

struct FaqEntry {
    const char* title;
    const char* answer;
};

constexpr std::array<FaqEntry, 5> entries{{
    {"Run out of puzzles?",
     "What a traveler! New puzzles come with updates, so check whether one is waiting. "
     "Meanwhile there are two daily games, the bonus puzzles you have earned and the puzzle packs "
     "in the inflight magazine. You might also enjoy our other word game, Quangleo."},
    {"How do I update the game?",
     "On an Apple phone or tablet, open the App Store, tap your picture and look for Quonder "
     "Roamly among the updates. On an Amazon tablet, open the Appstore and choose App Updates. On "
     "an Android device, find the game in Google Play and tap Update."},
    {"Got a new phone or tablet?",
     "Your progress can fly with you. On the old device open Settings, then \"FAQ / Contact\", "
     "then \"Email Us\", and send the mail. We will reply with a restore code and how to use it. "
     "No old device? Write anyway, and tell us the last city you reached."},
    {"How do I get more hints?",
     "Frequent-flyer miles earn hints: collect them from regular puzzles, the daily miles reward "
     "and the 500 miles of each daily puzzle. The coins you win in the Daily Puzzle earn hints "
     "too. And once an hour, the store's free-hint button gives you one for a short video."},
    {"Does the app keep crashing?",
     "Sorry about the turbulence! Press \"Rebuild\" at the bottom of this panel. It keeps your "
     "progress, hints and miles. If that does not help, press \"Email Us\" and tell us what "
     "happened."},
}};

// Left, top, width and height: the window runs from -256 to 256 across and from -345 to 210 down,
// which leaves the space below it to the picture and the buttons.
constexpr Rect tableWindow{-256, -345, 512, 555};
constexpr double titleHeight = 68;
constexpr double textWidth = 475;
constexpr double answerPadding = 10;
constexpr TextStyle answerStyle = ui::regular(24, ui::colors::black, textWidth, Align::left);
constexpr Size buttonSize{225, 76};
constexpr double buttonY = 422;

} // namespace

// `gameData` is kept as a reference, so it must outlive the panel. The mail and the backup then
// use its values at the time of the press, not those at opening.
FaqContactPanel::FaqContactPanel(Group& parent, Game& game, const GameData& gameData)
    : SlidingPanel(parent, game, fullScreenPanelArt), gameData_(gameData),
      table_(add<engine::TableView>(engine::ScrollOptions{.window = tableWindow, .softEdge = 20}))
{
    addImage(*this, "gfx/panels/faqContactPanelLabel.png", {410, 110}, {-35, -410});
    addImage(*this, "gfx/panels/helpDesk.png", {480, 150}, {0, 296});
    ui::addCloseButton(*this, [this] { close(); });
    ui::addButton(*this,
                  {.art = "gfx/btn/shortRedButton.png",
                   .size = buttonSize,
                   .position = {-122, buttonY},
                   .label = "Rebuild",
                   .labelSize = 40},
                  [this] { offerRebuild(); });
    // The prefix ends in a space because the mail sets the version number directly behind it.
    ui::addButton(*this,
                  {.art = "gfx/btn/shortGreenButton.png",
                   .size = buttonSize,
                   .position = {122, buttonY},
                   .label = "Email Us",
                   .labelSize = 40},
                  [this] { composeSupportMail(game_, gameData_, "Roamly, v. "); });
    fillTable();
    open();
}

// Rows are inserted from top to bottom, so an answer has to be added straight after its own title.
void FaqContactPanel::fillTable()
{
    table_.deleteAllRows();
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        addTitleRow(entry);
        // An empty `openEntry_` equals no index, so with nothing open no answer is added.
        if (entry == openEntry_)
            addAnswerRow(entries[entry].answer);
    }
}

void FaqContactPanel::addTitleRow(std::size_t entry)
{
    engine::Pressable& row = table_.insertRow(titleHeight, engine::TableView::RowKind::category);
    addImage(row, "gfx/misc/faqTitleBar.png", {490, titleHeight});
    const bool isOpen = entry == openEntry_;
    addImage(row, isOpen ? "gfx/misc/rowArrowDown.png" : "gfx/misc/rowArrow.png", {36, 36},
             {-212, -1});
    addText(row, entries[entry].title, {-182, -1},
            ui::bold(29, ui::colors::white, textWidth, Align::left))
        .anchor = anchors::left;
    row.onRelease = [this, entry] { toggle(entry); };
}

// The text is first made in the panel, because its wrapped height must be known before the row can
// be sized. A text 120 high gets a row of 130 and is then moved into it.
void FaqContactPanel::addAnswerRow(std::string_view answer)
{
    Text& text = addText(*this, answer, {}, answerStyle);
    text.moveInto(table_.insertRow(text.height() + answerPadding));
}

// Opening one entry closes the other, since there is room for one index only. With entry 2 open, a
// tap on 2 leaves none open, while a tap on 4 leaves just 4 open.
void FaqContactPanel::toggle(std::size_t entry)
{
    openEntry_ = entry == openEntry_ ? std::nullopt : std::optional(entry);
    fillTable();
}

void FaqContactPanel::offerRebuild()
{
    // The backup is written only after the player confirms, and before the record is emptied,
    // because the next start rebuilds the record from that backup.
    confirmRebuild(game_, *this, "Confirm", [this] {
        game_.records.saveBackup(state::backupOf(gameData_));
        quitAndRebuild(game_);
    });
}

} // namespace roamly::screens
