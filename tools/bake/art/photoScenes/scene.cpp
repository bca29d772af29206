/*
 * Three content files are joined here into finished Scene values. Things are first gathered by
 * name, then each picture takes a setting by its section name and looks up the things it lists.
 * The order of the pictures matters, because both the seed and the mirroring follow from what was
 * read before.
 */
#include "bake/art/photoScenes/scene.h"

#include "bake/art/photoScenes/scenery.h"
#include "bake/oven/contentFile.h"
#include "bake/oven/jobs.h"
#include "bake/pictures/fields.h"

#include <map>

namespace roamly::bake {
namespace {

Place placeNamed(const std::string& name, const ContentLine& line)
{
    static const std::map<std::string, Place> places{
        {"distant", Place::distant},  {"ground", Place::ground}, {"small", Place::small},
        {"hanging", Place::hanging},  {"flying", Place::flying}, {"floating", Place::floating},
        {"swimming", Place::swimming}};
    return lookUp(places, name, line);
}

// A name that both tables hold gets its outdoor painter. One that neither holds goes to the indoor
// table for the look-up.
Scenery::Painter painterNamed(const std::string& name, const ContentLine& line)
{
    const Painters& painters =
        outdoorPainters().contains(name) ? outdoorPainters() : indoorPainters();
    return lookUp(painters, name, line);
}

// The second field holds left, top, right and bottom with spaces between them: "10 20 110 80"
// becomes left 10, top 20, width 100, height 60.
Rect areaOf(const ContentLine& line)
{
    const ContentLine edges{line.place, line[1], line.list(1, ' ')};
    return {edges.number(0), edges.number(1), edges.number(2) - edges.number(0),
            edges.number(3) - edges.number(1)};
}

Setting readSetting(const ContentSection& section)
{
    Setting setting;
    for (const ContentLine& line : section.lines) {
        // The third field is split again at its spaces: place names for a stage, two colours for
        // scenery.
        const ContentLine details{line.place, line[2], line.list(2, ' ')};
        if (line[0] == "stage") {
            Stage& stage = setting.stages.emplace_back(Stage{areaOf(line), {}});
            for (const std::string& name : details.fields)
                stage.places.push_back(placeNamed(name, line));
        } else {
            // The order of the lines is kept and is also the order of painting, so later pieces
            // cover earlier ones.
            setting.scenery.push_back({painterNamed(line[0], line), areaOf(line),
                                       colorField(details, 0), colorField(details, 1)});
        }
    }
    return setting;
}

std::map<std::string, Thing> readThings(const ContentFile& file)
{
    std::map<std::string, Thing> things;
    for (const ContentSection& section : file.sections) {
        // `emplace` keeps the first entry when a name turns up twice.
        for (const ContentLine& line : section.lines)
            things.emplace(line[0],
                           Thing{line[1], placeNamed(section.name(), line), line.number(2)});
    }
    return things;
}

} // namespace

std::vector<Scene> loadScenes(Jobs& jobs)
{
    const auto things = readThings(ContentFile::read(jobs.content("pictures/objects.txt")));
    const auto settings = ContentFile::read(jobs.content("pictures/settings.txt"));
    const auto pictures = ContentFile::read(jobs.content("pictures/scenes.txt"));

    std::vector<Scene> scenes;
    std::map<std::string, int> timesUsed;
    for (const ContentSection& picture : pictures.sections) {
        const std::string& settingName = picture.heading[1];
        // A setting's count starts at 0, so its first picture is plain, the second mirrored and
        // the third plain again. The seed is the picture's position in the list, so a picture put
        // in between gives those after it other seeds.
        Scene scene{.imageName = picture.name(),
                    .setting = readSetting(settings.section(settingName)),
                    .mirrored = timesUsed[settingName]++ % 2 == 1,
                    .things = {},
                    .seed = scenes.size()};
        for (const ContentLine& line : picture.lines) {
            for (const std::string& name : line.list(0, ' '))
                scene.things.push_back(lookUp(things, name, line));
        }
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

} // namespace roamly::bake
