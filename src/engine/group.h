#pragma once

#include "engine/object.h"

namespace roamly::engine {

/// An object made of others, drawn in order from back to front. It has no size of its own: its
/// children are placed around its position, which starts at the parent's origin.
class Group : public Object {
public:
    explicit Group(Group& parent, Point position = {});
    ~Group() override;

    /// Makes `T(*this, arguments...)` and, when its constructor has returned, puts it in front.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        auto child = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    void removeChildren();

    Rect bounds() const override;
    Rect reach() const override;
    /// The box, in the group's own units, outside which nothing of it is seen or touched.
    std::optional<Rect> clipBox;
    /// Whether each child is drawn once in a frame at the group's own opacity, so that an opaque
    /// one hides what lies behind it.
    virtual bool drawsChildrenWhole() const { return true; }

protected:
    void draw(const View& view) override;
    bool findTouched(Point point, TouchSearch& search) override;
    void retire() override;

private:
    friend class Object;
    friend class Stage;

    explicit Group(Stage& stage) : Object(stage) {}

    void adopt(std::unique_ptr<Object> child);
    /// Null when it is not a child, having been removed already or not yet added.
    std::unique_ptr<Object> release(const Object& child);
    void drawChildren(const View& view);
    /// The clip box, or the union of a measure of the children in the group's units.
    Rect unite(Rect (Object::*measure)() const) const;

    std::vector<std::unique_ptr<Object>> children_;
};

} // namespace roamly::engine
