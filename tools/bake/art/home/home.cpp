/*
 * Adds the logo picture and lets three helpers add theirs to the same jobs.
 */
#include "bake/art/home/home.h"

namespace roamly::bake {

void bakeHome(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/logoPanel.png", {476, 909}, home::drawLogoPanel);
    home::addEnvelope(jobs);
    home::addCards(jobs);
    home::addDailyGames(jobs);
}

} // namespace roamly::bake
