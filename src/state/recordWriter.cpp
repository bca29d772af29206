#include "state/recordFields.h"
#include "state/recordFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace roamly::state {
namespace {

// The text is written straight out in the form that the JSON library gives a tree of the record:
// no spaces, and the members of each object in the order of their keys. Building such a tree and
// dumping it cost four times as much, and grew with every entry of the record.

using Json = nlohmann::json;

/// A member of an object, held until the object's members can be put in the order of their keys.
struct Member {
    std::string_view key;
    const void* value = nullptr;
    void (*write)(std::string& text, const void* value) = nullptr;
};

/// The members of one object, kept on the stack: a record is mostly small objects.
class Members {
public:
    void add(const Member& member) { list_.at(count_++) = member; }
    /// Puts `replacement` in place of the member of the same key.
    void replace(const Member& replacement)
    {
        *std::ranges::find(*this, replacement.key, &Member::key) = replacement;
    }
    void leaveOut(std::string_view key)
    {
        const auto kept =
            std::remove_if(begin(), end(), [&](const Member& member) { return member.key == key; });
        count_ = static_cast<std::size_t>(kept - begin());
    }

    Member* begin() { return list_.data(); }
    Member* end() { return list_.data() + count_; }

private:
    // Enough for the largest record, the settings.
    static constexpr std::size_t mostMembers = 32;
    std::array<Member, mostMembers> list_;
    std::size_t count_ = 0;
};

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

void writeObject(std::string& text, Members& members)
{
    std::ranges::sort(members, {}, &Member::key);
    text += '{';
    for (const Member& member : members) {
        if (&member != members.begin())
            text += ',';
        // Keys are plain words.
        text += '"';
        text += member.key;
        text += "\":";
        member.write(text, member.value);
    }
    text += '}';
}

template <class T>
using Writer = void (*)(std::string& text, const T& value);

template <class T, Writer<T> write = writeValue<T>>
Member memberOf(std::string_view key, const T& value)
{
    return {key, &value, [](std::string& text, const void* erased) {
                write(text, *static_cast<const T*>(erased));
            }};
}

template <class Record>
Members membersOf(const Record& record)
{
    Members members;
    visitFields(record, [&](const char* key, const auto& value, FieldRange /*range*/ = {}) {
        if (!isLeftOut<Record>(value))
            members.add(memberOf(key, value));
    });
    return members;
}

template <class T, Writer<T> writeEntry = writeValue<T>>
void writeList(std::string& text, const std::vector<T>& entries)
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
    else if constexpr (std::convertible_to<T, std::string_view>)
        writeString(text, value);
    else if constexpr (isOptional<T>)
        writeValue(text, *value);
    else if constexpr (isVector<T>)
        writeList(text, value);
    else {
        Members members = membersOf(value);
        writeObject(text, members);
    }
}

/// The best time of a regular, Daily or Fun Pack puzzle is never written.
void writeUntimed(std::string& text, const PuzzleProgress& progress)
{
    Members members = membersOf(progress);
    members.leaveOut("bestTime");
    writeObject(text, members);
}

void writeSettings(std::string& text, const GameSettings& settings)
{
    Members members = membersOf(settings);
    if (settings.ticketArray.empty())
        members.leaveOut("ticketArray");
    writeObject(text, members);
}

void writeResumePuzzle(std::string& text, const ResumePuzzle& resume)
{
    Members members = membersOf(resume);
    static constexpr std::string_view fileType = "Regular";
    members.add(memberOf("puzzleFileType", fileType));
    writeObject(text, members);
}

} // namespace

std::string toJson(const GameData& gameData)
{
    const std::size_t bonusCount = gameData.bonusPuzzle.size();
    const std::size_t inflightCount = gameData.inflightPuzzle.size();
    Members members = membersOf(gameData);
    members.add(memberOf("maxBonusPuzzles", bonusCount));
    members.add(memberOf("maxInflightPuzzles", inflightCount));
    members.replace(
        memberOf<ResumePuzzle, writeResumePuzzle>("resumePuzzle", gameData.resumePuzzle));
    members.replace(memberOf<GameSettings, writeSettings>("settings", gameData.settings));
    members.replace(memberOf<std::vector<PuzzleProgress>, writeList<PuzzleProgress, writeUntimed>>(
        "savedRegularPuzzles", gameData.savedRegularPuzzles));
    members.replace(memberOf<PuzzleProgress, writeUntimed>("dailyPuzzle", gameData.dailyPuzzle));
    members.replace(
        memberOf<PuzzleProgress, writeUntimed>("sponsoredPuzzle", gameData.sponsoredPuzzle));
    std::string text;
    writeObject(text, members);
    return text;
}

std::string toJson(const BackupData& backup)
{
    Members members = membersOf(backup);
    std::string text;
    writeObject(text, members);
    return text;
}

} // namespace roamly::state
