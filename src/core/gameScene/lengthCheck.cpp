/*
 * Judges only the length of a selection and keeps count of slips; a fitting length resets the
 * count.
 */
#include "core/gameScene/lengthCheck.h"

#include <fmt/core.h>

namespace roamly::core {

LengthCheck::Verdict LengthCheck::check(int letters)
{
    constexpr int slipsPerNotice = 3;
    const bool isTap = letters < 2;
    if (!isTap && rule_.allows(letters)) {
        slips_ = 0;
        return {.isJudged = true};
    }

    // Taps are no slips, though one can bring up the very first notice. After that, the third slip
    // shows it again.
    if (!isTap)
        ++slips_;
    const bool showsNotice = !hasShownNotice_ || slips_ >= slipsPerNotice;
    if (showsNotice) {
        hasShownNotice_ = true;
        slips_ = 0;
    }
    // Selections that are too long stay silent.
    return {.soundsWrong = !isTap && letters < rule_.length, .showsNotice = showsNotice};
}

std::string LengthCheck::notice() const
{
    return rule_.exact ? fmt::format("Words must be {} letters long", rule_.length)
                       : fmt::format("Words must be at least {} letters", rule_.length);
}

} // namespace roamly::core
