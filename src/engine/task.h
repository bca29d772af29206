#pragma once

#include "engine/units.h"

#include <memory>

namespace roamly::engine {

class Scheduler;
class Work;

/// A handle on a timer, transition or frame listener. Dropping the handle does not stop the work,
/// and every call is harmless on an empty handle or once the work has ended.
class Task {
public:
    Task() = default;
    Task(const Scheduler& scheduler, const std::shared_ptr<Work>& work);

    /// Whether the work has neither finished nor been cancelled.
    bool isPending() const;
    void cancel();
    /// Holds the work with the time that it has left.
    void pause();
    void resume();

protected:
    std::shared_ptr<Work> pendingWork() const;

private:
    const Scheduler* scheduler_ = nullptr;
    std::weak_ptr<Work> work_;
};

} // namespace roamly::engine
