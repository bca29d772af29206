// The keeper of the ad record, adData.json, as `game.module<AdRecord>()`. Every change loads the
// file and saves it at once. An SDK call may change the record too, so never make one inside
// `update`.
#pragma once

#include "ads/adData.h"

#include <functional>

namespace roamly::ads {

class AdRecord {
public:
    explicit AdRecord(Game& game) : game_(game) {}

    /// Starts the run's record afresh, for the current store.
    void createArray();

    /// A file that is lost or damaged gives the record that a run starts with.
    AdData load() const;
    void update(const std::function<void(AdData&)>& change);
    void setFlag(std::string_view provider, std::string_view name, bool value);
    /// `AdData::takeTurn`, saved before the ad starts.
    std::optional<std::string> takeTurn(AdKind kind);

private:
    void save(const AdData& data);

    struct Reading {
        std::string text;
        AdData data;
    };

    Game& game_;
    /// Stands in for the file while the disk refuses it.
    std::optional<AdData> unsaved_;
    /// The file as it was last parsed, so that reading it again unchanged costs no parsing.
    mutable std::optional<Reading> lastRead_;
};

} // namespace roamly::ads
