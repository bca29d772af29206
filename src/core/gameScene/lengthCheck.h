#pragma once

#include "state/puzzleFile.h"

namespace roamly::core {

/// Turns away selections of the wrong length, and reminds the player of the rule now and then: the
/// first time, and then at every third slip in a row.
class LengthCheck {
public:
    struct Verdict {
        bool isJudged = false;
        bool soundsWrong = false;
        bool showsNotice = false;

        friend bool operator==(Verdict, Verdict) = default;
    };

    explicit LengthCheck(state::LengthRule rule) : rule_(rule) {}

    Verdict check(int letters);
    std::string notice() const;

private:
    state::LengthRule rule_;
    bool hasShownNotice_ = false;
    int slips_ = 0;
};

} // namespace roamly::core
