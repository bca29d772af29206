#include "state/recordFields.h"
#include "state/recordFormat.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace roamly::state {
namespace {

using Json = nlohmann::json;

/// Most of a record is untouched progress entries, which are kept short by leaving out whatever
/// is empty. A best time of 0 is written all the same.
template <class Record, class T>
bool isLeftOut(const T& value)
{
    if constexpr (isOptional<T>)
        return !value;
    else if constexpr (std::same_as<Record, PuzzleProgress> && !std::same_as<T, double>)
        return value == T{};
    else
        return false;
}

template <class T>
Json jsonOf(const T& value);

template <class Record>
Json objectOf(const Record& record)
{
    Json object = Json::object();
    visitFields(record, [&](const char* key, const auto& value, FieldRange /*range*/ = {}) {
        if (!isLeftOut<Record>(value))
            object.emplace(key, jsonOf(value));
    });
    return object;
}

template <class T>
Json listOf(const std::vector<T>& entries)
{
    Json list = Json::array();
    for (const T& entry : entries)
        list.push_back(jsonOf(entry));
    return list;
}

template <class T>
Json jsonOf(const T& value)
{
    if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::same_as<T, double>)
        return value == std::floor(value) ? Json(static_cast<std::int64_t>(value)) : Json(value);
    else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>)
        return value;
    else if constexpr (isOptional<T>)
        return jsonOf(*value);
    else if constexpr (isVector<T>)
        return listOf(value);
    else
        return objectOf(value);
}

std::string textOf(const Json& json)
{
    // A damaged file can leave a word that is not UTF-8 when reversed; saving must still succeed.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string toJson(const GameData& gameData)
{
    Json json = objectOf(gameData);
    json["maxBonusPuzzles"] = gameData.bonusPuzzle.size();
    json["maxInflightPuzzles"] = gameData.inflightPuzzle.size();
    json["resumePuzzle"]["puzzleFileType"] = "Regular";
    if (gameData.settings.ticketArray.empty())
        json["settings"].erase("ticketArray");
    for (Json& progress : json["savedRegularPuzzles"])
        progress.erase("bestTime");
    json["dailyPuzzle"].erase("bestTime");
    json["sponsoredPuzzle"].erase("bestTime");
    return textOf(json);
}

std::string toJson(const BackupData& backup)
{
    return textOf(objectOf(backup));
}

} // namespace roamly::state
