#include "play/tour/proportions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace roamly::play {
namespace {

constexpr double tolerance = 0.03;

/// Pictures that the game sizes freely: the menu's enamel bars fit their labels, and a fade or the
/// puzzle screen's veil is a plain gradient.
constexpr std::string_view freelySized[] = {"gfx/btn/menuButton", "gfx/panels/panelFade.png"};

struct Pixels {
    double width = 0;
    double height = 0;
};

/// From the header of a PNG or of a baseline JPEG.
Pixels sizeOf(const std::string& bytes, bool isPng)
{
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes.at(at)) << 8 |
               static_cast<unsigned char>(bytes.at(at + 1));
    };
    if (isPng)
        return {1.0 * word(18), 1.0 * word(22)};

    constexpr int startOfFrame = 0xFFC0;
    std::size_t segment = 2;
    while (word(segment) != startOfFrame)
        segment += 2 + word(segment + 2);
    return {1.0 * word(segment + 7), 1.0 * word(segment + 5)};
}

bool isFreelySized(const engine::Sighting& object)
{
    const std::string& name = object.name;
    if (name.starts_with("gfx/bkg/gameScene_bkg") && name.ends_with("_2.png"))
        return true;
    // A scroll bar's thumb grows with its list in the middle of its three frames; its round ends
    // keep their shape.
    if (name == "gfx/misc/scrollBar.png")
        return std::abs(object.frame.top - 1 / 3.0) < 1e-6;
    return std::ranges::any_of(
        freelySized, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

} // namespace

std::vector<std::string> stretchedPictures(Player& player)
{
    std::vector<std::string> stretched;
    for (const engine::Sighting& object : player.driver().look()) {
        const Rect& box = object.box;
        if (object.kind != engine::Sighting::Kind::image || box.width < 1 || box.height < 1 ||
            isFreelySized(object))
            continue;
        const auto bytes = player.game().platform.files.read(object.name);
        if (!bytes)
            continue;
        const Pixels baked = sizeOf(*bytes, object.name.ends_with(".png"));
        const double bakedShape =
            baked.width * object.frame.width / (baked.height * object.frame.height);
        if (std::abs(box.width / box.height / bakedShape - 1) > tolerance) {
            stretched.push_back(fmt::format("{} drawn {:.0f}x{:.0f}, baked {}x{}", object.name,
                                            box.width, box.height, baked.width, baked.height));
        }
    }
    return stretched;
}

} // namespace roamly::play
