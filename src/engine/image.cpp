#include "engine/image.h"

#include "engine/stage.h"

namespace roamly::engine {
namespace {

/// The stretch of a list from which a picture is about to scroll into view.
Rect approachTo(const Rect& box)
{
    constexpr double heightsEachWay = 3;
    return Rect::around(box.centre(), {box.width, box.height * (1 + 2 * heightsEachWay)});
}

} // namespace

Image::Image(Group& parent, FilePath file, Size size, Point position) : Box(parent, size, position)
{
    setFile(std::move(file));
}

void Image::setFile(FilePath file)
{
    file_ = std::move(file);
    stage().images().check(file_);
}

void Image::draw(const View& view)
{
    // The canvas gets such pictures ready one in a frame, so that no frame decodes a whole row.
    if (!view.shows(decodesAhead ? approachTo(bounds()) : bounds()))
        return;
    ImageLibrary& images = stage().images();
    const auto source = images.fileFor(file_, stage().contentScale());
    const platform::ImageStyle style{.frame = frame, .tint = tint.faded(view.alpha), .hue = hue};
    if (source && !view.canvas.drawImage(*source, bounds(), view.toPixels, style))
        images.giveUpOn(file_);
}

bool Image::hides(const Rect& box) const
{
    const Rect whole = bounds();
    if (tint.alpha < 1 || whole.isEmpty() || !whole.encloses(box))
        return false;
    const auto source = stage().images().fileFor(file_, stage().contentScale());
    const Rect part{frame.left + (box.left - whole.left) / whole.width * frame.width,
                    frame.top + (box.top - whole.top) / whole.height * frame.height,
                    box.width / whole.width * frame.width,
                    box.height / whole.height * frame.height};
    return source && stage().platform().canvas.isOpaque(*source, part);
}

Image& addImage(Group& parent, FilePath file, Size size, Point position)
{
    return parent.add<Image>(std::move(file), size, position);
}

} // namespace roamly::engine
