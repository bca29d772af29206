// Ads for the maker's other products: two full-screen ones each, and a row for the menus.
#include "bake/art/houseAds/campaign.h"
#include "bake/kit/buttons.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/products/products.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace houseAds;
using namespace palette;
using products::Product;

// The origin is the centre of the picture, so an ad reaches from -255 to 255 across and from -452
// to 452 down.
constexpr Size adSize{510, 904};
/// The part of an ad that can be tapped.
constexpr Rect offerCard = box(0, 284, 430, 276);

// One row of the table below. The views point at string literals and the painters are plain
// functions, so a campaign can be copied into a job without anything to keep alive.
struct Campaign {
    // Must be a key that products::named knows. It also names the row's picture files, except for
    // the shop.
    std::string_view key;
    void (*drawWorld)(Canvas&);
    // The sample and the challenge appear only in the second design, while the world and the pitch
    // appear in both.
    void (*drawSample)(Canvas&);
    std::string_view challenge;
    std::string_view pitch;

    // The shop sells goods and not a game, which changes the label of the offer's button and the
    // key of its row.
    bool isShop() const { return key == "mugShop"; }
};

// The line breaks in the challenges are set by hand. The pitches have none, because they are
// fitted into a box.
constexpr Campaign campaigns[] = {
    {"qngl", drawSavannah, drawLadder, "Can you climb from\nCOLD to WARM?",
     "Change one letter at a time and climb to the top of the pride."},
    {"skg", drawNight, drawConstellation, "What is written\nin the stars?",
     "Join the stars into words. No clock and no hurry, just the night sky."},
    {"snk", drawReef, drawTangle, "Five letters.\nOne terrible tangle.",
     "Eight arms made this mess. One clever finger can sort it out."},
    {"brm", drawMeadow, drawSmallWheel, "How many words\ncan you pick?",
     "Swipe the berries, fill your basket and watch the hedgerow bloom."},
    {"brmx", drawGala, drawLargeWheel, "Six was easy.\nNow try nine.",
     "The grand harvest, for pickers who have never met a word too long."},
    {"mugShop", drawCafe, drawShelf, "Take the crew\nhome with you",
     "Mugs, shirts and totes with Captain Brannic and Velsa on board."},
};

// Outline and drop grow with the letters, so headlines of different sizes look alike: size 46 gets
// an outline of 4.14 and a drop of 2.76, size 30 gets 2.7 and 1.8. The outline is a dark shade of
// the product's own colour, which sets white letters off from a bright world.
TextStyle headline(const Product& product, double size)
{
    return {.font = Font::displayHeavy,
            .size = size,
            .color = white,
            .maxWidth = 390,
            .lineHeight = 1.05,
            .outline = size * 0.09,
            .outlineColor = darker(product.color, 0.55),
            .drop = size * 0.06};
}

// Everything here is laid out by hand inside offerCard, which runs from y = 146 to 422. The icon
// ends at x = -104 and the name starts at -88. The pitch has the space from 264 to 320, and the
// button that from 329 to 409. Moving the card means moving all of these.
void drawOffer(Canvas& canvas, const Product& product, const Campaign& campaign)
{
    drawCard(canvas, offerCard);
    products::drawAppIcon(canvas, product, box(-148, 210, 88, 88));
    drawText(canvas, product.name, {-88, 196},
             {.font = Font::displayHeavy, .size = 42, .align = Align::left, .maxWidth = 280});
    drawText(canvas, "FROM PELLORY GAMES", {-87, 232},
             {.size = 16, .color = slate, .align = Align::left, .tracking = 0.12});
    drawTextInBox(canvas, campaign.pitch, box(0, 292, 384, 56),
                  {.font = Font::bodyMedium, .size = 21});
    drawButton(canvas, box(0, 369, 384, 80),
               {.label = campaign.isShop() ? "Visit the Shop" : "Get the Game",
                .color = green,
                .icon = Icon::forward,
                .labelSize = 36,
                .roundness = 0.42});
}

// The first design: name, tagline and mascot, all kept above the offer card.
void drawPoster(Canvas& canvas, const Product& product)
{
    products::drawWordmark(canvas, product, {0, -332}, 108, 440);
    drawText(canvas, product.tagline, {0, -244}, headline(product, 30));
    // The shadow wraps the placement, so its blur and offset are given outside the mascot's scale
    // of 1.55.
    canvas.shadowed({.blur = 16, .offset = {0, 8}}, [&] {
        canvas.placed({.at = {0, -42}, .scale = 1.55}, [&] { product.drawMascot(canvas); });
    });
}

// The second design. A sample is about 380 high, so centred on y = -84 it ends near 106, which
// leaves 40 units before the card begins at 146.
void drawChallenge(Canvas& canvas, const Product& product, const Campaign& campaign)
{
    drawText(canvas, campaign.challenge, {-8, -356}, headline(product, 46));
    canvas.placed({.at = {0, -84}}, [&] { campaign.drawSample(canvas); });
}

void addInterstitials(Jobs& jobs, const Product& product, const Campaign& campaign)
{
    for (const int design : {1, 2}) {
        // The lambda captures by value, so the job has its own product, campaign and design number
        // and does not lean on this function's references or loop variable.
        addImage(jobs, fmt::format("gfx/ads/{}_interstitial_{}.jpg", product.key, design), adSize,
                 [=](Canvas& canvas) {
                     // The world fills the whole ad and has to come first. The offer comes last,
                     // over whatever the design has drawn.
                     campaign.drawWorld(canvas);
                     if (design == 1)
                         drawPoster(canvas, product);
                     else
                         drawChallenge(canvas, product, campaign);
                     drawOffer(canvas, product, campaign);
                 });
    }
}

// Takes the face that drawButton returns and hangs the contents on its centre, so that icon, name
// and tagline follow the face in both states.
void drawRow(Canvas& canvas, const Product& product, bool down)
{
    const Rect face =
        drawButton(canvas, canvas.bounds(), {.color = product.color, .roundness = 0.18}, down);
    const double y = face.centre().y;
    // The rays reach 330 units from the icon's centre, far past the row, and the clip holds them 5
    // units inside the face.
    canvas.clipped(rectangle(inset(face, 5), 15), [&] {
        drawSunburst(canvas, {-146, y}, 330, white.faded(0.2), 18);
    });
    products::drawAppIcon(canvas, product, box(-146, y, 72, 72));
    products::drawWordmark(canvas, product, {24, y - 15}, 43, 230);
    drawText(canvas, product.tagline, {30, y + 26},
             {.size = 19,
              .color = white,
              .maxWidth = 250,
              .outline = 1.6,
              .outlineColor = darker(product.color, 0.55)});
    // The tag is a patch of cream behind the letters, so that they can be read on a product's
    // colour.
    canvas.fill(rectangle(box(168, y - 27, 30, 18), 5), cream);
    drawText(canvas, "AD", {168, y - 27}, {.size = 13});
}

/// The shop's row stands on the journey's last page, under a shorter key.
void addRow(Jobs& jobs, const Product& product, std::string_view key)
{
    // Two pictures for a key: qngl gives adButton_qngl.png and adButton_qngl_Down.png.
    for (const bool down : {false, true})
        addImage(jobs, fmt::format("gfx/btn/adButton_{}{}.png", key, down ? "_Down" : ""),
                 {401, 112}, [=](Canvas& canvas) { drawRow(canvas, product, down); });
}

} // namespace

// Adds two full ads and two states of a row for each campaign, then the one close button that
// belongs to no product.
void bakeHouseAds(Jobs& jobs)
{
    for (const Campaign& campaign : campaigns) {
        const Product& product = products::named(campaign.key);
        addInterstitials(jobs, product, campaign);
        // Only the row's file name takes the short key. The shop's full ads keep the key of its
        // product.
        addRow(jobs, product, campaign.isShop() ? "mgs" : campaign.key);
    }
    addImage(jobs, "gfx/btn/closeButton2.png", {60, 60}, [](Canvas& canvas) {
        // The shadow's circle is 3 units wider than the disc, as much as the white outline is
        // thick.
        canvas.shadow(circle({}, 23), {.blur = 4, .offset = {0, 1}});
        canvas.outlined(circle({}, 20), navy, white, 3);
        drawIcon(canvas, Icon::close, {}, 22, white);
    });
}

} // namespace roamly::bake
