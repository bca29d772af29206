// The root of the display tree and the engine's face towards its host. The content area is scaled
// uniformly to fill the canvas, with the overflow cut off and the origin in the centre.
//
// Objects do not report their changes. Game code only ever runs inside an event, so the stage
// redraws after each event and rests between them.
#pragma once

#include "engine/director.h"
#include "engine/imageLibrary.h"
#include "engine/occlusion.h"
#include "engine/scheduler.h"
#include "engine/touchRouter.h"
#include "platform/downloads.h"
#include "platform/random.h"

#include <map>

namespace roamly::engine {

using platform::DownloadResult;
using platform::SystemEvent;

class Stage : public platform::Application {
public:
    Stage(const platform::Platform& platform, Size contentSize, std::uint64_t seed);

    const platform::Platform& platform() const { return platform_; }
    Director& director() { return director_; }
    ImageLibrary& images() { return images_; }
    /// What the frame being drawn hides of what is drawn before it.
    const Occlusion& occlusion() const { return occlusion_; }
    /// For effects only, so that they never disturb the game's own draws.
    platform::Random& effectsRandom() { return effectsRandom_; }
    const Group& root() const { return root_; }
    /// A layer above every scene that lasts for the whole run, as does the work that it owns.
    Group& overlay() { return overlay_; }

    Milliseconds now() const { return scheduler_.now(); }
    /// Pixels to a content unit.
    double contentScale() const;
    /// The part of the content area that is on the screen.
    Rect visibleArea() const;
    Transform toPixels() const;

    /// Fetches a file. The completion is dropped if its owner has gone by then.
    void download(Object& owner, const std::string& url, const FilePath& target,
                  std::function<void(const DownloadResult&)> onFinished);
    void onSystemEvent(Object& owner, std::function<void(SystemEvent)> listener);
    /// Writes an object, on the screen or off it, as a PNG with a transparent ground.
    bool renderToPng(Object& object, const FilePath& file);

    /// When a tap is the second of a double tap, and so reaches nobody.
    DoubleTapRule& doubleTapRule() { return touches_.doubleTapRule(); }

    void requestDrawing() { needsDrawing_ = true; }
    /// Ends an event: changes the scene if asked to, and frees what was removed.
    void settle();

    void touch(TouchPhase phase, Point pixel) override;
    void wheel(Point pixel, double notches) override;
    void systemEvent(SystemEvent event) override;
    void advance(Milliseconds elapsed) override;
    bool needsDrawing() const override { return needsDrawing_; }
    void draw() override;
    std::optional<Milliseconds> idleTime() const override;

private:
    friend class Object;

    struct SystemListener {
        Ref<Object> owner;
        std::function<void(SystemEvent)> listener;
    };

    void discard(std::unique_ptr<Object> object);
    /// Runs the clock on until the work added from `serial` on has ended.
    void finishWorkFrom(std::uint64_t serial);
    void deliverDownloads();
    std::vector<OpaqueBox> opaqueBoxesInPixels() const;

    platform::Platform platform_;
    Size contentSize_;
    platform::Random effectsRandom_;
    ImageLibrary images_;
    Scheduler scheduler_;
    std::map<platform::DownloadId, std::function<void(const DownloadResult&)>> downloads_;
    std::vector<SystemListener> systemListeners_;
    bool needsDrawing_ = true;
    Occlusion occlusion_;

    Group root_;
    Director director_;
    Group& overlay_;
    TouchRouter touches_;
    std::vector<std::unique_ptr<Object>> discarded_;
};

} // namespace roamly::engine
