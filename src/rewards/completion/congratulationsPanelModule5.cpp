/*
 * Shows the solved activity, its destination and the times with the pack's picture, then goes to
 * the inflight menu 5.5 seconds after the show starts. The constructor works out the pack from the
 * open puzzle's number and also stores it in the game's variables.
 */
#include "rewards/completion/congratulationsPanelModule5.h"

#include "rewards/artwork.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

constexpr Point pictureCentre{0, 20};
constexpr Size pictureSize{420, 280};
/// The middle of the magazine's picture, which is wider than this frame.
constexpr Rect pictureCrop{0.075, 0, 0.85, 1};
constexpr Point activityCentre{0, -312};
constexpr Size activityRoom{455, 140};

} // namespace

InflightSolvedPanel::InflightSolvedPanel(Group& parent, Game& game, const SolveTimes& times,
                                         const GameData& gameData)
    : BestTimePanel(parent, game, gameData)
{
    const int puzzle = game.variables.puzzleFileNumberGlobal;
    const int pack = game.journey.determinePuzzlePackLocationNumber(puzzle);
    game.variables.puzzlePackLocationNumber = pack;

    const char variant = ui::artVariant(game.variables.formFactorGlobal);
    ui::addBlockingImage(*this, fmt::format("gfx/panels/fullPanel{}.png", variant));
    // The frame starts 0.075 in and is 0.85 wide, so it trims equal strips from left and right and
    // keeps the full height.
    addImage(*this, packArt(pack), pictureSize, pictureCentre).frame = pictureCrop;
    addSheet(5);

    const std::string activity = fmt::format("to {}\nin {}", game.journey.activityNameOf(puzzle),
                                             game.journey.pack(pack).destination);
    // Names differ in length, so the text starts at size 38 and shrinks when it would overflow its
    // room.
    addText(*this, activity, activityCentre, ui::bold(38, ui::colors::navy, activityRoom.width))
        .shrinkToFit(activityRoom, 28);
    addTimes(times, {0, -425}, -205);
}

void InflightSolvedPanel::runShow()
{
    game_.play(ui::Sound::fairyChimes);
    popTimes();
    after(5500ms, [this] { game_.goTo(ui::SceneName::inflightPuzzleMenu); });
}

} // namespace roamly::rewards
