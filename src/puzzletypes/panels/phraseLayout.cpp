/*
 * Works out in which letter cell each token of a phrase starts and how far the widest line
 * reaches. Tokens normally stand one empty cell apart. A mark that is a token of its own gives up
 * that gap on the sides where it clings, according to its entry in the table. Positions and span
 * come from the same cell counts, so a change to the spacing must keep the two in step.
 */
#include "puzzletypes/panels/phraseLayout.h"

#include <algorithm>
#include <array>

namespace roamly::puzzletypes {
namespace {

// A phrase writes a joining hyphen as '_' and a joining dot as '|'.
constexpr std::array<Punctuation, 20> marks{{
    {'(', "parenOpen", Spacing::beginning},
    {'#', "hashtag", Spacing::beginning},
    {')', "parenClosed", Spacing::end},
    {',', "comma", Spacing::end},
    {':', "colon", Spacing::end},
    {'.', "period", Spacing::end},
    {'!', "bang", Spacing::end},
    {'?', "questionMark", Spacing::end},
    {'\'', "apostrophe", Spacing::middle},
    {'_', "hyphen", Spacing::middle},
    {'@', "atSign", Spacing::middle},
    {'|', "dot", Spacing::middle},
    {'+', "plus", Spacing::free},
    {'-', "minus", Spacing::free},
    {'/', "divide", Spacing::free},
    {'*', "times", Spacing::free},
    {'=', "equals", Spacing::free},
    {'&', "ampersand", Spacing::free},
    {'<', "lessThan", Spacing::free},
    {'>', "greaterThan", Spacing::free},
}};

} // namespace

// The names stand in the order of the enumerators, which serve as indexes. An enumerator added
// without a name makes at() throw.
std::string_view nameOf(Spacing spacing)
{
    constexpr std::array names{"beginning", "end", "middle", "free"};
    return names.at(static_cast<std::size_t>(spacing));
}

const Punctuation* punctuationOf(char character)
{
    const auto* mark = std::ranges::find(marks, character, &Punctuation::character);
    return mark == marks.end() ? nullptr : mark;
}

const Punctuation* punctuationOfToken(std::string_view token)
{
    return token.size() == 1 ? punctuationOf(token.front()) : nullptr;
}

PhraseLayout layOutPhrase(const std::vector<state::Words>& phrase, bool isPunctuated)
{
    PhraseLayout layout;
    for (const state::Words& line : phrase) {
        std::vector<int>& starts = layout.starts.emplace_back();
        int cell = 0;
        // Starts with the gaps between tokens, to which the loop adds the letters. An empty line
        // starts at -1 and leaves the span alone.
        int width = static_cast<int>(line.size()) - 1;
        for (const std::string& token : line) {
            const Punctuation* mark = isPunctuated ? punctuationOfToken(token) : nullptr;
            const Spacing spacing = mark ? mark->spacing : Spacing::free;
            const int gapLostBefore = spacing == Spacing::end || spacing == Spacing::middle ? 1 : 0;
            const int gapLostAfter =
                spacing == Spacing::beginning || spacing == Spacing::middle ? 1 : 0;
            // A mark's own cell is offset by the gaps it gives up: 0 for a mark that clings to one
            // side, -1 for one that clings to both. For "HI" and "!", the word starts at 0 and the
            // mark at 2, and a following word would start at 4.
            const int cells = static_cast<int>(token.size()) - gapLostBefore - gapLostAfter;

            starts.push_back(cell - gapLostBefore);
            cell += cells + 1;
            width += cells;
            layout.span = std::max(layout.span, width - 1);
        }
    }
    return layout;
}

} // namespace roamly::puzzletypes
