/*
 * Stacks rows from the top down and, at every change of the offset, works out afresh where each
 * category row stands.
 */
#include "engine/widgets/tableView.h"

#include <algorithm>

namespace roamly::engine {

TableView::TableView(Group& parent, const ScrollOptions& options)
    : ScrollView(parent, options), width_(options.window.width)
{
    // Takes the only slot for this callback; assigning another ends the pinning while the list
    // scrolls.
    onOffsetChanged = [this] { pinCategories(); };
}

Pressable& TableView::insertRow(double height, RowKind kind)
{
    auto& row = content().add<Pressable>(Point{0, height_ + height / 2});
    addHitArea(row, {width_, height});
    if (kind == RowKind::category)
        categories_.push_back({&row, height_, height});
    else
        row.toBack();

    height_ += height;
    setContentHeight(height_);
    pinCategories();
    return row;
}

void TableView::deleteAllRows()
{
    content().removeChildren();
    categories_.clear();
    height_ = 0;
    setContentHeight(0);
}

void TableView::pinCategories()
{
    const double windowTop = -content().position.y;
    double nextTop = height_;
    for (auto category = categories_.rbegin(); category != categories_.rend(); ++category) {
        // Goes from the last category up, as each is held back by the one after it. With tops at 0
        // and 300, heights of 40 and the window at 280, the first stands at 260, pushed out by 20.
        const double top = std::max(category->top, std::min(windowTop, nextTop - category->height));
        category->row->position.y = top + category->height / 2;
        nextTop = category->top;
    }
}

} // namespace roamly::engine
