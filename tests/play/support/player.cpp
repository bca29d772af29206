/*
 * Plays the game through a driver that is made anew on each launch, while the data directory, the
 * options and the clock live on from one launch to the next. The launch helpers build on one
 * another, and acting or looking before the first launch would go through a null driver. Looks ask
 * the driver for what is on the screen now, taps by name aim at the centre of what a look found,
 * and waits poll such looks. Events are drained from the driver into a list that the tests take
 * from by kind.
 */
#include "play/support/player.h"

#include "driver/gestures.h"
#include "driver/sightings.h"
#include "state/progressRules.h"

#include <algorithm>
#include <cstdlib>

namespace roamly::play {
namespace {

constexpr Milliseconds glanceTime = 100ms;

} // namespace

Player::Player()
{
    options.dataDirectory = directory_.path();
    options.now = driver::parseLocalTime(testMorning);
    options.isQuiet = true;
}

Player::~Player()
{
    // Events that no test took are still checked for missing resources here, before the driver
    // goes.
    collectEvents();
}

void Player::useServer(const support::LoopbackServer& server)
{
    options.build.serverHost = server.host();
    options.caFile = server.caFile();
}

void Player::launch()
{
    // The old run's events are dropped below, so this is the last chance to fail on a missing
    // resource among them.
    collectEvents();
    if (driver_)
        options.now = driver_->clock().now();
    events_.clear();
    // The old game is gone before the new one opens the same directory.
    driver_.reset();
    driver_ = std::make_unique<driver::Driver>(options);
}

void Player::launchReturning(const Change& change)
{
    // The first launch makes the record, the change is written into it and its backup, and the
    // second launch starts from both. The reward date is set before the change, which can
    // therefore override it.
    launch();
    const GameData saved = game().records.update([&](GameData& gameData) {
        gameData.settings.lastDailyReward = game().today();
        if (change)
            change(gameData);
    });
    game().records.saveBackup(state::backupOf(saved));
    launch();
}

void Player::launchFlownTo(int puzzle, const Change& change)
{
    launchReturning([&](GameData& gameData) {
        flyTo(gameData, puzzle);
        if (change)
            change(gameData);
    });
}

void Player::flyTo(GameData& gameData, int puzzle)
{
    const state::Journey& journey = game().journey;
    gameData.resumePuzzle.puzzleFileNumber = puzzle;
    gameData.highestPuzzleSolved = puzzle - 1;
    gameData.highestPuzzleOpened = puzzle - 1;
    // Asked once the puzzle number is in place. A puzzle in pack 3 leaves 2 cities visited.
    gameData.settings.citiesVisited =
        gameData.isJourneyOver() ? journey.routeCount() : journey.determinePuzzlePack(puzzle) - 1;
}

bool Player::waitFor(std::string_view name, Milliseconds patience)
{
    return waitUntil([&] { return sees(name); }, patience);
}

bool Player::waitUntil(const std::function<bool()>& isSo, Milliseconds patience)
{
    // Looks before it waits, so even no patience gives one look. With a patience of 250 ms it
    // looks at 0, 100, 200 and 300 ms.
    for (; !isSo(); patience -= glanceTime) {
        if (patience <= 0ms)
            return false;
        wait(glanceTime);
    }
    return true;
}

bool Player::reaches(SceneName name)
{
    return waitUntil([&] { return scene() == name; });
}

std::optional<engine::Sighting> Player::find(std::string_view name)
{
    return driver::frontmost(driver_->look(), name);
}

int Player::count(std::string_view name)
{
    return static_cast<int>(std::ranges::count_if(
        driver_->look(), [name](const auto& object) { return driver::isNamed(object, name); }));
}

std::vector<std::string> Player::texts()
{
    std::vector<std::string> found;
    for (const engine::Sighting& object : driver_->look()) {
        if (object.kind == engine::Sighting::Kind::text)
            found.push_back(object.name);
    }
    return found;
}

void Player::tap(std::string_view name)
{
    const auto object = find(name);
    // A failed assertion leaves this method only, and the caller goes on without the tap.
    ASSERT_TRUE(object) << "no '" << name << "' to tap among " << testing::PrintToString(texts());
    tapAt(object->box.centre());
}

void Player::tapAndWait(std::string_view name)
{
    tap(name);
    wait(1500ms);
}

void Player::doubleTap(std::string_view name)
{
    const auto object = find(name);
    ASSERT_TRUE(object) << name;
    doubleTapAt(object->box.centre());
}

void Player::doubleTapAt(Point position)
{
    tapAt(position);
    wait(20ms);
    tapAt(position);
}

void Player::closeHouseAd()
{
    constexpr const char* closeButton = "closeButton2.png";
    ASSERT_TRUE(waitFor(closeButton));
    wait(500ms);
    tap(closeButton);
}

void Player::drag(Point from, Point to)
{
    driver::drag(*driver_, from, to);
}

void Player::openDocument(std::string_view json, PuzzleKind kind)
{
    // The id is the kind and today's date, so documents of one kind opened on one day share a
    // file.
    const PuzzleId id{kind, game().today()};
    game().platform.files.write(state::puzzleFilePath(id), json);
    driver_->open(id);
}

state::PuzzleFile Player::puzzle()
{
    return state::loadPuzzleFile(game().platform.files, game().variables.puzzle()).orThrow();
}

void Player::dragWord(std::string_view word)
{
    dragWord(puzzle(), word);
}

void Player::dragWord(const state::PuzzleFile& puzzle, std::string_view word)
{
    ASSERT_TRUE(driver::dragWord(*driver_, puzzle, word)) << word << " is not in the grid";
}

void Player::solve()
{
    const state::PuzzleFile open = puzzle();
    GameData saved = record();
    // Answers found earlier are skipped, so a half-solved puzzle can be finished.
    const state::Words found = state::progressOf(saved, game().variables.puzzle()).savedAnswers;
    for (const std::string& answer : open.answers()) {
        if (std::ranges::find(found, answer) == found.end())
            dragWord(open, answer);
    }
}

driver::Events Player::takeEvents(std::string_view kind)
{
    collectEvents();
    const auto isWanted = [kind](const driver::Event& event) { return event.kind == kind; };
    driver::Events taken;
    std::ranges::copy_if(events_, std::back_inserter(taken), isWanted);
    std::erase_if(events_, isWanted);
    return taken;
}

std::vector<std::string> Player::takeEventNames(std::string_view kind)
{
    std::vector<std::string> names;
    for (const driver::Event& event : takeEvents(kind))
        names.push_back(event.name);
    return names;
}

void Player::snap(const std::string& name)
{
    // Without the variable the screen is still drawn, so the drawing code runs either way.
    if (const char* directory = std::getenv("ROAMLY_SCREENSHOTS"))
        EXPECT_TRUE(driver_->shot(std::string(directory) + "/" + name + ".png"));
    else
        driver_->draw();
}

void Player::collectEvents()
{
    if (!driver_)
        return;
    for (driver::Event& event : driver_->takeEvents()) {
        EXPECT_NE(event.kind, "missingResource") << event.name;
        events_.push_back(std::move(event));
    }
}

} // namespace roamly::play
