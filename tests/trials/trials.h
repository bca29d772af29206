// The trials, which docs/trials.md describes.
#pragma once

#include "trials/run.h"

namespace roamly::trials {

void journeyTrial(Run& run);
void sideTrial(Run& run);
void hintsTrial(Run& run);
void monkeyTrial(Run& run);
void killTrial(Run& run);
void diskTrial(Run& run);
void mutateTrial(Run& run);

} // namespace roamly::trials
