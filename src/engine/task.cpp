/*
 * Reaches the work through a weak pointer, so a handle does not keep it alive, and cancelling only
 * marks it as ended.
 */
#include "engine/task.h"

#include "engine/scheduler.h"

namespace roamly::engine {

Task::Task(const Scheduler& scheduler, const std::shared_ptr<Work>& work)
    : scheduler_(&scheduler), work_(work)
{
}

bool Task::isPending() const
{
    return pendingWork() != nullptr;
}

void Task::cancel()
{
    if (const auto work = pendingWork())
        work->hasEnded = true;
}

void Task::pause()
{
    if (const auto work = pendingWork(); work && !work->pausedAt)
        work->pausedAt = scheduler_->now();
}

void Task::resume()
{
    const auto work = pendingWork();
    if (!work || !work->pausedAt)
        return;
    // Paused at 100 ms when due at 250 and resumed at 400, the work becomes due at 550, again 150
    // ms away.
    if (work->due)
        *work->due += scheduler_->now() - *work->pausedAt;
    work->pausedAt.reset();
}

std::shared_ptr<Work> Task::pendingWork() const
{
    auto work = work_.lock();
    return work && !work->hasEnded ? work : nullptr;
}

} // namespace roamly::engine
