/*
 * Turns the ad record into one flat JSON object and back. Each provider's flags sit under its own
 * key, beside the orders and the counter, so no provider may be named like one of those.
 */
#include "ads/adDataJson.h"

#include "ads/adOrderDocument.h"
#include "state/jsonReader.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace roamly::ads {

state::Checked<AdData> parseAdData(std::string_view text)
{
    return state::readJson(text, [](state::JsonValue root) {
        AdData data{.order = readAdOrder(root),
                    .updateCount = root["updateCount"].integer(0, std::numeric_limits<int>::max()),
                    .providers = defaultProviders(),
                    .hideGlimmer = root["hideGlimmer"].ifPresent(&state::JsonValue::toJson)};
        // The defaults supply only the keys; the flags themselves are replaced by what the file
        // holds.
        for (auto& [key, flags] : data.providers)
            flags = readFlags(root[key]);
        return data;
    });
}

std::string toJson(const AdData& data)
{
    nlohmann::json json = data.providers;
    json["interstitialOrder"] = data.order.interstitialOrder;
    json["rewardOrder"] = data.order.rewardOrder;
    json["adProviders"] = data.order.adProviders;
    json["updateCount"] = data.updateCount;
    // The value is JSON text already, so it is parsed first; otherwise it would be written as a
    // quoted string.
    if (data.hideGlimmer)
        json["hideGlimmer"] = nlohmann::json::parse(*data.hideGlimmer);
    return json.dump();
}

} // namespace roamly::ads
