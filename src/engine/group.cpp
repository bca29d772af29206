/*
 * Keeps the ordered list of children that a group owns and passes drawing, touches and retirement
 * down to them. Drawing walks the list forwards and the touch search walks it backwards, so what
 * is painted last is asked first. `adopt` and `release` hand ownership in and out when objects are
 * added, moved or removed.
 */
#include "engine/group.h"

#include "platform/canvas.h"

#include <algorithm>

namespace roamly::engine {

Group::Group(Group& parent, Point position) : Object(parent)
{
    this->position = position;
}

Group::~Group() = default;

void Group::removeChildren()
{
    // Each `remove` comes back through `release` and shortens the list, which is what ends the
    // loop.
    while (!children_.empty())
        children_.back()->remove();
}

Rect Group::bounds() const
{
    return unite(&Object::bounds);
}

Rect Group::reach() const
{
    return unite(&Object::reach);
}

Rect Group::unite(Rect (Object::*measure)() const) const
{
    if (clipBox)
        return *clipBox;
    Rect all;
    for (const auto& child : children_)
        all = all.unitedWith(child->toParent().boundsOf(((*child).*measure)()));
    return all;
}

void Group::draw(const View& view)
{
    if (!clipBox) {
        drawChildren(view);
        return;
    }
    View clipped = view;
    // A turned clip box becomes the upright pixel box around it, and it can only narrow the clip
    // handed down.
    clipped.clip = view.clip.intersection(view.toPixels.boundsOf(*clipBox));
    if (clipped.clip.isEmpty())
        return;
    view.canvas.setClip(clipped.clip);
    drawChildren(clipped);
    view.canvas.setClip(view.clip);
}

void Group::drawChildren(const View& view)
{
    for (const auto& child : children_)
        child->drawWithin(view);
}

bool Group::findTouched(Point point, TouchSearch& search)
{
    if (clipBox && !clipBox->contains(point))
        return false;
    // With a clip box, the gaps between children count as touched too.
    bool isTouched = clipBox.has_value();
    for (auto child = children_.rbegin(); child != children_.rend() && !search.isStopped; ++child)
        isTouched |= (*child)->findTouchedWithin(point, search);
    return isTouched;
}

void Group::retire()
{
    Object::retire();
    for (const auto& child : children_)
        child->retire();
}

void Group::adopt(std::unique_ptr<Object> child)
{
    child->parent_ = this;
    // Work must not go on under a removed group, so a child that arrives late retires at once.
    if (isRetired_)
        child->retire();
    children_.push_back(std::move(child));
    requestDrawing();
}

std::unique_ptr<Object> Group::release(const Object& child)
{
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Object>::get);
    if (place == children_.end())
        return nullptr;
    auto released = std::move(*place);
    children_.erase(place);
    return released;
}

} // namespace roamly::engine
