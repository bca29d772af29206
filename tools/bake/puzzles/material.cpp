/*
 * Reads the written content into one `Material`: themes, clues, bridges, phrases, scenes,
 * pictures, destinations and board shapes. Small readers turn the lines and sections of content
 * files into values, and words meant for the grid pass through one check that puts them in
 * capitals. Bad input is reported through the line where it stands. The mirrored clues are not
 * read but worked out from the general ones, so they come after these.
 */
#include "bake/puzzles/material.h"

#include "bake/oven/contentFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace roamly::bake::puzzles {
namespace {

constexpr std::string_view easyThemesFile = "easy.txt";

/// In the order of their names, whatever order the file system keeps.
std::vector<ContentFile> filesIn(const std::string& folder)
{
    // The order reaches the puzzles, because the generator's seeded shuffles start from it: the
    // same files in another order would give other puzzles.
    const std::set<std::filesystem::path> paths{std::filesystem::directory_iterator(folder), {}};
    std::vector<ContentFile> files;
    for (const auto& path : paths) {
        if (path.extension() == ".txt")
            files.push_back(ContentFile::read(path));
    }
    return files;
}

// Lower case is accepted and raised to capitals. Empty text, accents, hyphens and digits are
// refused, as a grid cell holds a single plain letter.
std::string checkedWord(const ContentLine& line, const std::string& text)
{
    std::string word = upperCase(text);
    if (word.empty() || !std::ranges::all_of(word, isCapital))
        line.fail('"' + text + "\" must consist of the letters A to Z");
    return word;
}

Words wordsIn(const ContentLine& line, std::size_t field)
{
    Words words;
    for (const std::string& text : line.list(field, ' ')) {
        // An empty text, as a doubled space can leave, is skipped here because `checkedWord` would
        // refuse it.
        if (!text.empty())
            words.push_back(checkedWord(line, text));
    }
    return words;
}

// The fields of a theme follow one another from `firstField`: 0 in the theme files, but 1 in the
// magazine, where the line opens with the word "theme".
Theme readTheme(const ContentLine& line, std::size_t firstField)
{
    if (line[firstField + 1].empty())
        line.fail("a theme must say what its words are");
    return {line[firstField], line[firstField + 1], wordsIn(line, firstField + 2)};
}

void readThemes(const MaterialPaths& paths, Material& material)
{
    for (const ContentFile& file : filesIn(paths.themes)) {
        auto& themes = file.path.ends_with(easyThemesFile) ? material.easyThemes : material.themes;
        for (const ContentLine& line : file.lines())
            themes.push_back(readTheme(line, 0));
    }
    // The magazine holds other kinds of lines too, which are passed over.
    for (const ContentLine& line : ContentFile::read(paths.magazine).lines()) {
        if (line[0] == "theme")
            material.magazineThemes.push_back(readTheme(line, 1));
    }
}

std::vector<ClueSet> readClueSets(const std::string& folder)
{
    std::vector<ClueSet> sets;
    for (const ContentFile& file : filesIn(folder)) {
        for (const ContentSection& section : file.sections) {
            // The reference stays valid while the section is read, since `sets` grows only at the
            // next section.
            ClueSet& set = sets.emplace_back(ClueSet{section.name()});
            for (const ContentLine& line : section.lines)
                set.clues.push_back({checkedWord(line, line[0]), line[1]});
        }
    }
    return sets;
}

std::vector<Clue> readClues(const std::string& folder)
{
    std::vector<Clue> clues;
    // The names of the sections are dropped here; only the clues count.
    for (const ClueSet& set : readClueSets(folder))
        clues.insert(clues.end(), set.clues.begin(), set.clues.end());
    return clues;
}

// Pairs clues whose answers are each other backwards, such as STAR and RATS. Each clue is compared
// only with those before it, so a pair comes up once, with the earlier clue first.
std::vector<std::array<Clue, 2>> mirroredPairsOf(const std::vector<Clue>& clues)
{
    // Several clues can share an answer, hence the multimap: with two clues for STAR, a later RATS
    // makes two pairs. The pointers lead into `clues`, which must not change meanwhile.
    std::multimap<std::string, const Clue*> earlier;
    std::vector<std::array<Clue, 2>> pairs;
    for (const Clue& clue : clues) {
        const std::string mirror = reversed(clue.answer);
        // A palindrome such as LEVEL would otherwise be paired with another clue for the very same
        // word.
        if (mirror == clue.answer)
            continue;
        for (auto [match, end] = earlier.equal_range(mirror); match != end; ++match)
            pairs.push_back({*match->second, clue});
        earlier.emplace(clue.answer, &clue);
    }
    return pairs;
}

std::vector<Bridge> readBridges(const std::string& path)
{
    std::vector<Bridge> bridges;
    // Only the middle word goes into capitals and is checked; the outer two fields are kept as
    // written.
    for (const ContentLine& line : ContentFile::read(path).lines())
        bridges.push_back({line[0], checkedWord(line, line[1]), line[2]});
    return bridges;
}

std::vector<Phrase> readPhrases(const std::string& folder)
{
    std::vector<Phrase> phrases;
    for (const ContentFile& file : filesIn(folder)) {
        for (const ContentSection& section : file.sections) {
            for (const ContentLine& line : section.lines)
                phrases.push_back({section.name(), line.text});
        }
    }
    return phrases;
}

std::vector<Scene> readScenes(const std::string& path)
{
    std::vector<Scene> scenes;
    for (const ContentSection& section : ContentFile::read(path).sections) {
        if (section.lines.size() != 1)
            section.heading.fail("a scene lists its objects on one line");
        scenes.push_back({section.name(), wordsIn(section.lines.front(), 0)});
    }
    return scenes;
}

std::vector<BoardPicture> readBoardPictures(const std::string& path)
{
    std::vector<BoardPicture> pictures;
    for (const ContentSection& section : ContentFile::read(path).sections) {
        for (const ContentLine& line : section.lines) {
            BoardPicture picture{line[0], {line.integer(1), line.integer(2)}, wordsIn(line, 3)};
            // Lines in this section carry four more numbers, in the order of the animation's
            // fields. Other pictures are left without an animation, which is how `cellsUnder`
            // knows to use their size in cells.
            if (section.name() == "sprites") {
                picture.animation = {line.integer(4), line.integer(5), line.integer(6),
                                     line.integer(7)};
            }
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

std::vector<std::string> readDestinations(const std::string& path)
{
    constexpr std::size_t countryField = 1;
    constexpr std::size_t legsField = 5;
    std::vector<std::string> countries;
    // A country is repeated for each leg of its city: three legs add three entries. The journey
    // has one puzzle per entry, so a changed number of legs moves all later puzzles to other
    // numbers.
    for (const ContentLine& city : ContentFile::read(path).lines())
        countries.insert(countries.end(), city.integer(legsField), city[countryField]);
    return countries;
}

Grid readShape(const ContentSection& section)
{
    // The number of lines sets the side, and each line must then have as many marks.
    const int side = static_cast<int>(section.lines.size());
    Grid shape({side, side});
    for (int row = 0; row < side; ++row) {
        const auto cells = section.lines[row].list(0, ' ');
        // Tested before the loop below indexes the marks up to `side`.
        if (std::ssize(cells) != side)
            section.lines[row].fail("a shape must be square");
        // Only a lone "o" opens a cell; every other mark blocks it.
        for (int column = 0; column < side; ++column)
            shape[{column, row}] = cells[column] == "o" ? Grid::empty : Grid::blocked;
    }
    return shape;
}

} // namespace

Material loadMaterial(const MaterialPaths& paths)
{
    Material material{.generalClues = readClues(paths.clues + "/general"),
                      .shortClues = readClues(paths.clues + "/short"),
                      .briefClues = readClueSets(paths.clues + "/brief"),
                      .countries = readClueSets(paths.clues + "/countries"),
                      .subjects = readClueSets(paths.clues + "/subjects"),
                      .bridges = readBridges(paths.bridges),
                      .phrases = readPhrases(paths.phrases),
                      .scenes = readScenes(paths.scenes),
                      .boardPictures = readBoardPictures(paths.boardPictures),
                      .destinations = readDestinations(paths.cities)};
    // Fills three lists from two sources, so it can't be part of the initializer above.
    readThemes(paths, material);
    // The pairs hold copies of the clues, so the generator can shuffle `generalClues` later
    // without disturbing them.
    material.mirroredClues = mirroredPairsOf(material.generalClues);
    for (const ContentSection& section : ContentFile::read(paths.boardShapes).sections)
        material.boardShapes.push_back(readShape(section));
    return material;
}

} // namespace roamly::bake::puzzles
