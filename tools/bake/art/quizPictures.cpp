// The flag of each country quiz and the emblem of each subject quiz, which stand in the board.
#include "bake/kit/panels.h"
#include "bake/kit/svg.h"
#include "bake/oven/stamp.h"
#include "bake/pictures/fields.h"
#include "bake/pictures/flag.h"
#include "bake/pictures/metal.h"
#include "state/text.h"

namespace roamly::bake {
namespace {

// Leaves 7 on either side of the flag, which is 144 wide.
constexpr Size flagSize{158, 125};
constexpr Size emblemSize{158, 158};

// The file is named after the country without its spaces, so "New Zealand" becomes NewZealand.png.
// `code` only chooses what is drawn.
void addFlag(Jobs& jobs, const std::string& country, const std::string& code)
{
    addImage(jobs, "gfx/misc/flags/" + state::withoutWhiteSpace(country) + ".png", flagSize,
             [code](Canvas& canvas) { drawFlag(canvas, code, box(0, -1, 144, 108)); });
}

// `stem` names the file and `title` goes on the ribbon. The lambda copies its strings, so it
// doesn't rely on the caller's.
void addEmblem(Jobs& jobs, const std::string& stem, const std::string& title,
               const std::string& motif, Color ribbon)
{
    addImage(jobs, "gfx/misc/flags/logo" + stem + ".png", emblemSize, [=](Canvas& canvas) {
        constexpr Point centre{0, -6};
        constexpr double radius = 60;
        const Shape rosette = scallopedShape(radius + 10, 24, 0.06).moved(centre);
        canvas.shadow(rosette, {.blur = 4, .offset = {0, 2}});
        canvas.fill(rosette, sheen(rosette.bounds(), palette::gold));
        // The motif fills a square of 120, and the clip cuts it to the disc. The navy ring
        // follows, so that it covers the cut edge.
        canvas.clipped(circle(centre, radius), [&] {
            drawSvg(canvas, motif, Rect::around(centre, {2 * radius, 2 * radius}));
        });
        canvas.stroke(circle(centre, radius), palette::navy, 2);
        // Comes last, because it lies across the foot of the rosette: the ribbon starts at y = 40
        // and the rosette reaches about 64.
        drawRibbon(canvas, box(0, 58, 156, 36), state::upperCased(title), ribbon);
    });
}

} // namespace

void bakeQuizPictures(Jobs& jobs)
{
    for (const auto& file : filesBelow(jobs.content("clues/countries"))) {
        for (const ContentSection& country : ContentFile::read(file).sections)
            addFlag(jobs, country.name(), country.heading[1]);
    }
    const std::string motifs = jobs.content("pictures/motifs") + "/";
    // A line holds the title, the motif's file name without its ending, and the ribbon's colour.
    for (const ContentLine& line : ContentFile::read(jobs.content("pictures/emblems.txt")).lines())
        addEmblem(jobs, state::withoutWhiteSpace(line[0]), line[0], motifs + line[1] + ".svg",
                  colorField(line, 2));

    // The game falls back on these when a downloaded puzzle names a picture that it lacks.
    addFlag(jobs, "United Nations", "_united_nations");
    // Here the stem isn't made from the title: the file is logo1.png, while the ribbon says
    // "QUIZ".
    addEmblem(jobs, "1", "Quiz", motifs + "suitcase.svg", palette::navy);
}

} // namespace roamly::bake
