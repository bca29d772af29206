// Two views for every pack of the inflight magazine: one to arrive by and one to leave by.
#include "bake/art/postcards/scene.h"
#include "bake/journey/journeyContent.h"
#include "bake/kit/image.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

constexpr Size pictureSize{510, 289};

// One set of views: the content file that describes its scenes, and what its pictures add to the
// pack's number.
struct Series {
    const char* file;
    const char* nameSuffix;
};

constexpr Series allSeries[] = {{"art/magazine/arrivals.txt", ""},
                                {"art/magazine/farewells.txt", "b"}};

} // namespace

void bakeMagazinePictures(Jobs& jobs)
{
    // The jobs share this one library. Each holds a pointer to it, so it lives on after this
    // function has returned.
    const auto library = std::make_shared<const postcards::Library>(jobs);
    const std::vector<MagazinePack> packs = loadMagazine(jobs).packs;
    for (const Series& series : allSeries) {
        const ContentFile scenes = ContentFile::read(jobs.content(series.file));
        // Packs count from 1 in the file names, so the first one gets inflightPicture1.jpg and
        // inflightPicture1b.jpg. The order of the packs therefore decides which picture belongs to
        // which.
        for (std::size_t i = 0; i < packs.size(); ++i) {
            addImage(jobs,
                     fmt::format("gfx/misc/inflightPicture{}{}.jpg", i + 1, series.nameSuffix),
                     pictureSize,
                     [library, entry = scenes.section(packs[i].destination)](Canvas& canvas) {
                         // The scene is laid out from its upper left corner, unlike a canvas,
                         // whose origin starts in the centre.
                         canvas.moveOriginToTopLeft();
                         drawScene(canvas, paintScene(entry, *library), {}, pictureSize.width);
                     });
        }
    }
}

} // namespace roamly::bake
