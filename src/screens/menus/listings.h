// What each menu lists for a player: its rows, their marks and the place at which it opens.
#pragma once

#include "state/gameData.h"
#include "state/journey.h"

namespace roamly::screens {

struct MenuRow {
    /// Of the route, tier or puzzle that it opens.
    int number = 1;
    std::string label;
    /// One of the five menu colours, from 1.
    int color = 1;
    bool isDone = false;
    bool isLocked = false;
};

struct Listing {
    std::vector<MenuRow> rows;
    /// The place, from 1, that a house ad takes if there is one. Rows from there on move down.
    int houseAdSlot = 1;
    /// How far the list scrolls on entry, to reach the player's place.
    double startOffset = 0;
};

Listing listRoutes(const state::Journey& journey, const state::GameData& gameData);
Listing listLegs(const state::Journey& journey, const state::GameData& gameData, int route);
/// The first tier has no perks, and so no row.
Listing listTiers(const state::Journey& journey, const state::GameData& gameData);
Listing listPerks(const state::Journey& journey, const state::GameData& gameData, int tier);
Listing listActivities(const state::Journey& journey, const state::GameData& gameData, int pack);

/// The route of the first puzzle never solved. Once there is none, one more than the last route.
int currentRoute(const state::Journey& journey, const state::GameData& gameData);
/// For that number too: it gives a row that promises more.
MenuRow routeRow(const state::Journey& journey, const state::GameData& gameData, int route);

} // namespace roamly::screens
