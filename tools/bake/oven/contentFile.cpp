/*
 * Parses text into sections of lines, and lines into trimmed fields. Each line carries its place
 * in the file, so that the accessors can name it when a field is missing or malformed. Lookups
 * return references into the file's own vectors, so the ContentFile must outlive them.
 */
#include "bake/oven/contentFile.h"

#include "bake/oven/jobs.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace roamly::bake {
namespace {

std::string_view trimmed(std::string_view text)
{
    // The carriage return is here for files with Windows line ends.
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

ContentLine makeLine(std::string place, std::string_view text)
{
    ContentLine line{std::move(place), std::string(text), splitTrimmed(text, '|')};
    // Even a blank line gets one field, because name() takes the front one without a check.
    if (line.fields.empty())
        line.fields.emplace_back();
    return line;
}

template <class Number>
Number parseField(const ContentLine& line, std::size_t index, std::string_view kind)
{
    const std::string& field = line[index];
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up: "12px" is refused, and so are "3.5" as an integer and an
    // empty field.
    if (error != std::errc{} || end != field.data() + field.size())
        line.fail(fmt::format("\"{}\" is not {}", field, kind));
    return value;
}

} // namespace

std::vector<std::string> splitTrimmed(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (trimmed(text).empty())
        return pieces;
    // Runs while start equals the size too, so that a separator at the end gives a last empty
    // piece: "a,b," is cut into "a", "b" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

const std::string& ContentLine::operator[](std::size_t index) const
{
    // Indexes count from zero, the complaint from one.
    if (index >= fields.size())
        fail(fmt::format("field {} is missing", index + 1));
    return fields[index];
}

std::string ContentLine::fieldOr(std::size_t index, const std::string& fallback) const
{
    return index < fields.size() && !fields[index].empty() ? fields[index] : fallback;
}

int ContentLine::integer(std::size_t index) const
{
    return parseField<int>(*this, index, "a whole number");
}

double ContentLine::number(std::size_t index) const
{
    return parseField<double>(*this, index, "a number");
}

std::vector<std::string> ContentLine::list(std::size_t index, char separator) const
{
    // An empty field gives an empty list, but a missing one fails.
    return splitTrimmed((*this)[index], separator);
}

void ContentLine::fail(const std::string& complaint) const
{
    throw std::runtime_error(place + ": " + complaint);
}

ContentFile ContentFile::read(const std::string& path)
{
    return parse(readFile(path), path);
}

ContentFile ContentFile::parse(std::string_view text, const std::string& path)
{
    ContentFile file{.path = path};
    int lineNumber = 0;
    for (const std::string& line : splitTrimmed(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number matches the file.
        // splitTrimmed() helps by keeping empty pieces.
        const std::string place = fmt::format("{}:{}", path, ++lineNumber);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // The brackets are cut off and the rest is split like any line: "[Europe | 12]" has
            // the fields "Europe" and "12".
            file.sections.push_back({makeLine(place, line.substr(1, line.size() - 2))});
            continue;
        }
        // Lines before the first heading need a section to go into, so one with an empty name is
        // made.
        if (file.sections.empty())
            file.sections.push_back({makeLine(place, "")});
        file.sections.back().lines.push_back(makeLine(place, line));
    }
    return file;
}

const ContentSection& ContentFile::section(std::string_view name) const
{
    for (const ContentSection& section : sections) {
        // If a name occurs twice, the first section wins.
        if (section.name() == name)
            return section;
    }
    throw std::runtime_error(fmt::format("{}: there is no section [{}]", path, name));
}

const ContentLine& ContentFile::line(std::string_view name) const
{
    for (const ContentSection& section : sections) {
        for (const ContentLine& line : section.lines) {
            if (line[0] == name)
                return line;
        }
    }
    throw std::runtime_error(path + " has no line for " + std::string(name));
}

std::vector<ContentLine> ContentFile::lines() const
{
    // Copies, which stay valid without the file.
    std::vector<ContentLine> all;
    for (const ContentSection& section : sections)
        all.insert(all.end(), section.lines.begin(), section.lines.end());
    return all;
}

} // namespace roamly::bake
