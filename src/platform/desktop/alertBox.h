// The desktop has no alerts of the phones' kind, so they are drawn over the game.
#pragma once

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/nativeServices.h"

#include <deque>

namespace roamly::platform::desktop {

/// Shows alerts one at a time, in the order in which they were asked for.
class AlertBox {
public:
    explicit AlertBox(Canvas& canvas) : canvas_(canvas) {}

    void show(const Alert& alert, std::function<void(int button)> onPressed);
    bool isOpen() const { return !waiting_.empty(); }
    bool needsDrawing() const { return needsDrawing_; }

    void touch(TouchPhase phase, Point pixel);
    void draw();

private:
    struct Line {
        std::string text;
        Font font;
        double top = 0;
    };

    /// An alert laid out in the box's own units, from the middle of its top edge.
    struct Page {
        std::vector<Line> lines;
        std::vector<std::pair<std::string, Rect>> buttons;
        double height = 0;
        std::function<void(int button)> onPressed;
    };

    void addText(Page& page, const std::string& text, const Font& font);
    void addButtons(Page& page, const std::vector<std::string>& labels);
    Transform toPixels() const;
    /// From 1; 0 when there is none.
    int buttonAt(Point pixel) const;
    void drawCentred(const Line& line, double x, Color color);

    Canvas& canvas_;
    std::deque<Page> waiting_;
    int heldButton_ = 0;
    bool isOverHeldButton_ = false;
    bool needsDrawing_ = false;
};

} // namespace roamly::platform::desktop
