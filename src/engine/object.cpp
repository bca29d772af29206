/*
 * Carries out what objects in the display tree share: leaving and changing parents, owning timed
 * work, mapping coordinates, and being drawn and touched. Drawing and touch searches enter through
 * `drawWithin` and `findTouchedWithin`, which convert from the parent's units before calling the
 * virtual `draw` and `findTouched`. Retirement is final: it cancels the work, refuses new work and
 * clears the pointer that `Ref` and `guard` share.
 */
#include "engine/object.h"

#include "engine/group.h"
#include "engine/stage.h"
#include "engine/timers.h"

#include <algorithm>

namespace roamly::engine {

Object::Object(Group& parent)
    : stage_(parent.stage()), parent_(&parent), isRetired_(parent.isRetired_)
{
}

Object::Object(Stage& stage) : stage_(stage) {}

Object::~Object()
{
    // Also reaches objects destroyed without `remove`, so that references to them turn null.
    Object::retire();
}

void Object::remove()
{
    retire();
    isVisible = false;
    // The stage takes over ownership, since the caller may be a handler of this very object. The
    // root has no parent and stays where it is.
    if (parent_)
        stage_.discard(parent_->release(*this));
}

void Object::toFront()
{
    moveInto(*parent_);
}

void Object::toBack()
{
    if (auto self = parent_->release(*this))
        parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Object::moveInto(Group& group)
{
    // Nothing moves while the object is still being constructed, as its parent does not hold it
    // yet.
    if (auto self = parent_->release(*this))
        group.adopt(std::move(self));
}

Task Object::after(Milliseconds delay, Action action)
{
    return every(delay, std::move(action), 1);
}

Task Object::every(Milliseconds period, Action action, std::optional<int> count)
{
    return own(std::make_shared<Timer>(*this, stage_.now(), period, count, std::move(action)));
}

Task Object::eachFrame(std::function<void(Milliseconds)> listener)
{
    return own(std::make_shared<FrameListener>(*this, stage_.now(), std::move(listener)));
}

void Object::cancelTasks()
{
    for (Task& task : tasks_)
        task.cancel();
    tasks_.clear();
}

void Object::takeFocus()
{
    stage_.touches_.focusOn(*this);
}

Transform Object::toParent() const
{
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    // Scaling applies first, then rotation, then the shift. Without rotation, scale 2 at position
    // (10, 0) takes (3, 4) to (16, 8).
    return Transform::translation(position) * Transform::rotation(rotation) *
           Transform::scaling(scale.x, scale.y);
}

Transform Object::toScreen() const
{
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Object::covers(Point screenPoint) const
{
    const Transform transform = toScreen();
    return transform.isInvertible() && bounds().contains(transform.inverse()(screenPoint));
}

bool Object::findTouched(Point point, TouchSearch& /*search*/)
{
    return bounds().contains(point);
}

void Object::retire()
{
    // Set before cancelling, so that `own` turns down any work from here on.
    isRetired_ = true;
    cancelTasks();
    if (lifeline_)
        *lifeline_ = nullptr;
}

Task Object::own(const std::shared_ptr<Work>& work)
{
    if (isRetired_)
        return {};
    // Drops finished tasks, or the list would grow with every timer ever started.
    std::erase_if(tasks_, [](const Task& task) { return !task.isPending(); });
    stage_.scheduler_.add(work);
    return tasks_.emplace_back(stage_.scheduler_, work);
}

std::shared_ptr<Object*> Object::lifeline()
{
    // Made on first demand and shared by all who refer to the object; after removal it starts out
    // null.
    if (!lifeline_)
        lifeline_ = std::make_shared<Object*>(isRetired_ ? nullptr : this);
    return lifeline_;
}

void Object::requestDrawing()
{
    stage_.requestDrawing();
}

void Object::noteResizing(bool isResizing)
{
    // A time instead of a flag lapses by itself once the clock moves on, so a resize must be noted
    // anew for each frame.
    resizingAt_ = isResizing ? std::optional(stage_.now()) : std::nullopt;
}

void Object::drawWithin(const View& parentView)
{
    if (!isShown())
        return;
    // Must precede `draw`, or the object's own opaque box would hide it.
    stage_.occlusion_.reach(*this);
    draw({parentView.canvas, parentView.toPixels * toParent(), parentView.clip,
          parentView.alpha * std::min(alpha, 1.0),
          parentView.isResizing || resizingAt_ == stage_.now()});
}

bool Object::findTouchedWithin(Point parentPoint, TouchSearch& search)
{
    const Transform transform = toParent();
    if (!isShown() || isRetired_ || !transform.isInvertible())
        return false;
    const bool isUnder = findTouched(transform.inverse()(parentPoint), search);
    // A shield among the children stands in front of this object's own listener.
    if (search.isStopped)
        return true;
    // Children have added themselves by now, which keeps the list front to back.
    if (isUnder && touchListener_)
        search.listeners.push_back(this);
    // Holds even when the point misses the shield.
    search.isStopped = isShield;
    return isUnder;
}

} // namespace roamly::engine
