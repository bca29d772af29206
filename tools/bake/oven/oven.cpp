/*
 * Plans the selected families on the calling thread, then runs the jobs of those that need baking
 * on a pool of workers. Planning tries the shelf and then the cache with a family's stamp; what
 * neither holds gets a tray and puts its jobs in one shared queue. The worker that completes a
 * family's last job passes the tray on to cache and shelf, unless a job failed. Planning must end
 * before the workers start, because they read the queue without the lock. Exceptions become
 * complaints, which make the bake fail.
 */
#include "bake/oven/oven.h"

#include "bake/oven/cache.h"
#include "bake/oven/jobs.h"
#include "bake/oven/shelf.h"
#include "bake/oven/stamp.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace roamly::bake {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds progressInterval{3};

/// One family's way through the oven.
struct Batch {
    std::string family;
    Jobs jobs;
    /// Empty when the code on disk may not be the code that runs.
    std::string stamp;
    fs::path tray;
    std::size_t jobsDone = 0;
    std::chrono::duration<double> work{};
    bool failed = false;
};

// Points into batches_ and its job list, so neither may be moved or changed while tasks are
// queued.
struct Task {
    Batch* batch;
    const Jobs::Job* job;
};

class Oven {
public:
    explicit Oven(const OvenSettings& settings)
        : settings_(settings), stamper_(settings.project), cache_(settings.cache),
          shelf_(settings.resources)
    {
    }

    bool bake(const std::vector<Family>& families)
    {
        std::set<std::string> names;
        for (const Family& family : families)
            names.insert(family.name);
        // Takes the names of all families, not of the selected ones: a bake limited by only leaves
        // the others on the shelf.
        shelf_.removeAllBut(names);
        for (const std::string& name : settings_.only) {
            if (!names.contains(name))
                complaints_.push_back("there is no family " + name);
        }

        for (const Family& family : families) {
            if (settings_.only.empty() || std::ranges::count(settings_.only, family.name) > 0)
                attempt(family.name, [&] { plan(family); });
        }
        runTasks();
        restoreMovedFiles();

        std::ranges::copy(shelf_.clashes(), std::back_inserter(complaints_));
        for (const std::string& complaint : complaints_)
            fmt::print(stderr, "BAKE FAILED: {}\n", complaint);
        return complaints_.empty();
    }

private:
    bool attempt(const std::string& subject, const std::function<void()>& work)
    {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            complaints_.push_back(subject + ": " + error.what());
            return false;
        }
    }

    std::string stampOf(const Family& family, const Jobs& jobs)
    {
        std::set<fs::path> files = stamper_.codeOf(settings_.project / "tools" / family.source);
        const auto isEdited = [this](const fs::path& file) {
            return last_write_time(file) > settings_.compiledAt;
        };
        // Content is added after this test, so an edited input changes the stamp but does not void
        // it.
        if (std::ranges::any_of(files, isEdited))
            return {};
        for (const std::string& input : jobs.inputs())
            std::ranges::copy(filesBelow(input), std::inserter(files, files.end()));
        return stamper_.stampOf(files);
    }

    void plan(const Family& family)
    {
        // A deque keeps its elements in place as it grows at the end, which keeps the pointers in
        // tasks_ valid.
        Batch& batch =
            batches_.emplace_back(Batch{family.name, Jobs(settings_.project / "content")});
        family.listJobs(batch.jobs);
        batch.stamp = stampOf(family, batch.jobs);
        if (!batch.stamp.empty() && stockWithoutBaking(batch))
            return;
        batch.tray = cache_.makeTray();
        for (const Jobs::Job& job : batch.jobs.list())
            tasks_.push_back({&batch, &job});
        // Without jobs no worker would finish the batch, so an empty family is stocked here.
        if (batch.jobs.list().empty())
            finish(batch);
    }

    bool stockWithoutBaking(const Batch& batch)
    {
        if (shelf_.holds(batch.family, batch.stamp))
            return true;
        const auto entry = cache_.find(batch.family, batch.stamp);
        if (entry)
            shelf_.stock(batch.family, batch.stamp, *entry);
        return entry.has_value();
    }

    /// A file that moved to another family may have been cleared away by its former maker.
    void restoreMovedFiles()
    {
        // Say a file passes from family A to B and B is stocked first: stocking A then deletes the
        // file by A's old record. B no longer holds its stamp and is stocked again from the cache.
        for (const Batch& batch : batches_) {
            if (!batch.stamp.empty())
                attempt(batch.family, [&] { stockWithoutBaking(batch); });
        }
    }

    void runTasks()
    {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        std::atomic<std::size_t> next = 0;
        // Declared after next, so the threads are joined before the counter they share is
        // destroyed.
        std::vector<std::jthread> workers(settings_.threads > 0 ? settings_.threads : cores);
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // next++ hands out an index once, so no two workers take the same task.
                for (std::size_t index = next++; index < tasks_.size(); index = next++)
                    run(*tasks_[index].batch, *tasks_[index].job);
            });
        }
    }

    void run(Batch& batch, const Jobs::Job& job)
    {
        const auto start = Clock::now();
        const bool succeeded =
            attempt(batch.family + ", " + job.label, [&] { job.run(Output(batch.tray)); });

        const std::scoped_lock lock(mutex_);
        ++tasksDone_;
        batch.failed |= !succeeded;
        batch.work += Clock::now() - start;
        // Failed jobs count too, so the last one still reaches finish, which removes the tray.
        if (++batch.jobsDone == batch.jobs.list().size())
            attempt(batch.family, [&] { finish(batch); });
        else if (Clock::now() - lastReport_ > progressInterval)
            report(job.label);
    }

    void finish(const Batch& batch)
    {
        if (!batch.failed) {
            const bool isKept = !batch.stamp.empty();
            // An unstamped result goes straight from tray to shelf and stays out of the cache.
            shelf_.stock(batch.family, batch.stamp,
                         isKept ? cache_.keep(batch.tray, batch.family, batch.stamp) : batch.tray);
            report(fmt::format("{} done ({:.1f} s of work)", batch.family, batch.work.count()));
        }
        // The shelf keeps its files, since they are links or copies of their own.
        fs::remove_all(batch.tray);
    }

    void report(const std::string& news)
    {
        fmt::print("[bake {}/{}] {}\n", tasksDone_, tasks_.size(), news);
        std::fflush(stdout);
        lastReport_ = Clock::now();
    }

    const OvenSettings& settings_;
    Stamper stamper_;
    Cache cache_;
    Shelf shelf_;
    std::deque<Batch> batches_;
    std::vector<Task> tasks_;

    // Recursive because run holds it while attempt, should finish throw, locks it again to add a
    // complaint.
    std::recursive_mutex mutex_;
    std::vector<std::string> complaints_;
    std::size_t tasksDone_ = 0;
    Clock::time_point lastReport_ = Clock::now();
};

} // namespace

bool bakeFamilies(const std::vector<Family>& families, const OvenSettings& settings)
{
    return Oven(settings).bake(families);
}

} // namespace roamly::bake
