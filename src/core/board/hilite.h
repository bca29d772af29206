// The capsule that marks a run of cells, under the finger and once it has been found.
#pragma once

#include "core/board/selection.h"
#include "ui/vocabulary.h"

namespace roamly::core {

struct Hilite {
    Run run;
    /// The hue rotation that tells it from its neighbours.
    int hue = 0;
};

/// The same for every run of one length and slope.
std::string hiliteArt(const Run& run);

Image& addHilite(Group& parent, const state::GridGeometry& geometry, const Hilite& hilite);
/// The fainter form that stays on a found word.
void addOutline(Group& parent, const state::GridGeometry& geometry, const Hilite& hilite);

} // namespace roamly::core
