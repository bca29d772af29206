/*
 * Checks which listener hears a touch, from the plain order of layers up to lists that scroll.
 * Each listener writes its name into the notes, so a test sends touches and compares the names and
 * their order; a tap that is heard leaves two, one for the press and one for the lift. Touches
 * covers order, focus and shields, DoubleTaps the quick second tap, and Lists the choice between
 * pressing a row and dragging the list. Time matters in the last two, so the waits between touches
 * are part of what is tested.
 */
#include "engine/testStage.h"
#include "engine/widgets/tableView.h"

namespace roamly::engine {
namespace {

class Touches : public StageTest {
protected:
    Box& addListener(Group& parent, const std::string& name, bool handles)
    {
        // The area is centred on its position: at the origin it reaches from -50 to 50 both ways.
        Box& area = addHitArea(parent, {100, 100});
        area.onTouch(noteTouch(name, handles));
        return area;
    }
};

TEST_F(Touches, GoFrontToBackUntilOneIsHandled)
{
    // What is added later lies in front, so the touch meets these from the bottom of the list
    // upwards. The transparent ones are skipped, whether the alpha is their own or their group's,
    // and the first that handles it ends the search.
    addListener(layer, "never reached", true);
    addListener(layer, "handles", true);
    addListener(layer, "passes", false);
    addListener(layer, "elsewhere", true).position = {200, 0};
    addListener(layer, "transparent", true).alpha = 0;
    auto& hidden = layer.add<Group>();
    hidden.alpha = 0;
    addListener(hidden, "in a transparent group", true);

    touch(TouchPhase::began, {});

    EXPECT_THAT(notes, ElementsAre("passes", "handles"));
}

TEST_F(Touches, StayWithTheFocusAndDoNotFallThroughWhenItGoes)
{
    addListener(layer, "beneath", true).size = {400, 600};
    Box& holder = addListener(layer, "holder", true);

    touch(TouchPhase::began, {});
    // With the focus taken, the move to 150 still goes to the holder although it lies outside its
    // area.
    holder.takeFocus();
    touch(TouchPhase::moved, {150, 0});
    // The finger is still down when the holder goes. The rest of that touch is dropped rather than
    // handed to the area beneath, which hears the next press.
    holder.remove();
    touch(TouchPhase::ended, {});
    EXPECT_THAT(takeNotes(), ElementsAre("holder", "holder"));

    touch(TouchPhase::began, {});
    EXPECT_THAT(takeNotes(), ElementsAre("beneath"));
}

TEST_F(Touches, NothingBehindAShieldHearsThemWhereverTheShieldStands)
{
    // This is wide enough to lie under both taps, at 0 and at 784, so that silence from it can
    // only be the shield's doing.
    addListener(layer, "beneath", true).size = {2000, 200};
    auto& panel = layer.add<Group>(Point{784, 0});
    addListener(panel, "on the panel", false);
    addListener(panel, "beside the panel", true).position = {-300, 0};

    panel.isShield = true;
    // The panel is nowhere near this tap, yet the shield stops it. The second tap meets a listener
    // that passes it on, and the shield stops it there.
    tap({0, 0});
    tap({784, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("on the panel", "on the panel"));

    panel.isShield = false;
    tap({0, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("beneath", "beneath"));
}

/// A button, and a panel that its tap brings up over it.
class DoubleTaps : public Touches {
protected:
    DoubleTaps()
    {
        // This replaces the listener that addListener set, so a touch is still noted once.
        button.onTouch([this](const Touch& touch) {
            notes.push_back("button");
            // The panel comes up on the lift and covers the button, so a second tap in the same
            // place would land on it.
            if (touch.phase == TouchPhase::ended && opensPanel)
                addListener(layer, "panel", true).size = {400, 400};
            return true;
        });
    }

    void tapTwice(Point second, Milliseconds gap)
    {
        tap();
        wait(gap);
        tap(second);
    }

    Box& button = addListener(layer, "button", true);
    bool opensPanel = false;
};

TEST_F(DoubleTaps, TheSecondTapReachesNothingUnlessItComesLateOrElsewhere)
{
    // Two notes mean that only the first tap was heard, four that both were. The second is
    // swallowed when it comes less than 500ms later and close by: a distance of about 36 is close,
    // 45 is not, though both lie on the button.
    const struct {
        Point second;
        Milliseconds gap;
        int buttonNotes;
    } cases[] = {
        {{0, 0}, 0ms, 2},   {{0, 0}, 20ms, 2},  {{30, 20}, 250ms, 2}, {{0, 0}, 490ms, 2},
        {{0, 0}, 500ms, 4}, {{0, 45}, 20ms, 4}, {{0, 0}, 2s, 4},
    };
    for (const auto& [second, gap, buttonNotes] : cases) {
        SCOPED_TRACE(testing::Message()
                     << second.x << ", " << second.y << " after " << gap.count());
        tapTwice(second, gap);
        EXPECT_EQ(std::ranges::count(takeNotes(), "button"), buttonNotes);
        // This keeps the last tap of one case from counting as the first tap of the next.
        wait(1s);
    }
}

TEST_F(DoubleTaps, ANeighbourThatWasThereAllAlongHearsAQuickTap)
{
    addListener(layer, "neighbour", true).position = {100, 0};
    // The taps are 20 units and 20ms apart, near enough for a double tap, but they fall on either
    // side of the border at 50. The second has another target, which was there before the first,
    // so it is heard.
    tap({40, 0});
    wait(20ms);
    tap({60, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("button", "button", "neighbour", "neighbour"));
}

TEST_F(DoubleTaps, NeverReachWhatTheFirstTapBrought)
{
    opensPanel = true;
    // The second tap is lost altogether: the panel was not there at the first tap, and the button
    // is now covered.
    tapTwice({}, 100ms);
    EXPECT_THAT(takeNotes(), ElementsAre("button", "button"));

    wait(500ms);
    tap();
    EXPECT_THAT(takeNotes(), ElementsAre("panel", "panel"));
}

TEST_F(DoubleTaps, ATargetThatTakesRepeatsHearsEveryTapUntilATapChangesWhatLiesThere)
{
    // Three taps 40ms apart give six notes. The permission covers only what lay there before: once
    // a tap brings up the panel, the next quick one is swallowed again.
    button.takesRepeats = true;
    for (int i = 0; i < 3; ++i) {
        tap();
        wait(40ms);
    }
    EXPECT_EQ(std::ranges::count(takeNotes(), "button"), 6);

    opensPanel = true;
    tapTwice({}, 40ms);
    EXPECT_THAT(takeNotes(), ElementsAre("button", "button"));
}

TEST_F(DoubleTaps, ADragOrALongPressThatBeginsAsOneGoesOnFromWhereTheFingerCameDown)
{
    std::vector<Point> positions;
    button.size = {400, 400};
    button.onTouch([&](const Touch& touch) {
        positions.push_back(touch.position);
        return true;
    });

    tap();
    wait(20ms);
    // This press may be the second half of a double tap, so it is held back. The move of 8 does
    // not settle that, but the one to 60 does: the press is then delivered at its first position,
    // followed by the move. The move to 8 itself is not reported.
    touch(TouchPhase::began, {0, 0});
    touch(TouchPhase::moved, {0, 8});
    EXPECT_EQ(positions.size(), 2) << "still a tap";
    wait(20ms);
    touch(TouchPhase::moved, {0, 60});
    touch(TouchPhase::ended, {0, 90});
    EXPECT_THAT(positions, ElementsAre(Point{}, Point{}, Point{}, Point{0, 60}, Point{0, 90}));

    positions.clear();
    wait(1s);
    tap();
    wait(20ms);
    touch(TouchPhase::began, {0, 0});
    // Holding still settles it as well. The press arrives during the wait, without any further
    // touch from the finger.
    wait(600ms);
    EXPECT_EQ(positions.size(), 3) << "pressed as soon as it is too long for a tap";
    touch(TouchPhase::ended, {0, 0});
    EXPECT_EQ(positions.size(), 4);
}

/// Twenty rows of 100 in a window of 400 around the screen centre; every fifth is a category.
class Lists : public StageTest {
protected:
    Lists()
    {
        for (int i = 0; i < 20; ++i) {
            // Rows 0, 5, 10 and 15 are categories. All rows together are 2000 high, which leaves
            // 1600 to scroll.
            const auto kind = i % 5 == 0 ? TableView::RowKind::category : TableView::RowKind::plain;
            list.insertRow(100, kind).onRelease = note("row " + std::to_string(i));
        }
    }

    // The finger starts on row 3, which covers 100 to 200 while the list is at the top. Ten even
    // moves give it a speed, and a rest before lifting lets that speed die, so the list stops
    // where it was dragged instead of gliding on.
    void dragBy(double distance, Milliseconds restBeforeLifting)
    {
        touch(TouchPhase::began, {0, 150});
        for (int step = 1; step <= 10; ++step) {
            wait(10ms);
            touch(TouchPhase::moved, {0, 150 + distance * step / 10});
        }
        wait(restBeforeLifting);
        touch(TouchPhase::ended, {0, 150 + distance});
    }

    TableView& list = layer.add<TableView>(ScrollOptions{.window = {-200, -200, 400, 400}});
};

TEST_F(Lists, ARowKeepsAWobbleButHandsADragToTheList)
{
    dragBy(-5, 0ms);
    EXPECT_THAT(takeNotes(), ElementsAre("row 3"));
    EXPECT_EQ(list.offset(), 0);

    dragBy(-200, 200ms);
    wait(1s);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(list.offset(), 200);
}

TEST_F(Lists, AThrowGlidesOnAndSpringsBackFromTheEnd)
{
    list.onScroll = [&](ScrollEvent event) {
        if (event == ScrollEvent::reachedBottom)
            note("bottom")();
    };
    // The drag alone ends at 1500, so only the glide can pass the end at 1600.
    list.scrollTo(1200);
    dragBy(-300, 0ms);
    wait(150ms);
    EXPECT_GT(list.offset(), list.maxOffset());

    wait(2s);
    EXPECT_EQ(list.offset(), 1600);
    EXPECT_THAT(notes, ElementsAre("bottom"));
    // No value means no work at all is waiting, so a list at rest does not keep the stage awake.
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Lists, TouchesReachOnlyWhatTheWindowShows)
{
    list.scrollTo(250, 100ms);
    wait(100ms);

    // The first tap is above the window's edge at -200. The second would meet row 2 if the
    // category row 0 were not held at the top. The third lies at 250 + 200 = 450 in the list,
    // which is row 4.
    tap({0, -230});
    tap({0, -190});
    tap({0, 0});

    EXPECT_THAT(notes, ElementsAre("row 0", "row 4")) << "the category row stays on top";
}

TEST_F(Lists, TheWheelDoesNotScrollAListBehindAPanel)
{
    // The wheel takes its position in pixels, so this is the centre of the screen of 400 by 600.
    stage.wheel({200, 300}, -1);
    wait(500ms);
    const double scrolled = list.offset();
    EXPECT_GT(scrolled, 0);

    addHitArea(layer, {400, 600}).onTouch(noteTouch("panel"));
    stage.wheel({200, 300}, -1);
    wait(500ms);
    EXPECT_EQ(list.offset(), scrolled);
}

} // namespace
} // namespace roamly::engine
