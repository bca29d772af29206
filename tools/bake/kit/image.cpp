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
    Canvas canvas({std::round(size.width), std::round(size.height)}, 2);
    draw(canvas);
    const Bitmap large = Bitmap::of(canvas);
    const auto encode = [&](const Bitmap& bitmap) {
        return name.ends_with(".jpg") ? encodeJpeg(bitmap, jpegQuality) : encodePng(bitmap);
    };
    output.write(withSuffix(name, "_2X"), encode(large));
    output.write(name, encode(large.halved()));
}

std::string withSuffix(const std::string& name, std::string_view suffix)
{
    return std::string(name).insert(name.rfind('.'), suffix);
}

} // namespace roamly::bake
