// The keeper of the ad record, `game.module<AdRecord>()`. Nobody else holds a copy, so a change
// made from inside an SDK call is never lost. adData.json follows every change and no run reads it
// back.
#pragma once

#include "ads/adData.h"

#include <functional>

namespace roamly::ads {

class AdRecord {
public:
    explicit AdRecord(Game& game) : game_(game) {}

    /// Starts the run's record afresh, for the current store.
    void createArray();

    const AdData& data() const { return data_; }
    void update(const std::function<void(AdData&)>& change);
    void setFlag(std::string_view provider, std::string_view name, bool value);
    /// `AdData::takeTurn`, saved before the ad starts.
    std::optional<std::string> takeTurn(AdKind kind);

    std::string toJson() const;

private:
    void save() const;

    Game& game_;
    AdData data_;
};

} // namespace roamly::ads
