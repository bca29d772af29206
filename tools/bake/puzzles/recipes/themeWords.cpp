/*
 * Finds a theme that meets a recipe's demands and deals its words in a loosely shuffled order.
 * Beginners are offered easy themes first, and their deal stays closer to the theme's own order.
 */
#include "bake/puzzles/recipes/themeWords.h"

#include <algorithm>

namespace roamly::bake::puzzles {

const Theme* pickTheme(Workshop& workshop, const std::function<bool(const Theme&)>& suits)
{
    // A set theme that doesn't suit gives null; no other theme takes its place.
    if (workshop.setTheme)
        return suits(*workshop.setTheme) ? workshop.setTheme : nullptr;
    const Material& material = workshop.material;
    const Theme* easy =
        workshop.challenge.isBeginner ? workshop.pick(material.easyThemes, suits) : nullptr;
    return easy ? easy : workshop.pick(material.themes, suits);
}

Words dealWords(Workshop& workshop, const Theme& theme)
{
    const int count = static_cast<int>(theme.words.size());
    // With 20 words a beginner's first word ranks 0 to 10, ahead of the twelfth at 11 or more.
    // Otherwise it ranks 0 to 40, and any word may lead.
    const int spread = workshop.challenge.isBeginner ? count / 2 : count * 2;
    std::vector<std::pair<int, std::string>> ranked;
    ranked.reserve(count);
    for (int place = 0; place < count; ++place)
        ranked.emplace_back(place + workshop.random.between(0, spread), theme.words[place]);
    std::ranges::sort(ranked);

    Words words;
    for (auto& [rank, word] : ranked)
        words.push_back(std::move(word));
    return words;
}

bool hidesThemeWord(const std::string& word, const Theme& theme)
{
    return std::ranges::any_of(theme.words, [&](const std::string& other) {
        return other != word && readsInside(other, word);
    });
}

} // namespace roamly::bake::puzzles
