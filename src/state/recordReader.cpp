#include "state/jsonReader.h"
#include "state/recordFields.h"
#include "state/recordFormat.h"

#include <algorithm>

namespace roamly::state {
namespace {

/// No puzzle has more answers, and replaying a longer list would only stall the screen.
constexpr std::size_t maxSavedAnswers = 200;

template <class T>
T read(JsonValue json, FieldRange range);

/// A field that the file lacks keeps its default, unless it is required.
template <class Record>
Record readRecord(JsonValue json)
{
    Record record;
    visitFields(record, [&]<class T>(std::string_view key, T& value, FieldRange range = {}) {
        const JsonValue member = json[key];
        if (member.isPresent())
            value = read<T>(member, range);
        else if (member.isNull() && range.fit != Fit::clamped)
            member.refuse("is null");
        else if (range.fit == Fit::required)
            member.refuse("is missing");
    });
    return record;
}

std::int64_t readNumber(JsonValue json, FieldRange range)
{
    if (range.fit == Fit::clamped)
        return json.clamped(range.low, range.high);
    return json.wholeNumber(range.low, range.high);
}

template <class T>
T read(JsonValue json, FieldRange range)
{
    if constexpr (std::same_as<T, bool>)
        return json.boolean();
    else if constexpr (std::same_as<T, char>)
        return json.character();
    else if constexpr (std::same_as<T, std::string>)
        return json.text();
    else if constexpr (std::same_as<T, double>)
        return json.number(static_cast<double>(range.low), static_cast<double>(range.high));
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<T>(readNumber(json, range));
    else if constexpr (isOptional<T>)
        return read<typename T::value_type>(json, range);
    else if constexpr (isVector<T>)
        return json.listOf([&](JsonValue at) { return read<typename T::value_type>(at, range); });
    else
        return readRecord<T>(json);
}

template <class List>
void keepFirst(std::size_t count, List& list)
{
    list.resize(std::min(count, list.size()));
}

/// Gives each country one entry, under its present name.
void tidyCoins(CoinCollection& collection)
{
    constexpr std::size_t maxCountries = 1000;
    keepFirst(maxCountries, collection.coins);
    CoinCollection tidy;
    for (const CoinEntry& entry : collection.coins)
        tidy.add(entry.country == "Dubai" ? "UAE" : entry.country, entry.quantity);
    collection.coins = std::move(tidy.coins);
}

void tidyProgress(PuzzleProgress& progress)
{
    keepFirst(maxSavedAnswers, progress.savedAnswers);
    keepFirst(maxSavedAnswers, progress.savedHints);
}

void fitLists(GameData& gameData)
{
    gameData.bonusPuzzle.resize(bonusPuzzleCount);
    gameData.inflightPuzzle.resize(inflightPuzzleCount);
    for (auto* list :
         {&gameData.savedRegularPuzzles, &gameData.bonusPuzzle, &gameData.inflightPuzzle})
        std::ranges::for_each(*list, tidyProgress);
    tidyProgress(gameData.dailyPuzzle);
    tidyProgress(gameData.sponsoredPuzzle);
    keepFirst(streakLength - 1, gameData.streakTimeArray);
    tidyCoins(gameData.coinCollection);
}

/// Fills in what earlier versions did not save, where a new record's value would be wrong.
void migrate(GameData& gameData, JsonValue root, bool defaultConsent)
{
    if (!root["lastStreakDay"].isPresent())
        gameData.streakTimeArray.clear();
    if (!root["highestPuzzleSolved"].isPresent())
        gameData.highestPuzzleSolved = gameData.resumePuzzle.puzzleFileNumber - 1;
    if (!root["highestPuzzleOpened"].isPresent())
        gameData.highestPuzzleOpened = gameData.highestPuzzleSolved;
    if (!root["maxBonusPuzzles"].isPresent())
        gameData.bonusPuzzle.clear();
    if (!root["maxInflightPuzzles"].isPresent())
        gameData.inflightPuzzle.clear();

    const JsonValue settings = root["settings"];
    if (!settings["backgroundNumber"].isPresent())
        gameData.settings.adoptThemes();
    if (!settings["backgroundParticles"].isPresent())
        gameData.settings.backgroundParticles = 50;
    if (!settings["consentPanelViewed"].isPresent())
        gameData.settings.consentPanelViewed = true;
    if (!settings["googleConsent"].isPresent())
        gameData.settings.googleConsent = defaultConsent;
    if (!settings["adTrackingConsent"].isPresent())
        gameData.settings.adTrackingConsent = defaultConsent;
    if (!settings["viewedMagazine"].isPresent())
        gameData.settings.viewedMagazine.reset();
}

GameData readGameData(JsonValue root, bool defaultConsent)
{
    if (!root["settings"].isObject() || !root["resumePuzzle"]["puzzleFileNumber"].isPresent())
        root.refuse("has no settings or no resume point");
    auto gameData = readRecord<GameData>(root);
    migrate(gameData, root, defaultConsent);
    fitLists(gameData);
    return gameData;
}

BackupData readBackupData(JsonValue root)
{
    if (!root.isObject())
        root.refuse("is not an object");
    BackupData backup;
    visitFields(backup, [&]<class T>(std::string_view key, T& value, FieldRange range = {}) {
        if (auto saved = root[key].ifUsable([&](JsonValue json) { return read<T>(json, range); }))
            value = std::move(*saved);
    });
    keepFirst(streakLength - 1, backup.streakTimeArray);
    tidyCoins(backup.coinCollection);
    return backup;
}

} // namespace

Checked<GameData> parseGameData(std::string_view text, bool defaultConsent)
{
    return readJson(
        text, [defaultConsent](JsonValue root) { return readGameData(root, defaultConsent); });
}

Checked<BackupData> parseBackupData(std::string_view text)
{
    return readJson(text, readBackupData);
}

} // namespace roamly::state
