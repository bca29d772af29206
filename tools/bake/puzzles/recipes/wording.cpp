/*
 * Puts counts, theme phrases and partly blanked words into the form in which a panel shows them.
 */
#include "bake/puzzles/recipes/wording.h"

#include <array>
#include <numeric>

namespace roamly::bake::puzzles {

std::string countText(int count)
{
    // The count must be at least 1, as it is used as an index less one.
    constexpr std::array names{"one", "two",   "three", "four", "five",
                               "six", "seven", "eight", "nine"};
    return count <= std::ssize(names) ? names[count - 1] : std::to_string(count);
}

std::string captionOf(const Theme& theme)
{
    return upperCase(theme.phrase.front()) + theme.phrase.substr(1);
}

std::string withGivenLetters(const std::string& word, int given, bool giveFirst,
                             platform::Random& random)
{
    std::vector<int> places(word.size());
    std::iota(places.begin(), places.end(), 0);
    random.shuffle(places);
    if (giveFirst) {
        // Moving place 0 to the front ensures that it is among the first `given` places, which
        // must not exceed the word's length.
        std::erase(places, 0);
        places.insert(places.begin(), 0);
    }

    std::string letters = lowerCase(word);
    for (int index = 0; index < given; ++index)
        letters[places[index]] = word[places[index]];
    return letters;
}

} // namespace roamly::bake::puzzles
