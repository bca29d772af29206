#include "platform/desktop/drawing/opacityMap.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

constexpr int cellSide = 8;
/// How far a filter reaches beyond the pixel that it makes, in pixels of the picture.
constexpr double filterReach = 3;

/// Whether every pixel of a run is opaque.
bool isAllOpaque(const Pixel* pixels, int count)
{
    Pixel all = opaqueBlack;
    for (int i = 0; i < count; ++i)
        all &= pixels[i];
    return alphaOf(all) == 0xFFU;
}

} // namespace

OpacityMap::OpacityMap(PixelSize size, bool isOpaque)
    : size_(size), columns_((size.width + cellSide - 1) / cellSide),
      rows_((size.height + cellSide - 1) / cellSide),
      isCellOpaque_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), isOpaque)
{
}

OpacityMap OpacityMap::opaque(PixelSize size)
{
    return {size, true};
}

OpacityMap::OpacityMap(const Bitmap& bitmap) : OpacityMap(bitmap.size(), true)
{
    // Row by row, as the pixels lie in memory; a cell that has met a pixel that is not opaque is
    // passed over for the rest of its rows.
    for (int y = 0; y < bitmap.height(); ++y) {
        const Pixel* pixels = bitmap.row(y);
        for (int column = 0; column < columns_; ++column) {
            const std::size_t cell = indexOf(column, y / cellSide);
            const int left = column * cellSide;
            if (isCellOpaque_[cell] &&
                !isAllOpaque(pixels + left, std::min(cellSide, bitmap.width() - left)))
                isCellOpaque_[cell] = false;
        }
    }
}

bool OpacityMap::isOpaque(const Rect& part) const
{
    const bool isInside =
        part.left >= 0 && part.top >= 0 && part.right() <= 1 && part.bottom() <= 1;
    if (!isInside || part.isEmpty())
        return false;
    const auto cell = [](double pixel, int count, double extra) {
        return std::clamp(static_cast<int>(std::floor((pixel + extra) / cellSide)), 0, count);
    };
    const int left = cell(part.left * size_.width, columns_, -filterReach);
    const int top = cell(part.top * size_.height, rows_, -filterReach);
    const int right = cell(part.right() * size_.width, columns_, filterReach + cellSide);
    const int bottom = cell(part.bottom() * size_.height, rows_, filterReach + cellSide);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            if (!isCellOpaque_[indexOf(column, row)])
                return false;
        }
    }
    return true;
}

Rect OpacityMap::largestOpaquePart() const
{
    if (largestOpaquePart_)
        return *largestOpaquePart_;
    const Block block = largestOpaqueBlock();
    // Inside the block by as far as a filter reaches, since its edge mixes in what lies beyond.
    const double left = block.left * cellSide + filterReach;
    const double top = block.top * cellSide + filterReach;
    const double right =
        std::min((block.left + block.columns) * cellSide, size_.width) - filterReach - cellSide;
    const double bottom =
        std::min((block.top + block.rows) * cellSide, size_.height) - filterReach - cellSide;
    Rect part;
    if (right > left && bottom > top) {
        part = {left / size_.width, top / size_.height, (right - left) / size_.width,
                (bottom - top) / size_.height};
    }
    largestOpaquePart_ = isOpaque(part) ? part : Rect{};
    return *largestOpaquePart_;
}

/// The classic search through a histogram of opaque cells above each cell of a row, row by row.
OpacityMap::Block OpacityMap::largestOpaqueBlock() const
{
    Block best;
    std::vector<int> heights(static_cast<std::size_t>(columns_) + 1, 0);
    std::vector<int> rising;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            int& height = heights[static_cast<std::size_t>(column)];
            height = isCellOpaque_[indexOf(column, row)] ? height + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= columns_; ++column) {
            const int height = heights[static_cast<std::size_t>(column)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int rows = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (rows * (column - left) > best.rows * best.columns)
                    best = {left, row - rows + 1, column - left, rows};
            }
            rising.push_back(column);
        }
    }
    return best;
}

} // namespace roamly::platform::desktop
