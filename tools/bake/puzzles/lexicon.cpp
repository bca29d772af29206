/*
 * Builds the word lists from the SCOWL files and the project's own lists. Both entry points read
 * SCOWL up to some level and erase ruled-out stems with their endings. The dictionary then takes
 * back the accepted words, while the lexicon keeps the words that also occur in the themes and
 * clues, as further samples. Sorted sets along the way drop duplicates and give the same order on
 * every run.
 */
#include "bake/puzzles/lexicon.h"

#include "bake/oven/contentFile.h"
#include "bake/oven/jobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace roamly::bake::puzzles {
namespace {

using WordSet = std::set<std::string>;

/// SCOWL sorts words into levels by how common they are.
constexpr std::array levels{10, 20, 35, 40, 50, 55, 60};
constexpr int everydayLevel = 35;

/// The game writes American, but doesn't refuse a player's GREY or THEATRE.
constexpr std::array spellings{"english", "american", "british", "variant_1"};

/// The grid has no accents, and CAFE is an ordinary word. The lists are in UTF-8.
std::string withoutAccents(std::string_view entry)
{
    // In UTF-8 the letters à to ÿ are this byte followed by 0xA0 to 0xBF. For é the second byte is
    // 0xA9, so the index is 9 and the letter is e.
    constexpr char leadByte = '\xC3';
    constexpr unsigned char firstAccented = 0xA0;
    constexpr std::string_view plainLetters = "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
    std::string word;
    for (std::size_t place = 0; place < entry.size(); ++place) {
        // A lead byte at the very end is copied as it is, since no second byte follows.
        if (entry[place] != leadByte || place + 1 == entry.size()) {
            word += entry[place];
            continue;
        }
        // A second byte below 0xA0 gives a negative difference, which wraps to a huge index and so
        // becomes a question mark. That mark fails the capitals test in `addScowlList`, which
        // drops the whole entry.
        const std::size_t index = static_cast<unsigned char>(entry[++place]) - firstAccented;
        word += index < plainLetters.size() ? plainLetters[index] : '?';
    }
    return word;
}

void addScowlList(WordSet& words, std::string_view spelling, int level)
{
    const auto path = fmt::format("/usr/share/dict/scowl/{}-words.{}", spelling, level);
    for (const std::string& entry : splitTrimmed(readFile(path), '\n')) {
        const std::string plain = withoutAccents(entry);
        std::string word = upperCase(plain);
        // The length is measured after the accents are gone, when each letter is one byte. `plain`
        // still has the case of the list, so an entry written with a capital is left out.
        if (lengthOf(word) >= shortestAnswer && lengthOf(word) <= longestDictionaryWord &&
            std::ranges::all_of(word, isCapital) && std::ranges::none_of(plain, isCapital))
            words.insert(std::move(word));
    }
}

/// The "words" lists hold no names, abbreviations or contractions.
WordSet scowlWords(int highestLevel)
{
    WordSet words;
    for (const int level : levels) {
        for (const std::string_view spelling : spellings) {
            if (level <= highestLevel)
                addScowlList(words, spelling, level);
        }
    }
    return words;
}

Words readWords(const std::string& folder, std::initializer_list<std::string_view> lists)
{
    WordSet words;
    for (const std::string_view list : lists) {
        const auto file = ContentFile::read(fmt::format("{}/{}.txt", folder, list));
        for (const ContentLine& line : file.lines())
            std::ranges::copy(wordsOf(line.text), std::inserter(words, words.end()));
    }
    return {words.begin(), words.end()};
}

void eraseWithEndings(WordSet& words, const Words& stems)
{
    for (const std::string& stem : stems) {
        // From BAKE the root is BAK, which gives BAKES, BAKED and BAKING; KISS is its own root and
        // gives KISSES. A form that doubles a letter, such as BEGGED, needs its own line in the
        // list. Stems must not be empty.
        const bool endsInE = stem.back() == 'E';
        const std::string root = endsInE ? stem.substr(0, stem.size() - 1) : stem;
        for (const std::string& form : {stem, stem + "S", root + "ES", root + "ED", root + "ING"})
            words.erase(form);
    }
}

WordSet writtenWords(const Material& material)
{
    WordSet words;
    for (const auto* themes : {&material.themes, &material.easyThemes}) {
        for (const Theme& theme : *themes)
            words.insert(theme.words.begin(), theme.words.end());
    }
    for (const auto* clues : {&material.generalClues, &material.shortClues}) {
        for (const Clue& clue : *clues)
            words.insert(clue.answer);
    }
    return words;
}

} // namespace

Words dictionaryWords(const std::string& wordsFolder)
{
    WordSet words = scowlWords(levels.back());
    eraseWithEndings(words, readWords(wordsFolder, {"offensive", "unwanted", "coarse"}));
    // Comes after the erasing, so that this list can bring back a word that a stem took away.
    for (std::string& word : readWords(wordsFolder, {"accepted"}))
        words.insert(std::move(word));
    return {words.begin(), words.end()};
}

Lexicon loadLexicon(const std::string& wordsFolder, const Material& material)
{
    Lexicon lexicon{.offensive = readWords(wordsFolder, {"offensive", "unwanted"}),
                    .unwelcome =
                        readWords(wordsFolder, {"offensive", "unwanted", "coarse", "gloomy"}),
                    .samples = readWords(wordsFolder, {"samples"})};

    WordSet everyday = scowlWords(everydayLevel);
    eraseWithEndings(everyday, lexicon.unwelcome);
    for (const std::string& word : writtenWords(material)) {
        // `everyday` has already lost the unwelcome words, so none of those becomes a sample this
        // way. The second test keeps a word from the samples file from being listed twice.
        if (everyday.contains(word) && !contains(lexicon.samples, word))
            lexicon.samples.push_back(word);
    }
    return lexicon;
}

} // namespace roamly::bake::puzzles
