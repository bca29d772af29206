// Times are milliseconds of this process's processor time, all threads together. Unlike the clock
// on the wall, that is hardly moved by other programs or by waiting for the display.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace roamly::bench {

/// A measurement, and what it is held against.
struct Figure {
    double measured = 0;
    double floor = 0;
    /// Which case this is, where there are several.
    std::string remark;

    double ratio() const { return measured / floor; }
};

using Samples = std::vector<double>;

double processorTime();
double timeOf(const std::function<void()>& work);
double median(Samples samples);
Figure worstOf(const std::vector<Figure>& figures);

/// Runs the same frames several times and gives each its median, which sheds the machine's hiccups
/// and keeps the game's.
Samples medianFrames(int passCount, const std::function<Samples()>& pass);

/// Takes both measurements in turn, so that they meet the same conditions, and keeps the medians.
Figure compare(int rounds, const std::function<double()>& measured,
               const std::function<double()>& floor);

/// The most memory that the process has held so far, in megabytes.
double peakMemory();

/// Measures in a child process, which starts with cold caches and leaves this one as it was.
/// Throws when the child fails.
Figure inFreshProcess(const std::function<Figure()>& measure);

} // namespace roamly::bench
