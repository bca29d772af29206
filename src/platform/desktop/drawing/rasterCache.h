#pragma once

#include "platform/desktop/drawing/raster.h"

#include <list>
#include <map>

namespace roamly::platform::desktop {

/// Keeps rasters within a budget of memory by dropping those that have gone unused the longest.
/// A raster that it hands out is good until the next `add`.
template <class Key>
class RasterCache {
public:
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t byteCount() const { return byteCount_; }

    Raster* find(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->raster;
    }

    /// The key must be new.
    Raster& add(const Key& key, Bitmap bitmap)
    {
        byteCount_ += costOf(bitmap);
        while (byteCount_ > budget_ && !entries_.empty()) {
            byteCount_ -= costOf(entries_.back().raster.bitmap);
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        entries_.push_front({key, Raster(std::move(bitmap))});
        index_.emplace(key, entries_.begin());
        return entries_.front().raster;
    }

private:
    struct Entry {
        Key key;
        Raster raster;
    };

    static std::size_t costOf(const Bitmap& bitmap)
    {
        return bitmap.byteCount() + 2 * sizeof(Entry);
    }

    /// The most recently used first.
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t byteCount_ = 0;
    std::size_t budget_ = 0;
};

} // namespace roamly::platform::desktop
