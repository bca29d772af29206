#include "ads/adOrderDocument.h"

namespace roamly::ads {
namespace {

using state::JsonValue;

Turns readTurns(JsonValue list)
{
    Turns turns;
    for (const JsonValue entry : list.entries()) {
        if (auto key = entry.ifUsable(&JsonValue::text))
            turns.push_back(std::move(*key));
    }
    return turns;
}

} // namespace

Flags readFlags(JsonValue object)
{
    Flags flags;
    for (const JsonValue member : object.members())
        flags.emplace(member.name(), member.isPresent() && member.boolean());
    return flags;
}

AdOrder readAdOrder(JsonValue root)
{
    AdOrder order;
    order.interstitialOrder = readTurns(root["interstitialOrder"]);
    order.rewardOrder = root["rewardOrder"].ifPresent(readTurns).value_or(Turns{});
    order.adProviders = root["adProviders"].ifPresent(readFlags).value_or(Flags{});
    return order;
}

platform::FilePath adOrderFile()
{
    return {"adOrder.json", platform::Directory::temporary};
}

state::Checked<AdOrder> parseAdOrder(std::string_view text)
{
    if (!text.starts_with('{'))
        return state::Refusal("the document is not an object");
    return state::readJson(text, readAdOrder);
}

std::optional<std::string> hideGlimmerOf(std::string_view text)
{
    const auto copy = state::readJson(text, [](JsonValue root) {
        const JsonValue value = root["hideGlimmer"];
        return value.isSet() ? std::optional(value.toJson()) : std::nullopt;
    });
    return copy ? *copy : std::nullopt;
}

} // namespace roamly::ads
