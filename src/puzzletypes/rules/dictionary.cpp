#include "puzzletypes/rules/dictionary.h"

#include "state/jsonReader.h"
#include "state/puzzleFile.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::puzzletypes {

Dictionary::Dictionary(ui::Game& game) : Dictionary(game.platform.files) {}

Dictionary::Dictionary(const platform::Files& files)
{
    for (std::size_t length = state::shortestDictionaryWord; length <= state::longestDictionaryWord;
         ++length) {
        if (!addTable(files, length)) {
            words_.clear();
            return;
        }
    }
}

bool Dictionary::addTable(const platform::Files& files, std::size_t length)
{
    const auto text = files.read(fmt::format("dictionary/dictionaryHash{}.json", length));
    const auto table = state::readJson(text.value_or(""), [&](state::JsonValue root) {
        for (const state::JsonValue member : root.members()) {
            if (member.name().size() == length && member.boolean())
                words_.emplace(member.name());
        }
        return true;
    });
    return static_cast<bool>(table);
}

} // namespace roamly::puzzletypes
