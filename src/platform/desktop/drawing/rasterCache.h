#pragma once

#include "platform/desktop/drawing/raster.h"

#include <list>
#include <map>

namespace roamly::platform::desktop {

/// Keeps rasters, or plain bitmaps, within a budget of memory by dropping those that have gone
/// unused the longest. What it hands out is good until the next `add`.
template <class Key, class Picture = Raster>
class RasterCache {
public:
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t byteCount() const { return byteCount_; }

    Picture* find(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->picture;
    }

    /// The key must be new.
    Picture& add(const Key& key, Bitmap bitmap)
    {
        byteCount_ += costOf(bitmap);
        while (byteCount_ > budget_ && !entries_.empty()) {
            byteCount_ -= costOf(bitmapOf(entries_.back().picture));
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        entries_.push_front({key, Picture(std::move(bitmap))});
        index_.emplace(key, entries_.begin());
        return entries_.front().picture;
    }

private:
    struct Entry {
        Key key;
        Picture picture;
    };

    static const Bitmap& bitmapOf(const Raster& raster) { return raster.bitmap; }
    static const Bitmap& bitmapOf(const Bitmap& bitmap) { return bitmap; }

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
