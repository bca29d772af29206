/*
 * Checks what happens to handlers, timers, downloads and scenes when their owner goes away, even
 * in the middle of an event. Callbacks write to a shared list of notes, and the tests compare its
 * contents and order. A note that is absent matters as much as one that is there, so the waits
 * outlast the timers that must stay silent.
 */
#include "engine/testStage.h"

namespace roamly::engine {
namespace {

using Lifetime = StageTest;

// Records each stage of a scene's life. It keeps a reference to the notes, which must outlive the
// scene because the destructor writes to them too.
class NotingScene : public Scene {
public:
    NotingScene(Group& parent, std::vector<std::string>& notes, std::string name)
        : Scene(parent), notes_(notes), name_(std::move(name))
    {
        // The parameter has been moved from by now, so the member is read.
        notes_.push_back("create " + name_);
    }
    ~NotingScene() override { notes_.push_back("destroy " + name_); }

    void didShow() override { notes_.push_back("show " + name_); }
    void willHide() override { notes_.push_back("hide " + name_); }

private:
    std::vector<std::string>& notes_;
    std::string name_;
};

TEST_F(Lifetime, AHandlerMayRemoveItsOwnPanelAndGoOnUsingIt)
{
    auto& panel = layer.add<Group>();
    const Ref<Group> watched = panel;
    // The handler removes the panel that holds its own hit area, then uses it again. The second
    // removal must do no harm, and a timer on a child added afterwards must never fire.
    addHitArea(panel, {100, 100}).onTouch([&](const Touch&) {
        panel.remove();
        panel.remove();
        panel.add<Group>().after(10ms, note("born after the removal"));
        return false;
    });
    // The handler above returns false, yet this one must not hear the touch, as its panel is gone
    // by then.
    panel.onTouch(noteTouch("heard after the removal"));

    tap();
    wait(100ms);

    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_THAT(layer.children(), IsEmpty());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Lifetime, AllWorkEndsWithItsOwner)
{
    auto& panel = layer.add<Group>();
    auto& child = panel.add<Group>();
    // All but one of these jobs belong to the child, which goes when its parent is removed. The
    // download owned by the layer shows that downloads do finish here, so the other's silence
    // means something.
    Task timer = child.after(20ms, note("timer"));
    child.animate(20ms).fadeTo(0).then(note("transition"));
    stage.download(child, "https://host/a", "a", [&](const auto&) { note("download")(); });
    stage.download(layer, "https://host/b", "b", [&](const auto&) { note("kept download")(); });
    stage.onSystemEvent(child, [&](SystemEvent) { note("system event")(); });
    const auto answer = child.guard([&](int) { note("alert")(); });

    panel.remove();
    wait(100ms);
    // Calling a guarded callback, or resuming a timer, after its owner has gone must have no
    // effect.
    answer(1);
    stage.systemEvent(SystemEvent::suspend);
    timer.resume();

    EXPECT_THAT(notes, ElementsAre("kept download"));
    EXPECT_FALSE(timer.isPending());
    // No value means that no work is left waiting at all.
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Lifetime, ASceneChangesOnlyAfterTheEventThatAskedForIt)
{
    const SceneMaker second = [&](Group& parent) -> Scene& {
        auto& scene = parent.add<NotingScene>(notes, "second");
        addHitArea(scene, {100, 100}).onTouch(noteTouch("the rest of the touch"));
        return scene;
    };
    stage.director().go([&](Group& parent) -> Scene& {
        auto& scene = parent.add<NotingScene>(notes, "first");
        // Falls due in the middle of the 400 ms change, when this scene is hidden but not yet
        // destroyed, and must stay silent.
        scene.after(200ms, note("the first scene's timer"));
        addHitArea(scene, {100, 100}).onTouch([&](const Touch&) {
            stage.director().go(second, 400ms);
            // Noted before "hide first", which proves that go() waits until the handler has
            // returned.
            note("handler over")();
            return true;
        });
        return scene;
    });

    // The finger stays down while the scenes change. Its release later lands where the second
    // scene has a hit area, which must not hear the end of a touch that it didn't see begin.
    touch(TouchPhase::began, {});
    EXPECT_THAT(takeNotes(), ElementsAre("create first", "show first", "handler over", "hide first",
                                         "create second"));
    wait(400ms);
    touch(TouchPhase::ended, {});
    EXPECT_THAT(takeNotes(), ElementsAre("show second", "destroy first"));
}

TEST_F(Lifetime, AScreenThatATapLeadsToTakesADragAtOnceButNotTheSecondTap)
{
    const SceneMaker next = [&](Group& parent) -> Scene& {
        auto& scene = parent.add<NotingScene>(notes, "next");
        addHitArea(scene, {100, 100}).onTouch(noteTouch("touch on next"));
        return scene;
    };
    stage.director().go([&](Group& parent) -> Scene& {
        auto& scene = parent.add<NotingScene>(notes, "first");
        addHitArea(scene, {100, 100}).onTouch([&](const Touch& touch) {
            if (touch.phase == TouchPhase::ended)
                stage.director().go(next);
            return true;
        });
        return scene;
    });
    tap();
    // Throws away the notes of the first change, so that the last check sees touches alone.
    takeNotes();

    // Stands for the second half of a double tap, meant for the screen before. It must leave no
    // note, whereas the drag 50 ms later leaves three: began, moved and ended.
    tap();
    wait(50ms);
    touch(TouchPhase::began, {});
    touch(TouchPhase::moved, {0, 30});
    touch(TouchPhase::ended, {0, 30});
    EXPECT_THAT(takeNotes(), ElementsAre("touch on next", "touch on next", "touch on next"));
}

} // namespace
} // namespace roamly::engine
