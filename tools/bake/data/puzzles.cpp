// Every shipped puzzle: the journey, the perks, the magazine and the backup dailies.
#include "bake/oven/jobs.h"
#include "bake/puzzles/generator.h"

namespace roamly::bake {

void bakePuzzles(Jobs& jobs)
{
    const puzzles::MaterialPaths paths{.themes = jobs.content("themes"),
                                       .magazine = jobs.content("journey/magazine.txt"),
                                       .cities = jobs.content("journey/cities.txt"),
                                       .clues = jobs.content("clues"),
                                       .bridges = jobs.content("bridges.txt"),
                                       .phrases = jobs.content("phrases"),
                                       .scenes = jobs.content("pictures/scenes.txt"),
                                       .boardPictures = jobs.content("pictures/boards.txt"),
                                       .boardShapes = jobs.content("boards/shapes.txt")};

    // One job, because each puzzle depends on what the earlier ones have used.
    jobs.add("puzzles", [paths, words = jobs.content("words")](const Output& output) {
        const puzzles::Material material = puzzles::loadMaterial(paths);
        puzzles::generatePuzzles(material, puzzles::loadLexicon(words, material),
                                 [&](const std::string& name, const puzzles::Puzzle& puzzle) {
                                     output.write(name, toJson(puzzle));
                                 });
    });
}

} // namespace roamly::bake
