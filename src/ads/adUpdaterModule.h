#pragma once

#include "ui/vocabulary.h"

namespace roamly::ads {

/// Keeps going every network that the build carries and the server allows: starts it, notes which
/// ads it has ready and asks for those that are missing.
void updateAds(Game& game);

} // namespace roamly::ads
