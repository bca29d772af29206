#pragma once

#include "engine/box.h"

namespace roamly::engine {

/// A picture stretched over a box. It is decoded only when it first comes into view, and one that
/// cannot be loaded shows nothing.
class Image : public Box {
public:
    Image(Group& parent, FilePath file, Size size, Point position = {});

    const FilePath& file() const { return file_; }
    void setFile(FilePath file);

    /// Hue rotation in degrees.
    int hue = 0;
    Color tint{1, 1, 1};
    /// The part of the picture that shows, in fractions of it.
    Rect frame{0, 0, 1, 1};
    /// One of many in a list that scrolls, so it is decoded as it approaches the view.
    bool decodesAhead = false;

    bool hides(const Rect& box) const override;
    Rect opaqueBox() const override;

protected:
    void draw(const View& view) override;

private:
    void paint(const View& view);

    FilePath file_;
};

Image& addImage(Group& parent, FilePath file, Size size, Point position = {});

} // namespace roamly::engine
