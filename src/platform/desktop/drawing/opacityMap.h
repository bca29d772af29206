// Which parts of a picture are wholly opaque, kept coarsely so that it costs little to keep.
#pragma once

#include "platform/desktop/drawing/bitmap.h"

#include <optional>

namespace roamly::platform::desktop {

class OpacityMap {
public:
    explicit OpacityMap(const Bitmap& bitmap);
    /// For a picture that has no alpha, such as a photograph, which need not be looked at.
    static OpacityMap opaque(PixelSize size);

    /// Whether every pixel of a part, in fractions of the picture, is opaque. It errs towards no,
    /// and allows for the few pixels around the part that a filter mixes into its edge.
    bool isOpaque(const Rect& part) const;
    /// The largest upright part, in fractions of the picture, that `isOpaque` holds for; empty
    /// when there is none. Worked out when first asked.
    Rect largestOpaquePart() const;

private:
    OpacityMap(PixelSize size, bool isOpaque);

    std::size_t indexOf(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    /// In cells.
    struct Block {
        int left = 0;
        int top = 0;
        int columns = 0;
        int rows = 0;
    };
    Block largestOpaqueBlock() const;

    PixelSize size_;
    int columns_ = 0;
    int rows_ = 0;
    /// One bit a cell, by rows.
    std::vector<bool> isCellOpaque_;
    mutable std::optional<Rect> largestOpaquePart_;
};

} // namespace roamly::platform::desktop
