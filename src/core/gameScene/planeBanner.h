#pragma once

#include "ui/vocabulary.h"

namespace roamly::core {

/// A message that an old plane tows onto the screen and leaves there until it is acknowledged.
class PlaneBanner : public Group {
public:
    /// `number` picks the message. Some messages offer the store as well as "OK".
    PlaneBanner(Group& parent, Game& game, int number, Action onOk, Action onStore);

private:
    void addTowPlane(Group& train);
    void dismiss(const Action& choice);
};

} // namespace roamly::core
