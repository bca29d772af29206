#pragma once

#include "engine/group.h"
#include "ui/vocabulary.h"

namespace roamly::core {

/// The puzzle screen from back to front: the members are made in the order in which they stand.
struct Layers {
    Group& scene;

    Group& backdrop = scene.add<Group>();
    Group& topBar = scene.add<Group>();
    Group& board = scene.add<Group>();
    Group& puzzleLogic = scene.add<Group>();
    Group& footer = scene.add<Group>();
    /// Beneath the letters, so that they stay readable.
    Group& found = scene.add<Group>();
    Group& tiles = scene.add<Group>();
    Group& hintLetters = scene.add<Group>();
    Group& puzzleLogicOverlay = scene.add<Group>();
    Group& completion = scene.add<Group>();
    Group& banner = scene.add<Group>();
    Group& pause = scene.add<Group>();
    Group& panels = scene.add<Group>();
};

} // namespace roamly::core
