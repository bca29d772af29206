#pragma once

#include "ui/vocabulary.h"

#include <array>

namespace roamly::screens {

/// The tutorial's page on hints: a button that reveals D, O and G, and the word to drag over.
class HintPractice : public Group {
public:
    /// `onward` is kept out of sight until the first hint has been used.
    HintPractice(Group& parent, Game& game, Button& onward);

private:
    void addWord();
    void pointAtButton();
    void showHintsLeft();
    void useHint();

    bool followDrag(const Touch& touch);
    void select(int letters);
    void endDrag(Object& area);

    Game& game_;
    Button& onward_;
    Button& hintButton_;
    Image& hand_;
    Image& prompt_;
    std::array<Image*, 3> letters_{};
    /// The highlight over one, two and three letters.
    std::array<Image*, 3> selections_{};
    int hintsUsed_ = 0;
    int lettersSelected_ = 0;
};

} // namespace roamly::screens
