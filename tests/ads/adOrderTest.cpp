#include "ads/adOrderDocument.h"

#include <gmock/gmock.h>

namespace roamly::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
         })
        EXPECT_FALSE(parseAdOrder(refused)) << refused;

    const auto order = parseAdOrder(R"({"interstitialOrder": ["unity", 5, "x", null, "unity"]})");
    ASSERT_TRUE(order);
    EXPECT_THAT(order->interstitialOrder, ElementsAre("unity", "x", "unity"));
    EXPECT_THAT(order->rewardOrder, IsEmpty());
    EXPECT_THAT(order->adProviders, IsEmpty());
}

TEST(AdOrder, HideGlimmerIsCopiedAsItIsUnlessFalseOrBottomless)
{
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer": {"until": 0}})"), R"({"until":0})");
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer": false})"), std::nullopt);
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(hideGlimmerOf(R"({"hideGlimmer":)" + bottomless + "}"), std::nullopt);
}

TEST(AdTurns, TheFirstReadyEntryGoesToTheBackAndTheRestKeepTheirPlaces)
{
    AdData data = defaultAdData(state::Store::apple);
    data.order.interstitialOrder = {"updateCount", "unity", "admob", "ours", "admob"};
    data.providers["admob"]["levelCompleted"] = true;

    EXPECT_EQ(data.takeTurn(AdKind::levelCompleted), "admob");
    EXPECT_EQ(data.takeTurn(AdKind::levelCompleted), "ours");
    EXPECT_THAT(data.order.interstitialOrder,
                ElementsAre("updateCount", "unity", "admob", "admob", "ours"));
}

TEST(AdTurns, TheSponsorsAdSharesTheRewardOrderButJudgesReadinessItsOwnWay)
{
    AdData data = defaultAdData(state::Store::apple);
    data.order.rewardOrder = {"unity", "admob", "ours"};
    data.providers["admob"]["levelCompleted"] = true;
    EXPECT_EQ(data.takeTurn(AdKind::rewardVideo), std::nullopt);

    data.providers["unity"]["rewardVideo"] = true;
    EXPECT_EQ(data.takeTurn(AdKind::funPack), "ours");
    data.providers["admob"]["rewardVideo"] = true;
    EXPECT_EQ(data.takeTurn(AdKind::funPack), "admob");
    EXPECT_EQ(data.takeTurn(AdKind::rewardVideo), "unity");
    EXPECT_THAT(data.order.rewardOrder, ElementsAre("ours", "admob", "unity"));
}

} // namespace
} // namespace roamly::ads
