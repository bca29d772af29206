/*
 * Reveals answers letter by letter and keeps the letters across visits. A press either spends a
 * hint, points out that a whole word is already showing, or opens the store when the balance is
 * empty. The word being revealed is carried in word_ from one press to the next, until a selection
 * settles it.
 */
#include "core/gameScene/hints.h"

#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr Milliseconds restAfterPress = 750ms;
constexpr double wholeWordSize = 40;

} // namespace

Hints::Hints(const PuzzleScreen& screen, Action openStore)
    : screen_(screen), openStore_(std::move(openStore))
{
    // Each round overwrites word_, so the last saved hint decides which word the next press
    // carries on with.
    for (const state::SavedHint& saved : screen_.visit.progress().savedHints) {
        word_ = {saved.currentHintWord, saved.numberCurrentHintLetters};
        addLetter(saved.hintLetter, saved.position());
    }
}

void Hints::press()
{
    Game& game = screen_.game;
    screen_.hintButton.restFor(restAfterPress);
    if (word_.isWhollyRevealed()) {
        game.playClick();
        screen_.message.say("You've got a whole word!", wholeWordSize);
    } else if (game.hints.get() > 0) {
        spend();
    } else {
        game.playClick();
        openStore_();
    }
    screen_.visit.logEvent("Hint Used");
    // reveal only adds the letter to the progress in memory; this writes it out.
    screen_.visit.save();
}

void Hints::noteSelection(const std::string& word, const puzzletypes::Judgement& judgement)
{
    // Expects the judgement to have been made already, since the unfound answers are read afresh
    // here.
    if (endsHintWord(word_.currentHintWord, word, judgement, screen_.visit.puzzle.logicNumber,
                     screen_.logic.unfoundAnswers())) {
        word_ = {};
        screen_.layers.hintLetters.removeChildren();
    }
}

void Hints::spend()
{
    Game& game = screen_.game;
    game.play(ui::Sound::fairyChimes, ui::onTouchChannel);
    screen_.hintButton.endIdleness();

    const auto hint = getHint(screen_.visit.puzzle, screen_.logic.unfoundAnswers(), word_);
    // Leaves before the balance is touched, so a press that finds no letter costs nothing.
    if (!hint) {
        screen_.message.say("No hint available");
        return;
    }
    game.hints.remove(1);
    game.hints.save();
    screen_.hintButton.showBalance(game.hints.get());
    reveal(*hint);
}

void Hints::reveal(const Hint& hint)
{
    Visit& visit = screen_.visit;
    const char character = visit.puzzle.puzzleGrid.at(hint.cell);
    const Point target = visit.geometry.tileCentre(hint.cell);
    word_ = hint.word;
    visit.progress().savedHints.push_back(state::SavedHint::at(
        target, character, word_.currentHintWord, word_.numberCurrentHintLetters));

    Image& letter = addLetter(character, screen_.hintButton.toScreen()({}));
    // Taken before the animations start, so that the letter can shrink back to its true size. It
    // swells until 300ms, shrinks from 400ms to 700ms, throws stars at 500ms and lands at 750ms.
    const Size cell = letter.size;
    letter.animate(750ms).moveTo(target);
    letter.animate(300ms).sizeTo(cell * 1.5);
    letter.animate(300ms).delayed(400ms).sizeTo(cell);
    letter.after(500ms, [=, this] {
        starEmitter(screen_.layers.hintLetters, screen_.game, target, cell.width);
    });
}

Image& Hints::addLetter(char letter, Point position)
{
    const double side = screen_.visit.geometry.cellSize();
    return addImage(screen_.layers.hintLetters, fmt::format("gfx/lettersquare/hint{}.png", letter),
                    {side, side}, position);
}

} // namespace roamly::core
