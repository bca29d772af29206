// One scene is on show at a time. Each is built afresh when it is entered and destroyed when it is
// left, and a change waits until the event that asked for it is over.
#pragma once

#include "engine/group.h"

namespace roamly::engine {

/// A whole screen. Its constructor is its "create" and its destructor its "destroy".
class Scene : public Group {
public:
    explicit Scene(Group& parent) : Group(parent) {}

    /// The scene is on show, its cross-fade over.
    virtual void didShow() {}
    /// The scene is about to give way. All its timers and transitions end right after.
    virtual void willHide() {}
};

/// Adds a scene to the given group.
using SceneMaker = std::function<Scene&(Group&)>;

class Director {
public:
    explicit Director(Group& layer) : layer_(layer) {}

    /// Of several requests during one event, the last holds.
    void go(SceneMaker maker, Milliseconds crossFade = {});
    bool hasRequest() const { return request_.has_value(); }
    /// Carries out the waiting request, and any that the new scene makes in turn.
    void changeScene();

    /// A layer above all of the current scene that leaves with it. It is there from the start of
    /// the scene's constructor.
    Group& foreground() const { return *foreground_; }

private:
    struct Request {
        SceneMaker maker;
        Milliseconds crossFade;
    };

    void dismissCurrent();
    void enter(const Request& request);
    void finishEntering();

    Group& layer_;
    /// Holds the current scene and its foreground.
    Group* frame_ = nullptr;
    Scene* scene_ = nullptr;
    Group* foreground_ = nullptr;
    std::optional<Request> request_;
};

} // namespace roamly::engine
