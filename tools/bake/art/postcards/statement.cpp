/*
 * Cuts a content line into statements and reads each from left to right through one position,
 * next_. Reading calls move it on, and finish checks that no word is left. Complaints go through
 * the content line, which a statement only points to.
 */
#include "bake/art/postcards/statement.h"

#include <cctype>
#include <charconv>

namespace roamly::bake::postcards {

std::vector<Statement> Statement::split(std::string_view text, const ContentLine& line)
{
    std::vector<Statement> statements;
    for (const std::string& piece : splitTrimmed(text, ';'))
        statements.emplace_back(piece, line);
    return statements;
}

Statement::Statement(std::string_view text, const ContentLine& line)
    : words_(splitTrimmed(text, ' ')), line_(&line)
{
    // Doubled spaces would leave empty words, and atNumber looks at a word's first character.
    std::erase(words_, "");
}

bool Statement::atNumber() const
{
    // Only the first character counts: "-4" and ".5" pass, and so does "3x", which number() then
    // refuses.
    return !atEnd() && std::isalpha(static_cast<unsigned char>(words_[next_].front())) == 0;
}

bool Statement::accept(std::string_view word)
{
    if (atEnd() || words_[next_] != word)
        return false;
    ++next_;
    return true;
}

std::string Statement::word()
{
    if (atEnd())
        fail("a statement ends too early");
    return words_[next_++];
}

double Statement::number()
{
    const std::string text = word();
    const char* end = text.data() + text.size();
    double value = 0;
    if (std::from_chars(text.data(), end, value).ptr != end)
        fail("'" + text + "' is not a number");
    return value;
}

Point Statement::point()
{
    // Braces fix the order of the two calls, so x is read before y.
    return {number(), number()};
}

void Statement::finish() const
{
    if (!atEnd())
        fail("unexpected '" + words_[next_] + "'");
}

} // namespace roamly::bake::postcards
