#pragma once

#include "platform/desktop/diskFiles.h"
#include "support/temporaryDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace roamly::platform::desktop {

/// A fixture with the baked resources and two empty writable directories.
class OnDisk : public testing::Test, private Console {
protected:
    static FilePath document(std::string name) { return {std::move(name), Directory::documents}; }

    support::TemporaryDirectory root;
    std::vector<std::string> printed;
    DiskFiles files{findDirectories(root.path()), *this};

private:
    void print(std::string_view line) override { printed.emplace_back(line); }
};

} // namespace roamly::platform::desktop
