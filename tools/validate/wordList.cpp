/*
 * Reads word lists into sets of capitals, where words that differ only in case become one.
 */
#include "validate/wordList.h"

#include "state/text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace roamly::validate {

std::set<std::string> readWordList(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);

    std::set<std::string> words;
    for (std::string line; std::getline(file, line);) {
        // Only a hash in the first column makes a comment line.
        if (line.starts_with('#'))
            continue;
        std::istringstream entries(line);
        for (std::string word; entries >> word;)
            words.insert(state::upperCased(word));
    }
    return words;
}

std::set<std::string> readOffensiveWords(const std::string& folder)
{
    std::set<std::string> words = readWordList(folder + "/offensive.txt");
    // merge() moves over the words that are new and leaves the duplicates in the temporary set.
    words.merge(readWordList(folder + "/unwanted.txt"));
    return words;
}

} // namespace roamly::validate
