// The small posters, still or moving, that show through the blocked cells of a board.
#include "bake/kit/image.h"
#include "bake/kit/palette.h"
#include "bake/kit/svg.h"
#include "bake/pictures/fields.h"

#include <cctype>
#include <map>

namespace roamly::bake {
namespace {

/// The largest cell that a board with a picture has.
constexpr double cellSize = 80;

/// The angle of a sprite's moving part, `progress` of the way through a loop.
using Motion = double (*)(double progress);

// What spins looks the same after a quarter of a turn.
const std::map<std::string, Motion> motions{
    {"spin", [](double progress) { return 90 * progress; }},
    {"sway", [](double progress) { return polar(13, 360 * progress).y; }},
};

/// "boardIceCream" is drawn from "iceCream.svg".
std::string motifOf(const std::string& imageName, std::string_view prefix)
{
    std::string motif = imageName.substr(prefix.size());
    motif.at(0) = static_cast<char>(std::tolower(static_cast<unsigned char>(motif.at(0))));
    return motif;
}

void drawFramed(Canvas& canvas, const Rect& area, const Canvas::Drawing& draw)
{
    const Shape frame = rectangle(inset(area, 4), 18);
    canvas.clipped(frame, draw);
    canvas.stroke(frame, palette::navy, 2.5);
}

void addPicture(Jobs& jobs, const ContentLine& line, const std::string& motifs)
{
    const std::string motif = motifs + motifOf(line[0], "board") + ".svg";
    addImage(jobs, "gfx/misc/" + line[0] + ".jpg", Size{line.number(1), line.number(2)} * cellSize,
             [motif](Canvas& canvas) {
                 canvas.fill(palette::cream);
                 drawFramed(canvas, canvas.bounds(),
                            [&] { drawSvg(canvas, motif, canvas.bounds()); });
             });
}

void addSprite(Jobs& jobs, const ContentLine& line, const std::string& motifs)
{
    const std::string motif = motifs + motifOf(line[0], "sprite");
    const Rect frame = box(0, 0, line.number(4), line.number(5));
    const int frameCount = line.integer(6);
    const Motion motion = lookUp(motions, line[8], line);
    addImage(
        jobs, "gfx/misc/" + line[0] + ".png", {frame.width * frameCount, frame.height},
        [=](Canvas& canvas) {
            const auto drawFrame = [&](double angle) {
                drawSvg(canvas, motif + ".svg", frame);
                canvas.placed({.at = {}, .rotation = angle},
                              [&] { drawSvg(canvas, motif + "Moving.svg", frame); });
            };
            for (int i = 0; i < frameCount; ++i) {
                canvas.placed({.at = {canvas.bounds().left + (i + 0.5) * frame.width, 0}}, [&] {
                    drawFramed(canvas, frame, [&] { drawFrame(motion(1.0 * i / frameCount)); });
                });
            }
        });
}

} // namespace

void bakeBoardPictures(Jobs& jobs)
{
    const auto boards = ContentFile::read(jobs.content("pictures/boards.txt"));
    const std::string motifs = jobs.content("pictures/motifs") + "/";
    for (const ContentLine& line : boards.section("pictures").lines)
        addPicture(jobs, line, motifs);
    for (const ContentLine& line : boards.section("sprites").lines)
        addSprite(jobs, line, motifs);
}

} // namespace roamly::bake
