#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

inline constexpr const char* policyFile = "privacyPolicy.txt";

/// The privacy policy in a scrolling area of a panel's width.
void addPolicyText(Group& parent, std::string_view policy, double centreY, double height);

} // namespace roamly::screens
