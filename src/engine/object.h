// Anything in the display tree. Its parent owns it, and it owns its work: every timer, transition
// and listener ends when the object is removed. Removal takes effect at once, but the memory is
// kept until the current event is over, so a handler may remove its own object or screen.
#pragma once

#include "engine/touch.h"
#include "engine/transition.h"
#include "engine/view.h"

#include <memory>
#include <optional>
#include <vector>

namespace roamly::engine {

class Group;
class Stage;

class Object {
public:
    /// Objects are made by `Group::add`, which passes itself as the first argument.
    explicit Object(Group& parent);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// In the parent's units. Scale and rotation turn about this point.
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    /// A fully transparent or invisible object takes no touches, nor do its children.
    double alpha = 1;
    bool isVisible = true;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    bool isShown() const { return isVisible && alpha > 0; }

    void remove();
    void toFront();
    void toBack();
    /// Moves to the front of another group, keeping its position as a number.
    void moveInto(Group& group);

    Task after(Milliseconds delay, Action action);
    /// Runs once a period: `count` times, or until cancelled.
    Task every(Milliseconds period, Action action, std::optional<int> count = std::nullopt);
    /// Keeps the screen redrawing until it is cancelled.
    Task eachFrame(std::function<void(Milliseconds elapsed)> listener);
    Transition animate(Milliseconds time = defaultTransitionTime) { return {*this, time}; }
    /// Cancels this object's own timers and transitions; its children's go on.
    void cancelTasks();

    /// Wraps a callback for the world outside, so that it does nothing once this object is gone.
    template <class Callback>
    auto guard(Callback callback)
    {
        return [life = lifeline(), callback = std::move(callback)](auto&&... arguments) {
            if (!*life)
                return;
            (*life)->requestDrawing();
            callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Replaces the touch listener. A group's hears the touches that its children leave.
    void onTouch(TouchListener listener) { touchListener_ = std::move(listener); }
    /// Set by a listener that only watches touches go by, so that the wheel gets past it too.
    bool passesTouchesOn = false;
    /// From now to its end, the running touch comes to this object alone.
    void takeFocus();
    /// Nothing behind a shown shield takes a touch, wherever the shield stands: a panel guards what
    /// lies beneath it from the moment it starts to slide in, not only once it covers it.
    bool isShield = false;
    /// Takes each tap of a quick series on one spot as a tap of its own, where anything else hears
    /// only the first of a double tap: a key of a keypad, say.
    bool takesRepeats = false;

    /// The box that the object covers, in its own units.
    virtual Rect bounds() const = 0;
    /// The box outside which the object draws nothing, in its own units.
    virtual Rect reach() const { return bounds(); }
    /// The time before which nothing that the object's own timers and frame listeners change could
    /// be seen, as its last drawing found; `Milliseconds::max()` for never. Only an object that
    /// draws what moves by itself, such as a cloud of particles, can tell.
    virtual Milliseconds showsNothingUntil() const { return {}; }
    /// Whether the object, drawn at full opacity, is surely opaque all over a box in its own units.
    virtual bool hides(const Rect& /*box*/) const { return false; }
    /// The largest upright box in its own units over which the object, drawn at full opacity, is
    /// surely opaque; empty when it has none.
    virtual Rect opaqueBox() const { return hides(bounds()) ? bounds() : Rect{}; }
    Transform toParent() const;
    Transform toScreen() const;
    Rect screenBounds() const { return toScreen().boundsOf(bounds()); }
    bool covers(Point screenPoint) const;

protected:
    explicit Object(Stage& stage);

    /// Draws the object, in its own units.
    virtual void draw(const View& view) = 0;
    /// Appends, front to back, whatever listens under a point in the object's own units, itself
    /// aside. Returns whether the object lies under the point.
    virtual bool findTouched(Point point, TouchSearch& search);
    /// Ends the object's work for good, and its children's.
    virtual void retire();

private:
    friend class Director;
    friend class Group;
    friend class Stage;
    friend class TouchRouter;
    friend class Transition;
    template <class T>
    friend class Ref;

    Task own(const std::shared_ptr<Work>& work);
    /// A pointer to this object that turns null when it is removed.
    std::shared_ptr<Object*> lifeline();
    void requestDrawing();
    void noteResizing(bool isResizing);
    void drawWithin(const View& parentView);
    bool findTouchedWithin(Point parentPoint, TouchSearch& search);

    Stage& stage_;
    Group* parent_ = nullptr;
    bool isRetired_ = false;
    std::vector<Task> tasks_;
    TouchListener touchListener_;
    std::shared_ptr<Object*> lifeline_;
    std::optional<Milliseconds> resizingAt_;
};

/// Refers to an object that may go before its holder does, such as a panel that removes itself.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : lifeline_(object.lifeline()) {}

    /// Null once the object has been removed.
    T* get() const { return lifeline_ ? static_cast<T*>(*lifeline_) : nullptr; }
    void remove() const
    {
        if (lifeline_ && *lifeline_)
            (*lifeline_)->remove();
    }

private:
    std::shared_ptr<Object*> lifeline_;
};

} // namespace roamly::engine
