/*
 * Queues the images for reward tickets and the Daily panel on one job list, group by group.
 */
#include "bake/art/chanceRewards/parts.h"

namespace roamly::bake {

void bakeChanceRewards(Jobs& jobs)
{
    chanceRewards::addPrizes(jobs);
    chanceRewards::addTickets(jobs);
    chanceRewards::addCelebrations(jobs);
    chanceRewards::addDailyPanel(jobs);
    chanceRewards::addHelpPages(jobs);
}

} // namespace roamly::bake
