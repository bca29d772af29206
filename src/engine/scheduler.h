// The engine's own time, and all work that waits on it. Work falls due at its exact millisecond and
// in order, however long the frame that covers it, so a timetable never drifts.
#pragma once

#include "engine/units.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace roamly::engine {

/// A timer, a transition or a frame listener.
class Work {
public:
    virtual ~Work() = default;

    /// Called when `due` has come. The work sets its next `due`, or ends.
    virtual void fire() {}
    /// Called while `isMoving`, each time the clock has moved.
    virtual void follow(Milliseconds /*now*/) {}
    /// Whether what the work changes could be seen. Work that nobody would see keeps its time but
    /// asks for no frame.
    virtual bool isSeen() const { return true; }
    /// For moving work that is not seen: when it could be seen again if nothing else changed, so
    /// that the host wakes for it; none when it cannot tell.
    virtual std::optional<Milliseconds> seenAgainAt() const { return std::nullopt; }
    /// When it will have done all it has to do; nothing for work that goes on until it is stopped.
    virtual std::optional<Milliseconds> end() const { return std::nullopt; }

    bool isLive() const { return !hasEnded && !pausedAt; }

    std::optional<Milliseconds> due;
    /// Whether it could be seen when the clock last moved, so that it is drawn once more as it goes
    /// out of sight.
    bool wasSeen = false;
    std::optional<Milliseconds> pausedAt;
    bool isMoving = false;
    bool hasEnded = false;
    /// Its place in the order in which work was added.
    std::uint64_t serial = 0;
};

class Scheduler {
public:
    Milliseconds now() const { return now_; }

    void add(std::shared_ptr<Work> work);
    /// The serial that the next work added will have.
    std::uint64_t nextSerial() const { return nextSerial_; }
    /// When the live work added from `serial` on will all have ended, leaving out work without an
    /// end; nothing when there is none.
    std::optional<Milliseconds> endOfWorkFrom(std::uint64_t serial) const;

    /// Runs all that falls due within `elapsed`, calling `settle` after each piece.
    /// Returns whether anything that could be seen ran or moved.
    bool advance(Milliseconds elapsed, const Action& settle);
    /// The time until something is to run or could be seen moving: zero while anything moves where
    /// it could be seen, nothing when nothing waits.
    std::optional<Milliseconds> idleTime() const;

private:
    Work* firstDueBy(Milliseconds limit) const;
    bool moveClockTo(Milliseconds time);

    Milliseconds now_{0};
    std::vector<std::shared_ptr<Work>> works_;
    std::uint64_t nextSerial_ = 0;
};

} // namespace roamly::engine
