// Damages a document. Most damage to JSON leaves it well formed, so that it gets past the parser.
#pragma once

#include "platform/random.h"

#include <string>

namespace roamly::trials {

std::string mutated(std::string document, platform::Random& random);

} // namespace roamly::trials
