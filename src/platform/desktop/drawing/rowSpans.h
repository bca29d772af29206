// Where, along each row of the sheet, a turned quad can change it.
#pragma once

#include "platform/desktop/drawing/painter.h"

#include <algorithm>
#include <array>

namespace roamly::platform::desktop {

/// A stretch of a row of the sheet, in pixels from the row's start.
struct Span {
    double from = 0;
    double to = 0;
};

/// A quad's limits, worked out once as lines across the sheet, so that each of its rows costs a
/// few additions.
class RowSpans {
public:
    RowSpans(const Quad& quad, const Transform& toRaster, const Raster::Outline& outline,
             const Rect& clip);

    /// The part of row `y` that lies within the clip and the quad's area.
    Span within(int y) const
    {
        Span span = clip_;
        for (const Band& band : area_)
            band.narrow(span, y);
        return span;
    }

    /// The part of `within` whose samples reach a pixel that is not clear: nothing else would
    /// change the sheet.
    Span showing(int y, Span within) const
    {
        for (const Band& band : outline_)
            band.narrow(within, y);
        return within;
    }

private:
    /// Where along the rows a value that changes evenly over the sheet lies between two limits.
    class Band {
    public:
        Band() = default;
        /// The value is `atFirstRow` at the start of row 0, and changes by `alongRow` from one
        /// pixel to the next and by `downRow` from one row to the next.
        Band(double atFirstRow, double alongRow, double downRow, double low, double high);

        void narrow(Span& span, int y) const
        {
            if (isFlat_) {
                const double value = atFirstRow_ + downRow_ * y;
                if (value < low_ || value >= high_)
                    span.to = span.from;
                return;
            }
            span.from = std::max(span.from, nearer_ + perRow_ * y);
            span.to = std::min(span.to, farther_ + perRow_ * y);
        }

    private:
        /// A value that does not change along a row lies within its limits on whole rows.
        bool isFlat_ = true;
        double atFirstRow_ = 0;
        double downRow_ = 0;
        double low_ = 0;
        double high_ = 0;
        /// Otherwise the span from the nearer limit to the farther moves along each row.
        double nearer_ = 0;
        double farther_ = 0;
        double perRow_ = 0;
    };

    Span clip_;
    std::array<Band, 2> area_;
    std::array<Band, 4> outline_;
};

} // namespace roamly::platform::desktop
