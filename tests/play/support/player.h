// A player with a device of their own, for whole-game tests. Every test fails if the game asks for
// an image or a sound that was not shipped.
#pragma once

#include "driver/driver.h"
#include "state/puzzleFile.h"
#include "support/loopbackServer.h"
#include "support/temporaryDirectory.h"

#include <gmock/gmock.h>

namespace roamly::play {

using ui::SceneName;

/// A Monday morning in spring.
inline constexpr const char* testMorning = "2027-03-15T10:00:00";

/// A tall phone, a phone and a tablet.
inline constexpr platform::PixelSize screenShapes[] = {{540, 1170}, {540, 960}, {768, 1024}};

inline constexpr const char* pauseText = "Game Paused\nTap to Resume";

/// Things on the screen are named by their whole text, or by their image's file name with or
/// without its folders: "Resume Flight", "backButton.png".
class Player {
public:
    using Change = std::function<void(GameData&)>;

    /// Nothing runs until `launch`.
    Player();
    ~Player();

    /// For the next launch.
    driver::DriverOptions options;
    /// Makes it the game's server, and trusts it, from the next launch.
    void useServer(const support::LoopbackServer& server);

    /// Starts the game, or quits and starts it again on the same files and the same clock.
    void launch();
    /// Launches as someone who has played before and has had today's miles reward, with the
    /// record changed as the test needs.
    void launchReturning(const Change& change = {});
    /// The same, with the journey flown up to a regular puzzle.
    void launchFlownTo(int puzzle, const Change& change = {});
    /// Makes a record stand just before a regular puzzle.
    void flyTo(GameData& gameData, int puzzle);

    driver::Driver& driver() { return *driver_; }
    Game& game() { return driver_->game(); }
    SceneName scene() { return game().currentScene(); }
    /// As saved.
    GameData record() { return game().records.load(); }
    state::BackupData backup() { return game().records.loadBackup(); }

    void wait(Milliseconds time) { driver_->wait(time); }
    /// False when it has not come into view in that time.
    [[nodiscard]] bool waitFor(std::string_view name, Milliseconds patience = 30s);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& isSo, Milliseconds patience = 30s);
    [[nodiscard]] bool reaches(SceneName name);

    /// The frontmost of that name.
    std::optional<engine::Sighting> find(std::string_view name);
    bool sees(std::string_view name) { return find(name).has_value(); }
    int count(std::string_view name);
    std::vector<std::string> texts();

    /// Fails the test when there is no such thing on the screen.
    void tap(std::string_view name);
    void tapAt(Point position) { driver_->tap(position); }
    /// Taps, and lets whatever that opens or closes come to rest.
    void tapAndWait(std::string_view name);
    /// Taps twice, as fast as a finger can.
    void doubleTap(std::string_view name);
    void doubleTapAt(Point position);
    void drag(Point from, Point to);
    /// Sits through a house ad that is up or on its way, and closes it.
    void closeHouseAd();

    /// Opens a hand-made puzzle, as today's downloaded Daily or Fun Pack.
    void openDocument(std::string_view json, PuzzleKind kind = PuzzleKind::daily);
    /// The file of the puzzle that is open.
    state::PuzzleFile puzzle();
    /// Drags across a word where it lies on the board.
    void dragWord(std::string_view word);
    /// Drags every answer of the open puzzle that is still to be found.
    void solve();

    /// The events of one kind since the last call, or since the launch.
    driver::Events takeEvents(std::string_view kind);
    /// Their names alone.
    std::vector<std::string> takeEventNames(std::string_view kind);
    /// Draws the screen, and saves it when ROAMLY_SCREENSHOTS names a directory.
    void snap(const std::string& name);

private:
    void collectEvents();
    void dragWord(const state::PuzzleFile& puzzle, std::string_view word);

    support::TemporaryDirectory directory_;
    std::unique_ptr<driver::Driver> driver_;
    driver::Events events_;
};

} // namespace roamly::play
