// A device that holds the sample journey, on which the game can be started again and again.
#pragma once

#include "platform/console.h"
#include "sampleJourney.h"
#include "state/hintInventory.h"
#include "state/journey.h"
#include "state/records.h"

#include <gtest/gtest.h>

namespace roamly::state {

// Keeps one set of files for the whole test, while each start replaces the records and hints that
// work on them. What should survive a restart must therefore have been saved.
class SavedStateFixture : public testing::Test, private platform::Console {
protected:
    // Must run before a test uses the records or hints, which are empty until then.
    PreparedRecord start(bool isInConsentRegion = false)
    {
        records.emplace(files);
        hints.emplace(files);
        // The day is written as year, month and day: 240305 is 5 March 2024.
        const NewRecordDefaults defaults{
            .today = 240305, .consent = !isInConsentRegion, .theme = Theme::spring};
        return records->prepare(defaults, journey, *hints, *this);
    }

    const platform::FilePath recordFile{"gameData.json", platform::Directory::documents};
    const platform::FilePath backupFile{"backupData.json", platform::Directory::documents};

    // Declared before the journey, which is loaded from it during construction.
    support::MemoryFiles files = sampleResources();
    const Journey journey = Journey::load(files).orThrow();
    std::optional<Records> records;
    std::optional<HintInventory> hints;
    std::vector<std::string> printed;

private:
    void print(std::string_view line) override { printed.emplace_back(line); }
};

} // namespace roamly::state
