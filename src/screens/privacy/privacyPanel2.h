#pragma once

#include "ui/slidingPanel.h"

namespace roamly::screens {

/// The privacy panel of the settings: the policy and, in the consent region, a switch for each of
/// the two consents.
class PrivacyPanel2 : public ui::SlidingPanel {
public:
    PrivacyPanel2(Group& parent, Game& game, GameData& gameData);
};

} // namespace roamly::screens
