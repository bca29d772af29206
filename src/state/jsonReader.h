// Turns untrusted JSON into typed values. A reader says what it expects of each value, and the
// first disappointment refuses the whole document:
//
//     Checked<City> city = readJson(text, [](JsonValue root) {
//         return City{root["name"].text(), root["rank"].integer(1, 100)};
//     });
#pragma once

#include "state/checked.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

namespace roamly::state {

/// Older saves write an empty object as [] and an empty list as {}, so a lenient reader lets each
/// pass for the other. What a server sends is read strictly: a list must be a list.
enum class Tables { lenient, strict };

/// A view of one value of a document, or of the absence of one. Null counts as absent. Every
/// accessor throws a Refusal when the value is absent or is not what was asked for.
class JsonValue {
public:
    JsonValue(const nlohmann::json* json, std::string_view name, Tables tables)
        : json_(json), name_(name), tables_(tables)
    {
    }

    bool isPresent() const;
    /// Present in the document as null.
    bool isNull() const;
    bool isObject() const;
    /// An object, or what passes for one.
    bool isTable() const;
    bool isList() const;
    bool isText() const;
    /// Present and anything but false.
    bool isSet() const;

    /// A member of an object. `key` must outlive the result.
    JsonValue operator[](std::string_view key) const;
    /// The same, but absent rather than refused when this is no object.
    JsonValue member(std::string_view key) const;
    std::vector<JsonValue> entries() const;
    /// The members of an object, each of which knows its `name`.
    std::vector<JsonValue> members() const;
    std::string_view name() const { return name_; }

    bool boolean() const;
    /// Valid UTF-8 without NUL characters.
    std::string text() const;
    /// A text of exactly one byte; `complaint` says what else it is.
    char character(std::string_view complaint = "is not one character") const;
    double number(double low = -std::numeric_limits<double>::infinity(),
                  double high = std::numeric_limits<double>::infinity()) const;
    int integer(int low, int high) const;
    /// A number without a fraction, within the range.
    std::int64_t wholeNumber(std::int64_t low, std::int64_t high) const;
    /// Any number, rounded down and brought into the range.
    std::int64_t clamped(std::int64_t low, std::int64_t high) const;
    /// Any value that is not absurdly nested, as JSON text.
    std::string toJson() const;

    /// A list, each entry read by `read`.
    template <class Read>
    auto listOf(Read read) const
    {
        std::vector<std::invoke_result_t<Read, JsonValue>> list;
        for (JsonValue entry : entries())
            list.push_back(std::invoke(read, entry));
        return list;
    }
    std::vector<std::string> texts() const { return listOf(&JsonValue::text); }

    /// Nothing when the value is absent; a value that is present must be good.
    template <class Read>
    std::optional<std::invoke_result_t<Read, JsonValue>> ifPresent(Read read) const
    {
        if (!isPresent())
            return std::nullopt;
        return std::invoke(read, *this);
    }

    /// Nothing when the value is absent or `read` refuses it.
    template <class Read>
    std::optional<std::invoke_result_t<Read, JsonValue>> ifUsable(Read read) const
    {
        try {
            return ifPresent(read);
        } catch (const Refusal&) {
            return std::nullopt;
        }
    }

    /// Refuses the document with this value's name and the complaint, as in "is too long".
    [[noreturn]] void refuse(std::string_view complaint) const;

private:
    void expect(bool satisfied, std::string_view kind) const;
    bool passesForATable() const;

    const nlohmann::json* json_;
    std::string_view name_;
    Tables tables_;
};

/// Owns a parsed document. Throws a Refusal when the text is not JSON.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text, Tables tables = Tables::lenient);
    ~JsonDocument();

    JsonValue root() const { return {json_.get(), "the document", tables_}; }

private:
    std::unique_ptr<const nlohmann::json> json_;
    Tables tables_;
};

template <class Read>
Checked<std::invoke_result_t<Read, JsonValue>> readJson(std::string_view text, Read read,
                                                        Tables tables = Tables::lenient)
{
    try {
        const JsonDocument document(text, tables);
        return read(document.root());
    } catch (const Refusal& refusal) {
        return refusal;
    }
}

} // namespace roamly::state
