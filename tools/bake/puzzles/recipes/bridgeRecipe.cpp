#include "bake/puzzles/answerSet.h"
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/textFit.h"

namespace roamly::bake::puzzles {
namespace {

/// What a tall phone shows of the boxes beside the gap.
constexpr TextBox endBox{.fontSize = 38, .width = 170};

} // namespace

std::optional<Puzzle> makeBridges(Workshop& workshop)
{
    // The list's fourth row would touch the stars of a square board.
    const Challenge& challenge = workshop.challenge;
    Puzzle puzzle{.board = {Grid(wideSize(challenge.byStep({0, 0, 1, 1, 2, 3})))}};
    AnswerSet answers(puzzle.board.grid, challenge.byStep({4, 4, 5, 6, 7, 8}));

    // No word appears twice, so that no answer fits two gaps.
    Words seen;
    const auto suits = [&](const Bridge& bridge) {
        return answers.admits(bridge.answer) && fits(bridge.left, endBox) &&
               fits(bridge.right, endBox) && !contains(seen, bridge.left) &&
               !contains(seen, bridge.answer) && !contains(seen, bridge.right);
    };
    while (!answers.isFull()) {
        const Bridge* bridge = workshop.pick(workshop.material.bridges, suits);
        if (!bridge)
            return std::nullopt;
        answers.add(bridge->answer);
        seen.insert(seen.end(), {bridge->left, bridge->answer, bridge->right});
        puzzle.clueRows.push_back({bridge->left, bridge->right});
        puzzle.sources.push_back(sourceOf(*bridge));
    }
    puzzle.answers = answers.words();
    return workshop.finish(std::move(puzzle));
}

} // namespace roamly::bake::puzzles
