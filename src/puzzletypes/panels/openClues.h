// The clues of a list that are still to be solved.
#pragma once

#include "puzzletypes/rules/judge.h"

#include <map>

namespace roamly::puzzletypes {

/// By the places of their answers, and so in the puzzle's order.
template <class Clue>
using OpenClues = std::map<std::size_t, Clue>;

template <class Clue>
OpenClues<Clue> openClues(const std::vector<Clue>& clues)
{
    OpenClues<Clue> open;
    for (const Clue& clue : clues)
        open.emplace(open.size(), clue);
    return open;
}

template <class Clue>
void closeClues(OpenClues<Clue>& open, const Finds& finds)
{
    for (const Find& find : finds)
        open.erase(find.place);
}

/// Each clue followed by a line break.
inline std::string blockText(const OpenClues<std::string>& open)
{
    std::string block;
    for (const auto& [place, clue] : open)
        block += clue + '\n';
    return block;
}

} // namespace roamly::puzzletypes
