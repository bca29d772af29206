/*
 * Checks that the shipped resources hold the pictures that the game's data calls for. Some names
 * are listed here, while others are worked out from the journey, the coins and the puzzles, so
 * that new content asks for its own artwork. Most names pass through expectBaked, which looks them
 * up under gfx and lets the test go on after a missing one. Where sizes matter they are read from
 * the image headers, without decoding a picture.
 */
#include "shipped.h"
#include "state/buildSettings.h"
#include "state/coinData.h"
#include "state/journey.h"
#include "state/text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace roamly::content {
namespace {

using Names = std::vector<std::string>;

struct Pixels {
    int width = 0;
    int height = 0;
};

/// From the header of a PNG or of a baseline JPEG.
Pixels sizeOf(const std::string& image)
{
    const std::string bytes = resources().read(image).value();
    // Two bytes with the higher first, as both formats store their numbers. Without the casts a
    // byte above 127 could turn negative and spoil the sum.
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes.at(at)) << 8 |
               static_cast<unsigned char>(bytes.at(at + 1));
    };
    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23. The lower two bytes of
    // each are enough for sizes up to 65535.
    if (image.ends_with(".png"))
        return {word(18), word(22)};

    constexpr int startOfFrame = 0xFFC0;
    // Steps over the two bytes that open a JPEG.
    std::size_t segment = 2;
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 puts the
    // next marker 18 bytes on. If the walk runs past the end, at() throws.
    while (word(segment) != startOfFrame)
        segment += 2 + word(segment + 2);
    // Marker, length and one byte of precision take five bytes; then comes the height, and after
    // it the width.
    return {word(segment + 7), word(segment + 5)};
}

std::string withSuffix(std::string name, std::string_view suffix)
{
    // Goes in before the extension: gfx/a.png with _2X becomes gfx/a_2X.png. A name without a dot
    // makes insert throw.
    return name.insert(name.rfind('.'), suffix);
}

void expectBaked(const std::string& name)
{
    EXPECT_TRUE(resources().exists("gfx/" + name)) << name;
}

void expectBaked(std::string_view pattern, const Names& stems)
{
    // The pattern is known only at run time, so fmt checks it here and not in the build; a
    // malformed one throws.
    for (const std::string& stem : stems)
        expectBaked(fmt::format(fmt::runtime(pattern), stem));
}

Names numbers(int first, int last)
{
    // Both ends are included, so 2 to 5 gives four names; a last below the first gives none.
    Names names;
    for (int number = first; number <= last; ++number)
        names.push_back(std::to_string(number));
    return names;
}

TEST(Artwork, EveryImageHasATwinOfTwiceItsSize)
{
    const Names files = resourcesIn("gfx");
    // An empty folder would otherwise pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const std::string& name : files) {
        // Twins are reached through their smaller picture, and a JSON file has no size to compare.
        if (name.ends_with(".json") || name.find("_2X.") != std::string::npos)
            continue;
        const std::string twin = withSuffix(name, "_2X");
        // Stops the test, because sizeOf cannot read a file that is not there.
        ASSERT_TRUE(resources().exists(twin)) << twin;
        const Pixels small = sizeOf(name);
        const Pixels large = sizeOf(twin);
        EXPECT_EQ(large.width, 2 * small.width) << twin;
        EXPECT_EQ(large.height, 2 * small.height) << twin;
    }
}

TEST(Artwork, EveryButtonLooksDifferentWhenPressed)
{
    // Signs that stand among the buttons, and the few controls that do not sink.
    const std::set<std::string> unpressable{"buttonGlow",
                                            "closeButton2",
                                            "downButton",
                                            "morePuzzlesHereBadge",
                                            "okButton3Grey",
                                            "newBonusLevelsBadge",
                                            "scrollButton",
                                            "storeFreeHint",
                                            "storeFreeHintPlaySymbol",
                                            "storeInflightMagazine",
                                            "touchToZoom"};
    constexpr std::string_view folder = "gfx/btn/";
    for (const std::string& name : resourcesIn("gfx/btn")) {
        // For gfx/btn/playButton.png the folder takes 8 characters and the dot is at 18, which
        // leaves the 10 of playButton.
        const std::string stem = name.substr(folder.size(), name.rfind('.') - folder.size());
        // Pressed pictures are left out as starting points, or each would need a pressed picture
        // of its own.
        if (stem.ends_with("_2X") || stem.ends_with("Down") || unpressable.contains(stem))
            continue;
        // The advertising buttons put an underscore before the word: adButton_skg.png goes with
        // adButton_skg_Down.png.
        const std::string pressed =
            withSuffix(name, stem.starts_with("adButton") ? "_Down" : "Down");
        ASSERT_TRUE(resources().exists(pressed)) << pressed;
        EXPECT_EQ(sizeOf(pressed).width, sizeOf(name).width) << pressed;
        EXPECT_EQ(sizeOf(pressed).height, sizeOf(name).height) << pressed;
        // Compared inside EXPECT_FALSE, so that a failure names the file and does not print the
        // bytes of two pictures.
        EXPECT_FALSE(resources().read(pressed) == resources().read(name)) << pressed;
    }
}

TEST(Artwork, TheJourneyHasAllItsPictures)
{
    const auto journey = state::Journey::load(resources()).orThrow();
    for (const state::Route& route : journey.routes()) {
        expectBaked("misc/postCard" + state::cityStem(route.endCity) + ".jpg");
        expectBaked("misc/postCard" + state::cityStem(route.endCity) + "Thumbnail.jpg");
        expectBaked("misc/greetingsFrom" + state::cityStem(route.endCity) + ".jpg");
    }
    // File names carry no white space, so a tier's name loses its own before it is looked up.
    for (const state::Tier& tier : journey.tiers())
        expectBaked("misc/" + state::withoutWhiteSpace(tier.frequentFlyerTierName) + "Upgrade.jpg");
    expectBaked("misc/ffTier{}.png", numbers(1, journey.tierCount()));
    expectBaked("misc/inflightPicture{}.jpg", numbers(1, journey.packCount()));
    expectBaked("misc/inflightPicture{}b.jpg", numbers(1, journey.packCount()));

    const auto coins = state::CoinData::load(resources()).orThrow();
    for (const state::CoinCountry& country : coins.country) {
        expectBaked("misc/coin" + state::withoutWhiteSpace(country.name) + ".png");
        expectBaked("misc/country" + state::withoutWhiteSpace(country.name) + ".png");
    }
}

// The pictures, flags and emblems that lie under a board are checked with the boards.
TEST(Artwork, EveryPuzzleHasItsPhotoAndItsTiles)
{
    // A set, so that a letter is looked up once however many boards use it.
    std::set<char> letters;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::PuzzleFile& file = puzzle.file;
        if (file.logicNumber == state::photoType)
            expectBaked("misc/" + file.puzzleGraphic + ".jpg");
        // Rows and columns count from 1 and the last is included; at() takes the column first.
        for (int row = 1; row <= file.puzzleGrid.rows(); ++row) {
            for (int column = 1; column <= file.puzzleGrid.columns(); ++column)
                letters.insert(file.puzzleGrid.at({column, row}));
        }
    }
    for (const char letter : letters) {
        expectBaked(fmt::format("lettersquare/{}.png", letter));
        // A blocked cell needs its tile but no hint picture.
        if (state::kindOfCell(letter) != state::CellKind::blocked)
            expectBaked(fmt::format("lettersquare/hint{}.png", letter));
    }
}

TEST(Artwork, TheNumberedFamiliesAreWhole)
{
    // Follows the largest grid side, so raising maxGridSide asks for longer outlines in all four
    // directions.
    const Names lengths = numbers(2, state::maxGridSide);
    const Names games{"qngl", "skg", "snk", "brm", "brmx"};
    // A pattern stands twice where its numbers have gaps, as helpPanel does with 1 to 13 and then
    // 18, 20 and 21. versionAlert takes its number from currentVersionGlobal, so a new version
    // needs a new picture.
    const std::pair<std::string_view, Names> families[] = {
        {"outline/hilite_horiz_{}.png", lengths},
        {"outline/hilite_vert_{}.png", lengths},
        {"outline/hilite_diagL_{}.png", lengths},
        {"outline/hilite_diagR_{}.png", lengths},
        {"atoz/{}.png", numbers(1, 26)},
        {"misc/{}letterWordsIcon.png", numbers(3, 8)},
        {"misc/flags/{}.png", {"UnitedNations", "logo1"}},
        {"misc/windowView{}.jpg", {"Morning", "Day", "Evening", "Night"}},
        {"bkg/gameScene_bkg{}.jpg", numbers(1, 5)},
        {"bkg/gameScene_bkg{}_2.png", numbers(2, 5)},
        {"misc/bgDots{}.png", numbers(1, 5)},
        {"panels/helpPanel{}.png", numbers(1, 13)},
        {"panels/helpPanel{}.png", {"18", "20", "21"}},
        {"panels/rewardGraphic{}.png", numbers(1, 9)},
        {"panels/scratcherReward{}.png", numbers(1, 9)},
        {"tutorial/alertBanner{}.png", {"11", "17", "20", "25", "31", "75", "100", "150"}},
        {"btn/adButton_{}.png", games},
        {"ads/{}_interstitial_1.jpg", games},
        {"ads/{}_interstitial_2.jpg", games},
        {"ads/mugShop_interstitial_{}.jpg", numbers(1, 2)},
        {"btn/menuButton{}.png", numbers(1, 5)},
        {"btn/numberButton{}.png", numbers(0, 9)},
        {"panels/congratulationsPanel{}A.png", {"1", "3", "4", "5", "6", "7", "8"}},
        {"panels/congratulationsPanel{}B.png", {"1", "3", "4", "5", "6", "7", "8"}},
        {"panels/fullPanel{}.png", {"A", "B"}},
        {"panels/panel3Message{}.png", numbers(1, 4)},
        {"panels/rateTheAppPanel{}.png", {"01", "02"}},
        {"panels/versionAlert{}.png", {std::to_string(state::currentVersionGlobal)}},
        {"misc/flairMessage{}.png", {"1", "3", "4", "5", "6", "7"}},
        {"misc/emitterParams{}.json", {"", "2", "3"}},
        {"misc/flippingNumbersSpriteSheet{}.jpg", {""}},
        {"tutorial/tutorialPage{}Text.png", numbers(1, 6)},
        {"tutorial/tutorialSelect{}.png", numbers(1, 3)},
    };
    // The loop runs on after a missing picture, so one run names all that are absent.
    for (const auto& [pattern, stems] : families)
        expectBaked(pattern, stems);
}

TEST(Credits, ShipWithTheLicencesTheyPointTo)
{
    for (const char* name :
         {"CREDITS.md", "licences/Apache-2.0.txt", "licences/LGPL-3.txt", "licences/GPL-3.txt"})
        EXPECT_TRUE(resources().exists(name)) << name;
}

} // namespace
} // namespace roamly::content
