// The programs that the user's desktop has chosen for each kind of address and file.
#pragma once

#include <string>

namespace roamly::platform::desktop {

bool hasHandlerFor(const std::string& mimeType);
/// Hands a URL or an absolute path to its program, and does not wait for that to end.
bool openWithHandler(const std::string& target);

} // namespace roamly::platform::desktop
