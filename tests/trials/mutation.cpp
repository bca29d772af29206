/*
 * Damages text by a few random blows, all drawn from the caller's random source, so the same
 * source state gives the same result. mutated() parses the document first. An object or array is
 * mostly damaged as a tree by damageValue(), which picks a spot with somewhereIn() and bends or
 * replaces it, and is then written out as JSON again. Text of any other kind, and one structured
 * document in six, goes to damageBytes(), which pays no heed to syntax. Each blow works on the
 * result of the one before.
 */
#include "trials/mutation.h"

#include <nlohmann/json.hpp>

namespace roamly::trials {
namespace {

using nlohmann::json;
using platform::Random;

// Each entry must be valid JSON by itself, because damageValue() parses it and a malformed one
// would throw. damageBytes() inserts the same entries as plain text.
constexpr const char* awkwardValues[] = {"null",
                                         "true",
                                         "false",
                                         "0",
                                         "-1",
                                         "1",
                                         "2",
                                         "7",
                                         "13",
                                         "21",
                                         "22",
                                         "0.5",
                                         "-0.5",
                                         "366",
                                         "500",
                                         "6644",
                                         "6645",
                                         "991231",
                                         "999999999",
                                         "2147483647",
                                         "-2147483648",
                                         "9223372036854775807",
                                         "1e308",
                                         "-1e308",
                                         "1e-308",
                                         "[]",
                                         "[[]]",
                                         "[null]",
                                         "[0,0]",
                                         R"([""])",
                                         "{}",
                                         R"("")",
                                         R"(" ")",
                                         R"("A")",
                                         R"("a")",
                                         R"("+")",
                                         R"("-")",
                                         R"("12")",
                                         R"("\n\n\n")",
                                         R"("\u0000")",
                                         R"("{}%s")",
                                         R"("\u00e9\ud83d\ude00")",
                                         R"("../../gameData")",
                                         R"("gfx/btn/backButton.png")"};

// Repeat counts are drawn below this, so bendText() leaves a text at most 300 times as long:
// itself and up to 299 copies.
constexpr std::size_t longestRepeat = 300;

// Walks down from the root and returns a reference into the tree, which holds until the tree
// changes. The first step is taken whenever there is one, so the root itself comes back only if it
// is empty or a plain value. Each later step is taken four times in five.
json& somewhereIn(json& root, Random& random)
{
    json* node = &root;
    while (node->is_structured() && !node->empty() && (node == &root || random.between(1, 5) > 1)) {
        // In a saved list of puzzles, the last is the one in play.
        const bool takesLast = node->is_array() && random.between(1, 3) == 1;
        // In a list of four, the last member is picked with a chance of 1/3 + 2/3 * 1/4 = 1/2.
        const std::size_t index = takesLast ? node->size() - 1 : random.index(node->size());
        node = &*std::next(node->begin(), static_cast<std::ptrdiff_t>(index));
    }
    return *node;
}

void bendText(std::string& text, Random& random)
{
    // The copy is needed because the text grows while it is being repeated. With two copies, "ab"
    // becomes "ababab"; appending the text to itself would double it each time.
    const std::string once = text;
    // The position may be the end of the text. Cutting there changes nothing, and replacing there
    // appends a character, so empty text works too.
    const std::size_t at = random.index(text.size() + 1);
    switch (random.between(1, 5)) {
    case 1:
        text.resize(at);
        break;
    case 2:
        text.replace(at, 1, 1, static_cast<char>(random.between(' ', '~')));
        break;
    case 3:
        text.replace(0, 1, 1, random.pick(std::string_view("EQe+-")));
        break;
    case 4:
        std::ranges::reverse(text);
        break;
    default:
        for (std::size_t copies = random.index(longestRepeat); copies > 0; --copies)
            text += once;
    }
}

// Needs a collection with at least one member, since an index is drawn from its size.
void bendCollection(json& node, Random& random)
{
    const auto member =
        std::next(node.begin(), static_cast<std::ptrdiff_t>(random.index(node.size())));
    // An object always loses a member, because inserting a number of copies works for arrays
    // alone. An array may instead gain from 0 to 299 copies at its end.
    if (node.is_object() || random.between(0, 1) == 0)
        node.erase(member);
    else
        node.insert(node.end(), random.between(0, 1) == 0 ? 1 : random.index(longestRepeat),
                    json(*member));
}

/// Changes a value and keeps its type.
void bend(json& node, Random& random)
{
    // Numbers of a billion or more are left alone, which keeps the product within 64 bits: 1e9 *
    // 1000 is 1e12. Fractions are cut off first, so 2.5 with factor 1000 and offset 1 becomes
    // 2001. Null and empty collections stay as they are.
    if (node.is_string())
        bendText(node.get_ref<std::string&>(), random);
    else if (node.is_boolean())
        node = !node.get<bool>();
    else if (node.is_number() && std::abs(node.get<double>()) < 1e9)
        node = node.get<std::int64_t>() * random.pick(std::array{1, 1, -1, 2, 1000}) +
               random.between(-3, 3);
    else if (node.is_structured() && !node.empty())
        bendCollection(node, random);
}

void damageValue(json& root, Random& random)
{
    // The donor is a copy, so it can replace the node even if one of them lies inside the other.
    const json donor = somewhereIn(root, random);
    json& node = somewhereIn(root, random);
    // Five blows in ten bend the value, four swap in an awkward one, and one puts a value from
    // elsewhere in its place.
    const int way = random.between(1, 10);
    if (way <= 5)
        bend(node, random);
    else if (way <= 9)
        node = json::parse(random.pick(awkwardValues));
    else
        node = donor;
}

void damageBytes(std::string& text, Random& random)
{
    // The end of the text is a valid position for all the calls below; one further would throw.
    const std::size_t at = random.index(text.size() + 1);
    switch (random.between(1, 6)) {
    case 1:
        text.resize(at);
        break;
    case 2:
        text.erase(at, random.index(20));
        break;
    case 3:
        text.insert(at, random.pick(awkwardValues));
        break;
    case 4:
        // A run of up to 19,999 characters. Opening brackets nest that deep, and nines make one
        // very long number.
        text.insert(at, random.index(20'000), random.pick(std::string_view("[9 ")));
        break;
    case 5:
        text.replace(at, 1, 1, static_cast<char>(random.between('0', '9')));
        break;
    default:
        // Any byte may appear here, so the text may stop being valid UTF-8.
        text.replace(at, 1, 1, static_cast<char>(random.between(0, 255)));
    }
}

} // namespace

std::string mutated(std::string document, Random& random)
{
    // Of seven documents, three take one blow, two take two, one takes three and one takes six.
    const int blows = random.pick(std::array{1, 1, 1, 2, 2, 3, 6});
    // Without exceptions, text that does not parse gives a discarded value. That is not
    // structured, so the text goes the way of bytes.
    json root = json::parse(document, nullptr, /*allow_exceptions=*/false);
    if (!root.is_structured() || random.between(1, 6) == 1) {
        for (int blow = 0; blow < blows; ++blow)
            damageBytes(document, random);
        return document;
    }
    for (int blow = 0; blow < blows; ++blow)
        damageValue(root, random);
    // bendText() can cut or reverse a character of several bytes. The replacing handler writes a
    // substitute for it, where the strict default would throw.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace roamly::trials
