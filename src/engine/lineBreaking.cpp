/*
 * Turns raw bytes into valid text and breaks that text into lines by asking a callback what fits.
 * `printable` should run first, because the breaking steps over whole characters and counts on
 * valid UTF-8. `breakLines` splits at line feeds, and each paragraph is then filled word by word,
 * or character by character where a word is too long.
 */
#include "engine/lineBreaking.h"

#include <algorithm>
#include <array>
#include <bit>

namespace roamly::engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

/// The length of the valid character at the start of the bytes, or 0.
std::size_t characterLength(std::string_view bytes)
{
    // Indexed by length: a code below its entry was written with more bytes than it needs, as C0
    // 80 is for 0.
    constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The leading one bits of the first byte give the length; a single one marks a continuation
    // byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return 1;
    if (length == 1 || length > 4 || length > bytes.size())
        return 0;

    // Keeps the payload bits of the first byte: C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return 0;
        code = code << 6 | (byte & 0x3FU);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowestOfLength[length] || code > 0x10FFFF || isSurrogate ? 0 : length;
}

/// The longest start of the text that fits and ends between characters; at least one character.
std::size_t fittingCharacters(std::string_view text, const Fits& fits)
{
    // The first character is taken without asking `fits`, so that a very narrow line still makes
    // progress.
    std::size_t end = characterLength(text);
    while (end < text.size()) {
        const std::size_t next = end + characterLength(text.substr(end));
        if (!fits(text.substr(0, next)))
            break;
        end = next;
    }
    return end;
}

/// The longest start of the text that fits and ends with a word; 0 when there is none.
std::size_t fittingWords(std::string_view text, const Fits& fits)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t word = text.find_first_not_of(' ', end);
        // When only blanks remain, `word` is `npos` and the rest of the text is taken as one step.
        const std::size_t next = std::min(text.find(' ', word), text.size());
        if (!fits(text.substr(0, next)))
            break;
        end = next;
    }
    return end;
}

void breakParagraph(std::string_view text, const Fits& fits, std::vector<std::string>& lines)
{
    // The body runs at least once, so an empty paragraph still yields an empty line.
    do {
        std::size_t end = fittingWords(text, fits);
        if (end == 0 && !text.empty())
            end = fittingCharacters(text, fits);
        lines.emplace_back(text.substr(0, end));
        // Blanks at a break belong to neither line: "to be" with room for three characters gives
        // "to" and "be".
        text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
    } while (!text.empty());
}

} // namespace

std::string printable(std::string_view bytes)
{
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = characterLength(bytes);
        const auto lead = static_cast<unsigned char>(bytes.front());
        if (length == 0)
            text += "\uFFFD";
        else if (lead == '\t')
            text += ' ';
        else if (lead >= ' ' || lead == '\n')
            text += bytes.substr(0, length);
        // An invalid byte is skipped alone, so a character cut short gives one U+FFFD for each of
        // its bytes.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

std::vector<std::string> breakLines(std::string_view text, const Fits& fits)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    std::vector<std::string> lines;
    // `<=` lets empty text give one line, and "a\n\n", once its last line feed is gone, give "a"
    // and an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), fits, lines);
        start = end + 1;
    }
    return lines;
}

} // namespace roamly::engine
