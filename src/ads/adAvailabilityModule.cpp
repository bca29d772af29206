#include "ads/adAvailabilityModule.h"

#include "ui/game.h"

#include <nlohmann/json.hpp>

namespace roamly::ads {
namespace {

platform::FilePath recordFile()
{
    return {"adData.json", platform::Directory::documents};
}

} // namespace

void AdRecord::createArray()
{
    game_.platform.files.remove(recordFile());
    data_ = defaultAdData(game_.variables.appStoreGlobal);
    save();
}

void AdRecord::update(const std::function<void(AdData&)>& change)
{
    const AdData before = data_;
    change(data_);
    if (data_ != before)
        save();
}

void AdRecord::setFlag(std::string_view provider, std::string_view name, bool value)
{
    update([&](AdData& data) { data.providers[std::string(provider)][std::string(name)] = value; });
}

std::optional<std::string> AdRecord::takeTurn(AdKind kind)
{
    std::optional<std::string> provider;
    update([&](AdData& data) { provider = data.takeTurn(kind); });
    return provider;
}

std::string AdRecord::toJson() const
{
    nlohmann::json json = data_.providers;
    json["interstitialOrder"] = data_.order.interstitialOrder;
    json["rewardOrder"] = data_.order.rewardOrder;
    json["adProviders"] = data_.order.adProviders;
    json["updateCount"] = data_.updateCount;
    if (data_.hideGlimmer)
        json["hideGlimmer"] = nlohmann::json::parse(*data_.hideGlimmer);
    return json.dump();
}

void AdRecord::save() const
{
    game_.platform.files.write(recordFile(), toJson());
}

} // namespace roamly::ads
