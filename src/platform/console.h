#pragma once

#include <string>
#include <string_view>

namespace roamly::platform {

/// Where diagnostic lines go.
class Console {
public:
    virtual ~Console() = default;

    virtual void print(std::string_view line) = 0;
    /// An image or a sound that should have shipped could not be loaded.
    virtual void reportMissing(const std::string& resource)
    {
        print("Missing resource: " + resource);
    }
};

} // namespace roamly::platform
