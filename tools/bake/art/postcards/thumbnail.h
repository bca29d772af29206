// The album's small copies of the postcards, so that scrolling it never decodes a whole card.
#pragma once

#include "bake/kit/image.h"

namespace roamly::bake::postcards {

/// Bakes the card that `draw` makes at `cardSize`, shrunk to the album's slot, and its "_2X" twin.
void writeThumbnail(const Output& output, const std::string& name, Size cardSize, const Draw& draw);

} // namespace roamly::bake::postcards
