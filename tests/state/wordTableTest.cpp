/*
 * Checks the reader of word tables, JSON objects that map words to true or false. It hands over
 * the words marked true one by one and returns whether the whole text was a table. One test covers
 * accepted texts and their words, the other texts that must be refused.
 */
#include "state/wordTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roamly::state {
namespace {

using testing::ElementsAreArray;

// The words arrive through the callback while the text is being read, so only isTable tells
// whether the text as a whole was valid.
std::vector<std::string> wordsOf(std::string_view text, bool& isTable)
{
    std::vector<std::string> words;
    isTable = readWordTable(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

TEST(WordTable, ReadsWhatJsonSaysIncludingSpacesAndEscapes)
{
    // DOG is false and is left out without making the table invalid. A leading byte order mark is
    // skipped, and escapes are decoded before a word is handed over.
    const std::vector<std::pair<std::string, std::vector<std::string>>> tables{
        {R"({"CAT":true,"DOG":false,"EYE":true})", {"CAT", "EYE"}},
        {" {\n\t\"CAT\" : true ,\r\n \"EYE\":true } \n", {"CAT", "EYE"}},
        {"{}", {}},
        {"\xEF\xBB\xBF{\"CAT\":true}", {"CAT"}},
        {R"({"\u0043AT":true,"SAY \"HI\"":true,"A\\B":true})", {"CAT", "SAY \"HI\"", "A\\B"}},
        {"{\"CAF\xC3\x89\":true}", {"CAF\xC3\x89"}},
    };
    for (const auto& [text, expected] : tables) {
        bool isTable = false;
        EXPECT_THAT(wordsOf(text, isTable), ElementsAreArray(expected)) << text;
        EXPECT_TRUE(isTable) << text;
    }
}

TEST(WordTable, RefusesAnyOtherText)
{
    // Some of these are valid JSON but no word table, such as a list or a value of 1 or null.
    // Others break JSON itself, with a raw control character, a byte that is not UTF-8 or an
    // unknown escape.
    for (const char* text :
         {"", "true", R"(["CAT"])", R"({CAT:true})", R"({"CAT":true)", R"({"CAT":tru})",
          R"({"CAT":truex})", R"({"CAT":true,})", R"({"CAT":1})", R"({"CAT":"yes"})",
          R"({"CAT":null})", R"({"CAT":{"DOG":true}})", R"({"CAT":true} x)", R"({"CAT\":true})",
          "{\"C\x01T\":true}", "{\"CA\xFFT\":true}", R"({"C\qT":true})"}) {
        bool isTable = true;
        wordsOf(text, isTable);
        EXPECT_FALSE(isTable) << text;
    }
}

} // namespace
} // namespace roamly::state
