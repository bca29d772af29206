/*
 * Reads the chosen keys from a puzzle's JSON without judging them.
 */
#include "validate/writtenKeys.h"

#include "state/gridArt.h"
#include "state/jsonReader.h"

namespace roamly::validate {
namespace {

std::optional<std::string> letterRule(state::JsonValue rule)
{
    if (!rule.isPresent())
        return std::nullopt;
    // The empty text keeps a rule of the wrong kind apart from an absent one, which gives nothing.
    return rule.ifUsable(&state::JsonValue::text).value_or("");
}

} // namespace

state::Checked<WrittenKeys> readWrittenKeys(std::string_view text)
{
    return state::readJson(text, [](state::JsonValue root) {
        WrittenKeys keys;
        // The game's reader refuses a document of another kind, and says why.
        if (!root.isObject())
            return keys;
        keys.startsWith = letterRule(root["startsWith"]);
        keys.endsWith = letterRule(root["endsWith"]);
        keys.gridGraphicImages = state::gridGraphicImages(root);
        // Asks only whether the key is there, so an unusable name still counts.
        keys.hasPuzzleGraphic = root["puzzleGraphic"].isPresent();
        return keys;
    });
}

} // namespace roamly::validate
