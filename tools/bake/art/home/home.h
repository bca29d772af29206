// The pictures of the home screen and of its daily games panel.
#pragma once

#include "bake/kit/image.h"

namespace roamly::bake::home {

void drawLogoPanel(Canvas& canvas);
void addEnvelope(Jobs& jobs);
void addCards(Jobs& jobs);
void addDailyGames(Jobs& jobs);

} // namespace roamly::bake::home
