/*
 * Turns the journey's text files into plain structs. Each loader opens its file through the same
 * helper, takes the fields of a line by their position and keeps the order of the lines, on which
 * the checks in journeyRules rely. The magazine is the odd one out: it is read section by section,
 * with a key at the head of each pack line.
 */
#include "bake/journey/journeyContent.h"

#include "bake/oven/contentFile.h"

namespace roamly::bake {
namespace {

ContentFile read(Jobs& jobs, const std::string& name)
{
    return ContentFile::read(jobs.content("journey/" + name));
}

// A key given twice keeps its last value, and an unknown key is passed over. Themes are merely
// counted, so a pack with three theme lines gets a puzzleCount of 3.
MagazinePack packFrom(const ContentSection& section)
{
    MagazinePack pack{.destination = section.name()};
    for (const ContentLine& line : section.lines) {
        if (line[0] == "packType")
            pack.packType = line[1];
        else if (line[0] == "intro")
            pack.intro = line[1];
        else if (line[0] == "outro")
            pack.outro = line[1];
        else if (line[0] == "theme")
            ++pack.puzzleCount;
    }
    if (pack.packType.empty() || pack.intro.empty())
        section.heading.fail("a pack needs a packType and an intro");
    return pack;
}

} // namespace

std::vector<City> loadCities(Jobs& jobs)
{
    std::vector<City> cities;
    for (const ContentLine& line : read(jobs, "cities.txt").lines())
        cities.push_back(
            {line[0], line[1], line[2], {line.number(3), line.number(4)}, line.integer(5)});
    return cities;
}

std::vector<std::string> loadFlightStages(Jobs& jobs)
{
    std::vector<std::string> stages;
    for (const ContentLine& line : read(jobs, "stages.txt").lines())
        stages.push_back(line[0]);
    return stages;
}

std::vector<Tier> loadTiers(Jobs& jobs)
{
    std::vector<Tier> tiers;
    for (const ContentLine& line : read(jobs, "tiers.txt").lines())
        tiers.push_back({line[0], line.integer(1), splitTrimmed(line.fieldOr(2), ',')});
    return tiers;
}

std::vector<CoinCountry> loadCoinCountries(Jobs& jobs)
{
    std::vector<CoinCountry> countries;
    for (const ContentLine& line : read(jobs, "coins.txt").lines())
        countries.push_back({line[0], line[1], line[2]});
    return countries;
}

Magazine loadMagazine(Jobs& jobs)
{
    Magazine magazine;
    for (const ContentSection& section : read(jobs, "magazine.txt").sections) {
        // A section under any other name counts as a pack, so a misspelt heading goes to packFrom
        // as a destination.
        if (section.name() != "Activities") {
            magazine.packs.push_back(packFrom(section));
            continue;
        }
        for (const ContentLine& line : section.lines)
            magazine.activities.push_back(line[0]);
    }
    return magazine;
}

} // namespace roamly::bake
