// The rule of most types: only the answers that the puzzle lists count.
#pragma once

#include "puzzletypes/rules/judge.h"

namespace roamly::puzzletypes {

/// What becomes of a word that is selected a second time.
enum class Repeats { silentMiss, toldOff };

class ListedAnswers : public Judge {
public:
    ListedAnswers(const Words& answers, Repeats repeats);

    /// Finds two when an answer is listed twice, or beside its reversal.
    Verdict judge(const std::string& selection) override;
    Words unfoundAnswers() const override;

private:
    Repeats repeats_;
    Finds unfound_;
    Words accepted_;
};

} // namespace roamly::puzzletypes
