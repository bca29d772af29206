// The three files that describe the journey.
#include "state/gameData.h"
#include "state/journey.h"
#include "state/jsonReader.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::state {
namespace {

constexpr int maxGroupSize = 10'000;
constexpr int maxDistance = 1'000'000;
constexpr double maxPinOffset = 2000;

JsonDocument documentAt(const platform::Files& files, const char* name)
{
    const auto text = files.read(name);
    if (!text)
        throw Refusal(fmt::format("{} is missing", name));
    return JsonDocument(*text);
}

// Hands the list back so that calls can be chained. Journey's lookups give the nearest entry for a
// number out of range, which needs at least one entry to exist.
JsonValue notEmpty(JsonValue list)
{
    if (list.entries().empty())
        list.refuse("is empty");
    return list;
}

// Sums up the sizes behind a leading 0: groups of 10 and 15 give 0, 10, 25. The 0 lets the first
// group be handled like the rest.
template <class Group>
std::vector<int> endsOf(const std::vector<Group>& groups, int Group::*size)
{
    std::vector<int> ends{0};
    for (const Group& group : groups)
        ends.push_back(ends.back() + group.*size);
    return ends;
}

platform::Point readPin(JsonValue x, JsonValue y)
{
    return {x.number(-maxPinOffset, maxPinOffset), y.number(-maxPinOffset, maxPinOffset)};
}

Route readRoute(JsonValue route)
{
    return {.puzzlesInPack = route["puzzlesInPack"].integer(1, maxGroupSize),
            .startCity = route["startCity"].text(),
            .endCity = route["endCity"].text(),
            .country = route["country"].text(),
            .continent = route["continent"].text(),
            .travelDistance = route["travelDistance"].integer(0, maxDistance),
            .startPin = readPin(route["startPinX"], route["startPinY"]),
            .endPin = readPin(route["endPinX"], route["endPinY"])};
}

// The threshold comes from a list beside the tiers, so the caller passes it in. A tier without
// perks returns early and needs no perkNameNumber.
Tier readTier(JsonValue json, JsonValue milage, int perkNameCount)
{
    Tier tier{.frequentFlyerTierName = json["frequentFlyerTierName"].text(),
              .milage = milage.integer(-maxCount, maxCount),
              .highestPerk = json["highestPerk"].integer(0, maxGroupSize)};
    if (tier.highestPerk == 0)
        return tier;

    const JsonValue numbers = json["perkNameNumber"];
    tier.perkNameNumber =
        numbers.listOf([&](JsonValue number) { return number.integer(1, perkNameCount); });
    // Extra numbers do no harm, but with too few the lookup would settle on the last one and
    // repeat its title.
    if (std::ssize(tier.perkNameNumber) < tier.highestPerk)
        numbers.refuse("does not name every perk");
    return tier;
}

MagazinePack readPack(JsonValue pack, int activityCount)
{
    // A puzzle's title is found by its place in the pack, so a pack can't be longer than the list
    // of names. If there are no names, no quantity fits and the pack is refused.
    return {.destination = pack["destination"].text(),
            .packQuantity = pack["packQuantity"].integer(1, activityCount),
            .packType = pack["packType"].text(),
            .introText = pack["introText"].text(),
            .outroText = pack["outroText"].ifPresent(&JsonValue::text).value_or("")};
}

} // namespace

Checked<Journey> Journey::load(const platform::Files& files)
{
    // The readers fill the journey step by step and throw at the first fault. A half-filled one is
    // dropped here, and the caller gets the reason instead.
    try {
        Journey journey;
        journey.readRoutes(files);
        journey.readTiers(files);
        journey.readMagazine(files);
        return journey;
    } catch (const Refusal& refusal) {
        return Refusal(fmt::format("the journey cannot be read: {}", refusal.what()));
    }
}

void Journey::readRoutes(const platform::Files& files)
{
    // The values read below point into the document, so it has to stay alive until the method
    // ends. What the journey keeps is copied out of it.
    const JsonDocument document = documentAt(files, "puzzles/puzzlePackData.json");
    routes_ = notEmpty(document.root()["level"]).listOf(readRoute);
    // The ends are totals of the sizes just read, so they come after the routes.
    routeEnds_ = endsOf(routes_, &Route::puzzlesInPack);
    flightStages_ = notEmpty(document.root()["flightStages"]).texts();
}

void Journey::readTiers(const platform::Files& files)
{
    const JsonDocument document = documentAt(files, "bonusPuzzles/bonusPackData.json");
    // The titles come first because their count limits the numbers that a tier may use.
    perkNames_ = notEmpty(document.root()["perkName"]).texts();

    const JsonValue thresholds = document.root()["frequentFlyerTierMilage"];
    const auto milages = thresholds.entries();
    const auto tiers = notEmpty(document.root()["tiers"]).entries();
    // Tiers and thresholds are paired by position, so the lists must match before the loop indexes
    // both.
    if (milages.size() != tiers.size())
        thresholds.refuse("does not have one entry for each tier");
    for (std::size_t i = 0; i < tiers.size(); ++i)
        tiers_.push_back(readTier(tiers[i], milages[i], static_cast<int>(perkNames_.size())));
    // tierReachedBy searches by halving and would give wrong tiers on unsorted thresholds. Equal
    // neighbours pass: with 0, 1000, 1000, a player at 1000 miles goes straight to tier 3.
    if (!std::ranges::is_sorted(tiers_, {}, &Tier::milage))
        thresholds.refuse("does not ascend");
    tierEnds_ = endsOf(tiers_, &Tier::highestPerk);
}

void Journey::readMagazine(const platform::Files& files)
{
    const JsonDocument document = documentAt(files, "inflightPuzzles/inflightPackData.json");
    // Read before the packs, whose sizes are checked against the number of names.
    activityNames_ = document.root()["activityName"].texts();
    packs_ = notEmpty(document.root()["puzzlePack"]).listOf([this](JsonValue pack) {
        return readPack(pack, static_cast<int>(activityNames_.size()));
    });
    packEnds_ = endsOf(packs_, &MagazinePack::packQuantity);
}

} // namespace roamly::state
