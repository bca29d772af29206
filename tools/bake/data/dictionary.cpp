// The words that the dictionary puzzles accept, one table for each length.
#include "bake/oven/jobs.h"
#include "bake/puzzles/lexicon.h"

#include <fmt/format.h>

#include <map>

namespace roamly::bake {

void bakeDictionary(Jobs& jobs)
{
    jobs.add("dictionary", [folder = jobs.content("words")](const Output& output) {
        std::map<std::size_t, std::vector<std::string>> tables;
        // The word goes into the JSON unescaped, so it must hold no quotes or backslashes. Its
        // size counts bytes, which equals letters for plain ASCII.
        for (const std::string& word : puzzles::dictionaryWords(folder))
            tables[word.size()].push_back(fmt::format("\"{}\":true", word));
        for (const auto& [length, members] : tables) {
            // The doubled braces print as single ones, giving {"cat":true,"dog":true}. A length
            // without words gets no file.
            output.write(fmt::format("dictionary/dictionaryHash{}.json", length),
                         fmt::format("{{{}}}", fmt::join(members, ",")));
        }
    });
}

} // namespace roamly::bake
