#include "bake/puzzles/recipes/recipes.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

/// Fewer letters than this look lost on the larger board.
constexpr int mostLettersOnSmallBoard = 28;

} // namespace

std::optional<Puzzle> makePhoto(Workshop& workshop)
{
    const Scene* scene = workshop.pick(
        workshop.material.scenes, [](const Scene&) { return true; }, Rest::forever);
    if (!scene)
        return std::nullopt;

    int letters = 0;
    for (const std::string& object : scene->objects)
        letters += lengthOf(object);

    // Over a board larger than 9 × 7 the stars would lie behind the photo.
    const GridSize small = wideSize(1);
    const bool fitsSmall =
        letters <= mostLettersOnSmallBoard &&
        lengthOf(std::ranges::max(scene->objects, {}, lengthOf)) <= small.columns;
    return workshop.finish({.board = {Grid(fitsSmall ? small : wideSize(2))},
                            .answers = scene->objects,
                            .photo = scene->image,
                            .sources = {sourceOf(*scene)}});
}

} // namespace roamly::bake::puzzles
