#include "bake/puzzles/textFit.h"

#include <algorithm>
#include <array>

namespace roamly::bake::puzzles {
namespace {

constexpr int em = 1000;

/// Roboto Bold from the blank to the tilde, in thousandths of the font size.
constexpr std::array<int, 95> advances{
    250, 272, 321, 597, 574, 739, 657, 163, 352, 353, 454, 546, 245, 389, 292, 375, 574, 574, 574,
    574, 574, 574, 574, 574, 574, 574, 283, 263, 510, 573, 517, 499, 896, 674, 639, 655, 651, 563,
    549, 682, 708, 292, 559, 636, 542, 876, 707, 691, 646, 691, 639, 615, 619, 659, 654, 875, 636,
    619, 607, 279, 423, 279, 438, 447, 332, 537, 563, 522, 564, 541, 359, 572, 561, 266, 261, 535,
    266, 866, 561, 566, 563, 565, 366, 515, 338, 561, 506, 735, 510, 503, 510, 331, 254, 331, 649};

/// Each byte of an accented letter; generous, as a letter has two.
constexpr int otherAdvance = 350;

/// Kept free in every box, for renderers that round their advances up.
constexpr int slack = 8;

int advanceOf(std::string_view text)
{
    int total = 0;
    for (const char character : text)
        total += character >= ' ' && character <= '~' ? advances[character - ' '] : otherAdvance;
    return total;
}

} // namespace

bool fits(std::string_view text, const TextBox& box)
{
    const int room = (box.width - slack) * em / box.fontSize;
    int lines = 1;
    int used = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const int advance = advanceOf(text.substr(start, end - start));
        if (advance > room)
            return false;
        if (used > 0 && (text[start - 1] == '\n' || used + advance > room)) {
            ++lines;
            used = 0;
        }
        used += advance + advanceOf(" ");
        start = end + 1;
    }
    return lines <= box.lines;
}

} // namespace roamly::bake::puzzles
