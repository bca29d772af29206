/*
 * Draws each picture once at two pixels to a unit and writes it twice, in full and halved.
 */
#include "bake/kit/image.h"

#include "bake/kit/bitmap.h"

#include <cmath>

namespace roamly::bake {

void addImage(Jobs& jobs, const std::string& name, Size size, Draw draw)
{
    jobs.add(name, [name, size, draw = std::move(draw)](const Output& output) {
        writeImage(output, name, size, draw);
    });
}

void writeImage(const Output& output, const std::string& name, Size size, const Draw& draw,
                int jpegQuality)
{
    // Rounding comes before doubling, so both sides are even in pixels and halve exactly: 10.4
    // becomes 10, then 20 pixels and 10.
    Canvas canvas({std::round(size.width), std::round(size.height)}, 2);
    draw(canvas);
    const Bitmap large = Bitmap::of(canvas);
    const auto encode = [&](const Bitmap& bitmap, Chroma chroma) {
        return name.ends_with(".jpg") ? encodeJpeg(bitmap, jpegQuality, chroma) : encodePng(bitmap);
    };
    // Flat poster shapes bleed at their edges with less than one colour sample to a content unit.
    output.write(withSuffix(name, "_2X"), encode(large, Chroma::halved));
    output.write(name, encode(large.halved(), Chroma::full));
}

std::string withSuffix(const std::string& name, std::string_view suffix)
{
    // Goes in before the last dot. A name without a dot makes insert() throw.
    return std::string(name).insert(name.rfind('.'), suffix);
}

} // namespace roamly::bake
