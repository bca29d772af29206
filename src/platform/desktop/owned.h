#pragma once

#include <memory>

namespace roamly::platform::desktop {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// A C library's object, given back through that library's own function.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

} // namespace roamly::platform::desktop
