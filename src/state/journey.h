// The routes, the frequent-flyer tiers and the magazine packs, and the lookups from a puzzle's
// number to its place among them. Everything counts from 1, and a number that is out of range
// gives a neighbour that is in it.
#pragma once

#include "platform/files.h"
#include "platform/geometry.h"
#include "state/checked.h"

#include <optional>
#include <string>
#include <vector>

namespace roamly::state {

struct Route {
    int puzzlesInPack = 1;
    std::string startCity;
    std::string endCity;
    /// Of the destination.
    std::string country;
    std::string continent;
    int travelDistance = 0;
    /// On the flight map, from the screen centre.
    platform::Point startPin;
    platform::Point endPin;
};

struct Tier {
    std::string frequentFlyerTierName;
    /// The miles at which it is reached.
    int milage = 0;
    /// The number of its bonus puzzles; the first tier has none.
    int highestPerk = 0;
    /// For each of them, the number of its title.
    std::vector<int> perkNameNumber;
};

struct MagazinePack {
    std::string destination;
    int packQuantity = 1;
    std::string packType;
    std::string introText;
    /// May be empty.
    std::string outroText;
};

/// Where some miles leave a player.
struct TierStanding {
    bool isNewTier = false;
    /// Nothing in the top tier.
    std::optional<int> milesToNextTier;
    int tier = 1;

    friend bool operator==(const TierStanding&, const TierStanding&) = default;
};

class Journey {
public:
    /// Reads the three shipped files.
    static Checked<Journey> load(const platform::Files& files);

    // Regular puzzles.
    const std::vector<Route>& routes() const { return routes_; }
    int routeCount() const { return static_cast<int>(routes_.size()); }
    const Route& route(int route) const;
    int regularPuzzleTotal() const { return routeEnds_.back(); }
    /// Leg i of a route is the puzzle with this number plus i.
    int lastPuzzleBeforeRoute(int route) const;
    int lastPuzzleOfRoute(int route) const;
    /// The route of a puzzle; the last route for a number outside the journey.
    int determinePuzzlePack(int puzzle) const;
    /// The leg that a puzzle is in its route.
    int determinePuzzleDistanceNumber(int puzzle, int route) const;
    /// 0, then the last puzzle of each route.
    const std::vector<int>& determineLastPuzzleInPreviousPack() const { return routeEnds_; }
    /// The name of the stage of the flight that labels a leg.
    const std::string& flightStage(int route, int leg) const;

    // Tiers and their bonus puzzles.
    const std::vector<Tier>& tiers() const { return tiers_; }
    int tierCount() const { return static_cast<int>(tiers_.size()); }
    const Tier& tier(int tier) const;
    int bonusPuzzleTotal() const { return tierEnds_.back(); }
    int lastBonusPuzzleBeforeTier(int tier) const;
    int determineTierNumber(int bonusPuzzle) const;
    int determinePerkNameNumber(int bonusPuzzle, int tier) const;
    /// 0, then the last bonus puzzle up to each tier.
    const std::vector<int>& determineLastBonusPuzzleInPreviousPack() const { return tierEnds_; }
    /// The title of a bonus puzzle.
    const std::string& perkNameOf(int bonusPuzzle) const;
    /// The highest tier whose threshold the miles reach.
    int tierReachedBy(int miles) const;
    /// The tier never falls below `savedTier`. The caller stores a new one.
    TierStanding determineNextFrequentFlyerTierMilage(int miles, int savedTier) const;

    // The inflight magazine.
    const std::vector<MagazinePack>& packs() const { return packs_; }
    int packCount() const { return static_cast<int>(packs_.size()); }
    const MagazinePack& pack(int pack) const;
    int inflightPuzzleTotal() const { return packEnds_.back(); }
    int lastInflightPuzzleBeforePack(int pack) const;
    int determinePuzzlePackLocationNumber(int inflightPuzzle) const;
    /// The place of an inflight puzzle in its pack.
    int determineActivityNameNumber(int inflightPuzzle, int pack) const;
    /// The title of an inflight puzzle.
    const std::string& activityNameOf(int inflightPuzzle) const;

private:
    Journey() = default;

    void readRoutes(const platform::Files& files);
    void readTiers(const platform::Files& files);
    void readMagazine(const platform::Files& files);

    std::vector<Route> routes_;
    std::vector<int> routeEnds_;
    std::vector<std::string> flightStages_;
    std::vector<Tier> tiers_;
    std::vector<int> tierEnds_;
    std::vector<std::string> perkNames_;
    std::vector<MagazinePack> packs_;
    std::vector<int> packEnds_;
    std::vector<std::string> activityNames_;
};

/// The numbers of the flight stages that label the legs of a route of this length, in order.
/// Every route of more than 25 legs gets the same 34.
std::vector<int> getFlightStagePicker(int legs);

} // namespace roamly::state
