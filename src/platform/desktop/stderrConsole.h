#pragma once

#include "platform/console.h"

#include <cstdio>

namespace roamly::platform::desktop {

/// Prints diagnostic lines on standard error.
class StderrConsole final : public Console {
public:
    void print(std::string_view line) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()),
                     line.empty() ? "" : line.data());
    }
};

} // namespace roamly::platform::desktop
