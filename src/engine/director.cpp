#include "engine/director.h"

#include <utility>

namespace roamly::engine {

void Director::go(SceneMaker maker, Milliseconds crossFade)
{
    request_ = {std::move(maker), crossFade};
}

void Director::changeScene()
{
    while (request_) {
        dismissCurrent();
        const Request request = *std::exchange(request_, std::nullopt);
        enter(request);
    }
}

void Director::dismissCurrent()
{
    if (!scene_)
        return;
    scene_->willHide();
    // It stays as a still picture for the next scene to fade in over.
    static_cast<Object*>(frame_)->retire();
}

void Director::enter(const Request& request)
{
    frame_ = &layer_.add<Group>();
    foreground_ = &frame_->add<Group>();
    scene_ = &request.maker(*frame_);
    foreground_->toFront();

    if (request.crossFade == Milliseconds{0}) {
        finishEntering();
        return;
    }
    frame_->alpha = 0;
    frame_->animate(request.crossFade).fadeTo(1).then([this] { finishEntering(); });
}

void Director::finishEntering()
{
    while (layer_.children().front().get() != frame_)
        layer_.children().front()->remove();
    // A scene that asked for another while it was being built is never on show.
    if (!request_)
        scene_->didShow();
}

} // namespace roamly::engine
