/*
 * Checks how the text of an ad order is read and how turns are then taken from it. The first tests
 * give text to parseAdOrder and hideGlimmerOf, which each read the same document for their own
 * part, and carry the result through the saved ad record and back. The last two fill an AdData by
 * hand and call takeTurn, where each answer depends on the order that the calls before it left
 * behind.
 */
#include "ads/adDataJson.h"
#include "ads/adOrderDocument.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace roamly::ads {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// An order that stands at every limit: the most that counts.
json fullOrder()
{
    json turns = json::array();
    for (int turn = 0; turn < 50; ++turn)
        turns.push_back(std::string(32, static_cast<char>('a' + turn % 26)));
    json providers = json::object();
    // Counting from 10 to 29 keeps each number at two digits, so that the twenty keys differ and
    // are all 30 + 2 = 32 characters long.
    for (int provider = 0; provider < 20; ++provider)
        providers[std::string(30, 'p') + std::to_string(10 + provider)] = true;
    // With its two quotes the last value takes 1024 bytes of JSON.
    return {{"interstitialOrder", turns},
            {"rewardOrder", turns},
            {"adProviders", providers},
            {"hideGlimmer", std::string(1022, 'g')}};
}

TEST(AdOrder, CountsOnlyWithAnInterstitialOrderAndKeysOfTheRightTypes)
{
    for (const char* refused : {
             "",
             "<html>",
             R"( {"interstitialOrder": []})",
             R"({"interstitialOrder": ["ours")",
             R"({"rewardOrder": ["unity"]})",
             R"({"interstitialOrder": "ours"})",
             R"({"interstitialOrder": [], "rewardOrder": 7})",
             R"({"interstitialOrder": [], "adProviders": ["admob"]})",
             R"({"interstitialOrder": [], "adProviders": {"admob": "yes"}})",
             // What the server sends is read strictly: a list is a list, an object an object.
             R"({"interstitialOrder": {}})",
             R"({"interstitialOrder": [], "rewardOrder": {}})",
             R"({"interstitialOrder": [], "adProviders": []})",
             // A list with turns of which none names a provider.
             R"({"interstitialOrder": [1, 2, 3]})",
             R"({"interstitialOrder": [null]})",
             R"({"interstitialOrder": [["ours"]]})",
             R"({"interstitialOrder": [{"ours": true}]})",
         })
        EXPECT_FALSE(parseAdOrder(refused)) << refused;
    // The brackets balance, so this is well-formed JSON, 4000 lists deep, that must still end in
    // an ordinary refusal.
    const std::string deep = std::string(4000, '[') + std::string(4000, ']');
    EXPECT_FALSE(parseAdOrder(R"({"interstitialOrder": [)" + deep + "]}"));
    // An empty list counts, unlike the lists above that hold entries but no usable one.
    EXPECT_TRUE(parseAdOrder(R"({"interstitialOrder": []})"));

    const auto order = parseAdOrder(R"({"interstitialOrder": ["unity", 5, "x", null, "unity"]})");
    ASSERT_TRUE(order);
    // Unusable entries are dropped singly, here 5 and null. The second unity stays, because each
    // entry is a turn of its own.
    EXPECT_THAT(order->interstitialOrder, ElementsAre("unity", "x", "unity"));
    EXPECT_THAT(order->rewardOrder, IsEmpty());
    EXPECT_THAT(order->adProviders, IsEmpty());
}

TEST(AdOrder, CountsOnlyWithinWhatARealOrderHolds)
{
    const std::pair<const char*, std::function<void(json&)>> beyond[] = {
        {"a turn too many", [](json& order) { order["interstitialOrder"].push_back("ours"); }},
        {"a reward turn too many", [](json& order) { order["rewardOrder"].push_back("ours"); }},
        {"a long key", [](json& order) { order["rewardOrder"][5] = std::string(33, 'k'); }},
        {"a provider too many", [](json& order) { order["adProviders"]["unity"] = false; }},
        {"a long provider",
         [](json& order) {
             // Makes room first: the count stays at twenty, so only the 33 characters of the new
             // key go too far.
             order["adProviders"].erase(order["adProviders"].begin());
             order["adProviders"][std::string(33, 'k')] = true;
         }},
        {"a large document", [](json& order) { order["notes"] = std::string(8 << 10, ' '); }},
    };
    for (const auto& [what, change] : beyond) {
        // Each change starts from a fresh order, so that a refusal can be put down to that change
        // alone.
        json order = fullOrder();
        change(order);
        EXPECT_FALSE(parseAdOrder(order.dump())) << what;
    }

    // The same order without a change is accepted, which ties the refusals above to the changes.
    const std::string full = fullOrder().dump();
    const auto order = parseAdOrder(full);
    ASSERT_TRUE(order) << order.refusal();

    // The record that it makes stays small, and its own reader takes it back whole.
    AdData data = defaultAdData(state::Store::none);
    data.order = *order;
    // This value is not part of the parsed order and has to be fetched from the text separately.
    data.hideGlimmer = hideGlimmerOf(full);
    ASSERT_TRUE(data.hideGlimmer);
    const std::string saved = toJson(data);
    EXPECT_LT(saved.size(), 8U << 10);
    const auto reread = parseAdData(saved);
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, data);
}

TEST(AdOrder, HideGlimmerIsCopiedAsItIsUnlessFalseOrBottomless)
{
    // The value comes back as compact JSON text: the space after the colon is gone.
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer": {"until": 0}})"), R"({"until":0})");
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer": false})"), std::nullopt);
    const std::string bottomless = std::string(3000, '[') + std::string(3000, ']');
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer":)" + bottomless + "}"), std::nullopt);

    // Beyond what an order holds, it would make the ad record too large for its own reader.
    for (const std::size_t size : {std::size_t{1100}, (std::size_t{4} << 20) - 200}) {
        // The first size is a little above the 1024 bytes that a full order holds, the second 200
        // bytes short of 4 MiB.
        const std::string huge = json{{"hideGlimmer", std::string(size, 'g')}}.dump();
        EXPECT_EQ(hideGlimmerOf(huge), std::nullopt) << size;
    }
}

TEST(AdTurns, TheFirstReadyEntryGoesToTheBackAndTheRestKeepTheirPlaces)
{
    AdData data = defaultAdData(state::Store::apple);
    data.order.interstitialOrder = {"updateCount", "unity", "admob", "ours", "admob"};
    data.providers["admob"]["levelCompleted"] = true;

    // updateCount and unity are passed over, and the first admob moves back: updateCount, unity,
    // ours, admob, admob.
    EXPECT_EQ(data.takeTurn(AdKind::levelCompleted), "admob");
    // Now ours stands before both admob entries, so it is taken although admob is still ready.
    EXPECT_EQ(data.takeTurn(AdKind::levelCompleted), "ours");
    EXPECT_THAT(data.order.interstitialOrder,
                ElementsAre("updateCount", "unity", "admob", "admob", "ours"));
}

TEST(AdTurns, TheSponsorsAdSharesTheRewardOrderButJudgesReadinessItsOwnWay)
{
    AdData data = defaultAdData(state::Store::apple);
    data.order.rewardOrder = {"unity", "admob", "ours"};
    data.providers["admob"]["levelCompleted"] = true;
    // Readiness is kept for each kind of ad: admob's levelCompleted does not help a reward video.
    EXPECT_EQ(data.takeTurn(AdKind::rewardVideo), std::nullopt);

    data.providers["unity"]["rewardVideo"] = true;
    // unity is passed over although its video is ready, and admob has no video yet. ours is last
    // already, so the order stays as it was.
    EXPECT_EQ(data.takeTurn(AdKind::funPack), "ours");
    data.providers["admob"]["rewardVideo"] = true;
    // With its video ready admob now counts for the fun pack too, and moves behind ours: unity,
    // ours, admob.
    EXPECT_EQ(data.takeTurn(AdKind::funPack), "admob");
    // For the video itself unity does count, and its move to the back gives the order expected
    // below.
    EXPECT_EQ(data.takeTurn(AdKind::rewardVideo), "unity");
    EXPECT_THAT(data.order.rewardOrder, ElementsAre("ours", "admob", "unity"));
}

} // namespace
} // namespace roamly::ads
