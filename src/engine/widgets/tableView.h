#pragma once

#include "engine/widgets/pressable.h"
#include "engine/widgets/scrollView.h"

namespace roamly::engine {

/// A scrolling stack of rows. A category row stays at the top of the window while its own rows
/// pass under it, until the next one pushes it out.
class TableView : public ScrollView {
public:
    enum class RowKind { plain, category };

    TableView(Group& parent, const ScrollOptions& options);

    /// Adds a row at the end, for the caller to fill. Its origin is its centre.
    Pressable& insertRow(double height, RowKind kind = RowKind::plain);
    void deleteAllRows();

private:
    struct Category {
        Pressable* row;
        double top;
        double height;
    };

    void pinCategories();

    double width_;
    double height_ = 0;
    std::vector<Category> categories_;
};

} // namespace roamly::engine
