/*
 * Draws the streak as a zigzag row of checks, each with its solve time. The constructor fills in
 * the earlier days, and their number becomes the slot that checkOffToday uses, so the list must
 * not yet hold today's time. celebrate runs a burst along the whole row and then raises a trophy
 * that removes itself.
 */
#include "rewards/completion/daily/streakRow.h"

#include "rewards/completion/daily/dailySparkles.h"
#include "rewards/sparkles.h"
#include "ui/effects.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

using ui::Sound;

constexpr double slotSpacing = 64;
constexpr double lowSlotY = 156;
constexpr double highSlotY = 122;
constexpr double labelDistance = 46;
constexpr int oneHour = 3600;

constexpr Point trophyCentre{0, -140};
constexpr Point trophyCorners[] = {{-216, -118}, {216, -118}, {-216, 118}, {216, 118}};

/// The slots zigzag, so that each label has the room of two.
bool isLow(int slot)
{
    return slot % 2 == 0;
}

Point centreOf(int slot)
{
    // The whole-number division gives 3 for seven slots, so slot 0 stands at x -192, slot 3 at 0
    // and slot 6 at 192.
    const int fromMiddle = slot - state::streakLength / 2;
    return {fromMiddle * slotSpacing, isLow(slot) ? lowSlotY : highSlotY};
}

} // namespace

StreakRow::StreakRow(Group& parent, Game& game, const std::vector<int>& earlierTimes)
    : Group(parent), game_(game), todaysSlot_(static_cast<int>(earlierTimes.size()))
{
    int slot = 0;
    for (const int time : earlierTimes) {
        addCheck(slot, {53, 53});
        // The slot advances here, so the check has to be added first. A time of 3599 still shows
        // as a clock, 3600 as "Hour +".
        addLabel(slot++, time < oneHour ? state::clockText(time) : "Hour +");
    }
}

void StreakRow::checkOffToday(int solveTime)
{
    Image& check = addCheck(todaysSlot_, {150, 150});
    ui::fadeIn(check, 300ms).sizeTo({52, 52});

    Group& label = addLabel(todaysSlot_, state::clockText(solveTime));
    // The label stays hidden until the check has shrunk into place, which takes 300 ms; it begins
    // to appear at 400.
    label.alpha = 0;
    after(400ms, [this, &label] {
        label.animate(100ms).fadeTo(1);
        addEmitter(*this, checkSparkle(game_), centreOf(todaysSlot_));
        game_.play(Sound::fairyChimes);
    });
}

void StreakRow::celebrate()
{
    // The bursts run from left to right, the last at 6 * 200 = 1200 ms, just as the trophy
    // appears.
    for (int slot = 0; slot < state::streakLength; ++slot) {
        after(200ms * slot, [this, slot] {
            addEmitter(*this, ui::emitterParams(game_, ui::Particles::burst), centreOf(slot));
            game_.play(Sound::shortBing);
        });
    }
    after(1200ms, [this] { showTrophy(); });
    after(2500ms, [this] { addRisingConfetti(*this, game_, gentleConfetti); });
    after(3000ms, [this] { game_.play(Sound::fairyChimes); });
}

Image& StreakRow::addCheck(int slot, Size size)
{
    return addImage(*this, "gfx/misc/greenCheck.png", size, centreOf(slot));
}

Group& StreakRow::addLabel(int slot, const std::string& text)
{
    // Low slots carry their label below, at y 202, and high ones above, at 76, so neighbouring
    // labels never share a line.
    const Point offset{0, isLow(slot) ? labelDistance : -labelDistance};
    auto& label = add<Group>(centreOf(slot) + offset);
    // The black copy, one unit right and down, goes in first so that the white text lies over it
    // and it reads as a shadow.
    addText(label, text, {1, 1}, ui::bold(24, ui::colors::black));
    addText(label, text, {}, ui::bold(24, ui::colors::white));
    return label;
}

void StreakRow::showTrophy()
{
    game_.play(Sound::taDaSound);
    ui::starBurst(*this, 28, 300, trophyCentre);

    auto& trophy = add<Group>(trophyCentre);
    ui::swell(addImage(trophy, "gfx/panels/finishedStreakPanel.png", {1, 1}),
              {.peakSize = {500, 284}, .restSize = {462, 262}});
    ui::swell(addImage(trophy, "gfx/panels/finishedStreakText.png", {1, 1}, {0, 22}),
              {.peakSize = {550, 98}, .restSize = {486, 87}, .growTime = 700ms});
    for (const Point corner : trophyCorners)
        ui::swell(addImage(trophy, ui::starArt, {1, 1}, corner),
                  {.peakSize = {112, 106}, .restSize = {50, 48}, .growTime = 700ms});
    // The panel, text and corner stars share this group, so one fade clears them all. The star
    // burst was added to the row itself and is not part of it.
    trophy.animate(100ms).delayed(2800ms).fadeTo(0).thenRemove();
}

} // namespace roamly::rewards
