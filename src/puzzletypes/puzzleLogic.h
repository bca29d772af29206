// What the puzzle screen asks of a puzzle type: to draw its own panel above the board, and to judge
// the words that the player selects. The screen keeps everything else.
#pragma once

#include "state/puzzleFile.h"
#include "ui/vocabulary.h"

namespace roamly::puzzletypes {

/// What one selection came to.
struct Judgement {
    /// The answers that it found, as they are spelt; none when it is rejected.
    state::Words found;
    /// The two answers are a word and its reversal, or one word listed twice.
    /// Never set for the word rule, whose finds are read out one by one however many there are.
    bool doubleAnswer = false;
    /// Why it is rejected; nothing for a silent miss.
    std::optional<std::string> rejection;

    bool correctAnswer() const { return !found.empty(); }
};

/// The screen's layers that a type draws into, from back to front.
struct PanelLayers {
    /// Above the top bar and the board's touch area.
    Group& puzzleLogicGroup;
    /// What a find leaves on the screen; beneath the letters.
    Group& found;
    /// Above the letters.
    Group& overlayGroup;
};

class PuzzleLogic {
public:
    virtual ~PuzzleLogic() = default;

    /// Judges a selection, wildcards written '?', and shows what it found. `restoring` is set
    /// while saved answers are replayed.
    virtual Judgement checkWord(const std::string& word, int foundCount, bool restoring) = 0;

    /// How many answers complete the puzzle.
    virtual int answerCount() const = 0;
    /// Words in the grid that would each count as a find, in the order in which hints reveal them.
    virtual state::Words unfoundAnswers() const = 0;
};

/// Whether all that the puzzle's type needs beyond its file, such as a dictionary, is at hand.
bool canPlay(Game& game, const state::PuzzleFile& puzzle);
/// Whether, beyond that, a player who follows the hints is sure to reach the puzzle's end.
bool canFinish(Game& game, const state::PuzzleFile& puzzle);

/// Draws the panel of the puzzle's type. The puzzle and the layers must outlive the result.
std::unique_ptr<PuzzleLogic> newPuzzleLogic(Game& game, const state::PuzzleFile& puzzle,
                                            PuzzleId id, const PanelLayers& layers);

} // namespace roamly::puzzletypes
