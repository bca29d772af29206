/*
 * Takes a solved puzzle from its last find to its reward panel. startCompletion() freezes play and
 * waits, then runCompletionSequence() clears the progress, lets complete() choose the panel for
 * the puzzle's kind, and saves last. The helpers share one Solve, whose references point at the
 * live visit and game data, so what they change is what gets saved.
 */
#include "core/gameScene/completion.h"

#include "rewards/completion/congratulationsPanelModule1.h"
#include "rewards/completion/congratulationsPanelModule3.h"
#include "rewards/completion/congratulationsPanelModule4.h"
#include "rewards/completion/congratulationsPanelModule5.h"
#include "rewards/completion/congratulationsPanelModule7.h"
#include "rewards/completion/congratulationsPanelModule8.h"
#include "state/progressRules.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <utility>

namespace roamly::core {
namespace {

/// One solved puzzle on its way into the record. Nothing is saved before its panel has granted the
/// reward, so a game that stops in between finds the puzzle still waiting to be completed.
struct Solve {
    Game& game;
    Visit& visit;
    GameData& gameData;
    Group& layer;
    int seconds;
};

void countInStatistics(const Solve& solve)
{
    state::GameSettings& settings = solve.gameData.settings;
    // Both totals go through state::raised() instead of a plain addition. In-flight puzzles are
    // the one kind that skips this function.
    settings.numberOfPuzzlesCompleted = state::raised(settings.numberOfPuzzlesCompleted, 1);
    settings.timeSpentSolvingPuzzles =
        state::raised(settings.timeSpentSolvingPuzzles, solve.seconds);
}

rewards::SolveTimes recordTime(const Solve& solve)
{
    // This runs while the panel's arguments are being evaluated, so the time is recorded before
    // the panel exists.
    return {solve.seconds, solve.visit.progress().recordSolveTime(solve.seconds)};
}

void completeNewLeg(const Solve& solve)
{
    countInStatistics(solve);
    // The panel is built while highestPuzzleSolved still holds the old value. Solving 42 after 41
    // then sets the resume number to 43 and the highest solved to 42.
    solve.layer.add<rewards::FirstSolvePanel>(solve.game, solve.seconds,
                                              solve.visit.puzzle.ratePuzzle, solve.gameData);
    solve.gameData.resumePuzzle.puzzleFileNumber = solve.visit.number + 1;
    solve.gameData.highestPuzzleSolved = solve.visit.number;
}

void completeOldLeg(const Solve& solve)
{
    countInStatistics(solve);
    solve.layer.add<rewards::ReplayPanel>(solve.game, solve.seconds, solve.gameData);
}

void completeDaily(const Solve& solve)
{
    countInStatistics(solve);
    solve.gameData.settings.lastDailyPlayed = solve.visit.number;
    solve.layer.add<rewards::DailyPanel>(solve.game, solve.seconds, solve.gameData,
                                         solve.visit.puzzle.targetTime);
}

void completeFunPack(const Solve& solve)
{
    countInStatistics(solve);
    // std::exchange stores the new number and hands back the old one in a single step. Comparing
    // after a plain assignment would make every fun pack look like a replay.
    const auto lastPlayed =
        std::exchange(solve.gameData.settings.lastSponsoredPlayed, solve.visit.number);
    if (lastPlayed == solve.visit.number)
        solve.layer.add<rewards::ReplayPanel>(solve.game, solve.seconds, solve.gameData);
    else
        solve.layer.add<rewards::FunPackPanel>(solve.game, solve.seconds, solve.gameData);
}

void completeBonus(const Solve& solve)
{
    countInStatistics(solve);
    solve.layer.add<rewards::BonusPanel>(solve.game, recordTime(solve), solve.gameData);
}

void completeInflight(const Solve& solve)
{
    solve.layer.add<rewards::InflightSolvedPanel>(solve.game, recordTime(solve), solve.gameData);
}

void complete(const Solve& solve)
{
    const PuzzleKind kind = solve.visit.id.kind;
    // Only a regular puzzle beyond the highest one solved counts as new. It returns here, so
    // cameFromResumeGlobal keeps its value for a new leg and is cleared for everything else.
    if (kind == PuzzleKind::regular && solve.visit.number > solve.gameData.highestPuzzleSolved)
        return completeNewLeg(solve);

    solve.game.variables.cameFromResumeGlobal = false;
    switch (kind) {
    case PuzzleKind::regular:
        return completeOldLeg(solve);
    case PuzzleKind::daily:
        return completeDaily(solve);
    case PuzzleKind::sponsored:
        return completeFunPack(solve);
    case PuzzleKind::bonus:
        return completeBonus(solve);
    case PuzzleKind::inflight:
        return completeInflight(solve);
    }
}

void runCompletionSequence(const PuzzleScreen& screen)
{
    Visit& visit = screen.visit;
    screen.game.play(ui::Sound::taDaSound);
    // The message line cheers only when puzzle rating is off, one second into the sequence.
    if (!visit.gameData.settings.ratePuzzleOn)
        screen.message.after(1000ms, [screen] { screen.message.cheer("Puzzle Complete!"); });

    // Clearing comes before complete(), which may record a solve time in the visit's progress. In
    // the other order the clearing would follow that record.
    state::clearProgress(visit.gameData, visit.id);
    complete(
        {screen.game, visit, visit.gameData, screen.layers.completion, screen.clock.seconds()});
    // The save stands last so that it takes in the statistics, the numbers and whatever the panel
    // changed while it was being built.
    visit.save();
}

} // namespace

void startCompletion(const PuzzleScreen& screen, Milliseconds extraReadingTime)
{
    // The clock stops before the wait, so the reading time is not counted in the solve.
    screen.clock.stop();
    // The blocker goes up at once, because the sequence itself starts only after half a second or
    // more.
    ui::addTouchBlocker(screen.layers.completion);
    screen.visit.logEvent("Puzzle Completed");
    // The callback takes its own copy of screen, since it runs after this function has returned.
    screen.layers.completion.after(500ms + extraReadingTime,
                                   [screen] { runCompletionSequence(screen); });
}

} // namespace roamly::core
