#include "engine/testStage.h"
#include "engine/widgets/tableView.h"

namespace roamly::engine {
namespace {

class Touches : public StageTest {
protected:
    Box& addListener(Group& parent, const std::string& name, bool handles)
    {
        Box& area = addHitArea(parent, {100, 100});
        area.onTouch(noteTouch(name, handles));
        return area;
    }
};

TEST_F(Touches, GoFrontToBackUntilOneIsHandled)
{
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
    holder.takeFocus();
    touch(TouchPhase::moved, {150, 0});
    holder.remove();
    touch(TouchPhase::ended, {});
    EXPECT_THAT(takeNotes(), ElementsAre("holder", "holder"));

    touch(TouchPhase::began, {});
    EXPECT_THAT(takeNotes(), ElementsAre("beneath"));
}

TEST_F(Touches, NothingBehindAShieldHearsThemWhereverTheShieldStands)
{
    addListener(layer, "beneath", true).size = {2000, 200};
    auto& panel = layer.add<Group>(Point{784, 0});
    addListener(panel, "on the panel", false);
    addListener(panel, "beside the panel", true).position = {-300, 0};

    panel.isShield = true;
    tap({0, 0});
    tap({784, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("on the panel", "on the panel"));

    panel.isShield = false;
    tap({0, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("beneath", "beneath"));
}

TEST_F(Touches, ATouchThatBeginsOnAHeldObjectReachesNobodyToItsEnd)
{
    addListener(layer, "beneath", true).size = {400, 400};
    auto& panel = layer.add<Group>();
    addListener(panel, "on the panel", true);
    addListener(layer, "in front", false).position = {0, 100};

    panel.holdTouches(300ms);
    touch(TouchPhase::began, {0, 0});
    wait(400ms);
    touch(TouchPhase::moved, {0, 10});
    touch(TouchPhase::ended, {0, 0});
    touch(TouchPhase::began, {0, 100});
    EXPECT_THAT(takeNotes(), ElementsAre("in front", "beneath"));
}

/// Twenty rows of 100 in a window of 400 around the screen centre; every fifth is a category.
class Lists : public StageTest {
protected:
    Lists()
    {
        for (int i = 0; i < 20; ++i) {
            const auto kind = i % 5 == 0 ? TableView::RowKind::category : TableView::RowKind::plain;
            list.insertRow(100, kind).onRelease = note("row " + std::to_string(i));
        }
    }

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
    list.scrollTo(1200);
    dragBy(-300, 0ms);
    wait(150ms);
    EXPECT_GT(list.offset(), list.maxOffset());

    wait(2s);
    EXPECT_EQ(list.offset(), 1600);
    EXPECT_THAT(notes, ElementsAre("bottom"));
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Lists, TouchesReachOnlyWhatTheWindowShows)
{
    list.scrollTo(250, 100ms);
    wait(100ms);

    tap({0, -230});
    tap({0, -190});
    tap({0, 0});

    EXPECT_THAT(notes, ElementsAre("row 0", "row 4")) << "the category row stays on top";
}

TEST_F(Lists, TheWheelDoesNotScrollAListBehindAPanel)
{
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
