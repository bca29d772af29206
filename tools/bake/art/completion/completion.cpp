// The panels that close a puzzle, drawn round the figures and buttons that the game places on them.
#include "bake/art/completion/poster.h"

namespace roamly::bake {

void bakeCompletion(Jobs& jobs)
{
    completion::addFirstSolve(jobs);
    completion::addRateIt(jobs);
    completion::addNewTier(jobs);
    completion::addTimePanels(jobs);
    completion::addJourneyEnd(jobs);
    completion::addSharing(jobs);
}

} // namespace roamly::bake
