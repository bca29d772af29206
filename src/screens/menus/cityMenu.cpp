/*
 * Lists the journey's routes in a scroll view, with one more row above it for the route the player
 * has reached. The constructor adds the fixed parts, then present() builds the first batch of
 * rows. The end of a drag or a tap on the scroll button builds more. A tap on a row ends in
 * choose(), which shows a notice or stores the route number and opens the puzzle menu.
 */
#include "screens/menus/cityMenu.h"

#include "ui/buttons.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr MenuLayout layout{.backTo = ui::SceneName::startScene,
                            .listBottom = 478,
                            .listHeight = 790,
                            .firstSlotY = 60,
                            .rowPitch = 99,
                            .houseAdSize = {400, 110}};

// Below the heading's line.
constexpr double currentRowDrop = 70;
constexpr double listHeadingDrop = 141;

/// The journey is long, so its rows are built as the player scrolls towards them.
constexpr std::size_t batchSize = 50;

} // namespace

CityMenu::CityMenu(Group& parent, Game& game) : MenuScene(parent, game, layout)
{
    addHeading("Current Destination", headingColor());
    addCurrentDestination();
    addText(*this, "All Destinations", {headingLeft, headingY(game) + listHeadingDrop},
            ui::bold(40, headingColor()))
        .anchor = anchors::left;
    addScrollButton();

    present(listRoutes(game.journey, gameData_), batchSize);
    list_->onDragEnded = [this] { addRows(batchSize); };

    lockNotice_ = &add<ui::DropNotice>("gfx/panels/previousDestination.png");
    noDestinationsNotice_ = &add<ui::DropNotice>("gfx/panels/noDestinationsDialog.png");
}

void CityMenu::addCurrentDestination()
{
    const int route = currentRoute(game_.journey, gameData_);
    game_.print(fmt::format("highestUnlockedLevel = {}", route));
    const bool isPastTheEnd = route > game_.journey.routeCount();
    if (isPastTheEnd)
        game_.print("All currently available puzzles completed.");

    const MenuRow row = routeRow(game_.journey, gameData_, route);
    // Just the look is changed: it is dimmed when the route is past the last one. The tap handler
    // keeps the row as routeRow() made it, so choose() still judges by that row's own lock.
    MenuRow look = row;
    look.isLocked = isPastTheEnd;
    const Point centre{0, headingY(game_) + currentRowDrop};
    Button& button = addRowButton(*this, look, centre, [this, row] { choose(row); });
    button.dragsList = list_;
    labelRow(button, row.label);
}

void CityMenu::addScrollButton()
{
    constexpr const char* art = "gfx/btn/scrollButton.png";
    scrollButton_ = &ui::addButton(*this,
                                   {.art = art,
                                    .size = {50, 50},
                                    .position = {174, headingY(game_) + listHeadingDrop},
                                    .pressedArt = art,
                                    .click = ui::Click::never},
                                   [this] { scrollToOtherEnd(); });
    scrollButton_->rotation = 180;
}

void CityMenu::scrollToOtherEnd()
{
    if (scrollsDown_ && hasUnbuiltRows()) {
        // The list needs its last rows before it can scroll down to them, so the rest are built at
        // once.
        addRows(everyRow);
        scrollButton_->alpha = 0.5;
        scrollButton_->isEnabled = false;
        // By the clock, since a finger may stop the list before it arrives.
        after(menuScrollTime, [this] {
            scrollButton_->alpha = 1;
            scrollButton_->isEnabled = true;
        });
    }
    // With 120 routes this is 12000 - 900 = 11100.
    const double end = 100.0 * game_.journey.routeCount() - 900;
    list_->scrollFreelyTo(scrollsDown_ ? end : 0, menuScrollTime);
    // Flips after the scroll has been started, so the arrow shows where the next tap leads.
    scrollsDown_ = !scrollsDown_;
    scrollButton_->rotation = scrollsDown_ ? 180 : 0;
}

void CityMenu::choose(const MenuRow& row)
{
    // Tested before isLocked, since the row past the last route is locked too but has its own
    // choice of notice.
    if (row.number > game_.journey.routeCount()) {
        (gameData_.isJourneyOver() ? noDestinationsNotice_ : lockNotice_)->show();
    } else if (row.isLocked) {
        lockNotice_->show();
    } else {
        game_.variables.puzzlePackNumberGlobal = row.number;
        game_.goTo(ui::SceneName::puzzleMenu);
    }
}

} // namespace roamly::screens
