/*
 * Turns touches on the letter grid into selection events. follow() routes a touch: the first
 * usable cell opens a Selection, later positions stretch it, and the end of the touch reports the
 * word and clears up. The live capsule is redrawn from selection_ and hue_, so show() and hilite()
 * need an open selection.
 */
#include "core/board/puzzleBoardModule.h"

#include "core/board/boardArt.h"
#include "ui/game.h"

#include <array>

namespace roamly::core {
namespace {

using Phase = SelectionEvent::Phase;

constexpr std::array boardHues{350, 324, 252, 108, 72, 10, 300, 216, 180, 36};
constexpr Size touchMargin{100, 75};

} // namespace

Point wordDisplayPosition(const state::GridGeometry& geometry)
{
    return geometry.centre() - Point{0, geometry.halfHeight() + 51.0};
}

// grid_ refers into the puzzle and geometry_ is built from grid_, so the puzzle must outlive the
// board.
PuzzleBoard::PuzzleBoard(Group& parent, Game& game, const state::PuzzleFile& puzzle,
                         Group& tileLayer, Listener listener)
    : Group(parent), game_(game), grid_(puzzle.puzzleGrid), geometry_(grid_, puzzle.logicNumber),
      listener_(std::move(listener))
{
    addBacking(*this, puzzle, geometry_);
    addTiles(tileLayer, grid_, geometry_);

    const Size touchSize{geometry_.size().width + touchMargin.width,
                         geometry_.size().height + touchMargin.height};
    addHitArea(*this, touchSize, geometry_.centre()).onTouch([this](const Touch& touch) {
        return follow(touch);
    });
    wordDisplay_ =
        &addText(*this, "", wordDisplayPosition(geometry_), ui::bold(60, ui::colors::yellow));
}

bool PuzzleBoard::follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        touch.target->takeFocus();
        isTouched_ = true;
    }
    // A touch that slides in from elsewhere selects nothing.
    if (!isTouched_)
        return false;

    // A touch that began on a blocked cell has no selection yet, so later moves keep trying to
    // start one.
    if (touch.isOver())
        finish();
    else if (selection_)
        extend(touch.position);
    else
        tryToStart(touch.position);
    return true;
}

void PuzzleBoard::tryToStart(Point finger)
{
    selection_ = Selection::startAt(grid_, geometry_, finger);
    if (!selection_)
        return;
    game_.play(ui::Sound::softTap);
    listener_({Phase::began});
    // The index wraps after ten hues, so the eleventh selection gets 350 again.
    hue_ = boardHues[selectionsStarted_++ % boardHues.size()];
    show();
}

void PuzzleBoard::extend(Point finger)
{
    // The picture's name depends on length and slope alone, so comparing names makes the tap sound
    // when the capsule changes and not at every small move.
    const std::string artBefore = hiliteArt(selection_->run());
    if (selection_->follow(finger)) {
        listener_({Phase::moved});
        if (hiliteArt(selection_->run()) != artBefore)
            game_.play(ui::Sound::softTap);
    }
    show();
}

void PuzzleBoard::finish()
{
    game_.play(ui::Sound::softTap);
    // The event has to go out before the reset below, because word() and hilite() read selection_.
    if (selection_)
        listener_({Phase::selected, selection_->word(), hilite()});
    else
        listener_({Phase::selected});

    isTouched_ = false;
    selection_.reset();
    wordDisplay_->setText("");
    liveHilite_.remove();
}

void PuzzleBoard::show()
{
    wordDisplay_->setText(selection_->word());
    liveHilite_.remove();
    liveHilite_ = addHilite(game_.foreground(), geometry_, hilite());
}

} // namespace roamly::core
