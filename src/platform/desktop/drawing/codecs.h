// The PNG and JPEG libraries, working straight on a bitmap's rows. imageFormats.h is the door for
// files, and has checked their size before they get here.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <optional>
#include <string>

namespace roamly::platform::desktop {

/// `reduction` is 1, 2, 4 or 8, and divides each side.
std::optional<Bitmap> decodeJpeg(const std::string& bytes, int reduction);
std::optional<Bitmap> decodePng(const std::string& bytes);
std::optional<std::string> encodePng(Bitmap bitmap);

} // namespace roamly::platform::desktop
