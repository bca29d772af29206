// The reader for the hand-written text files of content/:
//
//     # A line that starts with a hash is a comment.
//     [Europe | 12]
//     Paris | 48.86 | 2.35 | tower, river
//
// Every complaint is thrown as a std::runtime_error that names the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace roamly::bake {

struct ContentLine {
    /// As "cities.txt:12".
    std::string place;
    std::string text;
    /// The text cut at each '|', trimmed.
    std::vector<std::string> fields;

    std::size_t size() const { return fields.size(); }
    const std::string& operator[](std::size_t index) const;
    /// A field that may be left out or empty.
    std::string fieldOr(std::size_t index, const std::string& fallback = {}) const;
    int integer(std::size_t index) const;
    double number(std::size_t index) const;
    /// A field that is itself a list.
    std::vector<std::string> list(std::size_t index, char separator = ',') const;

    [[noreturn]] void fail(const std::string& complaint) const;
};

struct ContentSection {
    /// What stands between the brackets; empty for lines before the first heading.
    ContentLine heading;
    std::vector<ContentLine> lines;

    const std::string& name() const { return heading.fields.front(); }
};

struct ContentFile {
    std::string path;
    std::vector<ContentSection> sections;

    /// Inside a family, the path comes from Jobs::content().
    static ContentFile read(const std::string& path);
    static ContentFile parse(std::string_view text, const std::string& path);

    const ContentSection& section(std::string_view name) const;
    /// The line, in any section, whose first field is `name`.
    const ContentLine& line(std::string_view name) const;
    /// The lines of all sections.
    std::vector<ContentLine> lines() const;
};

/// Cuts at each separator and trims the pieces. A blank text has no pieces.
std::vector<std::string> splitTrimmed(std::string_view text, char separator);

} // namespace roamly::bake
