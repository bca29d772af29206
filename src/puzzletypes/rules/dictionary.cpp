#include "puzzletypes/rules/dictionary.h"

#include "state/jsonReader.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

constexpr std::size_t shortestWord = 3;
constexpr std::size_t longestWord = 8;

} // namespace

Dictionary::Dictionary(ui::Game& game) : Dictionary(game.platform.files) {}

Dictionary::Dictionary(const platform::Files& files)
{
    for (std::size_t length = shortestWord; length <= longestWord; ++length) {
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
