/*
 * Checks everything on the stage that runs on time: timers, transitions, sprites, suspension and
 * particles. The tests move a simulated clock by hand, with wait for many short frames or
 * stage.advance for a single long one, so nothing depends on real time. Callbacks leave notes or
 * times behind, which are then compared with the moments worked out from the durations. Several
 * tests also read idleTime, which tells how long the stage can sleep before it has work again.
 */
#include "engine/particles/particleCloud.h"
#include "engine/sprite.h"
#include "engine/testStage.h"

namespace roamly::engine {
namespace {

using Time = StageTest;

TEST_F(Time, ATimetableKeepsItsTimesWithinOneLongFrame)
{
    std::vector<Milliseconds> times;
    const Action stamp = [&] { times.push_back(stage.now()); };
    layer.after(500ms, stamp);
    // The transition ends at 50 + 100 = 150ms and starts a timer that ticks at 350 and 550ms. The
    // single timer at 500ms has to fall between them although all of it happens in one advance, so
    // now() must show the due time of each callback and not the end of the frame.
    layer.animate(100ms).delayed(50ms).then([&] { layer.every(200ms, stamp, 2); });

    stage.advance(10s);

    EXPECT_THAT(times, ElementsAre(350ms, 500ms, 550ms));
}

TEST_F(Time, APausedTimerKeepsTheTimeThatItHadLeft)
{
    Task timer = layer.every(1s, note("tick"));
    wait(700ms);
    timer.pause();
    wait(5s);
    // A second pause must change nothing: 700ms of the second have passed, so 300ms stay left
    // however often it is paused and however long it rests.
    timer.pause();
    timer.resume();

    EXPECT_EQ(stage.idleTime(), 300ms);
    wait(300ms);
    timer.cancel();
    wait(5s);
    EXPECT_THAT(notes, ElementsAre("tick"));
}

TEST_F(Time, ADelayedTransitionStartsFromWhereTheLastOneEnded)
{
    auto& box = layer.add<Group>();
    box.animate(100ms).xTo(100);
    box.animate(100ms).delayed(100ms).xTo(0);
    Task cancelled = box.animate(200ms).yTo(200).then(note("completed"));

    // At 150ms the second x transition is halfway from 100 back to 0, and y has covered three
    // quarters of 200. It would start from 0 if it read its origin when it was created.
    wait(150ms);
    EXPECT_EQ(box.position, (Point{50, 150}));
    // Cancelling leaves y where it is and drops the completion, while x runs on to its end.
    cancelled.cancel();
    wait(500ms);
    EXPECT_EQ(box.position, (Point{0, 150}));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Time, AStillScreenIsNotDrawnAgain)
{
    addRect(layer, {10, 10}, {}, {}).animate(100ms).delayed(1s).fadeTo(0.5);
    // Drawing first clears the need that adding the rectangle raised, so that what follows is due
    // to the fade alone.
    stage.draw();

    stage.advance(999ms);
    EXPECT_FALSE(stage.needsDrawing());
    stage.advance(50ms);
    EXPECT_TRUE(stage.needsDrawing());
    EXPECT_EQ(stage.idleTime(), 0ms);
}

TEST_F(Time, WhatTheGameDoesAsItIsPutAwayIsOverBeforeItsTimeStops)
{
    auto& panel = layer.add<Group>();
    layer.every(300ms, note("pulse"));
    // The handler calls this through a reference, so assigning another function changes what the
    // next suspend does.
    std::function<void()> putAway = [&] {
        panel.animate(500ms).xTo(784).then([&] { panel.animate(200ms).fadeTo(0); });
    };
    stage.onSystemEvent(layer, [&](SystemEvent event) {
        if (event == SystemEvent::suspend)
            putAway();
    });

    // Suspending runs finite work to its end, including what it starts on the way: 500 + 200 =
    // 700ms. The endless pulse goes along at 300 and 600ms but does not prolong it.
    stage.systemEvent(SystemEvent::suspend);
    EXPECT_EQ(panel.position.x, 784);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(stage.now(), 700ms);
    EXPECT_THAT(takeNotes(), ElementsAre("pulse", "pulse"));

    // Coming back takes no time, nor does going away with only work that has no end.
    stage.systemEvent(SystemEvent::resume);
    putAway = [&] { layer.every(300ms, note("pulse")); };
    stage.systemEvent(SystemEvent::suspend);
    EXPECT_EQ(stage.now(), 700ms);

    // Nor does a chain that never ends hold it up for long.
    std::function<void()> swing = [&] { panel.animate(1s).xTo(-panel.position.x).then(swing); };
    putAway = [&] { swing(); };
    stage.systemEvent(SystemEvent::suspend);
    EXPECT_GT(stage.now(), 700ms);
    EXPECT_LE(stage.now(), 5700ms);
}

TEST_F(Time, ASpritePlaysOnFromItsStepAndReportsItsLastPass)
{
    const ImageSheet sheet{"sheet.png", {20, 20}, {10, 10}};
    auto& sprite = layer.add<Sprite>(sheet, SpriteSequence{{1, 2, 3, 4}, 400ms, 2});
    sprite.onEnded = note("ended");
    // Steps count from 1 and last 100ms each. The first pass has steps 3 and 4 left, 200ms, and
    // the second takes 400ms, so the end comes at 600ms on frame 4, the lower right quarter of the
    // sheet.
    sprite.setStep(3);
    sprite.play();

    wait(590ms);
    EXPECT_THAT(notes, IsEmpty());
    wait(10ms);
    EXPECT_THAT(notes, ElementsAre("ended"));
    EXPECT_EQ(sprite.frame, (Rect{0.5, 0.5, 0.5, 0.5}));
}

TEST(ParticleCloud, ReleasesItsLimitOverOneLifespanAndNeverMore)
{
    // About 100 particles a second are released, so half a second gives 50. The fraction in the
    // limit must not round up to a 2801st, and once release stops a full lifespan empties the
    // cloud.
    ParticleCloud cloud({.maxParticles = 2800.5, .particleLifespan = 28}, 1);
    cloud.simulate(0.5, true);
    EXPECT_NEAR(cloud.count(), 50, 1);
    cloud.simulate(60, true);
    EXPECT_THAT(cloud.count(), testing::AllOf(testing::Gt(2780), testing::Le(2800)));
    cloud.simulate(28, false);
    EXPECT_EQ(cloud.count(), 0);
}

} // namespace
} // namespace roamly::engine
