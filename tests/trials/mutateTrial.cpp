/*
 * Feeds damaged documents to the game and then plays on, to see that it copes with whatever it
 * accepts. Each round wipes one shared Device and runs one of the four public methods of Case.
 * Each of these has mutated() damage a document, puts it where the game will find it, as a file or
 * as the server's answer, and then steers the game with a Traveller. A document that the game
 * turns down is no failure: acceptance is just counted. What fails a round is an exception, which
 * Run::round() reports before the next round begins.
 */
#include "driver/gestures.h"
#include "puzzletypes/puzzleLogic.h"
#include "state/recordFormat.h"
#include "state/restoreCode.h"
#include "trials/catalogue.h"
#include "trials/mutation.h"
#include "trials/traveller.h"
#include "trials/trials.h"

namespace roamly::trials {
namespace {

using platform::Random;

/// One damaged document, on its way from the disk or the server to the screen.
class Case {
public:
    Case(Run& run, Device& device, Random& random)
        : run_(run), device_(device), random_(random), traveller_(device)
    {
    }

    void savedFile();
    void puzzleFile();
    void servedAdOrder();
    void restoreDocument();

private:
    void launchInMidJourney();
    void leavePuzzleHalfDone();
    void playBoard();
    void useRecord();
    void serve(std::string document, std::string_view folder);

    // Run, device and random source are borrowed. They outlast the Case, which lives for a single
    // round.
    Run& run_;
    Device& device_;
    Random& random_;
    Traveller traveller_;
};

void Case::launchInMidJourney()
{
    // One launch in ten may land anywhere among the regular puzzles, the others within the first
    // 300.
    const int latest = random_.between(1, 10) == 1 ? state::regularPuzzleCount : 300;
    device_.launchAt(random_.between(1, latest), [](GameData& gameData) {
        // The lists are filled so that damage has members to hit: somewhereIn() in mutation.cpp
        // cannot step into an empty list.
        gameData.lastStreakDay = 365;
        gameData.streakTimeArray = {61, 95, 4000};
        gameData.settings.ticketArray = {state::TicketKind::scratch, state::TicketKind::cityPick};
    });
}

// Leaves the board with one answer dragged and one hint used, so that the game is caught between
// the start and the end of a puzzle.
void Case::leavePuzzleHalfDone()
{
    require(traveller_.reachBoard(), "there is no puzzle to begin");
    const state::PuzzleFile puzzle = device_.puzzle();
    require(driver::dragWord(device_.driver(), puzzle, puzzle.answers().back()), "no last answer");
    traveller_.useHint();
}

/// A puzzle that the downloader would let through can be finished, whatever was saved of it.
void Case::playBoard()
{
    // After the hint the board may no longer take a selection. Then nothing is left to finish, and
    // the method ends without a failure.
    traveller_.useHint();
    device_.driver().draw();
    if (!traveller_.isBoardLive())
        return;
    // Some answers may have been found before or be out of reach by now, so a drag that does not
    // work is ignored. What counts is the state after the last one.
    const state::PuzzleFile puzzle = device_.puzzle();
    for (const std::string& answer : puzzle.answers())
        std::ignore = driver::dragWord(device_.driver(), puzzle, answer);
    // Both questions come after the drags. It is a failure when canFinish() holds for the game as
    // it now stands and the board still takes a selection.
    if (puzzletypes::canFinish(device_.game(), puzzle) && traveller_.isBoardLive())
        device_.fail("the puzzle cannot be finished");
    device_.driver().wait(7s);
    device_.look();
}

// Half the calls press a random home button, one in eight opens a shipped puzzle, and the other
// three in eight go on from wherever the record leads.
void Case::useRecord()
{
    if (random_.between(0, 1) == 0) {
        const auto& [card, button] = random_.pick(homeButtons);
        traveller_.pressOnCard(card, button);
        device_.driver().draw();
        return;
    }
    if (random_.between(1, 4) == 1)
        device_.driver().open(random_.pick(shippedPuzzles()));
    // Without a board the journey is over, and drawing its last screen is all that is left to try.
    if (traveller_.reachBoard())
        playBoard();
    else
        device_.driver().draw();
}

// Answers with the document when the address contains the folder, and with nothing otherwise. The
// document is moved into the answer, but the folder stays a view, so its text must outlive the
// answer, as a literal does.
void Case::serve(std::string document, std::string_view folder)
{
    device_.server().answer = [document = std::move(document), folder](std::string_view url) {
        return url.find(folder) == std::string_view::npos ? std::nullopt : std::optional(document);
    };
}

void Case::savedFile()
{
    launchInMidJourney();
    leavePuzzleHalfDone();

    const platform::FilePath record{"gameData.json", platform::Directory::documents};
    // With the draw below, the game record is hit in 3/4 of the rounds, the backup in 1/4 * 2/3 =
    // 1/6 and the hint inventory in 1/12.
    const char* other =
        random_.pick(std::array{"backupData.json", "backupData.json", "hintInventory.json"});
    const bool isRecord = random_.between(1, 4) > 1;
    const auto file = isRecord ? record : platform::FilePath(other, record.directory);
    platform::Files& files = device_.files();
    // The file must exist by now. If it does not, value() throws and the round fails.
    const std::string document = mutated(files.read(file).value(), random_);
    files.write(file, document);
    // Only then is the backup needed.
    if (!isRecord)
        files.remove(record);
    run_.count("saved files");
    // Adding zero still creates the figure, so the report shows it even when no record was
    // accepted.
    run_.count("saved files: game records accepted",
               isRecord && state::parseGameData(document) ? 1 : 0);

    // The damage has to lie between the play that leaves the files behind and this launch, which
    // starts the game on them.
    device_.launch();
    useRecord();
}

void Case::puzzleFile()
{
    launchInMidJourney();
    // The game has to be running before it can say which day it is.
    const PuzzleId today{PuzzleKind::daily, device_.game().today()};
    const auto original =
        device_.files().read(state::puzzleFilePath(random_.pick(shippedPuzzles())));
    // The damaged text of some shipped puzzle is stored under the path of today's daily puzzle,
    // which is then opened.
    device_.files().write(state::puzzleFilePath(today), mutated(original.value(), random_));
    run_.count("puzzle files");

    device_.driver().open(today);
    // Staying out of the game scene means that the file was turned down. That is allowed, but once
    // the scene is entered a board must follow.
    if (device_.game().currentScene() != SceneName::gameScene) {
        device_.driver().wait(1s);
        device_.driver().draw();
        return;
    }
    run_.count("puzzle files: accepted");
    require(traveller_.reachBoard(), "no board follows");
    playBoard();
}

void Case::servedAdOrder()
{
    using enum state::Store;
    // Store and answer are set before the launch, so that they hold for its requests, which
    // awaitNetwork() waits for.
    device_.options.build.store = random_.pick(std::array{none, apple, google, amazon});
    serve(mutated(sampleAdOrder, random_), "/adproviders/");
    launchInMidJourney();
    device_.driver().awaitNetwork();
    run_.count("ad orders");
    run_.count("ad orders: accepted", device_.game().variables.downloadedSuccessfulGlobal ? 1 : 0);

    // In one round of three the ad record is damaged too, under the running game and without
    // another launch.
    if (random_.between(1, 3) == 1) {
        const platform::FilePath record{"adData.json", platform::Directory::documents};
        device_.files().write(record, mutated(device_.files().read(record).value(), random_));
        run_.count("ad orders: with a damaged ad record");
    }

    // A replayed puzzle is followed by an interstitial.
    device_.game().records.update([](GameData& gameData) { gameData.highestPuzzleSolved = 1; });
    // Whatever the ad order brings after puzzle 1, the way must lead on to puzzle 2, or the last
    // reachBoardOf() fails.
    device_.driver().open({PuzzleKind::regular, 1});
    traveller_.reachBoardOf({PuzzleKind::regular, 1});
    traveller_.solve();
    device_.driver().wait(8s);
    device_.driver().draw();
    traveller_.reachBoardOf({PuzzleKind::regular, 2});
}

void Case::restoreDocument()
{
    GameData other;
    // The range ends one past the last regular puzzle.
    other.resumePuzzle.puzzleFileNumber = random_.between(1, state::regularPuzzleCount + 1);
    other.settings.milesEarned = random_.between(0, 2'000'000);
    other.coinCollection.total = random_.between(0, 5000);
    // A quarter of the documents are a bare puzzle number. Text such as 37 parses as JSON but has
    // no members, so mutated() damages its characters instead.
    const std::string code = random_.between(1, 4) == 1
                                 ? std::to_string(other.resumePuzzle.puzzleFileNumber)
                                 : state::buildRestoreCode(other, random_.between(0, 200));
    serve(mutated(code, random_), "/restorecodes/");
    launchInMidJourney();

    traveller_.pressOnCard("storeEtcPanelLabel.png", "Settings");
    // The digits typed do not matter to the answer, because serve() looks for the folder alone.
    for (int tap = 0; tap < 10; ++tap)
        device_.driver().tap(driver::keypadSpot);
    device_.press("numberButton7.png");
    device_.press("Restore");
    const platform::Alert* alert = device_.driver().alert();
    // Accepted or not, a restore must end in an alert. It is left open here, and the traveller
    // presses it away on its next walk.
    require(alert != nullptr, "the restore has no answer");
    run_.count("restore documents");
    run_.count("restore documents: accepted", alert->title == "Restore Successful" ? 1 : 0);
    useRecord();
}

} // namespace

void mutateTrial(Run& run)
{
    // The repeats are weights: of ten rounds, four damage a saved file, four a puzzle file, one an
    // ad order and one a restore document.
    constexpr std::array kinds{&Case::savedFile,      &Case::savedFile,  &Case::savedFile,
                               &Case::savedFile,      &Case::puzzleFile, &Case::puzzleFile,
                               &Case::puzzleFile,     &Case::puzzleFile, &Case::servedAdOrder,
                               &Case::restoreDocument};
    // The device is shared by all rounds, so what one round changes must be set back at the start
    // of the next, or a seed alone would not repeat its round.
    Device device;
    device.options.screen = {135, 240};
    // A damaged file may well name a picture that does not exist.
    device.mindsMissingResources = false;
    for (int round = 0; round < run.plan.size; ++round) {
        run.round(round, [&](Random& random) {
            device.wipe();
            device.server().answer = nullptr;
            device.options.build.store = state::Store::none;
            // The device's seed is drawn from the round's own source, so it too follows from the
            // round's seed.
            device.options.seed = random.next();
            Case damage(run, device, random);
            (damage.*random.pick(kinds))();
        });
    }
}

} // namespace roamly::trials
