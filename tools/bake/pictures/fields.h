// Reading the fields of the artwork descriptions in content/pictures.
#pragma once

#include "bake/kit/paint.h"
#include "bake/oven/contentFile.h"

namespace roamly::bake {

/// A field written as "#RRGGBB".
inline Color colorField(const ContentLine& line, std::size_t index)
{
    const std::string& text = line[index];
    if (text.size() != 7 || text.find_last_not_of("0123456789ABCDEF") != 0)
        line.fail("\"" + text + "\" is not a colour");
    return rgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

/// The entry of a table that `line` asks for by `name`.
template <class Table>
const auto& lookUp(const Table& table, const std::string& name, const ContentLine& line)
{
    const auto entry = table.find(name);
    if (entry == table.end())
        line.fail("nothing is called \"" + name + "\"");
    return entry->second;
}

} // namespace roamly::bake
