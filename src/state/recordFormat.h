// The two records as JSON. Reading brings an older version's record up to date and every number
// into its range; it refuses a game record that cannot be used.
#pragma once

#include "state/backupData.h"
#include "state/checked.h"
#include "state/gameData.h"

namespace roamly::state {

/// A record from before the consents takes `defaultConsent`, a new record's value for the region.
Checked<GameData> parseGameData(std::string_view text, bool defaultConsent = false);
/// A field that is missing or of the wrong type keeps its default.
Checked<BackupData> parseBackupData(std::string_view text);

std::string toJson(const GameData& gameData);
std::string toJson(const BackupData& backup);

} // namespace roamly::state
