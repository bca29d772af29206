// The door to gameData.json and backupData.json. The files own the truth: a scene loads its own
// copy and saves it whole, and whoever holds no copy uses `update`.
#pragma once

#include "platform/files.h"
#include "state/backupData.h"
#include "state/gameData.h"
#include "state/recordFormat.h"

#include <functional>
#include <optional>
#include <string>

namespace roamly::platform {
class Console;
}

namespace roamly::state {

class HintInventory;
class Journey;

/// What a new record takes from the day and the place of its making.
struct NewRecordDefaults {
    DayNumber today = 0;
    /// True outside the consent region.
    bool consent = false;
    Theme theme = Theme::classic;
};

struct PreparedRecord {
    GameData gameData;
    /// Neither file could be read.
    bool isBrandNewPlayer = false;
};

class Records {
public:
    explicit Records(platform::Files& files) : files_(files) {}

    /// Once at every start: creates, rebuilds or migrates the record, makes sure of a backup,
    /// counts the launch and saves. The journey must outlive this object.
    PreparedRecord prepare(const NewRecordDefaults& defaults, const Journey& journey,
                           HintInventory& hints, platform::Console& console);

    /// Always usable: should the file be damaged while the game runs, or the disk have refused it,
    /// the record last saved.
    GameData load() const;
    void save(const GameData& gameData);
    /// Loads, changes and saves at once. Returns the record as saved.
    GameData update(const std::function<void(GameData&)>& change);

    /// A backup that cannot be read is made anew from the game record.
    BackupData loadBackup() const;
    void saveBackup(const BackupData& backup);
    void updateBackup(const std::function<void(BackupData&)>& change);

    /// Empties the record so that the next start rebuilds it from the backup. The caller exits.
    void forceRebuild();

private:
    GameData construct(const NewRecordDefaults& defaults,
                       const std::optional<BackupData>& backup) const;
    std::optional<GameDataReading> readGameData() const;
    /// Only a record with every field sound.
    std::optional<GameData> readSoundGameData() const;
    std::optional<BackupReading> readBackup() const;

    /// The file as it was last parsed, so that reading it again unchanged costs no parsing.
    struct Reading {
        std::string text;
        GameDataReading reading;
    };

    platform::Files& files_;
    const Journey* journey_ = nullptr;
    /// Those of this start, also for a record that is rebuilt or read while the game runs.
    NewRecordDefaults defaults_;
    mutable std::optional<Reading> lastRead_;
    std::optional<GameData> lastSaved_;
    // While the disk refuses writes, the files are behind the game and must not be read back.
    bool isFileBehind_ = false;
    std::optional<BackupData> unwrittenBackup_;
};

} // namespace roamly::state
