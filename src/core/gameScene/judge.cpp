/*
 * Takes each finished selection through the length check, the puzzle logic and then either a
 * complaint or acceptance. foundCount_ runs through all of it: it is rebuilt from the saved
 * answers, passed to the logic with each word, and decides when the puzzle is solved. Completion
 * can start from a selection or, for a puzzle solved earlier, from the constructor.
 */
#include "core/gameScene/judge.h"

#include "core/board/showAllAnswersModule.h"
#include "core/flairModule.h"
#include "core/gameScene/completion.h"
#include "ui/game.h"

namespace roamly::core {
namespace {

constexpr Milliseconds hintRestAfterSelection = 1750ms;
constexpr double lengthNoticeSize = 30;

} // namespace

Judge::Judge(const PuzzleScreen& screen, Hints& hints)
    : screen_(screen), hints_(hints), lengthCheck_(screen.visit.puzzle.lengthRule())
{
    replay();
    // The game stopped between the last word and its reward, which is still owed.
    if (isSolved())
        startCompletion(screen_, 0ms);
}

void Judge::follow(const SelectionEvent& event)
{
    // Any other phase wipes the line, which also stops a read-out still under way.
    if (event.phase != SelectionEvent::Phase::selected) {
        screen_.message.clear();
        return;
    }
    screen_.hintButton.restFor(hintRestAfterSelection);
    // A finished selection must carry its hilite, which is dereferenced here without a test.
    if (passesLengthCheck(event.finalWord))
        judge(event.finalWord, *event.hilite);
}

bool Judge::isSolved() const
{
    // The update notice has no answers, and cannot be solved.
    const int answerCount = screen_.logic.answerCount();
    return answerCount > 0 && foundCount_ >= answerCount;
}

void Judge::replay()
{
    const state::Words& saved = screen_.visit.progress().savedAnswers;
    // The logic gets the count as it stood before each word: three saved words are passed with 0,
    // 1 and 2, and leave foundCount_ at 3.
    for (const std::string& word : saved)
        screen_.logic.checkWord(word, foundCount_++, true);
    drawHilites(screen_.layers.found, screen_.visit.puzzle, saved);
}

bool Judge::passesLengthCheck(const std::string& word)
{
    const LengthCheck::Verdict verdict = lengthCheck_.check(static_cast<int>(word.size()));
    if (verdict.soundsWrong)
        playWrongAnswer();
    if (verdict.showsNotice)
        screen_.message.say(lengthCheck_.notice(), lengthNoticeSize);
    return verdict.isJudged;
}

void Judge::judge(const std::string& word, const Hilite& hilite)
{
    const puzzletypes::Judgement judgement = screen_.logic.checkWord(word, foundCount_, false);
    // Rejected words are passed on too, and the call comes after checkWord because Hints looks at
    // the answers still unfound.
    hints_.noteSelection(word, judgement);
    if (!judgement.correctAnswer()) {
        playWrongAnswer();
        // A rejection without a reason leaves the line empty.
        screen_.message.complain(judgement.rejection.value_or(""));
        return;
    }
    accept(judgement, hilite);
    // The wait lets several words be read out first: none for one word, 800ms for two.
    if (isSolved())
        startCompletion(screen_, MessageLine::extraReadingTime(judgement.found.size()));
}

void Judge::accept(const puzzletypes::Judgement& judgement, const Hilite& hilite)
{
    Visit& visit = screen_.visit;
    // One selection can find several answers, so the count may jump by more than one. Progress is
    // saved before anything is shown, which lets the constructor make up for a completion that was
    // cut off.
    foundCount_ += static_cast<int>(judgement.found.size());
    visit.progress().addAnswers(judgement.found, screen_.clock.seconds());
    visit.save();

    screen_.message.readOut(judgement.found, judgement.doubleAnswer);
    addOutline(screen_.layers.found, visit.geometry, hilite);
    screen_.hintButton.endIdleness();

    // Needs the count with the new answers already in it.
    const auto flair = flairDueAt(foundCount_, screen_.logic.answerCount());
    if (flair && visit.gameData.settings.ratePuzzleOn)
        midPuzzleFlair(screen_.layers.completion, screen_.game, visit.geometry, *flair);
}

void Judge::playWrongAnswer()
{
    screen_.game.play(ui::Sound::wrongAnswerSound, ui::onTouchChannel);
}

} // namespace roamly::core
