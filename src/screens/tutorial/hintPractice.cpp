/*
 * Lets the player practise the hint button and the diagonal drag on the word DOG. The two parts
 * keep separate counts, `hintsUsed_` and `lettersSelected_`, and the drag can be completed without
 * any hint. The first hint removes the pointing hand and reveals the onward button. A drag over
 * all three letters swaps them for a finished picture and ends the drag practice.
 */
#include "screens/tutorial/hintPractice.h"

#include "screens/tutorial/tutorialModule.h"
#include "ui/game.h"

#include <cmath>
#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr int hintsAtStart = 8;
constexpr Point handRest{-195, -315};
constexpr Point handTap{-180, -330};
// Centred at (-96.5, 36.5), over the D, so a drag can only begin on the first letter.
constexpr Rect firstLetterSquare{-143, -15, 93, 103};
/// How far the finger goes, on both axes, from one letter to the next.
constexpr double reachPerLetter = 75;

// The selection belongs to the whole stretch from the first letter to this one, which is why its
// side grows from 101 to 300.
struct Letter {
    char letter;
    Point place;
    double selectionSide;
    Point selectionPlace;
};

constexpr std::array<Letter, 3> word{{
    {.letter = 'D', .place = {-94, 31}, .selectionSide = 101, .selectionPlace = {-96, 32}},
    {.letter = 'O', .place = {0, -63}, .selectionSide = 200, .selectionPlace = {-46, -18}},
    {.letter = 'G', .place = {94, -158}, .selectionSide = 300, .selectionPlace = {4, -68}},
}};
constexpr int wordLength = word.size();

} // namespace

HintPractice::HintPractice(Group& parent, Game& game, Button& onward)
    : Group(parent), game_(game), onward_(onward),
      hintButton_(ui::addButton(*this, {"gfx/btn/hintButton.png", {175, 44}, {-70, -385}},
                                [this] { useHint(); })),
      hand_(addImage(*this, "gfx/tutorial/pointerHand.png", {113, 112}, handRest)),
      prompt_(addImage(*this, "gfx/tutorial/tapTheHintButton.png", {247, 61}, mainButtonPlace))
{
    onward_.alpha = 0;
    showHintsLeft();
    addWord();
    // Repeats until the first hint removes the hand. Each round taps twice, and its last move
    // starts after 1.5 seconds, well within the three.
    hand_.every(3s, [this] { pointAtButton(); });

    addHitArea(*this, firstLetterSquare.size(), firstLetterSquare.centre())
        .onTouch([this](const Touch& touch) { return followDrag(touch); });
}

void HintPractice::addWord()
{
    for (int i = 0; i < wordLength; ++i) {
        const Letter& letter = word[i];
        letters_[i] = &addImage(*this, fmt::format("gfx/lettersquare/hint{}.png", letter.letter),
                                {94, 94}, letter.place);
        selections_[i] =
            &addImage(*this, fmt::format("gfx/tutorial/tutorialSelect{}.png", i + 1),
                      {letter.selectionSide, letter.selectionSide}, letter.selectionPlace);
        // Letters are hidden by alpha so that a hint can fade them in. Selections switch at once
        // and use visibility instead.
        letters_[i]->alpha = 0;
        selections_[i]->isVisible = false;
    }
}

void HintPractice::pointAtButton()
{
    for (const Milliseconds start : {0ms, 1000ms}) {
        hand_.animate().delayed(start).moveTo(handTap);
        hand_.animate().delayed(start + 500ms).moveTo(handRest);
    }
}

void HintPractice::showHintsLeft()
{
    hintButton_.setLabel(fmt::format("Use Hint ({})", hintsAtStart - hintsUsed_),
                         ui::bold(24, ui::colors::white));
}

void HintPractice::useHint()
{
    // The button offers eight hints but the word has three letters, so presses after the third do
    // nothing and the label stays at 5.
    if (hintsUsed_ == wordLength)
        return;
    // Only the first hint may touch the hand and the prompt, as both are removed after their fade.
    if (hintsUsed_ == 0) {
        hand_.animate().fadeTo(0).thenRemove();
        prompt_.animate().fadeTo(0).thenRemove();
        onward_.animate().fadeTo(1);
    }
    // The old count is the index of the next letter, and the raised count is what the label below
    // shows.
    Image& letter = *letters_[hintsUsed_++];
    letter.toFront();
    letter.animate(300ms).fadeTo(1);
    showHintsLeft();
}

bool HintPractice::followDrag(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        touch.target->takeFocus();
        select(1);
    } else if (lettersSelected_ == 0) {
        return false;
    } else if (touch.isOver()) {
        endDrag(*touch.target);
    } else {
        // The smaller of the two distances counts, so a purely horizontal or vertical drag selects
        // nothing more. A travel of (160, -155) has a reach of 155, which passes 75 and 150 and
        // selects all three letters. The loop lets one fast move add several letters, and moving
        // back takes none away.
        const double reach = std::min(std::abs(touch.travel().x), std::abs(touch.travel().y));
        while (lettersSelected_ < wordLength && reach > reachPerLetter * lettersSelected_)
            select(lettersSelected_ + 1);
    }
    return true;
}

// Shows the one image that covers this many letters. Zero hides them all and makes no sound.
void HintPractice::select(int letters)
{
    lettersSelected_ = letters;
    for (int i = 0; i < wordLength; ++i)
        selections_[i]->isVisible = i + 1 == letters;
    if (letters > 0)
        game_.play(ui::Sound::softTap, ui::onTouchChannel);
}

void HintPractice::endDrag(Object& area)
{
    // A drag released too early is cleared, and the player can start again from the D.
    if (lettersSelected_ < wordLength) {
        select(0);
        return;
    }
    game_.play(ui::Sound::successSound);
    // Hidden by visibility, not alpha, so a hint used later cannot bring a letter back.
    for (Image* letter : letters_)
        letter->isVisible = false;
    addImage(*this, "gfx/tutorial/tutorialDog.png", {104, 34}, {78, -275});
    // Without its touch area the finished word cannot be dragged again.
    area.remove();
}

} // namespace roamly::screens
