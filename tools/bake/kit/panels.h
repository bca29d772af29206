// The stationery that panels are made of: cards, tickets, tags, stamps, ribbons and badges.
#pragma once

#include "bake/kit/image.h"
#include "bake/kit/lettering.h"

namespace roamly::bake {

constexpr Size screenSize{768, 1150};

/// A panel's "A" artwork is for tablets and its "B" artwork for phones.
enum class Variant { tablet, phone };

/// Bakes "nameA.png" and "nameB.png". Their origin is the centre of the screen.
void addSheets(Jobs& jobs, const std::string& name, Size size,
               const std::function<void(Canvas&, Variant)>& draw);

struct CardStyle {
    /// Lettered on a coloured band across the top; no title, no band.
    std::string title;
    Color bandColor = palette::navy;
    double bandHeight = 92;
    /// Red and blue stripes round the edge.
    bool airmail = false;
    /// The y of each tear-off line, with a notch at both ends.
    std::vector<double> perforations;
    double cornerRadius = 22;
    Color paper = palette::cream;
};

/// A card of ticket stock. Its shadow needs 20 units of room around `area`.
void drawCard(Canvas& canvas, const Rect& area, const CardStyle& style = {});
/// A sunken field on a card, for figures the game writes.
void drawWell(Canvas& canvas, const Rect& area, Color color = palette::sand);
void drawPerforation(Canvas& canvas, Point from, Point to, Color color = palette::navy.faded(0.3));
/// Slanted red and blue stripes inside any shape.
void drawAirmailStripes(Canvas& canvas, const Shape& shape, double stripeWidth = 22);
void drawAirmailBorder(Canvas& canvas, const Rect& area, double width = 12,
                       double cornerRadius = 0);

/// A tag with its eyelet on the left. Returns the part to write on.
Rect drawLuggageTag(Canvas& canvas, const Rect& area, Color color = palette::gold);
/// A postage stamp with toothed edges. Returns the part for its picture.
Rect drawPostageStamp(Canvas& canvas, const Rect& area, Color color = palette::sky);
/// A round rubber stamp, with words round its rim and a plane in the middle.
void drawPassportStamp(Canvas& canvas, Point centre, double radius, std::string_view above,
                       std::string_view below, Color ink = palette::red, double rotation = -12);
/// A banner with forked tails, all inside `area`.
void drawRibbon(Canvas& canvas, const Rect& area, std::string_view text,
                Color color = palette::red);
/// Any shape as glossy enamel in a metal rim.
void drawEnamel(Canvas& canvas, const Shape& shape, Color enamel, Color metal = palette::gold,
                double rimWidth = 5);

} // namespace roamly::bake
