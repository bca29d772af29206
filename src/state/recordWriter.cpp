#include "state/recordFields.h"
#include "state/recordFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

namespace roamly::state {
namespace {

// The text is written straight out in the form that the JSON library gives a tree of the record:
// no spaces, and the members of each object in the order of their keys. Building the tree and
// dumping it cost several times as much as the writing, most of it in allocations.

using Json = nlohmann::json;

/// A member of an object, held until the object's members can be put in the order of their keys.
struct Member {
    std::string_view key;
    std::function<void(std::string& text)> write;
};

using Members = std::vector<Member>;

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

std::string textOf(const Json& json)
{
    // A damaged file can leave a word that is not UTF-8 when reversed; saving must still succeed.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeNumber(std::string& text, std::integral auto number)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    text.append(digits.begin(), end);
}

/// Whole numbers are written without a fraction.
void writeNumber(std::string& text, double number)
{
    if (number == std::floor(number))
        writeNumber(text, static_cast<std::int64_t>(number));
    else
        text += textOf(Json(number));
}

/// Words of printable ASCII need no escaping; the library escapes the others.
void writeString(std::string& text, std::string_view string)
{
    const bool isPlain = std::ranges::all_of(string, [](char letter) {
        return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
    });
    if (!isPlain) {
        text += textOf(Json(string));
        return;
    }
    text += '"';
    text += string;
    text += '"';
}

template <class T>
void writeValue(std::string& text, const T& value);

void writeObject(std::string& text, Members members)
{
    std::ranges::sort(members, {}, &Member::key);
    text += '{';
    for (const Member& member : members) {
        if (&member != members.data())
            text += ',';
        writeString(text, member.key);
        text += ':';
        member.write(text);
    }
    text += '}';
}

template <class T>
Member memberOf(std::string_view key, const T& value)
{
    return {key, [&value](std::string& text) { writeValue(text, value); }};
}

template <class Record>
Members membersOf(const Record& record)
{
    Members members;
    visitFields(record, [&](const char* key, const auto& value, FieldRange /*range*/ = {}) {
        if (!isLeftOut<Record>(value))
            members.push_back(memberOf(key, value));
    });
    return members;
}

template <class T>
void writeList(std::string& text, const std::vector<T>& entries,
               void (*writeEntry)(std::string&, const T&) = writeValue<T>)
{
    text += '[';
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index > 0)
            text += ',';
        writeEntry(text, entries[index]);
    }
    text += ']';
}

template <class T>
void writeValue(std::string& text, const T& value)
{
    if constexpr (std::same_as<T, bool>)
        text += value ? "true" : "false";
    else if constexpr (std::same_as<T, char>)
        writeString(text, std::string_view(&value, 1));
    else if constexpr (std::is_enum_v<T>)
        writeNumber(text, static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        writeNumber(text, value);
    else if constexpr (std::same_as<T, std::string>)
        writeString(text, value);
    else if constexpr (isOptional<T>)
        writeValue(text, *value);
    else if constexpr (isVector<T>)
        writeList(text, value);
    else
        writeObject(text, membersOf(value));
}

void leaveOut(Members& members, std::string_view key)
{
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
}

void rewrite(Members& members, std::string_view key, std::function<void(std::string&)> write)
{
    std::ranges::find(members, key, &Member::key)->write = std::move(write);
}

/// The best time of a regular, Daily or Fun Pack puzzle is never written.
void writeUntimed(std::string& text, const PuzzleProgress& progress)
{
    Members members = membersOf(progress);
    leaveOut(members, "bestTime");
    writeObject(text, std::move(members));
}

void writeSettings(std::string& text, const GameSettings& settings)
{
    Members members = membersOf(settings);
    if (settings.ticketArray.empty())
        leaveOut(members, "ticketArray");
    writeObject(text, std::move(members));
}

void writeResumePuzzle(std::string& text, const ResumePuzzle& resume)
{
    Members members = membersOf(resume);
    members.push_back({"puzzleFileType", [](std::string& text) { writeString(text, "Regular"); }});
    writeObject(text, std::move(members));
}

} // namespace

std::string toJson(const GameData& gameData)
{
    const std::size_t bonusCount = gameData.bonusPuzzle.size();
    const std::size_t inflightCount = gameData.inflightPuzzle.size();
    Members members = membersOf(gameData);
    members.push_back(memberOf("maxBonusPuzzles", bonusCount));
    members.push_back(memberOf("maxInflightPuzzles", inflightCount));
    rewrite(members, "resumePuzzle",
            [&](std::string& text) { writeResumePuzzle(text, gameData.resumePuzzle); });
    rewrite(members, "settings",
            [&](std::string& text) { writeSettings(text, gameData.settings); });
    rewrite(members, "savedRegularPuzzles", [&](std::string& text) {
        writeList(text, gameData.savedRegularPuzzles, writeUntimed);
    });
    rewrite(members, "dailyPuzzle",
            [&](std::string& text) { writeUntimed(text, gameData.dailyPuzzle); });
    rewrite(members, "sponsoredPuzzle",
            [&](std::string& text) { writeUntimed(text, gameData.sponsoredPuzzle); });
    std::string text;
    writeObject(text, std::move(members));
    return text;
}

std::string toJson(const BackupData& backup)
{
    std::string text;
    writeObject(text, membersOf(backup));
    return text;
}

} // namespace roamly::state
