// The badge of every frequent-flyer tier, and the card with which a player shares reaching it.
#include "bake/art/tierBadges/badge.h"
#include "bake/journey/journeyContent.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/pictures/fields.h"
#include "bake/pictures/metal.h"
#include "platform/random.h"
#include "state/text.h"

#include <fmt/core.h>

#include <cmath>

namespace roamly::bake {
namespace {

constexpr Size cardSize{662, 460};
// Spans x = -309 to 309 and y = -208 to 130. That leaves 22 of the card at the left, right and
// top, and 100 below for the club's name and the miles.
constexpr Rect poster = box(0, -39, 618, 338);

// Paints beyond the poster's edges, so the caller must clip it to the poster.
void drawCelebration(Canvas& canvas, const Badge& badge)
{
    canvas.fill(radial({0, -10}, 380, lighter(badge.enamel, 0.25), darker(badge.enamel, 0.5)));
    drawSunburst(canvas, {0, -10}, 460, palette::white.faded(0.25),
                 12 + static_cast<int>(16 * badge.rank));
    // A fixed start gives the same sparkles at each bake. Higher tiers continue the same sequence,
    // so they add sparkles to those of lower tiers. The braces around `at` guarantee that x is
    // drawn before y.
    platform::Random random(3);
    // From 10 sparkles at rank 0 to 80 at rank 1. The limit is a double: at rank 0.25 it is 27.5,
    // which gives 28.
    for (int i = 0; i < 10 + 70 * badge.rank; ++i) {
        const Point at{random.uniform(poster.left, poster.right()), random.uniform(-130, 100)};
        canvas.fill(sparkleShape(at, random.uniform(3, 9)), lighter(badge.metal, 0.4).faded(0.8));
    }
    int variant = 0;
    for (const double x : {-270, -150, 160, 275})
        drawCloud(canvas, {x, poster.bottom() + 6}, std::abs(x) * 0.7, variant++, palette::cream);
}

// A tier that needs no miles gets words of welcome in place of the upgrade and the figure. Three
// texts test the same condition and must agree.
void drawUpgradeCard(Canvas& canvas, const Badge& badge, std::int64_t miles)
{
    canvas.fill(palette::cream);
    drawAirmailBorder(canvas, canvas.bounds());
    canvas.clipped(rectangle(poster, 10), [&] { drawCelebration(canvas, badge); });
    drawText(canvas, miles > 0 ? "I've been upgraded!" : "Welcome aboard!", {0, -167},
             {.font = Font::script,
              .size = 54,
              .color = palette::cream,
              .outlineColor = darker(badge.enamel, 0.65),
              .drop = 3});
    // At this scale the badge is about 524 by 242, which still fits within the poster.
    canvas.placed({.at = {0, -8}, .scale = 1.12}, [&] { drawBadge(canvas, badge); });

    drawText(canvas, "Quonder Roamly", {poster.left + 12, 162},
             {.font = Font::script, .size = 38, .align = Align::left});
    drawText(canvas, "FREQUENT FLYER CLUB", {poster.left + 14, 198},
             {.size = 16, .color = palette::red, .align = Align::left, .tracking = 0.2});
    canvas.fill(planeShape({30, 176}, 44), palette::gold);
    drawText(canvas, miles > 0 ? state::addCommas(miles) : "The world", {poster.right() - 12, 164},
             {.font = Font::displayHeavy, .size = 40, .align = Align::right});
    drawText(canvas, miles > 0 ? "MILES EARNED" : "IS WAITING", {poster.right() - 12, 198},
             {.size = 16, .color = palette::red, .align = Align::right, .tracking = 0.2});
}

} // namespace

void bakeTierBadges(Jobs& jobs)
{
    const ContentFile designs = ContentFile::read(jobs.content("pictures/badges.txt"));
    const std::vector<Tier> tiers = loadTiers(jobs);
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string& name = tiers[i].name;
        // Found by the tier's name, so the names in both content files must match. Fields 1 to 3
        // hold the metal, the enamel and the emblem.
        const ContentLine& design = designs.line(name);
        const Badge badge{name, 1.0 * i / (tiers.size() - 1), metalField(design, 1),
                          colorField(design, 2), design[3]};
        addImage(jobs, fmt::format("gfx/misc/ffTier{}.png", i + 1), badgeSize,
                 [badge](Canvas& canvas) { drawBadge(canvas, badge); });
        // The name loses its white space here, so two tiers must not differ by spaces alone. The
        // lambda takes its own copies of the badge and the miles, which are local to this
        // function.
        addImage(jobs, "gfx/misc/" + state::withoutWhiteSpace(name) + "Upgrade.jpg", cardSize,
                 [badge, miles = tiers[i].miles](Canvas& canvas) {
                     drawUpgradeCard(canvas, badge, miles);
                 });
    }
}

} // namespace roamly::bake
