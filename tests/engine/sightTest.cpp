/*
 * Checks that the stage asks for frames while a change could be seen and rests when it is
 * invisible, off the screen, clipped away or covered. Tables of small setups are built one at a
 * time on the layer, and a counter steps the stage through a second and draws when asked. Further
 * tests follow hidden work over time, question Cover directly and time the flight of particles.
 * The screen is centred on 0, with its top at -300, and positions give the centre of a shape.
 */
#include "engine/sight.h"
#include "engine/particles/emitter.h"
#include "engine/testStage.h"
#include "engine/widgets/scrollView.h"

namespace roamly::engine {
namespace {

using Sight = StageTest;

// One row of the tables. The name also steers the second table's test, where a name that starts
// with "under" gets a pulsing badge first.
struct Scene {
    const char* name;
    std::function<void(Group& layer)> build;
};

constexpr ShapeStyle solid{.fill = {1, 1, 1}};
constexpr Size badgeSize{50, 50};

/// A badge that grows and shrinks again, as a badge does to be noticed.
Shape& addPulsingBadge(Group& parent, Point position = {})
{
    Shape& badge = addRect(parent, badgeSize, position, solid);
    badge.animate(300ms).sizeTo({60, 60});
    // Starts when the growth ends, so the whole pulse takes 600 ms.
    badge.animate(300ms).delayed(300ms).sizeTo(badgeSize);
    return badge;
}

/// A particle at a time, 10 across, that flies straight on at a steady speed.
EmitterParams steadyFlight(double speed, double lifespan = 10)
{
    // With a speed of 0 the particle stays where it is born. The default life of 10 s outlasts the
    // one second in which frames are counted.
    return {.maxParticles = 1,
            .particleLifespan = lifespan,
            .angle = 90,
            .speed = speed,
            .startParticleSize = 10,
            .finishParticleSize = 10};
}

/// Counts the frames that the stage asks for over a second, drawing each as the host would.
int framesAskedFor(Stage& stage)
{
    // Adding the setup calls for a frame of its own; drawing it first leaves only the later work
    // to be counted.
    stage.draw();
    int frames = 0;
    for (int step = 0; step < 100; ++step) {
        stage.advance(10ms);
        // An idle time of zero also means that a frame is wanted now. Without the draw, one
        // request could be counted again at the next step.
        if (stage.needsDrawing() || stage.idleTime() == 0ms) {
            ++frames;
            stage.draw();
        }
    }
    return frames;
}

TEST_F(Sight, WorkThatNobodyCouldSeeAsksForNoFrame)
{
    const Scene setups[] = {
        {"made invisible", [](Group& layer) { addPulsingBadge(layer).isVisible = false; }},
        {"in a transparent group",
         [](Group& layer) { addPulsingBadge(layer.add<Group>()).parent()->alpha = 0; }},
        {"off the screen",
         [](Group& layer) {
             addPulsingBadge(layer, {0, 400});
         }},
        {"outside its group's clip",
         [](Group& layer) {
             Group& window = layer.add<Group>();
             // The clip ends at -50 in both directions, while the badge, even at its largest,
             // begins at 20.
             window.clipBox = Rect{-100, -100, 50, 50};
             addPulsingBadge(window, {50, 50});
         }},
        {"under an opaque card of another group",
         [](Group& layer) {
             addPulsingBadge(layer.add<Group>(), {10, 10});
             // The groups are siblings with different origins, so the cover has to be worked out
             // across them. The card spans -50 to 70 by -60 to 60, and the badge at its largest
             // -20 to 40 both ways.
             addRect(layer.add<Group>(Point{10, 0}), {120, 120}, {}, solid);
         }},
        {"a particle off the screen",
         [](Group& layer) {
             addEmitter(layer, steadyFlight(0), {0, -400});
         }},
        {"a particle under an opaque card",
         [](Group& layer) {
             addEmitter(layer, steadyFlight(0), {});
             addRect(layer, {120, 120}, {}, solid);
         }},
        {"a cloud stopped before its first particle",
         [](Group& layer) {
             auto params = steadyFlight(0);
             params.maxParticles = 3;
             params.duration = 0;
             // Stopped at once, it has no particle to wait for and must not keep the stage awake.
             addEmitter(layer, params, {0, 400}).stop();
         }},
        {"with a timer of its own",
         [](Group& layer) {
             Shape& badge = addRect(layer, badgeSize, {}, solid);
             badge.isVisible = false;
             // The timer goes on changing the badge's size, but a change to something invisible
             // needs no frame.
             badge.every(100ms, [&badge] { badge.size.width += 1; });
         }},
    };
    for (const auto& [name, build] : setups) {
        SCOPED_TRACE(name);
        Group& scene = layer.add<Group>();
        build(scene);
        EXPECT_EQ(framesAskedFor(stage), 0);
        // Removed before the next setup, whose count it would otherwise disturb.
        scene.remove();
        stage.settle();
    }
}

TEST_F(Sight, WorkThatMightBeSeenAsksForEveryFrame)
{
    const Scene setups[] = {
        {"in view", [](Group& layer) { addPulsingBadge(layer); }},
        {"under a translucent card",
         [](Group& layer) {
             addRect(layer, {120, 120}, {}, {.fill = {1, 1, 1, 0.5}});
         }},
        {"under a card of a translucent group",
         [](Group& layer) {
             // The parent is the setup's own group, so the badge beneath turns translucent as well
             // and the card no longer hides it.
             addRect(layer, {120, 120}, {}, solid).parent()->alpha = 0.9;
         }},
        {"under a card too small",
         [](Group& layer) {
             // The badge is 50 across at its smallest, so at least 2.5 units show on each side of
             // the card.
             addRect(layer, {45, 45}, {}, solid);
         }},
        {"under a card with round corners",
         [](Group& layer) {
             addRect(layer, {120, 120}, {}, {.cornerRadius = 40});
         }},
        {"flying in from off the screen",
         [](Group& layer) {
             // Starts out of sight and first touches the screen when its centre is 325 down, so
             // the stage has to notice when moving work comes into view.
             addRect(layer, badgeSize, {0, 400}, solid).animate(1s).yTo(0);
         }},
        {"a particle in view", [](Group& layer) { addEmitter(layer, steadyFlight(0), {}); }},
        {"a particle under a card too small",
         [](Group& layer) {
             addEmitter(layer, steadyFlight(0), {});
             // The card reaches just one unit past the particle on each side, which isn't enough
             // to count as cover.
             addRect(layer, {12, 12}, {}, solid);
         }},
        {"fading in",
         [](Group& layer) {
             Shape& badge = addRect(layer, badgeSize, {}, solid);
             // Fully transparent at the start, yet the fade must ask for frames from then on.
             badge.alpha = 0;
             badge.animate(1s).fadeTo(1);
         }},
    };
    for (const auto& [name, build] : setups) {
        SCOPED_TRACE(name);
        Group& scene = layer.add<Group>();
        // Added before the card, so that it lies beneath. The particle setups start with "a
        // particle" and bring their own emitter.
        if (std::string_view(name).starts_with("under"))
            addPulsingBadge(scene);
        build(scene);
        // The pulse lasts 60 of the 100 steps, which leaves five to spare.
        EXPECT_GE(framesAskedFor(stage), 55);
        scene.remove();
        stage.settle();
    }
}

TEST_F(Sight, HiddenWorkKeepsItsTimetableAndShowsWhereItHasGot)
{
    Shape& badge = addRect(layer, badgeSize, {0, 400}, solid);
    badge.isVisible = false;
    badge.animate(1s).yTo(0);
    badge.after(500ms, [&badge] { badge.isVisible = true; });
    stage.draw();

    // Stops at 490 ms, one step before the badge appears, so the idle time is the 10 ms left on
    // its timer.
    for (int step = 0; step < 49; ++step)
        stage.advance(10ms);
    EXPECT_FALSE(stage.needsDrawing());
    EXPECT_EQ(stage.idleTime(), 10ms);

    stage.advance(10ms);
    EXPECT_TRUE(stage.needsDrawing());
    // Halfway through the second from 400 to 0: the movement went on while the badge was hidden,
    // rather than starting when it appeared.
    EXPECT_EQ(badge.position.y, 200);
}

TEST_F(Sight, ACoverHidesOnlyWhatLiesWhollyUnderSomethingOpaque)
{
    // Added first, so what follows lies over it. Its origin is at -100, and the boxes below are in
    // its coordinates: the opaque card, at -50 to 50 on the layer, spans 50 to 150 here.
    Group& behind = layer.add<Group>(Point{-100, 0});
    addRect(layer, {100, 100}, {}, solid);
    addRect(layer, {100, 100}, {0, 150}, {.fill = {1, 1, 1, 0.5}});
    addRect(layer.add<Group>(), {100, 100}, {0, -150}, solid).parent()->alpha = 0.5;
    auto& fading =
        layer.add<ScrollView>(ScrollOptions{.window = {100, -50, 100, 100}, .softEdge = 20});
    addRect(fading.content(), {100, 100}, {0, 50}, solid);
    const Cover cover(behind, {-100, -300, 400, 600}, 10);

    // The first box runs from 60 to 140, inside the card's 50 to 150, and is hidden; the second
    // starts at 45 and isn't. The next two lie wholly under their cards, so translucency alone
    // decides.
    const struct {
        Rect box;
        bool isHidden;
    } boxes[] = {
        {{60, -40, 80, 80}, true},   {{45, -40, 80, 80}, false}, // its edge sticks out
        {{60, 110, 80, 80}, false},                              // under the translucent card
        {{60, -190, 80, 80}, false}, // under the card of a translucent group
        {{-200, 0, 20, 20}, false},  // beyond the area
        {{210, -40, 80, 80}, false}, // under a list whose edges fade, drawn again in strips
    };
    for (const auto& [box, isHidden] : boxes)
        EXPECT_EQ(cover.hides(box), isHidden) << box.left << ", " << box.top;
}

/// The times within which the stage asked for a frame at every step of 10 ms, drawing each.
std::vector<std::pair<Milliseconds, Milliseconds>> spellsOfFrames(Stage& stage, Milliseconds time)
{
    std::vector<std::pair<Milliseconds, Milliseconds>> spells;
    stage.draw();
    for (; time > 0ms; time -= 10ms) {
        stage.advance(10ms);
        // A step without a request isn't drawn, and it ends the current spell.
        if (!stage.needsDrawing() && stage.idleTime() != 0ms)
            continue;
        stage.draw();
        // A frame joins the last spell if that ended one step earlier. Frames at 300, 310 and 350
        // ms give two spells, 300 to 310 and 350 to 350.
        if (spells.empty() || spells.back().second != stage.now() - 10ms)
            spells.emplace_back(stage.now(), stage.now());
        spells.back().second = stage.now();
    }
    return spells;
}

TEST_F(Sight, AParticleIsDrawnInEveryFrameWhileItCouldBeSeenAndNoLonger)
{
    // Born above the screen, whose top is at -300, it enters by about 0.46 s and leaves by 3.6 s.
    addEmitter(layer, steadyFlight(200), {0, -400});
    stage.draw();
    stage.advance(10ms);
    // The stage must work out ahead when the particle could come into view and sleep until near
    // then, instead of waking at each step.
    EXPECT_GE(stage.idleTime(), 250ms);

    // The particle lives for 10 s, longer than these 6 s, so the spell ends because it leaves the
    // screen and not because it dies.
    const auto spells = spellsOfFrames(stage, 6s);
    ASSERT_EQ(spells.size(), 1U);
    EXPECT_GE(spells[0].first, 300ms);
    // The first limit allows waking somewhat early; this one makes sure that the entry isn't
    // missed. The limits on the end work the other way round.
    EXPECT_LE(spells[0].first, 460ms);
    EXPECT_GE(spells[0].second, 3540ms);
    EXPECT_LE(spells[0].second, 3700ms);
}

TEST_F(Sight, SpentConfettiAsksForNoFrameOnceItHasFallenOffTheScreen)
{
    EmitterParams confetti = steadyFlight(0);
    confetti.maxParticles = 20;
    // Particles are born during the first 0.1 s alone, so the last leave the screen about that
    // much after the first.
    confetti.duration = 0.1;
    confetti.sourcePositionVariancex = 150;
    confetti.gravityy = 1000;
    addEmitter(layer, confetti, {0, -200});

    // Each falls the 500 units to below the screen in about a second.
    const auto spells = spellsOfFrames(stage, 11s);
    // One spell, as the fall has no pause. From -200 to 300 at 1000 units per second squared takes
    // one second, since half of 1000 is 500.
    ASSERT_EQ(spells.size(), 1U);
    EXPECT_GE(spells[0].second, 1000ms);
    EXPECT_LE(spells[0].second, 1200ms);
    // The 11 s outlast the births and the 10 s of life, so nothing is left to wait for.
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

} // namespace
} // namespace roamly::engine
