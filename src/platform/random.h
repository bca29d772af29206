// A small random generator that gives the same numbers from the same seed on every machine, which
// the standard distributions do not promise.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace roamly::platform {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The next 64 bits of a SplitMix sequence.
    std::uint64_t next()
    {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high)
    {
        assert(low <= high);
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// A number from `low` up to, but not including, `high`.
    double uniform(double low = 0, double high = 1)
    {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    /// A position in a list of `count` entries.
    std::size_t index(std::size_t count)
    {
        assert(count > 0);
        return next() % count;
    }

    template <class List>
    const auto& pick(const List& list)
    {
        return std::data(list)[index(std::size(list))];
    }

    /// Draws one entry out of a bag.
    template <class List>
    auto takeFrom(List& bag)
    {
        const auto place = bag.begin() + static_cast<std::ptrdiff_t>(index(bag.size()));
        auto entry = std::move(*place);
        bag.erase(place);
        return entry;
    }

    template <class List>
    void shuffle(List& list)
    {
        for (std::size_t count = std::size(list); count > 1; --count)
            std::swap(list[count - 1], list[index(count)]);
    }

private:
    std::uint64_t state_;
};

} // namespace roamly::platform
