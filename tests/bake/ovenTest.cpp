/*
 * Runs the oven on a small project in a temporary directory and checks when it bakes anew, when it
 * falls back on its cache and when it removes files. The fixture writes sources and content, bakes
 * through bakeFamilies and counts the jobs that ran, since success alone does not tell work from
 * reuse. The bakes of one test share their directories, so each builds on those before it. A last
 * test parses a content file from text.
 */
#include "bake/oven/oven.h"

#include "bake/oven/contentFile.h"
#include "bake/oven/jobs.h"
#include "support/temporaryDirectory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>

namespace roamly::bake {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// A small project with one family, which writes a file for each line of its content.
class OvenTest : public Test {
protected:
    OvenTest()
    {
        settings = {.project = root, .resources = root / "resources", .cache = root / "cache"};
        // names.cpp leads to pen.h and that to ink.h, while nothing leads to brush.h. The test of
        // edits rests on these links.
        write("tools/bake/art/names.cpp", "#include \"bake/kit/pen.h\"");
        write("tools/bake/kit/pen.h", "#include \"bake/kit/ink.h\"");
        for (const char* file : {"ink.h", "ink.cpp", "brush.h", "brush.cpp"})
            write(fs::path("tools/bake/kit") / file, "");
        // Has no header of its own but includes one that the family uses, and an edit to it must
        // count.
        write("tools/bake/kit/nib.cpp", "#include \"bake/kit/pen.h\"");
        write("content/names.txt", "a\nb");
    }

    void write(const fs::path& name, std::string_view text, std::ios::openmode mode = {}) const
    {
        // Without a mode the text replaces the file; with ios::app it is added at the end.
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, mode) << text;
    }

    void listNames(Jobs& jobs)
    {
        for (const ContentLine& line : ContentFile::read(jobs.content("names.txt")).lines()) {
            // The job takes a copy of the line, so it does not depend on the loop that made it.
            jobs.addFile(line[0], [this, line] {
                ++jobsRun;
                // A line that says just "bad" has no second field, and asking for one makes the
                // job fail.
                return line[0] == "bad" ? line[1] : line[0];
            });
        }
    }

    bool bakesAnything()
    {
        jobsRun = 0;
        EXPECT_TRUE(bakeFamilies({names}, settings));
        return jobsRun > 0;
    }

    bool isBaked(const std::string& name) const { return exists(settings.resources / name); }

    static Family familyMaking(const std::string& file)
    {
        return {"other", "bake/kit/brush.cpp",
                [file](Jobs& jobs) { jobs.addFile(file, [] { return "x"; }); }};
    }

    // Declared before root, which is initialised from it, and destroyed after the other members.
    support::TemporaryDirectory directory;
    fs::path root = directory.path();
    OvenSettings settings;
    std::atomic<int> jobsRun = 0;
    Family names{"names", "bake/art/names.cpp", [this](Jobs& jobs) { listNames(jobs); }};
};

TEST_F(OvenTest, BakesAgainOnlyForWhatTheFamilyIsMadeFrom)
{
    ASSERT_TRUE(bakesAnything());
    const std::pair<const char*, bool> edits[] = {
        {"content/names.txt", true},         {"content/other.txt", false},
        {"tools/bake/art/names.cpp", true},  {"tools/bake/kit/ink.h", true},
        {"tools/bake/kit/ink.cpp", true},    {"tools/bake/kit/nib.cpp", true},
        {"tools/bake/kit/brush.cpp", false},
    };
    for (const auto& [file, matters] : edits) {
        // A blank line changes a file's text but not the names it yields, so the edit alone
        // decides.
        write(file, "\n", std::ios::app);
        EXPECT_EQ(bakesAnything(), matters) << file;
    }
}

TEST_F(OvenTest, TakesLostFilesFromTheCacheAndRemovesStaleOnes)
{
    ASSERT_TRUE(bakesAnything());
    fs::remove(settings.resources / "a");
    // No job runs, yet the lost file is back.
    EXPECT_FALSE(bakesAnything());
    EXPECT_TRUE(isBaked("a"));

    write("content/names.txt", "a");
    EXPECT_TRUE(bakesAnything());
    EXPECT_FALSE(isBaked("b"));

    // With no families left, nothing lays claim to the file any more.
    EXPECT_TRUE(bakeFamilies({}, settings));
    EXPECT_FALSE(isBaked("a"));
}

TEST_F(OvenTest, RemembersNothingMadeByAProgramOlderThanItsSources)
{
    settings.compiledAt = fs::file_time_type::min();
    EXPECT_TRUE(bakesAnything());
    EXPECT_TRUE(isBaked("a"));
    // Nothing has been edited since the last bake, so jobs run again only because that bake was
    // not remembered.
    settings.compiledAt = fs::file_time_type::max();
    EXPECT_TRUE(bakesAnything());
}

TEST_F(OvenTest, AFailingFamilyKeepsItsOldFilesAndLetsTheOthersFinish)
{
    ASSERT_TRUE(bakesAnything());
    // The job for c can succeed, but its family fails as a whole, so c must not appear.
    write("content/names.txt", "c\nbad");
    EXPECT_FALSE(bakeFamilies({names, familyMaking("x")}, settings));
    EXPECT_TRUE(isBaked("x") && isBaked("a"));
    EXPECT_FALSE(isBaked("c"));
    // The failure is not taken for a finished bake: the same content fails again.
    EXPECT_FALSE(bakeFamilies({names}, settings));
}

TEST_F(OvenTest, RefusesAFileOfTwoFamiliesAndKeepsItWhenOneLetsGo)
{
    EXPECT_FALSE(bakeFamilies({familyMaking("a"), names}, settings));
    write("content/names.txt", "b");
    // names gives up the file in the same bake that the other family makes it, so clearing up
    // after one must not remove the other's.
    EXPECT_TRUE(bakeFamilies({familyMaking("a"), names}, settings));
    EXPECT_EQ(readFile(settings.resources / "a"), "x");
}

TEST(ContentFileTest, ReadsSectionsAndFieldsAndNamesTheLineOfAMistake)
{
    const auto file = ContentFile::parse(
        "\n# note\n[Europe | 2]\r\n Paris | 48.5 || a, b\nRome | 4x\n", "cities.txt");
    const ContentSection& europe = file.section("Europe");
    EXPECT_EQ(europe.heading.integer(1), 2);
    ASSERT_EQ(europe.lines.size(), 2U);
    EXPECT_THAT(europe.lines[0].fields, ElementsAre("Paris", "48.5", "", "a, b"));
    EXPECT_THAT(europe.lines[0].list(3), ElementsAre("a", "b"));
    EXPECT_THAT([&] { europe.lines[1].number(1); },
                ThrowsMessage<std::runtime_error>(StartsWith("cities.txt:5:")));
}

} // namespace
} // namespace roamly::bake
