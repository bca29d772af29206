/*
 * Parses a text once and gives checked access to what it holds. The document owns the tree, and
 * each JsonValue is a light view: a pointer into the tree, a name for complaints and the rule for
 * empty tables. A view must not outlive its document. A missing member is a view without a
 * pointer, which can be asked what it is but throws a Refusal when it is read.
 */
#include "state/jsonReader.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace roamly::state {
namespace {

/// Far beyond any real document. Parsing multiplies a text's size many times over in memory.
constexpr std::size_t maxDocumentBytes = std::size_t{4} << 20;

// The depth is checked before going deeper, so the recursion itself stays within it. A depth of 1
// allows [1] but not [[1]].
bool nestsWithin(const nlohmann::json& json, int depth)
{
    if (!json.is_structured())
        return true;
    return depth > 0 && std::all_of(json.begin(), json.end(), [depth](const auto& inner) {
               return nestsWithin(inner, depth - 1);
           });
}

} // namespace

// The library parses and frees without recursion, and nothing here copies, so no depth of nesting
// can exhaust the stack.
JsonDocument::JsonDocument(std::string_view text, Tables tables) : tables_(tables)
{
    if (text.size() > maxDocumentBytes)
        throw Refusal("the document is too large");
    // The last argument turns exceptions off, so a bad text comes back as a discarded value and is
    // refused like any other fault.
    json_ = std::make_unique<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    if (json_->is_discarded())
        throw Refusal("the document is not JSON");
}

JsonDocument::~JsonDocument() = default;

bool JsonValue::isPresent() const
{
    // A written null counts as absent here; isNull tells it from a member that isn't there.
    return json_ && !json_->is_null();
}

bool JsonValue::isNull() const
{
    return json_ && json_->is_null();
}

bool JsonValue::isObject() const
{
    return json_ && json_->is_object();
}

bool JsonValue::isTable() const
{
    return isObject() || passesForATable();
}

bool JsonValue::isList() const
{
    return json_ && json_->is_array();
}

bool JsonValue::isText() const
{
    return json_ && json_->is_string();
}

bool JsonValue::isSet() const
{
    // Only a missing value, null and false are unset; 0 and an empty text count as set.
    return isPresent() && (!json_->is_boolean() || json_->get<bool>());
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    // Passing this check also proves that the pointer is not null, which the next line needs.
    expect(isObject() || passesForATable(), "an object");
    const auto found = json_->find(key);
    // The member takes its key as its name, so a later complaint names the field at fault.
    return {found == json_->end() ? nullptr : &*found, key, tables_};
}

JsonValue JsonValue::member(std::string_view key) const
{
    // Unlike the index operator, this gives a missing value instead of refusing when there is no
    // table to look in.
    return isTable() ? (*this)[key] : JsonValue(nullptr, key, tables_);
}

std::vector<JsonValue> JsonValue::entries() const
{
    expect(isList() || passesForATable(), "a list");
    std::vector<JsonValue> entries;
    entries.reserve(json_->size());
    for (const nlohmann::json& entry : *json_)
        entries.emplace_back(&entry, name_, tables_);
    return entries;
}

std::vector<JsonValue> JsonValue::members() const
{
    expect(isObject() || passesForATable(), "an object");
    std::vector<JsonValue> members;
    members.reserve(json_->size());
    // An empty list let through as an object never enters the loop, where asking for a key would
    // fail.
    for (auto member = json_->begin(); member != json_->end(); ++member)
        members.emplace_back(&member.value(), member.key(), tables_);
    return members;
}

bool JsonValue::boolean() const
{
    expect(json_ && json_->is_boolean(), "true or false");
    return json_->get<bool>();
}

std::string JsonValue::text() const
{
    expect(isText(), "a text");
    const auto& text = json_->get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos)
        refuse("holds a NUL character");
    return text;
}

char JsonValue::character(std::string_view complaint) const
{
    const std::string single = text();
    // The size is in bytes, so a letter that UTF-8 writes in two or more is refused.
    if (single.size() != 1)
        refuse(complaint);
    return single.front();
}

double JsonValue::number(double low, double high) const
{
    expect(json_ && json_->is_number(), "a number");
    const auto value = json_->get<double>();
    if (value < low || value > high)
        refuse(fmt::format("is not from {} to {}", low, high));
    return value;
}

int JsonValue::integer(int low, int high) const
{
    return static_cast<int>(wholeNumber(low, high));
}

std::int64_t JsonValue::wholeNumber(std::int64_t low, std::int64_t high) const
{
    const double value = number(static_cast<double>(low), static_cast<double>(high));
    // 3.0 passes as 3, while 3.5 is refused, not rounded.
    expect(value == std::floor(value), "a whole number");
    return static_cast<std::int64_t>(value);
}

std::int64_t JsonValue::clamped(std::int64_t low, std::int64_t high) const
{
    expect(json_ && json_->is_number(), "a number");
    // Out of range means the nearest limit, and a fraction is rounded down, so 2.7 gives 2. The
    // limits are compared as doubles before the cast, as a value like 1e300 has no integer to
    // become.
    const double value = std::floor(json_->get<double>());
    if (value <= static_cast<double>(low))
        return low;
    return value >= static_cast<double>(high) ? high : static_cast<std::int64_t>(value);
}

std::string JsonValue::toJson() const
{
    // Writing, unlike parsing, recurses.
    constexpr int maxDepth = 32;
    expect(isPresent() && nestsWithin(*json_, maxDepth), "of a sane depth");
    return json_->dump();
}

void JsonValue::refuse(std::string_view complaint) const
{
    throw Refusal(fmt::format("{} {}", name_, complaint));
}

bool JsonValue::passesForATable() const
{
    // In lenient mode an empty list passes for an object and an empty object for a list. Once
    // either holds something, its kind counts.
    return tables_ == Tables::lenient && json_ && json_->is_structured() && json_->empty();
}

void JsonValue::expect(bool satisfied, std::string_view kind) const
{
    // Null is reported as missing, not as the wrong kind.
    if (!satisfied)
        refuse(isPresent() ? fmt::format("is not {}", kind) : "is missing");
}

} // namespace roamly::state
