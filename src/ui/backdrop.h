#pragma once

#include "ui/backgroundParticleField.h"

namespace roamly::ui {

/// The full-screen picture of the current theme.
std::string backdropArt(const Game& game);

/// The ground that a screen stands on: the theme's picture, which swallows touches, and the
/// particles that drift over it.
class Backdrop : public Group {
public:
    Backdrop(Group& parent, Game& game, FieldPlace place);

    /// Starts afresh from the current theme and particle amount. The new burst drifts behind the
    /// new field, not in front of it as on a screen's first showing.
    void rebuild();

private:
    void build(bool isFillBehind);

    Game& game_;
    FieldPlace place_;
};

} // namespace roamly::ui
