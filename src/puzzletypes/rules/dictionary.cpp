/*
 * Loads the word tables, one per length, into a single sorted vector of numbers and answers
 * lookups by binary search. The constructor does all the filling; contains relies on the order
 * that it leaves.
 */
#include "puzzletypes/rules/dictionary.h"

#include "state/puzzleFile.h"
#include "state/wordTable.h"
#include "ui/game.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

// Shifts the letters in from the right, so the first one ends up highest: CAT becomes 0x434154.
// Words of one length therefore sort alphabetically.
std::uint64_t packed(std::string_view word)
{
    static_assert(state::longestDictionaryWord <= sizeof(std::uint64_t));
    std::uint64_t number = 0;
    for (const char letter : word)
        number = number << 8 | static_cast<unsigned char>(letter);
    return number;
}

} // namespace

Dictionary::Dictionary(ui::Game& game) : Dictionary(game.platform.files) {}

Dictionary::Dictionary(const platform::Files& files)
{
    for (std::size_t length = state::shortestDictionaryWord; length <= state::longestDictionaryWord;
         ++length) {
        // With one length missing, good words would be turned down, so a single failure also drops
        // the tables already read.
        if (!addTable(files, length)) {
            words_.clear();
            return;
        }
    }
    // The shipped tables are each in order, and a shorter word packs to a smaller number: the
    // whole is in order already.
    if (!std::ranges::is_sorted(words_))
        std::ranges::sort(words_);
}

bool Dictionary::contains(const std::string& word) const
{
    // The size is tested first: packing a ninth letter would push the first one out, and a long
    // word could pass for its own last eight letters.
    return word.size() <= state::longestDictionaryWord &&
           std::ranges::binary_search(words_, packed(word));
}

bool Dictionary::addTable(const platform::Files& files, std::size_t length)
{
    const auto text = files.read(fmt::format("dictionary/dictionaryHash{}.json", length));
    return state::readWordTable(text.value_or(""), [&](std::string_view word) {
        if (word.size() == length)
            words_.push_back(packed(word));
    });
}

} // namespace roamly::puzzletypes
