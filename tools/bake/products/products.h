// The maker's other games and its shop, as they look wherever they are advertised.
#pragma once

#include "bake/kit/lettering.h"

#include <span>

namespace roamly::bake::products {

struct Product {
    /// The game's name for it: "qngl".
    std::string_view key;
    std::string_view name;
    std::string_view tagline;
    Color color;
    void (*drawMascot)(Canvas&);
};

/// The five games, and then the shop.
std::span<const Product> all();
const Product& named(std::string_view key);

/// The rounded square that stands for it on a home screen.
void drawAppIcon(Canvas& canvas, const Product& product, const Rect& area);
void drawWordmark(Canvas& canvas, const Product& product, Point at, double size, double maxWidth);

} // namespace roamly::bake::products
