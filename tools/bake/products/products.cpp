/*
 * Keeps the advertised products in one fixed table and draws their icons and wordmarks. Callers
 * take an entry from the lookup or the span and pass it to a drawing function, which reads its
 * colour, name and mascot. The table lives as long as the program, so those references and spans
 * stay valid.
 */
#include "bake/products/products.h"

#include "bake/kit/motifs.h"
#include "bake/kit/titles.h"
#include "bake/products/mascots.h"

#include <algorithm>
#include <stdexcept>

namespace roamly::bake::products {
namespace {

using namespace palette;

constexpr Product catalogue[] = {
    {"qngl", "Quangleo", "Word ladders with a roar", rgb(0xE8792B), drawLion},
    {"skg", "Skygloam", "Spell the stars to sleep", rgb(0x3B3A8F), drawMoon},
    {"snk", "Snarkle", "Untangle words in the deep", rgb(0x1190B0), drawOctopus},
    {"brm", "Bramblet", "Pick letters, grow words", rgb(0x4A9E45), drawHedgehog},
    {"brmx", "Bramblet Max", "Bigger words, riper rewards", purple, drawCrownedHedgehog},
    {"mugShop", "The Mug Shop", "First class for your first cup", blue, drawMug},
};

} // namespace

std::span<const Product> all()
{
    return catalogue;
}

const Product& named(std::string_view key)
{
    const auto* found = std::ranges::find(catalogue, key, &Product::key);
    // An unknown key throws, since there is no entry that a reference could stand for.
    if (found == std::end(catalogue))
        throw std::runtime_error("no product is called " + std::string(key));
    return *found;
}

void drawAppIcon(Canvas& canvas, const Product& product, const Rect& area)
{
    const Shape tile = rectangle(area, area.width * 0.22);
    canvas.outlined(tile, vertical(area, lighter(product.color, 0.35), product.color), cream,
                    area.width * 0.025);
    canvas.clipped(tile, [&] {
        drawSunburst(canvas, area.centre(), area.width, white.faded(0.25), 12);
        // Mascots are drawn about 200 units wide, so on a tile of width 235 the scale is 1 and the
        // mascot covers some 85 percent, which leaves a margin inside the outline.
        canvas.placed({.at = area.centre(), .scale = area.width / 235},
                      [&] { product.drawMascot(canvas); });
    });
}

void drawWordmark(Canvas& canvas, const Product& product, Point at, double size, double maxWidth)
{
    drawScriptTitle(
        canvas, product.name, at,
        {.size = size, .color = darker(product.color, 0.45), .maxWidth = maxWidth, .rotation = 0});
}

} // namespace roamly::bake::products
