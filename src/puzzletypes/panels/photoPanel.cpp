/*
 * Puts a photo, an intro card and a zoom label into the overlay group, and a counting star row
 * into the panel itself. A touch on the photo takes hold of it and enlarges it, sideways movement
 * pans it, and letting go sends it back to home_. grip_ holds a value just while a finger has the
 * photo, and so decides what a later touch event does.
 */
#include "puzzletypes/panels/photoPanel.h"

#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <algorithm>

namespace roamly::puzzletypes {
namespace {

constexpr double zoom = 2.2;
constexpr double zoomedY = -160;
constexpr double farthestPan = 300;
constexpr Milliseconds changeTime = 200ms;

// A puzzle that names no graphic uses its downloaded photo, for which there may be no path. The
// caller still has to check that the file exists.
std::optional<platform::FilePath> photoOf(const state::PuzzleFile& puzzle, PuzzleId id)
{
    if (puzzle.puzzleGraphic.empty())
        return state::downloadedPhotoPath(id);
    return "gfx/misc/" + puzzle.puzzleGraphic + ".jpg";
}

} // namespace

PhotoPanel::PhotoPanel(Group& parent, const PanelSetting& setting)
    : Panel(parent, setting), home_{0, -286 - ui::topInset(screenShape()) / 2}
{
    countWithStars(StarStyle::growsWider);

    Group& overlay = setting.layers.overlayGroup;
    addIntro(overlay);
    addPhoto(overlay, setting.id);
    zoomLabel_ = &addImage(overlay, "gfx/btn/touchToZoom.png", {255, 75}, {0, -350});
}

void PhotoPanel::addIntro(Group& overlay)
{
    Group& intro = overlay.add<Group>();
    ui::addBlockingImage(intro, "gfx/panels/photoFindPanel.png", {540, 420}, {0, 190});
    addText(intro, std::to_string(puzzle().puzzleAnswers.size()), {125, 88},
            ui::bold(47, ui::colors::red, 60, Align::left));
    // The label fades here or at the first touch of the photo, whichever comes first. It is
    // created after both handlers are set up, but they run only on later touches.
    ui::addButton(intro, {"gfx/btn/okButton2.png", {139, 51}, {63, 256}}, ui::once([this, &intro] {
                      intro.animate(changeTime).fadeTo(0).thenRemove();
                      fadeZoomLabel();
                  }));
}

void PhotoPanel::addPhoto(Group& overlay, PuzzleId id)
{
    photo_ = &overlay.add<Group>(home_);
    // The shadow's picture includes an empty mount, which shows when there is no photo.
    addImage(*photo_, "gfx/misc/photoFinderDropShadow.png", {532, 350});
    if (const auto file = photoOf(puzzle(), id); file && game().platform.files.exists(*file))
        addImage(*photo_, *file, {490, 308});
    photo_->onTouch([this](const Touch& touch) { return followFinger(touch); });
}

bool PhotoPanel::followFinger(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        // A finger at 120 on a photo at 0 gives a grip of 120. Moving to 170 then puts the photo
        // at 50, without a jump at the start.
        grip_ = touch.position.x - photo_->position.x;
        photo_->takeFocus();
        // Stops a return home that is still running, which would otherwise pull against the new
        // zoom. The zoom animates y and leaves x to the finger.
        photo_->cancelTasks();
        photo_->animate(changeTime).scaleTo(zoom).yTo(zoomedY);
        fadeZoomLabel();
    } else if (grip_ && touch.isOver()) {
        grip_.reset();
        photo_->cancelTasks();
        photo_->animate(changeTime).scaleTo(1).moveTo(home_);
    } else if (grip_) {
        photo_->position.x = std::clamp(touch.position.x - *grip_, -farthestPan, farthestPan);
    }
    return true;
}

void PhotoPanel::fadeZoomLabel()
{
    zoomLabel_->animate(changeTime).fadeTo(0);
}

} // namespace roamly::puzzletypes
