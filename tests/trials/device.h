// A phone for the trials: the driver, a directory of saves, and a server that answers at once.
#pragma once

#include "driver/driver.h"
#include "driver/sightings.h"
#include "platform/desktop/stderrConsole.h"
#include "state/puzzleFile.h"
#include "support/temporaryDirectory.h"
#include "trials/run.h"

namespace roamly::trials {

using ui::SceneName;

/// Has no threads and no timing of its own, so a run that uses it can be repeated exactly.
class InstantServer final : public platform::Downloads {
public:
    explicit InstantServer(platform::Files& files) : files_(files) {}

    /// The body at an address. Without one the download fails as a network error.
    std::function<std::optional<std::string>(std::string_view url)> answer;

    platform::DownloadId start(const std::string& url, const platform::FilePath& target) override;
    std::vector<platform::FinishedDownload> poll() override;
    bool isBusy() const override { return !requests_.empty(); }

private:
    struct Request {
        platform::DownloadId id;
        std::string url;
        platform::FilePath target;
    };

    platform::Files& files_;
    std::vector<Request> requests_;
    platform::DownloadId lastId_ = 0;
};

class Device {
public:
    /// Nothing runs until `launch`.
    Device();

    /// The store and the seed count at every launch, the rest only at the first.
    driver::DriverOptions options;

    /// Starts the game, dropping any that runs.
    void launch();
    /// Launches with a record that stands just before a regular puzzle.
    void launchAt(int puzzle, const std::function<void(GameData&)>& change = {});
    /// Stops the game and forgets everything that only its process knew.
    void switchOff() { driver_.reset(); }
    /// Deletes the saves and the downloads.
    void wipe();

    driver::Driver& driver() { return *driver_; }
    Game& game() { return driver_->game(); }
    InstantServer& server() { return server_; }
    platform::Files& files() { return files_; }
    std::string documents() const { return directory_ / "documents"; }
    GameData record() { return game().records.load(); }
    /// The file of the puzzle that is open.
    state::PuzzleFile puzzle();

    driver::Sightings look();
    bool sees(std::string_view name) { return driver::frontmost(look(), name).has_value(); }
    /// Taps the frontmost thing of that name, which must be there, and waits for what it opens.
    void press(std::string_view name);
    /// Throws a failure that says what is on the screen.
    [[noreturn]] void fail(std::string_view complaint);

    /// Whether it is a failure when the game asks for an image or a sound that was not shipped.
    bool mindsMissingResources = true;

private:
    support::TemporaryDirectory directory_;
    platform::desktop::StderrConsole console_;
    platform::desktop::DiskFiles files_;
    InstantServer server_{files_};
    std::unique_ptr<driver::Driver> driver_;
};

} // namespace roamly::trials
