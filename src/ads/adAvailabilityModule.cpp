/*
 * Keeps the ad record on disk and hands out copies of it. A change loads the current record, edits
 * a copy and writes the whole file back, but only when something differs. After a failed write the
 * copy in memory outranks the file until a later write succeeds.
 */
#include "ads/adAvailabilityModule.h"

#include "ads/adDataJson.h"
#include "ui/game.h"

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
    save(defaultAdData(game_.variables.appStoreGlobal));
}

AdData AdRecord::load() const
{
    if (unsaved_)
        return *unsaved_;
    std::string text = game_.platform.files.read(recordFile()).value_or("");
    // The file is still read on each call and only the parsing is saved, so a change made to it
    // elsewhere is noticed.
    if (lastRead_ && lastRead_->text == text)
        return lastRead_->data;
    const auto saved = parseAdData(text);
    if (!saved)
        return defaultAdData(game_.variables.appStoreGlobal);
    lastRead_ = Reading{std::move(text), *saved};
    return *saved;
}

void AdRecord::update(const std::function<void(AdData&)>& change)
{
    const AdData before = load();
    // A nested `update` would save first and then be overwritten by this older copy.
    AdData after = before;
    change(after);
    if (after != before)
        save(after);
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

void AdRecord::save(const AdData& data)
{
    const bool isWritten = game_.platform.files.write(recordFile(), toJson(data));
    unsaved_ = isWritten ? std::nullopt : std::optional(data);
}

} // namespace roamly::ads
