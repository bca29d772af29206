// The coin of each country, and the banner that announces it.
#include "bake/journey/journeyContent.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/pictures/fields.h"
#include "bake/pictures/flag.h"
#include "bake/pictures/metal.h"
#include "state/text.h"

#include <map>

namespace roamly::bake {
namespace {

constexpr Size coinSize{212, 212};
constexpr Size bannerSize{481, 95};
// The lettering runs in the ring between the centre disc at 56 and the edge of the sunken field,
// which is at about 90 on a round coin (97 * 0.925).
constexpr double legendRadius = 70;
constexpr double centreRadius = 56;

// Holds its own strings and shape, so a copy captured by a drawing does not depend on the content
// file it was read from.
struct Coin {
    std::string country;
    std::string currency;
    Color rimMetal;
    Color centreMetal;
    Shape outline;
    std::string emblem;
};

// The map is built on the first call and then reused. The fewer the corners, the larger the
// radius, 104 for seven against 99 for twelve, because long flat sides cut in deeper and would
// make the coin look smaller.
Shape outlineField(const ContentLine& line, std::size_t index)
{
    static const std::map<std::string, Shape> outlines{
        {"round", circle({}, 97)},
        {"heptagon", facetedShape(104, 7).moved({0, 1})},
        {"octagon", facetedShape(103, 8).rotated(22.5)},
        {"dodecagon", facetedShape(99, 12)},
        {"scalloped", scallopedShape(99, 16, 0.06)},
        {"flower", scallopedShape(99, 7, 0.08)},
        {"square", rectangle(box(0, 0, 186, 186), 58)},
    };
    return lookUp(outlines, line[index], line);
}

void drawBlank(Canvas& canvas, const Coin& coin)
{
    const Rect area = coin.outline.bounds();
    // The coin's thickness comes from copies of the outline: a dark one 4 lower, a dashed one 2
    // lower for the milling, and the face on top, which leaves only their lower edges in view.
    const Shape edge = coin.outline.moved({0, 4});
    const Shape field = coin.outline.scaled(0.925);
    canvas.shadow(edge, {.blur = 3, .offset = {0, 1}});
    canvas.fill(edge, darker(coin.rimMetal, 0.42));
    canvas.stroke(coin.outline.moved({0, 2}), darker(coin.rimMetal, 0.2), Pen{2, {1.5, 2.5}, true});
    canvas.outlined(coin.outline, sheen(area, coin.rimMetal), darker(coin.rimMetal, 0.3), 0.6);
    canvas.fill(field, darker(coin.rimMetal, 0.35));
    canvas.clipped(field, [&] {
        // The same field is painted again, moved by 1 and 1.5 inside its own clip. A sliver of the
        // dark layer stays visible at the upper left, as if the raised rim cast a shadow there.
        canvas.fill(field.moved({1, 1.5}), radial({30, 40}, 150, lighter(coin.rimMetal, 0.35),
                                                  darker(coin.rimMetal, 0.06)));
    });
}

// The text is drawn twice, first light and slightly down to the right, then dark on top, so a
// bright edge makes the letters look cut into the metal.
void drawLegend(Canvas& canvas, const std::string& text, double radius, Color metal)
{
    TextStyle style{.size = 21, .color = lighter(metal, 0.75), .tracking = 0.1};
    drawTextOnArc(canvas, state::upperCased(text), {0.6, 0.9}, radius, style);
    style.color = darker(metal, 0.62);
    drawTextOnArc(canvas, state::upperCased(text), {}, radius, style);
}

void drawGlint(Canvas& canvas, const Coin& coin)
{
    // The clear stops are white without opacity, so the two bright bands fade out without changing
    // hue.
    const Color clear = palette::white.faded(0);
    canvas.fill(coin.outline, linear({-80, -80}, {80, 80},
                                     {{0.05, clear},
                                      {0.24, palette::white.faded(0.3)},
                                      {0.4, clear},
                                      {0.68, clear},
                                      {0.78, palette::white.faded(0.22)},
                                      {0.9, clear}}));
}

void drawCoin(Canvas& canvas, const Coin& coin)
{
    drawBlank(canvas, coin);
    // The glint goes over the bare metal only; drawn later, it would veil the lettering and the
    // emblem.
    drawGlint(canvas, coin);
    drawLegend(canvas, coin.country, legendRadius, coin.rimMetal);
    // The negative radius sends the currency to the arc opposite the country's name, and the two
    // small stars at 8 and 172 degrees separate the texts at the sides.
    drawLegend(canvas, coin.currency, -legendRadius, coin.rimMetal);
    for (const double angle : {8, 172})
        drawRaised(canvas, star(polar(legendRadius, angle), 7), lighter(coin.rimMetal, 0.4));

    const Shape centre = circle({}, centreRadius);
    drawRaised(
        canvas, centre,
        radial({-15, -20}, 85, darker(coin.centreMetal, 0.36), darker(coin.centreMetal, 0.62)));
    canvas.clipped(centre, [&] {
        // The rays reach 2 past the disc, so their ends fall outside the clip and no gap shows at
        // the rim.
        canvas.fill(sunburstShape({}, centreRadius + 2, 24), palette::white.faded(0.07));
    });
    canvas.stroke(circle({}, centreRadius - 2.5), lighter(coin.centreMetal, 0.6),
                  Pen{2.2, {0, 4.2}});
    drawRelief(canvas, coin.emblem, {}, 84, coin.centreMetal);
}

void drawBanner(Canvas& canvas, const std::string& country, const std::string& flagCode)
{
    drawRibbon(canvas, inset(canvas.bounds(), 2), "", palette::navy);
    constexpr Rect flag = box(-138, -9, 68, 51);
    // A negative inset grows the rectangle, so a cream border 2.5 wide shows around the flag,
    // which is painted over it.
    canvas.fill(rectangle(inset(flag, -2.5), 5), palette::cream);
    drawFlag(canvas, flagCode, flag);
    // Centred on 41 and at most 262 wide, the name starts no further left than x -90, clear of the
    // flag's border, which ends near -101.
    drawText(canvas, state::upperCased(country), {41, -9},
             {.size = 42, .color = palette::cream, .tracking = 0.05, .maxWidth = 262});
}

} // namespace

void bakeCoins(Jobs& jobs)
{
    const ContentFile designs = ContentFile::read(jobs.content("pictures/coins.txt"));
    for (const CoinCountry& country : loadCoinCountries(jobs)) {
        // The design is found by the country's name, so the name must match in both sources.
        // Fields 1 to 4 are the rim metal, centre metal, outline and emblem.
        const ContentLine& design = designs.line(country.name);
        const Coin coin{.country = country.name,
                        .currency = country.currency,
                        .rimMetal = metalField(design, 1),
                        .centreMetal = metalField(design, 2),
                        .outline = outlineField(design, 3),
                        .emblem = design[4]};
        // File names drop the spaces, so "New Zealand" gives coinNewZealand.png and
        // countryNewZealand.png.
        const std::string stem = state::withoutWhiteSpace(country.name);
        // Both lambdas capture copies, because the coin and the country belong to this pass of the
        // loop.
        addImage(jobs, "gfx/misc/coin" + stem + ".png", coinSize,
                 [coin](Canvas& canvas) { drawCoin(canvas, coin); });
        addImage(jobs, "gfx/misc/country" + stem + ".png", bannerSize,
                 [country](Canvas& canvas) { drawBanner(canvas, country.name, country.flagCode); });
    }
}

} // namespace roamly::bake
