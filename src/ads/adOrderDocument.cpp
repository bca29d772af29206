#include "ads/adOrderDocument.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

using state::JsonValue;

// A real order is a few hundred bytes: about ten turns in each order and a switch for each of
// eleven providers, whose keys are at most eleven letters long. These limits leave room to spare
// and keep the ad record, which is loaded and saved for every flag that changes, a few kilobytes.
constexpr std::size_t maxDocumentBytes = std::size_t{8} << 10;
constexpr std::size_t maxTurns = 50;
constexpr std::size_t maxProviders = 20;
constexpr std::size_t maxKeyBytes = 32;
constexpr std::size_t maxHideGlimmerBytes = 1024;

void expectAtMost(JsonValue value, std::size_t size, std::size_t limit, std::string_view unit)
{
    if (size > limit)
        value.refuse(fmt::format("holds more than {} {}", limit, unit));
}

void expectKey(JsonValue value, std::string_view key)
{
    expectAtMost(value, key.size(), maxKeyBytes, "bytes in a provider key");
}

/// What the server sent, read strictly, and only when it is of a size that an order can have.
template <class Read>
auto readDocument(std::string_view text, Read read) -> decltype(state::readJson(text, read))
{
    if (text.size() > maxDocumentBytes)
        return state::Refusal("the document is larger than any ad order");
    return state::readJson(text, read, state::Tables::strict);
}

Turns readTurns(JsonValue list)
{
    const std::vector<JsonValue> entries = list.entries();
    expectAtMost(list, entries.size(), maxTurns, "turns");
    Turns turns;
    for (const JsonValue entry : entries) {
        if (auto key = entry.ifUsable(&JsonValue::text)) {
            expectKey(entry, *key);
            turns.push_back(std::move(*key));
        }
    }
    return turns;
}

Flags readSwitches(JsonValue object)
{
    const std::vector<JsonValue> members = object.members();
    expectAtMost(object, members.size(), maxProviders, "providers");
    for (const JsonValue member : members)
        expectKey(member, member.name());
    return readFlags(object);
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
    const JsonValue interstitials = root["interstitialOrder"];
    order.interstitialOrder = readTurns(interstitials);
    // Only a list that is empty on purpose leaves no turn for an interstitial, not even a house ad.
    if (order.interstitialOrder.empty() && !interstitials.entries().empty())
        interstitials.refuse("names no provider");
    order.rewardOrder = root["rewardOrder"].ifPresent(readTurns).value_or(Turns{});
    order.adProviders = root["adProviders"].ifPresent(readSwitches).value_or(Flags{});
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
    return readDocument(text, readAdOrder);
}

std::optional<std::string> hideGlimmerOf(std::string_view text)
{
    const auto copy = readDocument(text, [](JsonValue root) -> std::optional<std::string> {
        const JsonValue value = root["hideGlimmer"];
        if (!value.isSet())
            return std::nullopt;
        std::string json = value.toJson();
        expectAtMost(value, json.size(), maxHideGlimmerBytes, "bytes");
        return json;
    });
    return copy ? *copy : std::nullopt;
}

} // namespace roamly::ads
