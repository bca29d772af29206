#include "state/sceneVariables.h"

#include <algorithm>
#include <array>

namespace roamly::state {

FormFactor formFactorOf(platform::Size viewable)
{
    // A viewable size is a quotient, so a screen of exactly 2:1 may fall a hair short of it.
    constexpr double roundingSlack = 1e-9;
    const double ratio = viewable.height / viewable.width + roundingSlack;
    if (ratio < 1.5)
        return FormFactor::tablet;
    return ratio < 2 ? FormFactor::phone : FormFactor::tallPhone;
}

bool isConsentRegion(std::string_view country)
{
    constexpr std::array<std::string_view, 28> countries{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "DE", "FR", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    return std::ranges::count(countries, country) > 0;
}

} // namespace roamly::state
