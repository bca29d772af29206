// PNG and JPEG, to and from bitmaps. Any input may be hostile.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace roamly::platform::desktop {

/// Reads no further than the header. Nothing for another format or an absurd size.
std::optional<PixelSize> readImageSize(std::istream& file);
/// Nothing unless the whole picture is there.
std::optional<Bitmap> decodeImage(const std::string& bytes);
std::optional<std::string> encodePng(Bitmap bitmap);

} // namespace roamly::platform::desktop
