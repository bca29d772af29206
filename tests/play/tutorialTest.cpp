/*
 * Plays the tutorial as a new player would, by taps, swipes and waits, and checks what it shows,
 * sounds, saves and starts. The helpers launch the game and turn pages, so a test sets the
 * player's options before it calls passTheWelcome. Pages follow one another within a single
 * launch, which makes the order of the steps part of each test. The last test puts its own file
 * store and console under the game to see which failures to read the privacy policy are reported.
 */
#include "platform/desktop/diskFiles.h"
#include "play/support/home.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace roamly::play {
namespace {

using testing::Contains;

/// Starts the game for a new player and turns past the tutorial's welcome page.
void passTheWelcome(Player& player)
{
    // The launch takes up the options as they stand, so the country, files and listener have to be
    // set before this call.
    player.launch();
    player.wait(2s);
    player.tap("Let's get going!");
    player.wait(1s);
}

/// Presses a page's button and waits while the next page slides in.
void turnPage(Player& player, const char* button)
{
    // A card that is sliding out ignores taps, so a test that presses the next button without this
    // second of waiting would press in vain.
    player.tap(button);
    player.wait(1s);
}

// Keeps a copy of each line, because the string_view passed in need not outlive the call.
struct HeardLines final : platform::Console {
    void print(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// The device's own files, but for a privacy policy that lies where the game may write, and that a
/// test can take away or make too large to read.
class MovedPolicy final : public platform::Files {
public:
    MovedPolicy(const std::string& dataDirectory, platform::Console& console)
        : disk_(platform::desktop::findDirectories(dataDirectory), console)
    {
    }

    // Lies in the temporary directory, where a test can create the file and change its size.
    static inline const platform::FilePath policy{"privacyPolicy.txt",
                                                  platform::Directory::temporary};

    bool exists(const platform::FilePath& file) const override { return disk_.exists(moved(file)); }
    platform::FileReading readOrExplain(const platform::FilePath& file) const override
    {
        return disk_.readOrExplain(moved(file));
    }
    bool write(const platform::FilePath& file, std::string_view content) override
    {
        // Writing and removing use the path as given; `exists` and `readOrExplain` are the calls
        // that are redirected.
        return disk_.write(file, content);
    }
    void remove(const platform::FilePath& file) override { disk_.remove(file); }

    // The file must be one that the disk can locate, since the result is dereferenced unchecked.
    std::string pathOf(const platform::FilePath& file) const { return *disk_.locate(file); }

private:
    static platform::FilePath moved(const platform::FilePath& file)
    {
        // The bare file name, with its default directory, is what gets replaced. Other paths pass
        // through, and so does `policy` itself.
        return file == platform::FilePath("privacyPolicy.txt") ? policy : file;
    }

    platform::desktop::DiskFiles disk_;
};

TEST(Tutorial, ANewPlayerGivesConsentAndPractisesTheirWayIntoPuzzleOne)
{
    Player player;
    player.options.country = "FR";
    passTheWelcome(player);

    turnPage(player, "privacyPolicyButton.png");
    turnPage(player, "closeButton.png");
    // The tap on the grey button is the consent itself, and it reaches both the record and the
    // backup before the page is left. The button then shows as okButton3.png, and pressing that
    // turns the page.
    player.tap("okButton3Grey.png");
    EXPECT_TRUE(player.record().settings.googleConsent);
    EXPECT_EQ(player.backup().adTrackingConsent, true);
    player.wait(1s);
    turnPage(player, "okButton3.png");

    // The swipes on this and the next page run three or four units beside the letter centres used
    // in the tests below, (-94, -63) to (94, -63) for this one, so a finger need not hit the
    // centre.
    player.drag({-98, -67}, {90, -67});
    EXPECT_THAT(player.takeEventNames("sound"), Contains("audio/successSound.wav"));
    player.wait(1s);
    player.drag({-97, -160}, {91, 28});
    player.wait(1s);

    EXPECT_FALSE(player.sees("Hints. Check!"));
    player.tap("Use Hint (8)");
    player.tap("Use Hint (7)");
    player.wait(1s);
    // Ends at (0, -63), the middle of the diagonal that runs on to (94, -158). Part of the word
    // finds nothing, so the dog must not appear yet.
    player.drag({-94, 31}, {0, -63});
    EXPECT_FALSE(player.sees("tutorialDog.png"));
    player.drag({-94, 31}, {94, -158});
    EXPECT_TRUE(player.sees("tutorialDog.png"));

    // No wait stands between these three taps. The first sends the card away, and the other two
    // must do nothing while it leaves; otherwise a page would be passed over or the game scene
    // started.
    player.tap("Hints. Check!");
    player.tap("Hints. Check!");
    player.tap("skipTutorialButton.png");
    ASSERT_EQ(player.scene(), SceneName::tutorialScene) << "a card that is leaving starts nothing";
    player.wait(1s);
    turnPage(player, "This is a trip!");
    player.tap("To the puzzles!");

    EXPECT_EQ(player.scene(), SceneName::gameScene);
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::regular, 1}));
    // The hints used in practice are counted on the page, from 8 down to 7; the player's own store
    // holds 20 when puzzle one begins.
    EXPECT_EQ(player.game().hints.get(), 20);
}

TEST(Tutorial, APracticePagesButtonTellsASwipeFromATap)
{
    Player player;
    passTheWelcome(player);
    // Throws away the sounds of the launch and the welcome page, so that the list below begins
    // with the tap.
    player.takeEvents("sound");

    turnPage(player, "I've got it.");
    // Starts on the page's button but moves 20 units sideways. It therefore passes as a swipe: the
    // page turns with the success sound, where the tap before it gave the click.
    player.drag({0, 148}, {20, 148});

    EXPECT_THAT(player.takeEventNames("sound"),
                testing::ElementsAre("audio/clickSound.wav", "audio/paperSliding.wav",
                                     "audio/successSound.wav", "audio/paperSliding.wav"));
}

TEST(Tutorial, ASwipeCountsOnlyAlongTheWordThatThePageShows)
{
    const struct {
        const char* page;
        Point from;
        Point to;
        bool advances;
    } swipes[] = {
        {"I've got it.", {-94, -157}, {94, -157}, false},
        {"I've got it.", {-94, -63}, {0, 100}, false},
        {"I've got it.", {-94, -63}, {94, -63}, true},
        {"All clear.", {94, -157}, {-94, 31}, false},
        {"All clear.", {-94, -63}, {94, -63}, false},
        {"All clear.", {-94, -157}, {94, 31}, true},
    };
    Player player;
    passTheWelcome(player);
    for (const auto& [page, from, to, advances] : swipes) {
        SCOPED_TRACE(page);
        player.drag(from, to);
        player.wait(1s);
        // The page must be gone exactly when the swipe counts: `sees` is false where `advances` is
        // true, and the other way round.
        EXPECT_NE(player.sees(page), advances);
    }
}

TEST(Tutorial, TheWordOnTheHintPageIsFoundOnlyFromItsFirstLetter)
{
    Player player;
    passTheWelcome(player);
    turnPage(player, "I've got it.");
    turnPage(player, "All clear.");

    // This swipe has the right direction and length but starts at the middle letter; the next
    // covers the whole word from its last letter. Neither may count.
    player.drag({0, -63}, {188, -251});
    player.drag({94, -158}, {-94, 31});
    EXPECT_FALSE(player.sees("tutorialDog.png"));
    player.drag({-94, 31}, {94, -158});
    EXPECT_TRUE(player.sees("tutorialDog.png"));
}

TEST(Tutorial, SkippingStillAsksForConsentButOnlyOnce)
{
    Player player;
    player.options.country = "GB";
    player.launch();
    player.wait(2s);
    player.tap("skipTutorialButton.png");
    player.wait(1s);
    player.tap("consentButton.png");
    player.wait(1s);
    // The first tap switched consent on, and this one on the pressed button takes it back, so the
    // answer saved is a refusal.
    player.tap("consentButtonDown.png");
    player.tap("closeButton.png");
    EXPECT_EQ(player.scene(), SceneName::gameScene);

    // The second launch starts from what the first one saved. Having been answered, even with no,
    // the question must not come up again.
    player.launch();
    EXPECT_FALSE(player.game().variables.obatinConsentGlobal);
    EXPECT_FALSE(player.record().settings.adTrackingConsent);
    EXPECT_EQ(player.backup().googleConsent, false);
}

TEST(PrivacyPolicy, OnlyTheSettingsPanelSaysWhyItCannotBeRead)
{
    // One byte above the limit is the smallest size that is refused.
    const std::uintmax_t tooLarge = platform::maxFileBytes(platform::Directory::temporary) + 1;
    // No size stands for no file at all.
    const std::pair<std::optional<std::uintmax_t>, std::string> policies[] = {
        {std::nullopt, "File error: privacyPolicy.txt: No such file or directory"},
        {tooLarge,
         fmt::format("File error: privacyPolicy.txt: File too large ({} bytes)", tooLarge)},
    };
    for (const auto& [size, failure] : policies) {
        SCOPED_TRACE(failure);
        Player player;
        HeardLines heard;
        MovedPolicy files(*player.options.dataDirectory, heard);
        if (size) {
            const std::string path = files.pathOf(MovedPolicy::policy);
            // resize_file needs an existing file, so an empty one is created first and then
            // stretched, with no content to write.
            std::ofstream(path).close();
            std::filesystem::resize_file(path, *size);
        }
        player.options.listener = &heard;
        player.options.files = &files;
        player.options.country = "FR";
        passTheWelcome(player);
        player.tapAndWait("privacyPolicyButton.png");

        // The same listener stays in place over both launches, so it also holds whatever the
        // attempt during the tutorial printed.
        player.launchReturning();
        pressOnCard(player, storeCard, "Settings");
        player.tapAndWait("Privacy Policy");
        EXPECT_TRUE(player.sees("privacyPanelLabel.png"));
        std::vector<std::string> aboutThePolicy;
        std::ranges::copy_if(heard.lines, std::back_inserter(aboutThePolicy),
                             [](std::string_view line) {
                                 return line.find("privacyPolicy") != std::string_view::npos;
                             });
        // ElementsAre allows exactly one line. The tutorial's failed attempt must therefore have
        // said nothing about the policy, and the settings panel must have reported it once.
        EXPECT_THAT(aboutThePolicy, testing::ElementsAre(failure));
    }
}

} // namespace
} // namespace roamly::play
