/*
 * Keeps the game record and its backup in two JSON files and decides, at start-up and during play,
 * which copy to believe. `prepare` comes first: it stores the journey and the defaults that later
 * rebuilds use, picks the saved, rebuilt or new record, fits it to the journey and saves it. From
 * then on `load` takes the file while it is sound and up to date, and otherwise falls back on the
 * copy in memory. Changes go through a read, an edit and a write of the whole record.
 */
#include "state/records.h"

#include "platform/console.h"
#include "state/hintInventory.h"
#include "state/journey.h"
#include "state/progressRules.h"
#include "state/recordFormat.h"
#include "state/restoreRules.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::state {
namespace {

constexpr int firstVersionWithThemes = 1154;

platform::FilePath gameDataFile()
{
    return {"gameData.json", platform::Directory::documents};
}

platform::FilePath backupFile()
{
    return {"backupData.json", platform::Directory::documents};
}

// Also the base for a rebuild: `construct` passes this record to `rebuiltFrom` together with the
// backup. The one consent answer fills both consent settings.
GameData newRecord(const NewRecordDefaults& defaults)
{
    GameData gameData;
    gameData.firstPlayDate = defaults.today;
    gameData.settings.lastAlertShown = defaults.today;
    gameData.settings.googleConsent = defaults.consent;
    gameData.settings.adTrackingConsent = defaults.consent;
    gameData.settings.backgroundNumber = defaults.theme;
    return gameData;
}

void fitToJourney(GameData& gameData, const Journey& journey)
{
    gameData.packEndPuzzles = journey.determineLastPuzzleInPreviousPack();
    gameData.bonusPackEndPuzzles = journey.determineLastBonusPuzzleInPreviousPack();
    // If the two totals differ, the smaller one counts, so `maxPuzzles` cannot exceed what the
    // journey holds.
    gameData.maxPuzzles = std::min(regularPuzzleCount, journey.regularPuzzleTotal());

    GameSettings& settings = gameData.settings;
    settings.citiesVisited = std::min(settings.citiesVisited, journey.routeCount());
    settings.frequentFlyerTier = std::min(settings.frequentFlyerTier, journey.tierCount());
}

void reportMismatches(const Journey& journey, platform::Console& console)
{
    if (journey.regularPuzzleTotal() != regularPuzzleCount) {
        console.print("ERROR: ******** maxPuzzles and the puzzlePackData don't line up!!");
        console.print(fmt::format("******** maxPuzzles = {}", regularPuzzleCount));
        console.print(fmt::format("******** puzzleCounter = {}", journey.regularPuzzleTotal()));
    }
    if (journey.bonusPuzzleTotal() != bonusPuzzleCount) {
        console.print("ERROR: ******** maxBonusPuzzles and the bonusPackData don't line up!!");
        console.print(fmt::format("******** maxBonusPuzzles = {}", bonusPuzzleCount));
        console.print(fmt::format("******** bonusPuzzleCounter = {}", journey.bonusPuzzleTotal()));
    }
}

/// A rebuild gives the backup's few fields for the whole record, so it is worth it only when the
/// backup restores every field that was unsound. Otherwise the record keeps its mended values.
bool isWorthRebuilding(const GameDataReading& saved, const std::optional<BackupReading>& backup)
{
    // The empty case is tested first, since `all_of` over no keys is true and a sound record would
    // be rebuilt. With `citiesVisited` and `milesEarned` unsound and just `milesEarned` sound in
    // the backup, the answer is no.
    return !saved.unsound.empty() && backup &&
           std::ranges::all_of(saved.unsound, [&](const std::string& key) {
               return std::ranges::find(backup->sound, key) != backup->sound.end();
           });
}

/// A count that was damaged, and that no backup gave back, is at least what the player's place on
/// the journey shows was earned.
void mendFromJourney(GameData& gameData, const std::vector<std::string>& unsound,
                     const Journey& journey)
{
    const auto isUnsound = [&](std::string_view key) {
        return std::ranges::find(unsound, key) != unsound.end();
    };
    GameSettings& settings = gameData.settings;
    // Cities come before miles because the estimate of the miles is worked out from the mended
    // city count.
    if (isUnsound("citiesVisited"))
        settings.citiesVisited = std::max(settings.citiesVisited,
                                          routesCompleted(journey, gameData.highestPuzzleSolved));
    if (isUnsound("milesEarned"))
        settings.milesEarned =
            std::max(settings.milesEarned, estimatedMiles(journey, settings.citiesVisited));
}

/// A saved file that is there but cannot be read is worth a line on the console.
void reportUnreadable(const platform::Files& files, const platform::FilePath& file,
                      platform::Console& console)
{
    // A file that does not exist is normal on a first start and prints nothing.
    const platform::FileReading reading = files.readOrExplain(file);
    if (!reading.content && files.exists(file))
        console.print("Cannot read " + reading.failure);
}

std::optional<BackupData> backupIn(std::optional<BackupReading> reading)
{
    return reading ? std::optional(std::move(reading->backup)) : std::nullopt;
}

} // namespace

PreparedRecord Records::prepare(const NewRecordDefaults& defaults, const Journey& journey,
                                HintInventory& hints, platform::Console& console)
{
    // Both members must be set before anything is read or built: `readGameData` hands
    // `defaults_.consent` to the parser, and `construct` skips the bonus puzzles while `journey_`
    // is null.
    journey_ = &journey;
    defaults_ = defaults;
    std::optional<GameDataReading> saved = readGameData();
    std::optional<BackupReading> backupReading = readBackup();
    const bool isBrandNewPlayer = !saved && !backupReading;
    if (!saved)
        reportUnreadable(files_, gameDataFile(), console);
    if (!backupReading)
        reportUnreadable(files_, backupFile(), console);
    if (isBrandNewPlayer) {
        hints.grant(startingHints);
    }

    // Decided while `backupReading` still holds its list of sound keys, because the next line
    // moves the backup out of it.
    const bool isRebuilt = !saved || isWorthRebuilding(*saved, backupReading);
    std::optional<BackupData> backup = backupIn(std::move(backupReading));
    GameData gameData = isRebuilt ? construct(defaults, backup) : std::move(saved->gameData);
    if (!isRebuilt)
        mendFromJourney(gameData, saved->unsound, journey);
    // A record of version 1153 adopts the themes here, one of 1154 does not.
    if (gameData.currentVersion < firstVersionWithThemes)
        gameData.settings.adoptThemes();
    // Runs after the rebuild or the mending, so that the counts they give are capped by the
    // journey too.
    fitToJourney(gameData, journey);
    console.print(
        fmt::format("******** #gameData.packEndPuzzles = {}", gameData.packEndPuzzles.size()));
    reportMismatches(journey, console);
    int& launches = gameData.settings.numberOfTimesAppOpened;
    launches = raised(launches, 1);
    save(gameData);

    // A backup that gave no reading is made from the record just saved. One that lacks
    // `ratePuzzleOn` takes it from the record, and its other fields stay as they were.
    if (!backup) {
        saveBackup(backupOf(gameData));
    } else if (!backup->ratePuzzleOn.has_value()) {
        backup->ratePuzzleOn = gameData.settings.ratePuzzleOn;
        saveBackup(*backup);
    }
    return {std::move(gameData), isBrandNewPlayer};
}

GameData Records::load() const
{
    // A file that is behind is not even read, as it may hold an older record that looks sound.
    // Next in line is the record last saved, and a record built from the backup or the defaults
    // serves when nothing has been saved yet.
    std::optional<GameData> gameData = isFileBehind_ ? std::nullopt : readSoundGameData();
    if (!gameData)
        gameData = lastSaved_ ? *lastSaved_ : construct(defaults_, backupIn(readBackup()));
    // The journey is null until `prepare` has run, and the record is then returned unfitted.
    if (journey_)
        fitToJourney(*gameData, *journey_);
    return std::move(*gameData);
}

void Records::save(const GameData& gameData)
{
    // Kept before the write is tried, so that a refused write still leaves `load` the newest
    // record. The next write that succeeds clears the flag, and the file is used again.
    lastSaved_ = gameData;
    isFileBehind_ = !files_.write(gameDataFile(), toJson(gameData));
}

GameData Records::update(const std::function<void(GameData&)>& change)
{
    GameData gameData = load();
    change(gameData);
    save(gameData);
    return gameData;
}

BackupData Records::loadBackup() const
{
    // A backup the disk refused is newer than the file, so it wins. Deriving one from the record
    // does not write it; that is left to the caller.
    std::optional<BackupData> backup = unwrittenBackup_ ? unwrittenBackup_ : backupIn(readBackup());
    return backup ? std::move(*backup) : backupOf(load());
}

void Records::saveBackup(const BackupData& backup)
{
    const bool isWritten = files_.write(backupFile(), toJson(backup));
    // The copy is held just as long as the file lacks it: a successful write drops it.
    unwrittenBackup_ = isWritten ? std::nullopt : std::optional(backup);
}

void Records::updateBackup(const std::function<void(BackupData&)>& change)
{
    BackupData backup = loadBackup();
    change(backup);
    saveBackup(backup);
}

void Records::forceRebuild()
{
    // Without a backup that is up to date, the next start would have nothing to rebuild from.
    if ((unwrittenBackup_ || !readBackup()) && !files_.write(backupFile(), toJson(loadBackup())))
        return;
    // `lastSaved_` is left alone, so a `load` in this run can still return the old record. A
    // `save` after this point would fill the file again and cancel the rebuild.
    files_.write(gameDataFile(), "");
}

GameData Records::construct(const NewRecordDefaults& defaults,
                            const std::optional<BackupData>& backup) const
{
    if (!backup)
        return newRecord(defaults);
    // The backup is laid over a new record, so what it does not carry starts from the defaults.
    // Bonus puzzles are then unlocked from the backup's miles.
    GameData gameData = rebuiltFrom(*backup, newRecord(defaults));
    if (journey_)
        unlockBonusPuzzles(gameData, *journey_, backup->milesEarned);
    return gameData;
}

std::optional<GameDataReading> Records::readGameData() const
{
    std::string text = files_.read(gameDataFile()).value_or("");
    // The whole text is compared, so a file changed from outside is parsed again. A text that
    // failed to parse is not remembered.
    if (lastRead_ && lastRead_->text == text)
        return lastRead_->reading;
    auto reading = state::readGameData(text, defaults_.consent);
    if (!reading)
        return std::nullopt;
    // The reading is copied into the cache here and moved out on the next line, so the two steps
    // cannot be swapped.
    lastRead_ = Reading{std::move(text), *reading};
    return std::move(*reading);
}

std::optional<GameData> Records::readSoundGameData() const
{
    std::optional<GameDataReading> reading = readGameData();
    // One unsound field is enough to refuse the record, which makes `load` prefer the last saved
    // copy to mended values.
    if (!reading || !reading->unsound.empty())
        return std::nullopt;
    return std::move(reading->gameData);
}

std::optional<BackupReading> Records::readBackup() const
{
    auto reading = readBackupData(files_.read(backupFile()).value_or(""));
    return reading ? std::optional(std::move(*reading)) : std::nullopt;
}

} // namespace roamly::state
