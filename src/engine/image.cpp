/*
 * Draws a picture file over a box and answers which parts of that box are opaque. `draw` decides
 * whether and where to paint, leaving out what a later opaque picture will cover, and `paint`
 * picks the file and hands it to the canvas. `hides` and `opaqueBox` look up the same file as
 * `paint`, so opacity is judged on what is really drawn.
 */
#include "engine/image.h"

#include "engine/stage.h"

#include <cmath>

namespace roamly::engine {
namespace {

/// The stretch of a list from which a picture is about to scroll into view.
Rect approachTo(const Rect& box)
{
    // Three heights above and three below make seven in all: a box 100 high is looked for over
    // 700.
    constexpr double heightsEachWay = 3;
    return Rect::around(box.centre(), {box.width, box.height * (1 + 2 * heightsEachWay)});
}

/// With room for the smooth edge that a filter gives a picture between pixels.
Rect outwardToWholePixels(const Rect& box)
{
    // One pixel is added before rounding: edges at 10.3 and 20.5 become 9 and 22.
    const double left = std::floor(box.left - 1);
    const double top = std::floor(box.top - 1);
    return {left, top, std::ceil(box.right() + 1) - left, std::ceil(box.bottom() + 1) - top};
}

} // namespace

Image::Image(Group& parent, FilePath file, Size size, Point position) : Box(parent, size, position)
{
    setFile(std::move(file));
}

void Image::setFile(FilePath file)
{
    file_ = std::move(file);
    // A missing resource is reported here, when the file is set, and not only once it comes into
    // view.
    stage().images().check(file_);
}

void Image::draw(const View& view)
{
    // The canvas gets such pictures ready one in a frame, so that no frame decodes a whole row.
    if (decodesAhead) {
        if (view.shows(approachTo(bounds())))
            paint(view);
        return;
    }
    if (!view.shows(bounds()))
        return;
    const Rect box = outwardToWholePixels(view.toPixels.boundsOf(bounds())).intersection(view.clip);
    const Occlusion::Parts parts = stage().occlusion().partsShowing(box);
    if (parts.isWhole) {
        paint(view);
        return;
    }
    // The parts do not overlap, so a translucent edge is never blended twice. A picture that is
    // wholly hidden has no parts and is not painted.
    for (const Rect& part : parts.boxes()) {
        View around = view;
        around.clip = part;
        view.canvas.setClip(part);
        paint(around);
    }
    // What is drawn next relies on the canvas still having the clip of its view.
    view.canvas.setClip(view.clip);
}

void Image::paint(const View& view)
{
    ImageLibrary& images = stage().images();
    const auto source = images.fileFor(file_, stage().contentScale());
    const platform::ImageStyle style{.frame = frame, .tint = tint.faded(view.alpha), .hue = hue};
    // A resource that fails to draw is marked as missing, so later frames find no source and skip
    // it.
    if (source && !view.canvas.drawImage(*source, bounds(), view.toPixels, style))
        images.giveUpOn(file_);
}

bool Image::hides(const Rect& box) const
{
    const Rect whole = bounds();
    if (tint.alpha < 1 || whole.isEmpty() || !whole.encloses(box))
        return false;
    const auto source = stage().images().fileFor(file_, stage().contentScale());
    // Maps the box from the object's units to fractions of the picture. With a width of 200 and a
    // frame from 0.5 to 1, a box from 100 to 150 becomes 0.75 to 0.875.
    const Rect part{frame.left + (box.left - whole.left) / whole.width * frame.width,
                    frame.top + (box.top - whole.top) / whole.height * frame.height,
                    box.width / whole.width * frame.width,
                    box.height / whole.height * frame.height};
    return source && stage().platform().canvas.isOpaque(*source, part);
}

Rect Image::opaqueBox() const
{
    const Rect whole = bounds();
    if (tint.alpha < 1 || whole.isEmpty() || frame.isEmpty())
        return {};
    const auto source = stage().images().fileFor(file_, stage().contentScale());
    if (!source)
        return {};
    const Rect part = stage().platform().canvas.largestOpaquePart(*source);
    if (part.isEmpty())
        return {};
    // The reverse of the mapping in `hides`, hence the check above that the frame is not empty.
    const Rect box{whole.left + (part.left - frame.left) / frame.width * whole.width,
                   whole.top + (part.top - frame.top) / frame.height * whole.height,
                   part.width / frame.width * whole.width,
                   part.height / frame.height * whole.height};
    // The opaque part is sought in the whole picture, so it may reach past the frame that shows.
    return box.intersection(whole);
}

Image& addImage(Group& parent, FilePath file, Size size, Point position)
{
    return parent.add<Image>(std::move(file), size, position);
}

} // namespace roamly::engine
