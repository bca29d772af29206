// The driver's line protocol: one command in, one line of JSON out. Coordinates are content units
// from the top left of the content area.
#pragma once

#include <string>

namespace roamly::driver {

class Driver;

std::string runCommand(Driver& driver, const std::string& line);

} // namespace roamly::driver
