/*
 * Takes readings of processor time and memory, and reduces many of them to a single Figure.
 * Medians absorb stray slow rounds, and worstOf compares cases by ratio rather than by time.
 * inFreshProcess forks, runs the measurement in the child and reads its answer from a pipe as one
 * line of text.
 */
#include "bench/support/measure.h"

#include <fmt/core.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>
#include <stdexcept>

namespace roamly::bench {
namespace {

// Sends the measured value, the floor and the remark, parted by spaces, such as "12.5 2.5 type 3".
// It leaves through _exit, so the child never unwinds into its copy of the caller's stack or runs
// the parent's exit handlers.
[[noreturn]] void answerThrough(int pipe, const std::function<Figure()>& measure)
{
    try {
        const Figure figure = measure();
        const auto line = fmt::format("{} {} {}", figure.measured, figure.floor, figure.remark);
        ::_exit(::write(pipe, line.data(), line.size()) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "roamly-bench: {}\n", error.what());
        ::_exit(EXIT_FAILURE);
    }
}

} // namespace

double processorTime()
{
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    // 2 s and 500,000,000 ns make 2500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double timeOf(const std::function<void()>& work)
{
    const double start = processorTime();
    work();
    return processorTime() - start;
}

double median(Samples samples)
{
    std::ranges::sort(samples);
    // With an even count this is the upper of the two middle values: 3 for 1, 2, 3, 4. With no
    // samples, at() throws.
    return samples.at(samples.size() / 2);
}

Figure worstOf(const std::vector<Figure>& figures)
{
    // Needs at least one figure.
    return std::ranges::max(figures, {}, &Figure::ratio);
}

Samples medianFrames(int passCount, const std::function<Samples()>& pass)
{
    std::vector<Samples> byFrame;
    for (int i = 0; i < passCount; ++i) {
        const Samples times = pass();
        // Every pass must give the same number of frames, as frames are matched by their position.
        // Passes of {5, 9}, {6, 7} and {20, 8} give {6, 8}.
        byFrame.resize(times.size());
        for (std::size_t frame = 0; frame < times.size(); ++frame)
            byFrame[frame].push_back(times[frame]);
    }
    Samples medians(byFrame.size());
    std::ranges::transform(byFrame, medians.begin(), median);
    return medians;
}

Figure compare(int rounds, const std::function<double()>& measured,
               const std::function<double()>& floor)
{
    Samples measurements;
    Samples floors;
    for (int round = 0; round < rounds; ++round) {
        measurements.push_back(measured());
        floors.push_back(floor());
    }
    return {median(measurements), median(floors)};
}

double peakMemory()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in units of 1024 bytes, so 150,000 becomes 153.6 MB. The peak never falls
    // again during the process.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Figure inFreshProcess(const std::function<Figure()>& measure)
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        throw std::runtime_error("Cannot make a pipe.");
    const auto [readEnd, writeEnd] = ends;
    const pid_t child = ::fork();
    if (child == 0)
        answerThrough(writeEnd, measure);

    ::close(writeEnd);
    // With the parent's own write end closed, a child that dies silently ends the read instead of
    // leaving it to wait forever. The last byte stays zero to end the string, so an answer may
    // have up to 255 bytes.
    std::array<char, 256> line{};
    const bool hasAnswered = ::read(readEnd, line.data(), line.size() - 1) > 0;
    ::close(readEnd);
    ::waitpid(child, nullptr, 0);
    // Thrown only after the child has been waited for, so that no zombie is left behind.
    if (!hasAnswered)
        throw std::runtime_error("The measurement failed.");

    Figure figure;
    std::istringstream answer(line.data());
    // The remark is whatever remains of the line, so it may contain spaces or be empty.
    std::getline(answer >> figure.measured >> figure.floor >> std::ws, figure.remark);
    return figure;
}

} // namespace roamly::bench
