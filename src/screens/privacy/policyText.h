#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

/// The privacy policy in a scrolling area of a panel's width.
void addPolicyText(Group& parent, Game& game, double centreY, double height);

} // namespace roamly::screens
