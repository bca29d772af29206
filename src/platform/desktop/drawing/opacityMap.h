// Which parts of a picture are wholly opaque, kept coarsely so that it costs little to keep.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

namespace roamly::platform::desktop {

class OpacityMap {
public:
    explicit OpacityMap(const Bitmap& bitmap);

    /// Whether every pixel of a part, in fractions of the picture, is opaque. It errs towards no,
    /// and allows for the few pixels around the part that a filter mixes into its edge.
    bool isOpaque(const Rect& part) const;

private:
    /// The clear cells in the cells above and to the left of a corner, corners included.
    int clearCellsBefore(int column, int row) const { return clearBefore_[corner(column, row)]; }
    std::size_t corner(int column, int row) const
    {
        const auto width = static_cast<std::size_t>(columns_) + 1;
        return static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
    }

    PixelSize size_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> clearBefore_;
};

} // namespace roamly::platform::desktop
