// Whether a text fits its place in a puzzle's panel, in the bold system font and content units.
// The widths are a table rather than the installed font, so that no font update changes a puzzle.
#pragma once

#include <string_view>

namespace roamly::bake::puzzles {

struct TextBox {
    int fontSize = 0;
    int width = 0;
    int lines = 1;
};

/// Whether the text, wrapped at blanks and line breaks, stays within the box.
bool fits(std::string_view text, const TextBox& box);

} // namespace roamly::bake::puzzles
