/*
 * Drives a complete game for the trials, with saves in a temporary directory and downloads
 * answered from memory. A launch creates the driver or restarts it, and the other methods then
 * look at the screen, tap and wait through that driver. A trial must therefore launch before it
 * uses them. Failures are thrown with a list of what was on the screen.
 */
#include "trials/device.h"

#include "state/restoreRules.h"

#include <ranges>

namespace roamly::trials {
namespace {

constexpr const char* firstMorning = "2027-01-01T10:00:00";
/// Small, since what a trial draws is only looked at after a failure.
constexpr platform::PixelSize screen{270, 480};
// Game time per frame: the 1500 ms wait after a press spans 15 frames.
constexpr Milliseconds frameTime = 100ms;
constexpr Milliseconds panelTime = 1500ms;
constexpr int sightingsInAComplaint = 12;

} // namespace

// Only queues the request. The answer is looked up at the next poll, so it may still be set after
// the start.
platform::DownloadId InstantServer::start(const std::string& url, const platform::FilePath& target)
{
    requests_.push_back({++lastId_, url, target});
    return lastId_;
}

std::vector<platform::FinishedDownload> InstantServer::poll()
{
    std::vector<platform::FinishedDownload> finished;
    // The queue is emptied before the loop, so a download started from within an answer waits for
    // the next poll and does not disturb this one.
    for (const Request& request : std::exchange(requests_, {})) {
        const auto body = answer ? answer(request.url) : std::nullopt;
        // A body that cannot be written counts as a failed download too, so a bad disk shows up
        // here as a network error.
        const bool hasArrived = body && files_.write(request.target, *body);
        finished.push_back({request.id, {.isError = !hasArrived, .status = hasArrived ? 200 : 0}});
    }
    return finished;
}

Device::Device() : files_(platform::desktop::findDirectories(directory_.path()), console_)
{
    options.dataDirectory = directory_.path();
    options.now = driver::parseLocalTime(firstMorning);
    options.screen = screen;
    options.frameTime = frameTime;
    options.isQuiet = true;
    options.downloads = &server_;
    options.build.store = state::Store::none;
    options.build.serverHost = "server.invalid";
}

void Device::launch()
{
    if (driver_)
        driver_->restart(options.build, options.seed);
    else
        driver_ = std::make_unique<driver::Driver>(options);
}

// Launches twice: the first game supplies the records and rules needed to prepare the save, and
// the second starts from that save. For puzzle 40, 39 are entered as solved.
void Device::launchAt(int puzzle, const std::function<void(GameData&)>& change)
{
    launch();
    // Valid only until the second launch, which drops this game.
    Game& old = game();
    GameData gameData = record();
    state::applyRestore(gameData, {.puzzlesSolved = puzzle - 1},
                        {old.records, old.hints, old.journey, old.coinData, old.random,
                         old.localTime(), old.build.store});
    // Set to today, so the daily reward counts as already given.
    gameData.settings.lastDailyReward = old.today();
    if (change)
        change(gameData);
    // Saves again after the restore, as the changes above were made to this copy only. The backup
    // is brought into line, so that both tell the same story.
    old.records.save(gameData);
    old.records.saveBackup(state::backupOf(gameData));
    launch();
}

void Device::wipe()
{
    for (const char* folder : {"documents", "temporary"})
        std::filesystem::remove_all(directory_ / folder);
}

state::PuzzleFile Device::puzzle()
{
    return state::loadPuzzleFile(files_, game().variables.puzzle()).orThrow();
}

driver::Sightings Device::look()
{
    // Looks before it takes the events, so that any raised by looking are checked as well.
    driver::Sightings objects = driver_->look();
    for (const driver::Event& event : driver_->takeEvents())
        require(event.kind != "missingResource" || !mindsMissingResources, "{} was not shipped",
                event.name);
    return objects;
}

void Device::press(std::string_view name)
{
    const auto object = driver::frontmost(look(), name);
    if (!object)
        fail(fmt::format("there is no '{}' to press", name));
    driver_->tap(object->shownBox.centre());
    driver_->wait(panelTime);
}

void Device::fail(std::string_view complaint)
{
    const PuzzleId id = game().variables.puzzle();
    std::string message = fmt::format("{}\n  on {} ({} {}), front to back:", complaint,
                                      nameOf(game().currentScene()), nameOf(id.kind), id.number);
    // Asks the driver directly, because this class's own look could throw over a missing resource
    // and hide the complaint.
    const driver::Sightings objects = driver_->look();
    for (const auto& object :
         objects | std::views::reverse | std::views::take(sightingsInAComplaint))
        message += fmt::format(" [{}]", object.name);
    if (const char* folder = std::getenv("ROAMLY_SCREENSHOTS"))
        driver_->shot(fmt::format("{}/failure{}.png", folder, options.seed));
    throw Failure(message);
}

} // namespace roamly::trials
