#pragma once

#include "engine/widgets/scrollBar.h"

namespace roamly::engine {

enum class ScrollEvent {
    touched,       ///< A finger came down on the list, or the wheel turned.
    moved,         ///< The finger or the wheel moved it.
    reachedTop,    ///< It came to rest at its start, or was thrown against it.
    reachedBottom, ///< The same at its end.
};

struct ScrollOptions {
    /// The window onto the content, in the parent's units.
    Rect window;
    /// Free space above and below the content.
    double topPadding = 0;
    double bottomPadding = 0;
    /// A bar at the window's right edge that shows while the list moves.
    bool hasScrollBar = false;
    /// The picture that the bar is drawn from, if any, and how far in from that edge it stands.
    std::string scrollBarSheet;
    double scrollBarInset = 0;
    /// The bar stays in view while the list rests, from its first movement or `scrollTo` on.
    bool keepsScrollBar = false;
    /// Content that runs past the window's top or bottom fades out over this distance.
    double softEdge = 0;
};

/// A vertical list that follows the finger, glides on after a throw and springs back from its ends.
class ScrollView : public Group {
public:
    ScrollView(Group& parent, const ScrollOptions& options);

    /// The scroll view that an object is, or lies in; null when there is none.
    static ScrollView* around(Object& object);

    /// Its origin is the middle of the content's top edge.
    Group& content() const { return content_; }
    /// Without this the content is as tall as what is in it.
    void setContentHeight(double height) { contentHeight_ = height; }

    /// How far the list is scrolled, from 0 at its start to `maxOffset` at its end.
    double offset() const { return options_.topPadding - content_.position.y; }
    double maxOffset() const;
    /// Scrolls as near to an offset as the ends allow.
    void scrollTo(double offset, Milliseconds time = {}, Action onArrival = {});
    /// Scrolls to an offset even if it lies past an end. The list rests there until it is dragged.
    void scrollFreelyTo(double offset, Milliseconds time, Action onArrival = {});

    /// For a row's listener: takes the touch over once it has moved far enough up or down, and
    /// says whether it did. The row then hears no more of that touch.
    bool takeOver(const Touch& touch);
    /// Stops a glide, as a finger does that lands on a row. Returns whether it was fast enough
    /// that the finger meant nothing more.
    bool catchGlide();
    void turnWheel(double notches);

    std::function<void(ScrollEvent)> onScroll;
    /// Runs at every change of the offset, whatever caused it.
    Action onOffsetChanged;
    /// Runs when the finger lifts or the wheel turns. It may lengthen the content.
    Action onDragEnded;

    /// Soft edges draw the rows again, fading, in strips.
    bool drawsChildrenWhole() const override { return options_.softEdge == 0; }

protected:
    void draw(const View& view) override;

private:
    void drawRows(const View& view, double top, double bottom, double opacity);
    void drawFading(const View& view, double from, double to);
    bool follow(const Touch& touch);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void glide(Milliseconds elapsed);
    void springBack();
    void stop();
    bool isOverscrolled() const { return offset() < 0 || offset() > limit_; }
    void reportLimit();
    void setOffset(double offset);
    void report(ScrollEvent event) const;

    struct Grip {
        double fingerY = 0;
        Milliseconds time{0};
    };

    ScrollOptions options_;
    Group& content_;
    ScrollBar* scrollBar_ = nullptr;
    std::optional<double> contentHeight_;
    /// `maxOffset` as measured when the current movement began.
    double limit_ = 0;
    std::optional<Grip> grip_;
    /// Units of offset a millisecond.
    double velocity_ = 0;
    std::optional<double> wheelTarget_;
    Task motion_;
};

} // namespace roamly::engine
