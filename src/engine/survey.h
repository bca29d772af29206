// What a viewer would find on the screen, for tools and tests.
#pragma once

#include "engine/units.h"

#include <string>
#include <vector>

namespace roamly::engine {

class Stage;

struct Sighting {
    enum class Kind { image, text };

    Kind kind = Kind::image;
    /// The image's file, or the text itself.
    std::string name;
    /// As finally drawn, in offsets from the screen centre.
    Rect box;
    double alpha = 1;
    /// The part of the box that neither the screen's edge nor a scroll view cuts off.
    Rect shownBox;
    /// Of an image, the part of its picture that shows, in fractions of it.
    Rect frame{0, 0, 1, 1};
};

/// Every image and text that shows on the screen, back to front.
std::vector<Sighting> survey(Stage& stage);

} // namespace roamly::engine
