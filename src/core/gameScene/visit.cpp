/*
 * Turns the puzzle named by the scene variables into a `Visit`, or into nothing when it cannot be
 * played, and gives a visit its saving, logging and title. The visit holds the loaded record
 * itself: changes are made there and handed back whole by `save`.
 */
#include "core/gameScene/visit.h"

#include "puzzletypes/puzzleLogic.h"
#include "state/progressRules.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::core {

state::PuzzleProgress& Visit::progress()
{
    return state::progressOf(gameData, id);
}

void Visit::save() const
{
    game.records.save(gameData);
}

void Visit::logEvent(const std::string& name) const
{
    // The parameter's name depends on the kind of puzzle, while its value is the played number,
    // not the one in `id`.
    game.logEvent(name, {{std::string(numberParameterOf(id.kind)), std::to_string(number)}});
}

std::optional<Visit> beginVisit(Game& game)
{
    const PuzzleId id = game.variables.puzzle();
    GameData gameData = game.records.load();
    auto puzzle = state::loadPuzzleFile(game.platform.files, id);
    if (!puzzle)
        game.trace("The puzzle cannot be played: " + puzzle.refusal());
    // The order matters: a failed load ends the test before `*puzzle` is read. Leaving here comes
    // before `openPuzzle`, so the record is still as it was loaded.
    if (!puzzle || !state::hasPlaceFor(gameData, id) || !puzzletypes::canPlay(game, *puzzle))
        return std::nullopt;

    const state::DayNumber today = game.today();
    // Built while `puzzle` still has its grid, which is moved into the visit below.
    const state::GridGeometry geometry(puzzle->puzzleGrid, puzzle->logicNumber);
    // Has to be asked before `openPuzzle` marks the puzzle as opened, which would change the
    // answer.
    const bool isFirstOpening = state::isFirstOpening(gameData, id);
    if (state::openPuzzle(gameData, id, today))
        game.records.save(gameData);

    return Visit{
        .game = game,
        .id = id,
        .number = id.playedNumber(today),
        .today = today,
        .wasResumed = game.variables.cameFromResumeGlobal,
        .isFirstOpening = isFirstOpening,
        .puzzle = std::move(*puzzle),
        .geometry = geometry,
        .gameData = std::move(gameData),
    };
}

void crashGracefully(Game& game)
{
    // The number comes from the scene variables, because a failed `beginVisit` leaves no visit to
    // ask.
    game.logEvent("Missing File Crash",
                  {{"puzzleNumber", std::to_string(game.variables.puzzleFileNumberGlobal)}});
    game.goHome(state::CameFrom::crash);
}

std::string titleOf(const Visit& visit)
{
    const state::Journey& journey = visit.game.journey;
    const int n = visit.number;
    switch (visit.id.kind) {
    case PuzzleKind::regular: {
        // The route is worked out first, as the leg is looked up within it.
        const int route = journey.determinePuzzlePack(n);
        const int leg = journey.determinePuzzleDistanceNumber(n, route);
        return fmt::format("Headed to {} - {}", journey.route(route).endCity,
                           journey.flightStage(route, leg));
    }
    case PuzzleKind::bonus:
        return fmt::format("{}: {}",
                           journey.tier(journey.determineTierNumber(n)).frequentFlyerTierName,
                           journey.perkNameOf(n));
    case PuzzleKind::inflight:
        return fmt::format("{} in {}", journey.activityNameOf(n),
                           journey.pack(journey.determinePuzzlePackLocationNumber(n)).destination);
    case PuzzleKind::daily:
        return "Daily Puzzle: " + state::longDate(visit.game.localTime());
    case PuzzleKind::sponsored:
        return "Fun Pack Puzzle: " + state::longDate(visit.game.localTime());
    }
    // Reached only by a value that matches none of the cases. With no `default` above, a compiler
    // can warn when a new kind lacks its case.
    return {};
}

} // namespace roamly::core
