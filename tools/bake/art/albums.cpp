// The headings, captions and mounts of the two albums and the statistics. The game writes the
// figures beside these captions.
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake {
namespace {

using namespace palette;

/// Bakes a label from where its parts stand on the screen.
void addLabel(Jobs& jobs, const std::string& name, const Rect& place, const Draw& draw)
{
    // A label's parts keep their screen coordinates, and the shift brings the middle of the place
    // to the middle of the picture. For the coin captions, centred on (122, -16), a caption at
    // (19, -87) lands at (-103, -71). The lambda holds copies, so the arguments needn't outlive
    // this call.
    addImage(jobs, name, place.size(), [=](Canvas& canvas) {
        canvas.placed({.at = place.centre() * -1}, [&] { draw(canvas); });
    });
}

void drawTitle(Canvas& canvas, const Heading& heading)
{
    // The same place on the screen for all three panels, so each label's box must take it in.
    drawHeading(canvas, {-222, -468, 366, 100}, heading);
}

/// A caption with dots that lead the eye to its figure.
void drawLeader(Canvas& canvas, std::string_view caption, Point figure)
{
    const Rect words = drawText(canvas, caption, {-214, figure.y},
                                {.font = Font::bodyMedium, .size = 25, .align = Align::left});
    // Dashes of length 0 at intervals of 9 make the dots. They start 12 after the measured end of
    // the caption and stop 12 before the figure: for a figure at 157 they end at 145. A caption
    // must therefore end more than 24 before its figure, or the line would run backwards.
    canvas.stroke(line({words.right() + 12, figure.y + 8}, {figure.x - 12, figure.y + 8}), slate,
                  Pen{.width = 3, .dashes = {0, 9}});
}

void drawPostCardLabel(Canvas& canvas)
{
    drawTitle(canvas, {"Post Cards", "TAP ONE TO SEE IT LARGE", "💌", blue});
    drawLeader(canvas, "Cities visited", {157, -311});
    drawLeader(canvas, "Miles to the next city", {157, -265});
}

/// An empty place in the album. A postcard covers all but its rim.
void drawPostCardMount(Canvas& canvas)
{
    // The picture is 143 by 100, which leaves 8 at the sides and 6 above and below for the shadow.
    const Shape mount = rectangle(box(0, 0, 127, 88), 3);
    canvas.shadow(mount, {.blur = 4, .offset = {0, 2}, .color = navy.faded(0.6)});
    canvas.fill(mount, sand);
    canvas.stroke(line({4, -30}, {4, 30}), slate, 1.5);
    canvas.stroke(path("M14 8H52M14 19H52M14 30H52"), slate, 1.5);
    canvas.stroke(rectangle(box(42, -21, 20, 24)), red, Pen{.width = 1.5, .dashes = {3, 3}});
    canvas.fill(planeShape({-29, 0}, 40, -30), navy);
}

/// Lies over the empty places until the first postcard has been earned.
void drawPostCardInvitation(Canvas& canvas)
{
    constexpr Rect card = box(0, 0, 456, 324);
    constexpr Rect view = inset(card, 12);
    drawCard(canvas, card, {.airmail = true, .cornerRadius = 8});
    // The view ends at y 150, so the clouds, set at 156 to 160, and Brannic, set at 176, are cut
    // off by its lower edge.
    canvas.clipped(rectangle(view, 4), [&] {
        canvas.fill(vertical(view, blue, lighter(sky, 0.5)));
        drawSunburst(canvas, {145, 0}, 330, white.faded(0.25), 20);
        drawCloud(canvas, {-150, 156}, 220);
        drawCloud(canvas, {20, 160}, 200, 1);
        drawCloud(canvas, {170, 158}, 190, 2);
        drawAirliner(canvas, {-85, 62}, 170);
        drawBrannic(canvas, {142, 176}, 290, Pose::present, true);
    });
    // Centred on -62 and at most 284 wide, the words end by x 80, which keeps them to the left of
    // Brannic at 142.
    drawText(canvas, "Your first postcard", {-62, -108},
             {.font = Font::script, .size = 38, .color = cream, .maxWidth = 284});
    drawText(canvas, "is one flight away!", {-62, -66},
             {.font = Font::script, .size = 38, .color = gold, .maxWidth = 284});
    drawText(canvas, "EVERY CITY SENDS YOU ONE", {-72, -26},
             {.size = 16, .color = white, .tracking = 0.08, .maxWidth = 270});
}

void drawCoinLabel(Canvas& canvas)
{
    drawTitle(canvas, {"Coin Collection", "FROM THE DAILY PUZZLE", "🪙", purple});
    drawLeader(canvas, "Coins collected", {132, -313});
    drawLeader(canvas, "Next free hint at", {132, -270});
}

/// A velvet tray with a hollow for the coin.
void drawCoinTray(Canvas& canvas)
{
    constexpr Rect tray = box(0, 4, 476, 242);
    constexpr Point coin{-118, 0};
    canvas.shadow(rectangle(tray, 20), {.blur = 4, .offset = {0, 2}});
    canvas.clipped(rectangle(tray, 20), [&] {
        // The glow and the rays share the coin's centre, so moving the hollow moves the light with
        // it.
        canvas.fill(radial(coin, 380, blue, navy));
        drawSunburst(canvas, coin, 260, white.faded(0.14), 24);
    });
    canvas.outlined(circle(coin, 105), darker(navy, 0.35), gold.faded(0.8), 2);
}

/// Stands under the empty album's prompt: a tray whose first hollow is about to be filled.
void drawCoinInvitation(Canvas& canvas)
{
    constexpr Rect tray = box(0, 4, 460, 236);
    constexpr Point coin{-28, -26};
    canvas.shadow(rectangle(tray, 20), {.blur = 4, .offset = {0, 2}});
    // The tray ends at y 122 while Velsa is placed at 196, so the clip makes her rise from behind
    // its lower edge.
    canvas.clipped(rectangle(tray, 20), [&] {
        canvas.fill(radial(coin, 380, blue, navy));
        drawSunburst(canvas, coin, 280, white.faded(0.16), 24);
        drawVelsa(canvas, {-152, 196}, 290, Pose::present);
    });
    // The hollows are 70 across and stand 88 apart sideways and 84 downwards, so their rims never
    // touch.
    for (const Point hollow : {Point{84, -52}, {172, -52}, {84, 32}, {172, 32}}) {
        canvas.outlined(circle(hollow, 35), darker(navy, 0.35), gold.faded(0.8), 2);
        drawText(canvas, "?", hollow, {.size = 38, .color = gold.faded(0.55)});
    }
    drawGoldCoin(canvas, coin, 54);
    for (const Point glint : {Point{-78, -84}, {24, -88}, {22, 36}})
        canvas.fill(sparkleShape(glint, 11), cream);
    drawText(canvas, "COINS FROM ALL OVER THE WORLD", {66, 96},
             {.size = 16, .color = gold, .tracking = 0.06, .maxWidth = 290});
}

void drawCoinCaptions(Canvas& canvas)
{
    constexpr std::pair<const char*, double> captions[] = {
        {"COUNTRY", -87}, {"CURRENCY", -10}, {"COINS", 66}};
    for (const auto& [caption, y] : captions) {
        drawText(canvas, caption, {19, y},
                 {.size = 15, .color = gold, .align = Align::left, .tracking = 0.16});
    }
}

struct Statistic {
    const char* caption;
    /// The middle of its figure, which stands under the caption.
    double y;
    // Null for a row without band and medal.
    const char* emblem;
};

// The rows are 79 to 83 apart, so the bands, 76 high, don't overlap.
constexpr Statistic statistics[] = {
    {"CITIES VISITED", 28, "🏙️"},       {"COUNTRIES VISITED", 111, "🗺️"},
    {"CONTINENTS VISITED", 193, "🌍"},        {"MILES EARNED", 272, "✈️"},
    {"MILES TO THE NEXT TIER", 354, "🏅"}, {"MILES TO A FREE HINT", 436, nullptr},
};

void drawStatsLabel(Canvas& canvas)
{
    drawTitle(canvas, {"Statistics", "YOUR FLIGHT LOG", "🧭", green});
    // All parts of a row hang on the middle of its figure. For y 28 the caption stands at -7, the
    // band runs from -23 to 53, and the medal sits at 15, halfway down the band.
    for (const Statistic& statistic : statistics) {
        // The last row has no band or medal: the claim button stands there.
        if (statistic.emblem)
            canvas.fill(rectangle({-226, statistic.y - 51, 448, 76}, 14), sand.faded(0.7));
        drawText(canvas, statistic.caption, {-213, statistic.y - 35},
                 {.size = 17, .color = blue, .align = Align::left, .tracking = 0.1});
        if (!statistic.emblem)
            continue;
        const Point medal{184, statistic.y - 13};
        canvas.outlined(circle(medal, 27), white, gold, 3);
        drawEmoji(canvas, statistic.emblem, medal, 38);
    }
}

} // namespace

// Labels whose parts use screen coordinates go through addLabel, and pictures drawn around their
// own middle go straight to addImage. The place given for a label is also its picture's size, so
// it must enclose all that its function draws.
void bakeAlbums(Jobs& jobs)
{
    // The right edge lies at 146.5, just beyond the last dots at 145; the figures from 157 on are
    // outside the picture.
    addLabel(jobs, "gfx/panels/postCardPanelLabel.png", box(-38, -358, 369, 227),
             drawPostCardLabel);
    addImage(jobs, "gfx/misc/postCardDropShadowThumbnail.png", {143, 100}, drawPostCardMount);
    addImage(jobs, "gfx/panels/postCardInvitation.png", {496, 364}, drawPostCardInvitation);

    addLabel(jobs, "gfx/panels/coinCollectionPanelLabel.png", box(-30, -358, 416, 213),
             drawCoinLabel);
    addImage(jobs, "gfx/panels/coinCollectionRectangle.png", {515, 262}, drawCoinTray);
    addImage(jobs, "gfx/panels/coinInvitation.png", {480, 260}, drawCoinInvitation);
    addLabel(jobs, "gfx/panels/coinIndividualLabel.png", box(122, -16, 221, 178), drawCoinCaptions);

    // The box ends at y 412.5. That takes in the last caption, at 401, but not its figure at 436.
    addLabel(jobs, "gfx/panels/statsPanelLabel.png", box(-2, -33, 450, 891), drawStatsLabel);
}

} // namespace roamly::bake
