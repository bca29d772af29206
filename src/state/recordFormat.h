// The two records as JSON. Reading brings an older version's record up to date and every number
// into its range; it refuses a game record that cannot be used.
#pragma once

#include "state/backupData.h"
#include "state/checked.h"
#include "state/gameData.h"

namespace roamly::state {

/// A game record as it was read. A value that the game could never have written costs only its
/// field, which is mended in place; a field that a rebuild restores is then also unsound.
struct GameDataReading {
    GameData gameData;
    /// The backup's fields from which a rebuild would restore the unsound ones.
    std::vector<std::string> unsound;
};

struct BackupReading {
    BackupData backup;
    /// Those present with a value that the game could have written; each other keeps its default.
    std::vector<std::string> sound;
};

/// A record from before the consents takes `defaultConsent`, a new record's value for the region.
/// Only a document that is not a game record at all is refused.
Checked<GameDataReading> readGameData(std::string_view text, bool defaultConsent = false);
Checked<BackupReading> readBackupData(std::string_view text);

/// As above, but a game record with an unsound field is refused.
Checked<GameData> parseGameData(std::string_view text, bool defaultConsent = false);
/// A field that is missing or unsound keeps its default.
Checked<BackupData> parseBackupData(std::string_view text);

std::string toJson(const GameData& gameData);
std::string toJson(const BackupData& backup);

} // namespace roamly::state
