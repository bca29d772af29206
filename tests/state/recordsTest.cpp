/*
 * Checks that saved progress survives being written, damaged, migrated and read back. The plain
 * TEST cases mostly work on the text that toJson and the parse functions exchange, while the
 * TEST_F cases plant a record and a backup in the fixture's files, call start() and inspect the
 * GameData and files that result. Two values show which route a start took: highestPuzzleOpened
 * and frequentFlyerTier are 23 and 3 in the seasoned record, drop to 0 and 1 in a rebuild from the
 * backup, and survive a mend in place. A start writes both files, so a loop that depends on either
 * has to plant or remove it again before the next start.
 */
#include "savedStateFixture.h"
#include "state/recordFormat.h"
#include "state/restoreRules.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace roamly::state {
namespace {

using Json = nlohmann::json;
using RecordsTest = SavedStateFixture;

// The baseline that most tests damage. Its progress numbers have to agree with one another,
// because a mend derives one from the other: 22 puzzles solved means resuming at 23, and either
// number is recovered from its partner. Changing a value here also changes what the tests below
// expect.
GameData seasonedPlayer()
{
    GameData gameData;
    gameData.resumePuzzle.puzzleFileNumber = 23;
    gameData.highestPuzzleSolved = 22;
    gameData.highestPuzzleOpened = 23;
    gameData.bonusHint = 1193;
    gameData.lastStreakDay = 64;
    gameData.streakTimeArray = {95, 120};
    gameData.coinCollection.add("New Zealand", 9);
    // A new GameData already holds one entry in this list, so puzzle 23 lands at index 1 and the
    // list has two entries. Pointers such as /savedRegularPuzzles/1/bestTime rely on that.
    gameData.savedRegularPuzzles.push_back({.puzzleNumber = 23,
                                            .savedAnswers = {"STOP", "POTS"},
                                            .savedHints = {{'+', 168, 491, "MOON", 2}},
                                            .savedTime = 125});
    gameData.dailyPuzzle = {.savedHintDate = 240305, .onBackupPuzzle = true};
    // Bonus entry 0 and inflight entry 179 are the ones that leavesOf keeps from these two long
    // lists, so the filled entries have to stay at those indexes.
    gameData.bonusPuzzle[0].bestTime = 95;
    gameData.inflightPuzzle[179].bestTime = PuzzleProgress::opened;
    gameData.settings = {.soundOn = false,
                         .backgroundNumber = Theme::winter,
                         .lastDailyPlayed = 240304,
                         .adBreak = 5'000'000'000,
                         .milesEarned = 300,
                         .milesToNextHint = -250,
                         .citiesVisited = 2,
                         .frequentFlyerTier = 3,
                         .ticketArray = {TicketKind::cityPick}};
    return gameData;
}

/// The seasoned player's record with one value put in place of the saved one.
std::string seasonedPlayerWith(const char* pointer, const char* value)
{
    // The value is parsed as JSON text, so a string needs quotes of its own: "3" puts in a number
    // and "\"x\"" a string. The pointer may also name a whole object, as "/settings" with "{}"
    // does.
    Json json = Json::parse(toJson(seasonedPlayer()));
    json[Json::json_pointer(pointer)] = Json::parse(value);
    return json.dump();
}

/// Words, letters and times that the writer cannot copy out as they are.
GameData awkwardPlayer()
{
    GameData gameData = seasonedPlayer();
    // This is the entry that a new GameData starts with, not puzzle 23, so the record holds
    // awkward text in one entry and ordinary text in the next.
    PuzzleProgress& progress = gameData.savedRegularPuzzles.front();
    // Covers a quote, a backslash, a tab, a two-byte UTF-8 letter, the DEL character and an empty
    // word. A hexadecimal escape in C++ takes in every hex digit that follows it, so the letter
    // after one must not be A to F, as the R in RICH is not.
    progress.savedAnswers = {"SAY \"HI\"", "BACK\\SLASH", "TAB\tEND", "Z\xc3\x9cRICH", "\x7f", ""};
    progress.savedHints = {{'"', 3, 1150, "\x01\x1f", 0}, {'\\', 0, 0, "A\nB", 7}};
    gameData.dailyPuzzle.savedAnswers = {"DAILY"};
    // 95.125 is exact in binary, so its written form is predictable, while the 1e-7 below is small
    // enough to be written with an exponent.
    gameData.bonusPuzzle[2].bestTime = 95.125;
    gameData.inflightPuzzle[0].bestTime = 1e-7;
    gameData.coinCollection.add("C\xc3\xb4te d'Ivoire", 3);
    gameData.settings.ticketArray.clear();
    return gameData;
}

TEST(RecordFormat, BothRecordsComeBackAsTheyWereSaved)
{
    const GameData gameData = seasonedPlayer();
    EXPECT_TRUE(parseGameData(toJson(gameData)).orThrow() == gameData);
    EXPECT_TRUE(parseBackupData(toJson(backupOf(gameData))).orThrow() == backupOf(gameData));

    // Looks at the written text itself, because a round trip alone would not show which fields are
    // left out. The list's first entry, which was never filled in, is written as an empty object,
    // whereas an unplayed bonus entry still gets its bestTime of 0.
    const Json json = Json::parse(toJson(gameData));
    EXPECT_EQ(json["resumePuzzle"].dump(), R"({"puzzleFileNumber":23,"puzzleFileType":"Regular"})");
    EXPECT_EQ(json["bonusPuzzle"][1].dump(), R"({"bestTime":0})");
    EXPECT_EQ(json["savedRegularPuzzles"][0].dump(), "{}");
    EXPECT_FALSE(json["settings"].contains("lastDailyReward"));
}

TEST(RecordFormat, AnyTextIsWrittenInTheLibrarysOwnFormAndReadsBack)
{
    for (const GameData& gameData : {seasonedPlayer(), awkwardPlayer(), GameData{}}) {
        const std::string text = toJson(gameData);
        // Parsing and dumping again must give the same bytes. By default nlohmann::json keeps
        // object keys sorted and dumps without spaces, so the writer has to emit its keys in that
        // order and match the library's escapes and number forms. A field added out of order fails
        // here even though it reads back correctly.
        EXPECT_EQ(Json::parse(text).dump(), text);
        EXPECT_TRUE(parseGameData(text).orThrow() == gameData);
        const std::string backup = toJson(backupOf(gameData));
        EXPECT_EQ(Json::parse(backup).dump(), backup);
        EXPECT_TRUE(parseBackupData(backup).orThrow() == backupOf(gameData));
    }
    const Json json = Json::parse(toJson(awkwardPlayer()));
    EXPECT_FALSE(json["settings"].contains("ticketArray"));
    EXPECT_FALSE(json["dailyPuzzle"].contains("bestTime"));
    EXPECT_EQ(json["bonusPuzzle"][2].dump(), R"({"bestTime":95.125})");
}

// Such a word cannot join the round trip above, since it does not come back as it was: the lone
// byte ff is written as U+FFFD, the three bytes ef bf bd, and reads back as those.
TEST(RecordFormat, AWordThatIsNotUtf8IsSavedWithReplacementCharacters)
{
    GameData gameData;
    gameData.savedRegularPuzzles.front().savedAnswers = {"AB\xff"};
    const std::string text = toJson(gameData);
    EXPECT_THAT(text, testing::HasSubstr("\"savedAnswers\":[\"AB\xef\xbf\xbd\"]"));
    EXPECT_EQ(parseGameData(text).orThrow().savedRegularPuzzles.front().savedAnswers[0],
              "AB\xef\xbf\xbd");
}

TEST_F(RecordsTest, OnlyTheFirstStartIsThatOfABrandNewPlayer)
{
    const PreparedRecord first = start();
    EXPECT_TRUE(first.isBrandNewPlayer);
    EXPECT_EQ(first.gameData.firstPlayDate, 240305);
    EXPECT_EQ(first.gameData.settings.backgroundNumber, Theme::spring);
    EXPECT_TRUE(first.gameData.settings.adTrackingConsent);
    EXPECT_FALSE(first.gameData.settings.consentPanelViewed);
    EXPECT_TRUE(parseBackupData(*files.read(backupFile)).orThrow() == backupOf(first.gameData));

    // The first start saved a record, so this one finds it, counts a second opening and leaves the
    // 20 hints as they were. A second grant would show as 40.
    const PreparedRecord second = start();
    EXPECT_FALSE(second.isBrandNewPlayer);
    EXPECT_EQ(second.gameData.settings.numberOfTimesAppOpened, 2);
    EXPECT_EQ(hints->get(), 20);
}

// The journey planted by the fixture is shorter than the counts declared for it: its packs end at
// puzzle 50 against 6644, and at bonus puzzle 6 against 160. The pack ends decide maxPuzzles.
// ElementsAre compares the whole log in order, so one more message printed during a start fails
// this test.
TEST_F(RecordsTest, AShorterJourneyWinsAndIsReported)
{
    const GameData gameData = start().gameData;
    EXPECT_EQ(gameData.maxPuzzles, 50);
    EXPECT_THAT(gameData.packEndPuzzles, testing::ElementsAre(0, 10, 22, 50));
    EXPECT_THAT(gameData.bonusPackEndPuzzles, testing::ElementsAre(0, 0, 2, 5, 6));
    EXPECT_THAT(printed,
                testing::ElementsAre(
                    "******** #gameData.packEndPuzzles = 4",
                    "ERROR: ******** maxPuzzles and the puzzlePackData don't line up!!",
                    "******** maxPuzzles = 6644", "******** puzzleCounter = 50",
                    "ERROR: ******** maxBonusPuzzles and the bonusPackData don't line up!!",
                    "******** maxBonusPuzzles = 160", "******** bonusPuzzleCounter = 6"));
}

TEST_F(RecordsTest, AnUnusableRecordIsRebuiltFromTheBackup)
{
    int row = 0;
    // The first nine rows are unusable as a whole: empty, cut short, not an object, nested without
    // end, lacking a section, or holding the wrong type. The others are complete records with one
    // impossible value or an emptied settings section. 2147483648 is one more than a 32-bit int
    // can hold, and -0.0 is refused for its sign although it equals zero.
    for (const std::string& damaged : std::vector<std::string>{
             "", "{\"settings\":", "[]", "7", std::string(100'000, '['), R"({"settings":{}})",
             R"({"resumePuzzle":{"puzzleFileNumber":3}})",
             R"({"resumePuzzle":{"puzzleFileNumber":"3"},"settings":{}})",
             R"({"resumePuzzle":{"puzzleFileNumber":3},"settings":{"milesEarned":[1]}})",
             // Numbers that the game could never have written in a field that a rebuild restores.
             seasonedPlayerWith("/settings/milesEarned", "null"),
             seasonedPlayerWith("/settings/milesEarned", "-1"),
             seasonedPlayerWith("/settings/milesEarned", "0.5"),
             seasonedPlayerWith("/settings/milesEarned", "2147483648"),
             seasonedPlayerWith("/settings", "{}"),
             seasonedPlayerWith("/settings/milesToNextHint", "0.5"),
             seasonedPlayerWith("/settings/citiesVisited", "-1"),
             seasonedPlayerWith("/settings/soundOn", "null"),
             seasonedPlayerWith("/settings/backgroundNumber", "9"),
             seasonedPlayerWith("/settings/nextVideo", "-1"),
             seasonedPlayerWith("/settings/lastDailyPlayed", "240304.5"),
             seasonedPlayerWith("/resumePuzzle/puzzleFileNumber", "-1"),
             seasonedPlayerWith("/resumePuzzle/puzzleFileNumber", "-0.0"),
             seasonedPlayerWith("/resumePuzzle/puzzleFileNumber", "0.5"),
             seasonedPlayerWith("/resumePuzzle/puzzleFileNumber", "2147483648"),
             seasonedPlayerWith("/highestPuzzleSolved", "2147483648"),
             seasonedPlayerWith("/highestPuzzleSolved", "null"),
             seasonedPlayerWith("/lastStreakDay", "501"),
             seasonedPlayerWith("/streakTimeArray/0", "-95"),
             seasonedPlayerWith("/coinCollection/total", "-9"),
             seasonedPlayerWith("/coinCollection/coins/0/quantity", "4.5")}) {
        // One row is a hundred thousand brackets long, so the trace shows just the first 80
        // characters and the row number tells the rows apart.
        SCOPED_TRACE(testing::Message() << "row " << ++row << ": " << damaged.substr(0, 80));
        files.put(recordFile, damaged);
        files.put(backupFile, toJson(backupOf(seasonedPlayer())));

        const auto [gameData, isBrandNewPlayer] = start();
        EXPECT_FALSE(isBrandNewPlayer);
        // No hint file was planted, so 0 shows that the rebuilt player did not receive the 20
        // hints of a brand new one.
        EXPECT_EQ(hints->get(), 0);
        EXPECT_TRUE(backupOf(gameData) == backupOf(seasonedPlayer()));
        EXPECT_EQ(gameData.highestPuzzleSolved, 22);
        // The backup does not carry this number or the tier, so 0 and 1 in place of the saved 23
        // and 3 prove that the record was rebuilt and not mended.
        EXPECT_EQ(gameData.highestPuzzleOpened, 0);
        EXPECT_EQ(gameData.settings.frequentFlyerTier, 1);
        EXPECT_TRUE(gameData.settings.consentPanelViewed);
        // The seasoned record has no time for bonus entry 4, so the 600 comes from the rebuild,
        // which stops short of entry 5.
        EXPECT_EQ(gameData.bonusPuzzle[4].bestTime, 600);
        EXPECT_EQ(gameData.bonusPuzzle[5].bestTime, 0);
    }
}

TEST_F(RecordsTest, ANumberThatARebuildDoesNotRestoreIsBroughtIntoRange)
{
    Json json = Json::parse(toJson(seasonedPlayer()));
    // Numbers outside a field's range go to the nearest end of it: 2147483648 becomes
    // regularPuzzleCount, -1 becomes 0 and 99.5 becomes the top tier, 4. A null flag reads as
    // false. The backup is usable throughout, yet it is not used, as a rebuild would have left
    // tier 1.
    json["highestPuzzleOpened"] = 2147483648;
    json["settings"]["backgroundParticles"] = -1;
    json["settings"]["frequentFlyerTier"] = 99.5;
    json["settings"]["hideTime"] = nullptr;
    json["savedRegularPuzzles"][1]["savedTime"] = 1e9;
    files.put(recordFile, json.dump());
    files.put(backupFile, toJson(backupOf(seasonedPlayer())));

    const GameData gameData = start().gameData;
    EXPECT_EQ(gameData.highestPuzzleOpened, regularPuzzleCount);
    EXPECT_EQ(gameData.settings.backgroundParticles, 0);
    EXPECT_EQ(gameData.settings.frequentFlyerTier, 4);
    EXPECT_FALSE(gameData.settings.hideTime);
    EXPECT_EQ(gameData.savedRegularPuzzles[1].savedTime, maxPuzzleSeconds);
}

/// Where the backup keeps the field of a record's leaf, if it keeps it at all.
std::optional<std::string> backupPointerOf(std::string leaf, const Json& backup)
{
    // Settings lie at the top level of the backup. Erasing "/settings" without its closing slash
    // turns "/settings/milesEarned" into "/milesEarned", which is still a valid pointer. Both
    // progress numbers map to the backup's single puzzleFileNumber, and other leaves are looked up
    // under their own path.
    if (leaf.starts_with("/settings/"))
        leaf.erase(0, std::string_view("/settings").size());
    else if (leaf == "/resumePuzzle/puzzleFileNumber" || leaf == "/highestPuzzleSolved")
        leaf = "/puzzleFileNumber";
    return backup.contains(Json::json_pointer(leaf)) ? std::optional(leaf) : std::nullopt;
}

/// What a mend in place of a leaf may change: the leaf, the list that holds it, and what a record
/// lacking that field is given besides.
bool mayChange(const std::string& leaf, const std::string& changed)
{
    // A leaf that ends in a digit is taken for a list element, so the whole list may change:
    // "/streakTimeArray/0" gives "/streakTimeArray". A leaf such as "/bonusPuzzle/0/bestTime" ends
    // in a letter and stands for itself. A field whose name ended in a digit would be mistaken for
    // an element.
    std::string field = leaf.substr(0, leaf.find_last_of('/'));
    if (!std::isdigit(static_cast<unsigned char>(leaf.back())))
        field = leaf;
    // The added slash keeps the match to whole path steps. Without it, "/bonusPuzzle/1" would also
    // cover "/bonusPuzzle/17".
    const auto within = [&](const std::string& prefix) {
        return changed == prefix || changed.starts_with(prefix + "/");
    };
    // Two fields take a neighbour with them: an unusable streak day empties the streak times, and
    // a replaced theme brings its own particle count.
    return within(field) || (leaf == "/lastStreakDay" && within("/streakTimeArray")) ||
           (leaf == "/settings/backgroundNumber" && within("/settings/backgroundParticles"));
}

/// The leaves of a record, leaving out all but a few of its bonus and inflight entries.
std::vector<std::string> leavesOf(const Json& record)
{
    std::vector<std::string> leaves;
    // items() refers to the object it walks, so the flattened copy needs a name that outlives the
    // loop. Flattening turns an empty list or object into null, which is why null leaves are
    // skipped below.
    const Json flat = record.flatten();
    for (const auto& leaf : flat.items()) {
        const std::string& key = leaf.key();
        const bool isFewEntries =
            key.starts_with("/bonusPuzzle/") || key.starts_with("/inflightPuzzle/");
        if (!leaf.value().is_null() && (!isFewEntries || key.starts_with("/bonusPuzzle/0/") ||
                                        key.starts_with("/inflightPuzzle/179/")))
            leaves.push_back(key);
    }
    return leaves;
}

std::vector<std::string> changedLeaves(const Json& before, const Json& after)
{
    // Walking both sides finds leaves that were added as well as those that were removed. A
    // missing leaf counts as null, so a null and an absent field are equal. A leaf that differs on
    // both sides is listed twice, which merely repeats the caller's check.
    const Json flatBefore = before.flatten();
    const Json flatAfter = after.flatten();
    std::vector<std::string> changed;
    for (const Json* side : {&flatBefore, &flatAfter})
        for (const auto& leaf : side->items())
            if (flatBefore.value(leaf.key(), Json()) != flatAfter.value(leaf.key(), Json()))
                changed.push_back(leaf.key());
    return changed;
}

TEST_F(RecordsTest, ADamagedFieldIsRebuiltOnlyWhereTheBackupRestoresItAndElseMendedInPlace)
{
    const Json sound = Json::parse(toJson(seasonedPlayer()));
    const Json goodBackup = Json::parse(toJson(backupOf(seasonedPlayer())));
    // A start changes the record by itself, for example by counting the opening. The comparison is
    // therefore with the record as an undamaged start leaves it, not with the one that was
    // planted, or those changes would be blamed on the damage.
    files.put(recordFile, sound.dump());
    files.put(backupFile, goodBackup.dump());
    start();
    const Json asStarted = Json::parse(*files.read(recordFile));

    // A leaf that the backup does not hold cannot be damaged there, so for such a leaf
    // equallyDamaged is the same case as good.
    enum class Backup { good, missing, equallyDamaged };
    for (const std::string& leaf : leavesOf(sound)) {
        const auto inBackup = backupPointerOf(leaf, goodBackup);
        // A missing value, a number beyond any int, and a nested list where a single value
        // belongs.
        for (const char* hostile : {"null", "1e300", "[[]]"}) {
            for (const Backup backup : {Backup::good, Backup::missing, Backup::equallyDamaged}) {
                SCOPED_TRACE(fmt::format("{} = {}, backup {}", leaf, hostile, int(backup)));
                Json damaged = sound;
                damaged[Json::json_pointer(leaf)] = Json::parse(hostile);
                files.put(recordFile, damaged.dump());
                Json damagedBackup = goodBackup;
                if (inBackup && backup == Backup::equallyDamaged)
                    damagedBackup[Json::json_pointer(*inBackup)] = Json::parse(hostile);
                files.put(backupFile, damagedBackup.dump());
                if (backup == Backup::missing)
                    files.remove(backupFile);

                const GameData gameData = start().gameData;
                EXPECT_EQ(hints->get(), 0);
                // This is the one combination that calls for a rebuild: the damaged field is in
                // the backup and readable there. In the other cases a rebuild would lose unrelated
                // progress, so the leaves that changed must belong to the damaged field or go with
                // it.
                if (inBackup && backup == Backup::good) {
                    EXPECT_EQ(gameData.highestPuzzleOpened, 0) << "rebuilt";
                    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 23);
                    continue;
                }
                for (const std::string& changed :
                     changedLeaves(asStarted, Json::parse(*files.read(recordFile))))
                    EXPECT_TRUE(mayChange(leaf, changed)) << changed << " changed too";
            }
        }
    }
}

TEST_F(RecordsTest, ADamagedBackupFieldCostsARebuildOnlyThatField)
{
    const Json goodBackup = Json::parse(toJson(backupOf(seasonedPlayer())));
    for (const std::string& leaf : leavesOf(goodBackup)) {
        for (const char* hostile : {"null", "1e300", "[[]]"}) {
            SCOPED_TRACE(leaf + " = " + hostile);
            // With the record removed, a rebuild from the damaged backup is the only source.
            // Turning the result into a backup again and comparing it with the good one shows
            // which fields were lost.
            Json damaged = goodBackup;
            damaged[Json::json_pointer(leaf)] = Json::parse(hostile);
            files.put(backupFile, damaged.dump());
            files.remove(recordFile);

            const GameData gameData = start().gameData;
            EXPECT_EQ(hints->get(), 0);
            // Cuts the path down to its top-level field, so damage to
            // "/coinCollection/coins/0/quantity" may cost the whole "/coinCollection" but nothing
            // beside it. A path with a single step is kept whole.
            const std::string field = leaf.substr(0, leaf.find('/', 1));
            for (const std::string& changed :
                 changedLeaves(goodBackup, Json::parse(toJson(backupOf(gameData)))))
                EXPECT_TRUE(mayChange(field, changed)) << changed << " changed too";
        }
    }
}

TEST_F(RecordsTest, WithoutAUsableBackupAnImpossibleNumberIsMendedFromTheRecordOrIntoRange)
{
    const int routesFlown = routesCompleted(journey, seasonedPlayer().highestPuzzleSolved);
    const int arrivalsMiles = estimatedMiles(journey, seasonedPlayer().settings.citiesVisited);
    ASSERT_GT(routesFlown, 0);
    // The seasoned player has 300 miles. If the estimate were no higher, a value lifted to it
    // could not be told from the saved one, and the milesEarned rows below would prove nothing.
    ASSERT_GT(arrivalsMiles, 300);
    struct Mend {
        const char* pointer;
        const char* value;
        std::function<bool(const GameData&)> isMended;
    };
    // The progress rows recover one number from the other: with the resume puzzle damaged, 22
    // solved gives 23, and with the solved count damaged, resuming at 23 gives 22. Miles below the
    // estimate for the two cities visited are lifted to it, and 1000000094 is lowered to maxCount.
    const Mend mends[] = {
        {"/resumePuzzle/puzzleFileNumber", "-1",
         [](const GameData& g) { return g.resumePuzzle.puzzleFileNumber == 23; }},
        {"/resumePuzzle/puzzleFileNumber", "2147483648",
         [](const GameData& g) { return g.resumePuzzle.puzzleFileNumber == 23; }},
        {"/highestPuzzleSolved", "2147483648",
         [](const GameData& g) { return g.highestPuzzleSolved == 22; }},
        {"/highestPuzzleSolved", "-1",
         [](const GameData& g) { return g.highestPuzzleSolved == 22; }},
        // No fewer miles than the arrivals of the routes flown paid.
        {"/settings/milesEarned", "-1",
         [&](const GameData& g) { return g.settings.milesEarned == arrivalsMiles; }},
        {"/settings/milesEarned", "300.5",
         [&](const GameData& g) { return g.settings.milesEarned == arrivalsMiles; }},
        {"/settings/milesEarned", "1000000094",
         [](const GameData& g) { return g.settings.milesEarned == maxCount; }},
        {"/settings/milesToNextHint", "null",
         [](const GameData& g) { return g.settings.milesToNextHint == milesForFreeHint; }},
        {"/settings/citiesVisited", "-1",
         [&](const GameData& g) { return g.settings.citiesVisited == routesFlown; }},
        {"/settings/backgroundNumber", "9",
         [](const GameData& g) { return g.settings.backgroundNumber == Theme::autumn; }},
        {"/coinCollection/total", "-9",
         [](const GameData& g) { return g.coinCollection.total == 0; }},
        {"/lastStreakDay", "501", [](const GameData& g) { return g.streakTimeArray.empty(); }},
    };
    for (const bool hasBackup : {false, true}) {
        for (const auto& [pointer, value, isMended] : mends) {
            SCOPED_TRACE(fmt::format("{} = {}, {}", pointer, value, hasBackup));
            files.put(recordFile, seasonedPlayerWith(pointer, value));
            // The start in the round before wrote a backup, so it has to go even when this round
            // plants none.
            files.remove(backupFile);
            if (hasBackup) {
                Json backup = Json::parse(toJson(backupOf(seasonedPlayer())));
                // The lookup result is used without a check, so each row of the table must name a
                // field that the backup holds as well.
                backup[Json::json_pointer(*backupPointerOf(pointer, backup))] = Json::parse(value);
                // Impossible there too, where it would not be in the record.
                if (std::string_view(pointer) == "/settings/milesToNextHint")
                    backup["milesToNextHint"] = "x";
                files.put(backupFile, backup.dump());
            }
            const GameData gameData = start().gameData;
            EXPECT_TRUE(isMended(gameData));
            // These three would be lost in a rebuild, so they show that a backup with the same
            // damage was passed over and the record kept.
            EXPECT_EQ(gameData.highestPuzzleOpened, 23);
            EXPECT_EQ(gameData.settings.frequentFlyerTier, 3);
            EXPECT_EQ(gameData.savedRegularPuzzles.size(), 2U);
        }
    }
}

TEST_F(RecordsTest, ARecordFromBeforeTheBackupKeepsItsProgress)
{
    Json json = Json::parse(toJson(seasonedPlayer()));
    // Lacking both miles fields marks the record as older, not as damaged. It keeps its progress,
    // its miles are estimated from the two cities visited, and a backup is made from the outcome.
    json["settings"].erase("milesEarned");
    json["settings"].erase("milesToNextHint");
    files.put(recordFile, json.dump());

    const auto [gameData, isBrandNewPlayer] = start();
    EXPECT_FALSE(isBrandNewPlayer);
    EXPECT_EQ(hints->get(), 0);
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 23);
    EXPECT_EQ(gameData.highestPuzzleOpened, 23);
    EXPECT_EQ(gameData.settings.frequentFlyerTier, 3);
    EXPECT_EQ(gameData.settings.milesEarned, estimatedMiles(journey, 2));
    EXPECT_EQ(gameData.settings.milesToNextHint, milesForFreeHint);
    EXPECT_TRUE(records->loadBackup() == backupOf(gameData));
}

TEST_F(RecordsTest, ANumberThatNoRebuildRestoresIsMendedInPlaceEvenWithABackup)
{
    // None of these fields is in the backup, so a rebuild could not help. The large numbers sit
    // just past the limits of common types: 2147483648 is one above the 32-bit maximum,
    // 9223372036854775808 one above the signed 64-bit maximum, and its negative is the signed
    // 64-bit minimum.
    const std::pair<const char*, const char*> damage[] = {
        {"/bonusPuzzle/0/bestTime", "-1"},
        {"/bonusPuzzle/1/bestTime", "1e300"},
        {"/inflightPuzzle/0/bestTime", "-1e300"},
        {"/inflightPuzzle/1/bestTime", "2147483648"},
        {"/savedRegularPuzzles/1/bestTime", "9223372036854775808"},
        {"/bonusPuzzle/2/bestTime", "-9223372036854775808"},
        {"/settings/ticketArray", "[null]"},
        {"/settings/ticketArray", "[\"2\"]"},
        {"/settings/ticketArray", "\"abc\""},
        {"/settings/ticketArray", "[3, null, 1]"},
        {"/settings/hideTime", "\"yes\""},
        {"/dailyPuzzle", "5"},
        {"/savedRegularPuzzles/1/savedHints/0/hintLetter", "7"},
    };
    for (const auto& [pointer, value] : damage) {
        SCOPED_TRACE(fmt::format("{} = {}", pointer, value));
        files.put(recordFile, seasonedPlayerWith(pointer, value));
        files.put(backupFile, toJson(backupOf(seasonedPlayer())));

        const GameData gameData = start().gameData;
        EXPECT_EQ(gameData.highestPuzzleOpened, 23);
        EXPECT_EQ(gameData.settings.frequentFlyerTier, 3);
        EXPECT_EQ(gameData.savedRegularPuzzles.size(), 2U);
        // The answers are stored beside the damaged hint, so a count of two shows that a bad hint
        // does not cost its puzzle the words.
        EXPECT_EQ(gameData.savedRegularPuzzles[1].savedAnswers.size(), 2U);
        // The whole of both lists is checked, so a mend that spoiled a neighbouring entry would
        // show. A time that was not a number would fail as well, since its comparisons are false.
        for (const auto* list : {&gameData.bonusPuzzle, &gameData.inflightPuzzle})
            for (const PuzzleProgress& entry : *list)
                EXPECT_TRUE(entry.bestTime >= 0 && entry.bestTime <= maxCount);
    }
    const auto ticketsOf = [this](const char* tickets) {
        files.put(recordFile, seasonedPlayerWith("/settings/ticketArray", tickets));
        return start().gameData.settings.ticketArray;
    };
    // Elements that are not numbers are dropped one by one and the rest keep their order: null and
    // the string "2" go, while 3 and 1 stay.
    EXPECT_THAT(ticketsOf("[3, null, \"2\", 1]"),
                testing::ElementsAre(TicketKind::cityPick, TicketKind::scratch));
    files.put(recordFile, seasonedPlayerWith("/bonusPuzzle/1/bestTime", "1e300"));
    EXPECT_EQ(start().gameData.bonusPuzzle[1].bestTime, maxCount);
    EXPECT_EQ(records->load().bonusPuzzle[0].bestTime, 95);
}

TEST_F(RecordsTest, ABadBackupFieldReadsAsANewRecordsValue)
{
    // No record exists, so the game is rebuilt from this backup. Fields of the wrong type and
    // absent ones get defaults, and the readable 99 miles are kept. The theme becomes autumn,
    // although the brand new player above gets spring.
    files.put(backupFile, R"({"puzzleFileNumber":"x","milesEarned":99,"soundOn":3,
                              "googleConsent":[],"coinCollection":5})");
    const GameData gameData = start().gameData;
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 1);
    EXPECT_EQ(gameData.settings.milesEarned, 99);
    EXPECT_EQ(gameData.settings.milesToNextHint, 7500);
    EXPECT_TRUE(gameData.settings.soundOn);
    EXPECT_TRUE(gameData.settings.googleConsent);
    EXPECT_EQ(gameData.coinCollection.nextFreeHint, 43);
    EXPECT_EQ(gameData.settings.backgroundNumber, Theme::autumn);
    EXPECT_FALSE(gameData.bonusPuzzle[0].isSolved());
    EXPECT_EQ(records->loadBackup().ratePuzzleOn, true);

    // The start above saved a record, which would be used in place of the next backup if it
    // stayed. In that backup 2.5 cities read as 0, not as 2, because a fraction is refused and not
    // rounded.
    files.remove(recordFile);
    files.put(backupFile, R"({"puzzleFileNumber":2147483648,"citiesVisited":2.5,"soundOn":null})");
    const GameData impossible = start().gameData;
    EXPECT_EQ(impossible.resumePuzzle.puzzleFileNumber, 1);
    EXPECT_EQ(impossible.settings.citiesVisited, 0);
    EXPECT_TRUE(impossible.settings.soundOn);
}

TEST_F(RecordsTest, AConsentThatTheBackupLacksIsANewRecordsForTheRegion)
{
    for (const bool isInConsentRegion : {false, true}) {
        // An absent consent and one of the wrong type must come out alike. The second text begins
        // with a comma because it is inserted after the number 5, and the doubled braces in the
        // format string become single ones.
        for (const char* consents : {"", R"(,"googleConsent":[],"adTrackingConsent":"yes")"}) {
            SCOPED_TRACE(testing::Message() << isInConsentRegion << consents);
            files.remove(recordFile);
            files.put(backupFile, fmt::format(R"({{"puzzleFileNumber":5{}}})", consents));
            const GameSettings settings = start(isInConsentRegion).gameData.settings;
            EXPECT_EQ(settings.googleConsent, !isInConsentRegion);
            EXPECT_EQ(settings.adTrackingConsent, !isInConsentRegion);
        }
    }
}

TEST_F(RecordsTest, ARecordFromBeforeTheConsentsTakesANewRecordsForTheRegion)
{
    Json json = Json::parse(toJson(seasonedPlayer()));
    json["settings"].erase("googleConsent");
    json["settings"].erase("adTrackingConsent");
    for (const bool isInConsentRegion : {false, true}) {
        SCOPED_TRACE(isInConsentRegion);
        // The start saves the consents it filled in, so the old record is planted again for the
        // second region. Otherwise that round would find the answers of the first.
        files.put(recordFile, json.dump());
        const GameData gameData = start(isInConsentRegion).gameData;
        EXPECT_EQ(gameData.highestPuzzleOpened, 23);
        EXPECT_EQ(gameData.settings.googleConsent, !isInConsentRegion);
        EXPECT_EQ(gameData.settings.adTrackingConsent, !isInConsentRegion);
        EXPECT_EQ(records->load().settings.googleConsent, !isInConsentRegion);
    }
}

TEST_F(RecordsTest, AnOldRecordIsMigrated)
{
    // Resuming at 12 implies 11 solved, and the same number serves as the highest opened. The old
    // bonus time is discarded while the inflight time of 70 is kept, and that list grows from one
    // entry to 180. Coins saved under Dubai are counted as UAE, and the nine cities are lowered to
    // three.
    files.put(recordFile, R"({"currentVersion":1100,"maxPuzzles":40,"puzzle":[1],
        "resumePuzzle":{"puzzleFileNumber":12},"streakTimeArray":[5],"dailyPuzzle":[],
        "bonusPuzzle":[{"bestTime":50}],
        "maxInflightPuzzles":1,"inflightPuzzle":[{"bestTime":70,"played":true,"savedHints":{}}],
        "coinCollection":{"total":5,"nextFreeHint":43,"coins":[{"country":"Dubai","quantity":5}]},
        "settings":{"backgroundNumber":2,"milesEarned":0,"milesToNextHint":7500,"citiesVisited":9,
        "adsOn":true}})");
    const GameData gameData = start().gameData;
    EXPECT_EQ(gameData.highestPuzzleSolved, 11);
    EXPECT_EQ(gameData.highestPuzzleOpened, 11);
    EXPECT_EQ(gameData.maxPuzzles, 50);
    EXPECT_TRUE(gameData.streakTimeArray.empty());
    EXPECT_EQ(gameData.bonusPuzzle[0].bestTime, 0);
    EXPECT_EQ(gameData.inflightPuzzle[0].bestTime, 70);
    EXPECT_EQ(gameData.inflightPuzzle.size(), 180U);
    EXPECT_EQ(gameData.coinCollection.quantityOf("UAE"), 5);
    EXPECT_EQ(gameData.settings.backgroundNumber, Theme::autumn);
    EXPECT_EQ(gameData.settings.backgroundParticles, 50);
    EXPECT_EQ(gameData.settings.citiesVisited, 3);
    EXPECT_TRUE(gameData.settings.consentPanelViewed);
    EXPECT_EQ(gameData.settings.viewedMagazine, std::nullopt);
    EXPECT_THAT(*files.read(recordFile), testing::Not(testing::HasSubstr("played")));
    // A value that is not set is left out of the file and not written as null.
    EXPECT_THAT(*files.read(recordFile), testing::Not(testing::HasSubstr("viewedMagazine")));
}

TEST_F(RecordsTest, WhateverAFieldHoldsTheRecordStaysInRange)
{
    Json sound = Json::parse(toJson(seasonedPlayer()));
    // One entry in each list is enough to damage and keeps the loop short. The start has to fill
    // the bonus list up to 160 again, which the last check below confirms.
    sound["bonusPuzzle"] = sound["inflightPuzzle"] = Json::array({{{"bestTime", 1}}});
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        for (const char* hostile : {"null", "-1", "1e300", "-1e300", "\"x\"", "[[]]"}) {
            SCOPED_TRACE(leaf.key() + " = " + hostile);
            Json damaged = sound;
            damaged[Json::json_pointer(leaf.key())] = Json::parse(hostile);
            files.put(recordFile, damaged.dump());

            const GameData gameData = start().gameData;
            const auto within = [](int value, int low, int high) {
                return value >= low && value <= high;
            };
            // The upper limit is one past the last puzzle, since that is where a player who has
            // solved them all resumes.
            ASSERT_TRUE(within(gameData.resumePuzzle.puzzleFileNumber, 1, regularPuzzleCount + 1));
            ASSERT_TRUE(within(gameData.settings.frequentFlyerTier, 1, 4));
            ASSERT_TRUE(within(gameData.settings.citiesVisited, 0, 3));
            ASSERT_TRUE(within(gameData.settings.milesEarned, 0, maxCount));
            ASSERT_TRUE(within(numberOf(gameData.settings.backgroundNumber), 1, 5));
            ASSERT_EQ(gameData.bonusPuzzle.size(), 160U);
        }
    }
}

TEST_F(RecordsTest, TicketKindsAreKeptAsTheyWereSaved)
{
    Json json = Json::parse(toJson(seasonedPlayer()));
    // 7 and -1 are kept too: a ticket number is not checked against the known kinds, in contrast
    // to elements that are not numbers, which are dropped.
    json["settings"]["ticketArray"] = {7, 0, -1, 2};
    files.put(recordFile, json.dump());
    start();
    EXPECT_EQ(Json::parse(*files.read(recordFile))["settings"]["ticketArray"], Json({7, 0, -1, 2}));
}

TEST_F(RecordsTest, FilesDamagedWhileTheGameRunsLoseNothing)
{
    start();
    records->update([](GameData& gameData) { gameData.settings.milesEarned = 77; });
    files.put(recordFile, "garbage");
    files.remove(backupFile);

    // Both files are unusable by now, so the 77 miles must come from the copy in memory. Only the
    // record had been given them, so finding 77 in the backup as well shows that a lost backup is
    // made anew from the record before the change is applied.
    records->updateBackup([](BackupData& backup) { backup.soundOn = false; });
    EXPECT_EQ(records->load().settings.milesEarned, 77);
    EXPECT_EQ(records->loadBackup().milesEarned, 77);
    EXPECT_FALSE(records->loadBackup().soundOn);
}

TEST_F(RecordsTest, ARecordChangedOnTheDiskIsReadAnew)
{
    GameData gameData = start().gameData;
    EXPECT_EQ(records->load().settings.milesEarned, 0);
    gameData.settings.milesEarned = 55;
    // Written behind the back of records, whose copy still says 0. Unlike the garbage in the test
    // above, a readable file that has changed takes precedence over that copy.
    files.put(recordFile, toJson(gameData));
    EXPECT_EQ(records->load().settings.milesEarned, 55);
}

TEST_F(RecordsTest, TheGameStartsWhenNothingCanBeSaved)
{
    files.failWrites();
    start();
    EXPECT_EQ(records->load().firstPlayDate, 240305);
    EXPECT_EQ(hints->get(), 20);
}

TEST_F(RecordsTest, WhatTheDiskRefusedIsKeptAndSavedOnceItRecovers)
{
    // The record and the backup are raised separately, as update does not pass the miles on to a
    // backup that exists. Two rounds are refused and the third is written, so 300 in both shows
    // that the refused 200 were neither lost nor counted twice.
    const auto earnMiles = [this] {
        records->update([](GameData& gameData) { gameData.settings.milesEarned += 100; });
        records->updateBackup([](BackupData& backup) { backup.milesEarned += 100; });
    };
    start();
    files.failWrites();
    earnMiles();
    earnMiles();
    files.failWrites(false);
    earnMiles();

    EXPECT_EQ(start().gameData.settings.milesEarned, 300);
    EXPECT_EQ(records->loadBackup().milesEarned, 300);
}

TEST_F(RecordsTest, AForcedRebuildKeepsProgressAndHintsEvenIfTheBackupWasLost)
{
    start();
    records->save(seasonedPlayer());
    hints->remove(3);
    hints->save();
    files.remove(backupFile);
    records->forceRebuild();

    const GameData gameData = start().gameData;
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 23);
    // One entry in place of the seasoned two shows that the rebuild took place, while the resume
    // puzzle came through without the backup that was removed. The hints are stored apart from
    // both files, so 20 less 3 leaves 17.
    EXPECT_EQ(gameData.savedRegularPuzzles.size(), 1U);
    EXPECT_EQ(hints->get(), 17);
}

TEST(HintInventory, StaysBetweenNothingAndTheLargestCount)
{
    support::MemoryFiles files;
    // The name and directory must be those that HintInventory reads, or the count of 1e99 stored
    // below would never reach it.
    const platform::FilePath file{"hintInventory.json", platform::Directory::documents};
    for (const char* stored : {"", "[1]", R"({"hints":-4})", R"({"hints":"9"})"}) {
        files.put(file, stored);
        EXPECT_EQ(HintInventory(files).get(), 0) << stored;
    }
    // A stored number too large for the count is lowered to maxCount, adding 5 leaves it there,
    // and removing one more than it holds stops at 0 instead of going negative.
    files.put(file, R"({"hints":1e99})");
    HintInventory hints(files);
    hints.add(5);
    EXPECT_EQ(hints.get(), maxCount);
    hints.remove(maxCount + 1);
    EXPECT_EQ(hints.get(), 0);
}

} // namespace
} // namespace roamly::state
