/*
 * Moves the engine's clock from one due time to the next. `advance` picks the earliest live work,
 * moves the clock there, which lets moving work follow, then fires it and settles, until nothing
 * more is due within the span. `idleTime` asks the same works how long the clock may rest.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace roamly::engine {

void Scheduler::add(std::shared_ptr<Work> work)
{
    work->serial = nextSerial_++;
    works_.push_back(std::move(work));
}

std::optional<Milliseconds> Scheduler::endOfWorkFrom(std::uint64_t serial) const
{
    std::optional<Milliseconds> last;
    for (const auto& work : works_) {
        if (work->serial < serial || !work->isLive())
            continue;
        if (const auto end = work->end(); end && (!last || *end > *last))
            last = end;
    }
    return last;
}

bool Scheduler::advance(Milliseconds elapsed, const Action& settle)
{
    const Milliseconds end = now_ + elapsed;
    bool anythingShown = false;
    // Looked up afresh each round, since firing may set a new `due`: a 10 ms timer fires three
    // times in the first 30 ms. Work that stays live must move its `due` on, or it would be picked
    // again without end.
    while (Work* work = firstDueBy(end)) {
        anythingShown |= moveClockTo(*work->due);
        if (work->isLive()) {
            // Seen before or after: the work may bring its object into view, or take it out.
            anythingShown = anythingShown || work->isSeen();
            work->fire();
            anythingShown = anythingShown || work->isSeen();
        }
        settle();
    }
    anythingShown |= moveClockTo(end);
    settle();
    // Ended work is dropped only here, so that the pointer from `firstDueBy` and the indices in
    // `moveClockTo` hold while work is running.
    std::erase_if(works_, [](const auto& work) { return work->hasEnded; });
    return anythingShown;
}

std::optional<Milliseconds> Scheduler::idleTime() const
{
    std::optional<Milliseconds> next;
    const auto wakeAt = [&next](std::optional<Milliseconds> time) {
        if (time)
            next = std::min(next.value_or(*time), *time);
    };
    for (const auto& work : works_) {
        if (!work->isLive() || !work->isMoving)
            continue;
        if (work->isSeen())
            return Milliseconds{0};
        wakeAt(work->seenAgainAt());
    }
    if (const Work* due = firstDueBy(Milliseconds::max()))
        wakeAt(due->due);
    if (!next)
        return std::nullopt;
    return std::max(*next - now_, Milliseconds{0});
}

Work* Scheduler::firstDueBy(Milliseconds limit) const
{
    Work* first = nullptr;
    for (const auto& work : works_) {
        const bool isDue = work->isLive() && work->due && *work->due <= limit;
        // Strictly earlier, so works due at the same moment fire in the order they were added.
        if (isDue && (!first || *work->due < *first->due))
            first = work.get();
    }
    return first;
}

bool Scheduler::moveClockTo(Milliseconds time)
{
    if (time <= now_)
        return false;
    now_ = time;
    bool anythingShown = false;
    // By index, and only so far: a frame listener may add work.
    for (std::size_t i = 0, count = works_.size(); i < count; ++i) {
        // Refers to the work itself, not to its place in `works_`, which may move when `follow`
        // adds work.
        Work& work = *works_[i];
        if (work.isLive() && work.isMoving) {
            work.follow(now_);
            // Once a frame is due, the rest need not be looked at; they are taken to be seen.
            const bool isSeen = anythingShown || work.isSeen();
            anythingShown |= isSeen || work.wasSeen;
            work.wasSeen = isSeen;
        }
    }
    return anythingShown;
}

} // namespace roamly::engine
