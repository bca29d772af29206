// PNG and JPEG files as bitmaps. Any input may be hostile.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace roamly::platform::desktop {

/// Reads no further than the header. Nothing for another format or an absurd size.
std::optional<PixelSize> readImageSize(std::istream& file);
/// Nothing unless the whole picture is there. A JPEG comes with its sides divided by `reduction`
/// (1, 2, 4 or 8) and rounded up, which is much quicker than scaling it afterwards.
std::optional<Bitmap> decodeImage(const std::string& bytes, int reduction = 1);
/// False for a JPEG, which has no alpha.
bool canBeTransparent(const std::string& bytes);

} // namespace roamly::platform::desktop
