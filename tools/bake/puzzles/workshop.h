// What a recipe has at hand while it makes one puzzle.
#pragma once

#include "bake/puzzles/challenge.h"
#include "bake/puzzles/history.h"
#include "bake/puzzles/lexicon.h"

namespace roamly::bake::puzzles {

/// The name under which `History` knows a piece of material.
inline const std::string& sourceOf(const Theme& theme)
{
    return theme.title;
}

inline const std::string& sourceOf(const Clue& clue)
{
    return clue.text;
}

inline const std::string& sourceOf(const std::array<Clue, 2>& pair)
{
    return pair.front().text;
}

inline const std::string& sourceOf(const ClueSet& set)
{
    return set.heading;
}

inline const std::string& sourceOf(const Phrase& phrase)
{
    return phrase.text;
}

inline const std::string& sourceOf(const Scene& scene)
{
    return scene.image;
}

inline const std::string& sourceOf(const std::string& word)
{
    return word;
}

inline std::string sourceOf(const Bridge& bridge)
{
    return bridge.left + '|' + bridge.right;
}

/// How long material must have lain unused before it is picked.
enum class Rest { none = 0, usual = History::rest, forever = History::never - 1 };

struct Workshop {
    const Material& material;
    const Lexicon& lexicon;
    const History& history;
    platform::Random& random;
    Challenge challenge;
    /// The theme that the puzzle must have, if any.
    const Theme* setTheme = nullptr;

    bool chance(int percent) { return random.between(1, 100) <= percent; }

    /// Of a handful of rested items that suit, the one used longest ago; null when none suits.
    template <class Item, class Suits>
    const Item* pick(const std::vector<Item>& items, Suits suits, Rest rest = Rest::usual)
    {
        constexpr int handful = 6;
        const Item* oldest = nullptr;
        int oldestAge = 0;
        int seen = 0;
        const std::size_t first = items.empty() ? 0 : random.index(items.size());
        for (std::size_t offset = 0; offset < items.size() && seen < handful; ++offset) {
            const Item& item = items[(first + offset) % items.size()];
            if (!suits(item))
                continue;
            const int age = history.ageOf(sourceOf(item));
            if (age <= static_cast<int>(rest))
                continue;
            ++seen;
            if (age > oldestAge) {
                oldest = &item;
                oldestAge = age;
            }
        }
        return oldest;
    }

    /// Hides the puzzle's answers in its board. Neither the `shunned` words nor the lexicon's
    /// unwelcome ones will read there.
    std::optional<Puzzle> finish(Puzzle puzzle, Words shunned = {});
};

} // namespace roamly::bake::puzzles
