// A row of blanks that fill with stars as answers are found.
#pragma once

#include "puzzletypes/panels/starLayout.h"
#include "ui/vocabulary.h"

namespace roamly::puzzletypes {

class StarRow : public Group {
public:
    /// The blanks are its own children; stars go into `found`.
    StarRow(Group& parent, Game& game, Group& found, StarLayout layout);

    /// Pops a star into a slot, counted from 0. One beyond the row shows nothing.
    void fill(std::size_t slot);
    /// For a row that keeps its own count.
    void fillNext() { fill(filled_++); }
    bool isFull() const { return filled_ >= layout_.slots.size(); }

private:
    void throwSparkles(Point from);

    Game& game_;
    Group& found_;
    StarLayout layout_;
    std::size_t filled_ = 0;
};

} // namespace roamly::puzzletypes
