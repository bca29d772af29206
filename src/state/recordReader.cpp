#include "state/jsonReader.h"
#include "state/recordFields.h"
#include "state/recordFormat.h"

#include <algorithm>
#include <cmath>

namespace roamly::state {
namespace {

/// No puzzle has more answers, and replaying a longer list would only stall the screen.
constexpr std::size_t maxSavedAnswers = 200;

/// Reads a record field by field, so that a value that cannot be used as it stands costs only
/// itself: a number is brought into its range, an entry of a list that cannot be read is dropped,
/// and anything else keeps the field's default. Such a value in a field that a rebuild restores is
/// also noted as unsound, under the name of the outermost such field.
class FieldReader {
public:
    template <class Record>
    Record record(JsonValue json)
    {
        if (!json.isTable())
            noteUnsound();
        Record record;
        visitFields(record, [&]<class T>(std::string_view key, T& value, FieldRange range = {}) {
            field(key, json.member(key), range, value);
        });
        return record;
    }

    /// A field that the file lacks keeps its default, and is unsound only when it is required.
    template <class T>
    void field(std::string_view key, JsonValue member, FieldRange range, T& value)
    {
        const bool isOutermost = range.fit != Fit::clamped && restoring_.empty();
        if (isOutermost)
            restoring_ = key;
        if (member.isPresent()) {
            try {
                value = read<T>(member, range);
            } catch (const Refusal&) {
                noteUnsound();
            }
        } else if (member.isNull() ? range.fit != Fit::clamped : range.fit == Fit::required) {
            noteUnsound();
        }
        if (isOutermost)
            restoring_ = {};
    }

    bool isUnsound(std::string_view key) const
    {
        return std::ranges::find(unsound_, key) != unsound_.end();
    }
    std::vector<std::string>& unsound() { return unsound_; }

private:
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
            return inRange(json.number(), static_cast<double>(range.low),
                           static_cast<double>(range.high));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(wholeNumber(json, range));
        else if constexpr (isOptional<T>)
            return read<typename T::value_type>(json, range);
        else if constexpr (isVector<T>)
            return list<typename T::value_type>(json, range);
        else
            return record<T>(json);
    }

    template <class T>
    std::vector<T> list(JsonValue json, FieldRange range)
    {
        std::vector<T> list;
        for (const JsonValue entry : json.entries()) {
            try {
                list.push_back(read<T>(entry, range));
            } catch (const Refusal&) {
                noteUnsound();
            }
        }
        return list;
    }

    /// Rounded down and brought into the range.
    std::int64_t wholeNumber(JsonValue json, FieldRange range)
    {
        const double value = json.number();
        const double whole = std::floor(value);
        if (whole != value)
            noteUnsound();
        return static_cast<std::int64_t>(
            inRange(whole, static_cast<double>(range.low), static_cast<double>(range.high)));
    }

    double inRange(double value, double low, double high)
    {
        const double mended = std::clamp(value, low, high);
        if (mended != value)
            noteUnsound();
        return mended;
    }

    void noteUnsound()
    {
        if (!restoring_.empty() && !isUnsound(restoring_))
            unsound_.emplace_back(restoring_);
    }

    std::vector<std::string> unsound_;
    /// The outermost field being read that a rebuild restores.
    std::string_view restoring_;
};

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

/// Whether a record holds a field at all, and soundly.
class Presence {
public:
    Presence(JsonValue root, const FieldReader& reader) : root_(root), reader_(reader) {}

    bool lacks(std::string_view key) const { return lacks(root_, key); }
    bool lacksSetting(std::string_view key) const { return lacks(root_["settings"], key); }
    bool isUnsound(std::string_view key) const { return reader_.isUnsound(key); }
    /// Not even as null.
    bool neverHad(std::string_view key) const
    {
        const JsonValue member = root_.member(key);
        return !member.isPresent() && !member.isNull();
    }

private:
    bool lacks(JsonValue parent, std::string_view key) const
    {
        return !parent.member(key).isPresent() || isUnsound(key);
    }

    JsonValue root_;
    const FieldReader& reader_;
};

/// The resume point and the puzzles solved each tell the other, as an older record lacking the
/// second shows. Without either, the highest puzzle opened is the best guess.
void mendProgress(GameData& gameData, const Presence& record)
{
    const bool knowsSolved = !record.lacks("highestPuzzleSolved");
    if (record.isUnsound("puzzleFileNumber")) {
        const int guess = knowsSolved ? gameData.highestPuzzleSolved + 1
                                      : std::max(gameData.highestPuzzleOpened, 1);
        gameData.resumePuzzle.puzzleFileNumber = std::min(guess, regularPuzzleCount + 1);
    }
    if (!knowsSolved)
        gameData.highestPuzzleSolved = gameData.resumePuzzle.puzzleFileNumber - 1;
}

/// Fills in what earlier versions did not save, where a new record's value would be wrong.
/// A field that a rebuild restores counts as absent when it was unsound.
void migrate(GameData& gameData, const Presence& record, bool defaultConsent)
{
    if (record.lacks("lastStreakDay"))
        gameData.streakTimeArray.clear();
    if (record.lacks("highestPuzzleOpened"))
        gameData.highestPuzzleOpened = gameData.highestPuzzleSolved;
    // Lists older than their counts are replaced, but never a list for a count that is damaged.
    if (record.neverHad("maxBonusPuzzles"))
        gameData.bonusPuzzle.clear();
    if (record.neverHad("maxInflightPuzzles"))
        gameData.inflightPuzzle.clear();

    GameSettings& settings = gameData.settings;
    if (record.lacksSetting("backgroundNumber"))
        settings.adoptThemes();
    if (record.lacksSetting("backgroundParticles"))
        settings.backgroundParticles = 50;
    if (record.lacksSetting("consentPanelViewed"))
        settings.consentPanelViewed = true;
    if (record.lacksSetting("googleConsent"))
        settings.googleConsent = defaultConsent;
    if (record.lacksSetting("adTrackingConsent"))
        settings.adTrackingConsent = defaultConsent;
    if (record.lacksSetting("viewedMagazine"))
        settings.viewedMagazine.reset();
}

/// The backup's field from which a rebuild restores the record's.
std::string restoringField(std::string key)
{
    return key == "highestPuzzleSolved" ? "puzzleFileNumber" : key;
}

GameDataReading readGameDataRoot(JsonValue root, bool defaultConsent)
{
    if (!root["settings"].isObject())
        root.refuse("has no settings");
    FieldReader reader;
    GameDataReading reading{reader.record<GameData>(root)};
    const Presence record(root, reader);
    mendProgress(reading.gameData, record);
    migrate(reading.gameData, record, defaultConsent);
    fitLists(reading.gameData);
    for (std::string& key : reader.unsound()) {
        std::string restoring = restoringField(std::move(key));
        if (std::ranges::find(reading.unsound, restoring) == reading.unsound.end())
            reading.unsound.push_back(std::move(restoring));
    }
    return reading;
}

/// Each field on its own: one that is unsound keeps a new record's value.
BackupReading readBackupRoot(JsonValue root)
{
    if (!root.isObject())
        root.refuse("is not an object");
    BackupReading reading;
    visitFields(reading.backup,
                [&]<class T>(std::string_view key, T& value, FieldRange range = {}) {
                    FieldReader reader;
                    T saved = value;
                    reader.field(key, root[key], range, saved);
                    if (!reader.unsound().empty() || !root[key].isPresent())
                        return;
                    value = std::move(saved);
                    reading.sound.emplace_back(key);
                });
    keepFirst(streakLength - 1, reading.backup.streakTimeArray);
    tidyCoins(reading.backup.coinCollection);
    return reading;
}

} // namespace

Checked<GameDataReading> readGameData(std::string_view text, bool defaultConsent)
{
    return readJson(
        text, [defaultConsent](JsonValue root) { return readGameDataRoot(root, defaultConsent); });
}

Checked<BackupReading> readBackupData(std::string_view text)
{
    return readJson(text, readBackupRoot);
}

Checked<GameData> parseGameData(std::string_view text, bool defaultConsent)
{
    Checked<GameDataReading> reading = readGameData(text, defaultConsent);
    if (!reading)
        return Refusal(reading.refusal());
    if (!reading->unsound.empty())
        return Refusal(reading->unsound.front() + " is unsound");
    return std::move(reading->gameData);
}

Checked<BackupData> parseBackupData(std::string_view text)
{
    Checked<BackupReading> reading = readBackupData(text);
    if (!reading)
        return Refusal(reading.refusal());
    return std::move(reading->backup);
}

} // namespace roamly::state
