// A double tap acts once, at any gap that a desktop still counts as a double click: its second tap
// reaches nothing that the first one brought, and does not do the same again. Deliberate play,
// quick as it may be, is left alone.
#include "play/support/home.h"
#include "play/support/solver.h"
#include "play/support/tickets.h"
#include "rewards/leg.h"
#include "state/progressRules.h"
#include "state/text.h"
#include "state/theme.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

using state::Theme;
using state::TicketKind;

/// As fast as a finger can, a quick and an unhurried double tap, and nearly as slow as one goes.
constexpr Milliseconds doubleTapGaps[] = {20ms, 140ms, 250ms, 450ms};

/// Where a row is tapped twice.
using Spot = std::function<Point(Player&)>;

// Looks the object up when the spot is called for, not when the table of rows is built, since the
// row's game does not run yet at that time. A missing object fails the test and gives a default
// point, as a function with a result cannot use the asserting macros.
Spot named(std::string name)
{
    return [name = std::move(name)](Player& player) {
        const auto object = player.find(name);
        EXPECT_TRUE(object) << name;
        return object ? object->box.centre() : Point{};
    };
}

/// The lowest on the screen of the objects of that name.
Spot lowest(std::string name)
{
    return [name = std::move(name)](Player& player) {
        // An object counts only if it lies lower than the default point, which is also the result
        // when none does.
        Point spot;
        for (const engine::Sighting& object : player.driver().look()) {
            if (object.name.ends_with(name) && object.box.centre().y > spot.y)
                spot = object.box.centre();
        }
        return spot;
    };
}

// Takes the first ad button that the look gives, whichever ad it is for: only the start of the
// image's name is compared.
Spot houseAdRow()
{
    return [](Player& player) {
        for (const engine::Sighting& object : player.driver().look()) {
            if (object.name.starts_with("gfx/btn/adButton_"))
                return object.box.centre();
        }
        ADD_FAILURE() << "no house ad";
        return Point{};
    };
}

bool showsTextStarting(Player& player, std::string_view opening)
{
    return std::ranges::any_of(player.texts(),
                               [&](const auto& text) { return text.starts_with(opening); });
}

// Gives the whole text of the theme button, since `named` wants a whole text and this one changes
// with the theme. Empty when there is none.
std::string themeLabel(Player& player)
{
    for (const std::string& text : player.texts()) {
        if (text.starts_with("Theme: "))
            return text;
    }
    return {};
}

/// One thing that a double tap reaches, from a fresh start.
struct Row {
    const char* what;
    /// Brings the thing up on the screen.
    std::function<void(Solver&)> reach;
    // Asked for once, before the first tap. Both taps land there, even if the first one has taken
    // the object away.
    Spot spot;
    /// What one tap on it, and one alone, has done, once all has come to rest.
    std::function<void(Solver&)> expectOneAct;
};

// Stops short of pressing a button on the card, so that the double tap can be the first to do so.
void launchAndPull(Solver& player, const char* card)
{
    player.launchReturning();
    player.wait(1500ms);
    player.tapAndWait(card);
}

void reachSettings(Solver& player)
{
    player.launchReturning();
    pressOnCard(player, storeCard, "Settings");
}

/// As a new player in a country that asks for consent, pressing a button of the tutorial.
void openTutorialIn(Solver& player, const char* country, const char* button)
{
    // Set before the launch, which reads it. A plain launch on a new directory starts without a
    // record, as a new player does.
    player.options.country = country;
    player.launch();
    player.wait(2s);
    player.tap(button);
    player.wait(1s);
}

void reachMenu(Solver& player, SceneName menu)
{
    player.launchFlownTo(10);
    player.game().goTo(menu);
    player.wait(1s);
}

/// From the end of the daily puzzle, the panel and its buttons.
void reachDailyCompletion(Solver& player)
{
    player.launchReturning();
    player.openDocument(R"({
        "logicNumber": 1, "targetTime": 180, "puzzleText": "Find the gate",
        "puzzleGrid": [["G","A","T","E"], ["X","Q","Z","K"], ["V","W","J","X"], ["Q","Z","K","V"]],
        "puzzleAnswers": ["GATE"]
    })");
    player.wait(65s);
    player.solve();
    ASSERT_TRUE(player.waitFor("returnToMenuButton.png"));
    player.wait(4s);
}

/// The panel of a new tier, over a completed leg that an interstitial follows.
void reachNewTierBeforeAnAd(Solver& player)
{
    player.launch();
    int puzzle = 2;
    // Looks for the first puzzle from 2 on for which an interstitial is due and which is not an
    // arrival. The launch above serves this search, which has to ask the game's journey.
    while (!rewards::isInterstitialDue(puzzle, false) ||
           rewards::legOf(player.game().journey, puzzle).isArrival())
        ++puzzle;
    player.launchAt(puzzle, [&](GameData& gameData) {
        gameData.settings.frequentFlyerTier = 2;
        // One mile short of tier 3, so that the miles of the solve carry the player over. If the
        // tier took 1000 miles, the player would start with 999.
        gameData.settings.milesEarned = player.game().journey.tier(3).milage - 1;
    });
    player.finish({PuzzleKind::regular, puzzle});
    player.wait(5s);
    ASSERT_TRUE(player.waitFor("blueCircle.png"));
    player.wait(1450ms);
}

void reachTicket(Solver& player, TicketKind kind)
{
    constexpr int route = 8;
    player.launchReturning([&](GameData& gameData) {
        // Replaces all the settings, so the reward date set by launchReturning has to be given
        // again. flyTo comes after, because the cities visited that it writes are settings too.
        gameData.settings = {.lastDailyReward = player.game().today(), .ticketArray = {kind}};
        player.flyTo(gameData, middleLegOf(player.game().journey, route));
    });
    // flyTo left this puzzle as the next one to open, so this is its first opening, which brings
    // the ticket.
    player.driver().open({PuzzleKind::regular, middleLegOf(player.game().journey, route)});
}

void expectScene(Solver& player, SceneName scene)
{
    EXPECT_EQ(player.scene(), scene);
}

void expectNoStorePage(Solver& player)
{
    EXPECT_THAT(player.takeEvents("storePage"), testing::IsEmpty());
}

void expectOneEvent(Solver& player, std::string_view kind)
{
    EXPECT_EQ(player.takeEvents(kind).size(), 1U);
}

// A count of 0 says that none of the panels is up, and 1 that each is up once and not stacked
// twice.
void expectPanels(Solver& player, std::initializer_list<const char*> labels, int count)
{
    for (const char* label : labels)
        EXPECT_EQ(player.count(label), count) << label;
}

/// Each tapped twice at each gap, from a fresh start.
void runRows(const std::vector<Row>& rows, Milliseconds gap)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{}, tapped twice {} ms apart", row.what, gap.count()));
        // A new player for each row has a directory of their own, so no row sees what an earlier
        // one saved.
        Solver player;
        row.reach(player);
        // Reaching the thing may have left events of its own. They are dropped so that only the
        // two taps are counted.
        player.takeEvents("storePage");
        player.takeEvents("mail");
        const Point spot = row.spot(player);
        player.takeEvents("sound");
        player.tapAt(spot);
        player.wait(gap);
        player.tapAt(spot);
        // At most one, not exactly one, as a first tap need not click at all.
        EXPECT_LE(std::ranges::count(player.takeEventNames("sound"), "audio/clickSound.wav"), 1)
            << "the second tap is silent";
        player.wait(1500ms);
        row.expectOneAct(player);
    }
}

class DoubleTapsAt : public testing::TestWithParam<Milliseconds> {};

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTapsAt, testing::ValuesIn(doubleTapGaps),
                         [](const auto& info) { return fmt::format("{}ms", info.param.count()); });

TEST_P(DoubleTapsAt, LeadIntoOneScreen)
{
    // City names come from the running game, so they are asked for inside the row's lambdas. The
    // cast there holds because runRows passes a Solver.
    const auto city = [](Solver& player, int route) {
        return player.game().journey.route(route).endCity;
    };
    // Each row expects the scene one step away. Were both taps to act on the perk menu's back
    // button, the player would pass the tier menu and end at the start scene.
    const std::vector<Row> rows = {
        {"the leg menu's back button", [](Solver& p) { reachMenu(p, SceneName::puzzleMenu); },
         named("backButton.png"), [](Solver& p) { expectScene(p, SceneName::cityMenu); }},
        {"the tier menu's back button", [](Solver& p) { reachMenu(p, SceneName::tierMenu); },
         named("backButton.png"), [](Solver& p) { expectScene(p, SceneName::startScene); }},
        {"the perk menu's back button", [](Solver& p) { reachMenu(p, SceneName::perkMenu); },
         named("backButton.png"), [](Solver& p) { expectScene(p, SceneName::tierMenu); }},
        {"a route row", [](Solver& p) { reachMenu(p, SceneName::cityMenu); },
         [&](Player& p) { return named(city(static_cast<Solver&>(p), 3))(p); },
         [](Solver& p) { expectScene(p, SceneName::puzzleMenu); }},
        {"a magazine row",
         [](Solver& p) {
             p.launchFlownTo(10);
             p.game().goHome(state::CameFrom::inflightMagazine);
             p.wait(1s);
         },
         [](Player& p) { return named(p.game().journey.pack(3).destination)(p); },
         [](Solver& p) { expectScene(p, SceneName::inflightPuzzleMenu); }},
        {"a tier row",
         [](Solver& p) {
             p.launchFlownTo(10, [&](GameData& gameData) {
                 gameData.settings.frequentFlyerTier = 4;
                 gameData.settings.milesEarned = p.game().journey.tier(4).milage;
             });
             p.game().goTo(SceneName::tierMenu);
             p.wait(1s);
         },
         [](Player& p) { return named(p.game().journey.tier(4).frequentFlyerTierName)(p); },
         [](Solver& p) { expectScene(p, SceneName::perkMenu); }},
    };
    runRows(rows, GetParam());
}

// What the first tap brings may have an ad under the finger. A store page opened by the second tap
// leaves a storePage event, and that fails the row.
TEST_P(DoubleTapsAt, ClickNoAdThatTheFirstTapBrought)
{
    const std::vector<Row> rows = {
        {"\"Fun Pack\" on the daily panel",
         [](Solver& p) {
             p.launchReturning();
             pressOnCard(p, playCard, "Daily Puzzles");
         },
         named("Fun Pack"), expectNoStorePage},
        {"\"Continue Onward\" on the new-tier panel", reachNewTierBeforeAnAd,
         named("continueOnwardButton.png"), expectNoStorePage},
        {"\"Return to Menu\" on the Daily completion panel", reachDailyCompletion,
         named("returnToMenuButton.png"), expectNoStorePage},
    };
    runRows(rows, GetParam());
}

TEST_P(DoubleTapsAt, ReachNothingOnAPanelSlidingIn)
{
    // Written while a row is reached and read when its outcome is checked, so it lives outside
    // both lambdas, which take it by reference.
    Theme theme{};
    const std::vector<Row> rows = {
        {"\"Settings\"",
         [&](Solver& p) {
             launchAndPull(p, storeCard);
             theme = p.record().settings.backgroundNumber;
         },
         named("Settings"),
         [&](Solver& p) {
             // The panel that slides in has a theme button of its own, and a second tap that
             // reached it would have changed the theme.
             EXPECT_EQ(p.record().settings.backgroundNumber, theme);
             expectPanels(p, {"settingsPanelLabel.png"}, 1);
         }},
        {"\"About Brannic\"", [](Solver& p) { launchAndPull(p, storeCard); },
         named("About Brannic"), expectNoStorePage},
        {"\"Puzzle Packs\"", [](Solver& p) { launchAndPull(p, morePuzzlesCard); },
         named("Puzzle Packs"), [](Solver& p) { expectScene(p, SceneName::startScene); }},
        {"the store panel's magazine row",
         [](Solver& p) {
             launchAndPull(p, storeCard);
             p.tapAndWait("Store");
         },
         named("storeInflightMagazine.png"),
         [](Solver& p) { expectScene(p, SceneName::startScene); }},
        {"\"Daily Puzzles\"", [](Solver& p) { launchAndPull(p, playCard); }, named("Daily Puzzles"),
         [](Solver& p) { expectScene(p, SceneName::startScene); }},
    };
    runRows(rows, GetParam());
}

TEST_P(DoubleTapsAt, ReachNothingThatRisesFadesInOrIsUncovered)
{
    const auto launchHome = [](Solver& p) {
        p.launchReturning();
        p.wait(1500ms);
    };
    // After a double tap on a lowered card none of these panels may be open, for the second tap
    // must not press a button on the card as it rises.
    const auto noCardPanel = [](Solver& p) {
        expectPanels(p,
                     {"statsPanelLabel.png", "postCardPanelLabel.png",
                      "coinCollectionPanelLabel.png", "inflightMagazineLabel.png",
                      "storePanelLabel.png", "settingsPanelLabel.png",
                      "aboutBrannicPanelLabel.png"},
                     0);
        expectScene(p, SceneName::startScene);
    };
    // The claim button has to be there and stay: a second tap that pressed it would have claimed
    // the prize at once.
    const auto claimNotTaken = [](Solver& p) {
        EXPECT_TRUE(p.waitFor(claimLabel, 3s));
        p.wait(1s);
        EXPECT_EQ(p.count(claimLabel), 1);
    };
    const std::vector<Row> rows = {
        {"the lowered \"Frequent Flyer\" card", launchHome, named(frequentFlyerCard), noCardPanel},
        {"the lowered \"More Puzzles\" card", launchHome, named(morePuzzlesCard), noCardPanel},
        {"the lowered \"Store & More\" card", launchHome, named(storeCard), noCardPanel},
        {"a postcard of the bottom row",
         [](Solver& p) {
             reachTicket(p, TicketKind::postcardPick);
             p.wait(3600ms);
             // The two prizes are up before the double tap, whose first tap then makes the choice.
             pickTwoPostcards(p);
         },
         [](Player&) { return driver::ticketPostcards[3]; }, claimNotTaken},
        {"a southern pin",
         [](Solver& p) {
             reachTicket(p, TicketKind::cityPick);
             ASSERT_TRUE(p.waitFor("destinationBullsEye2.png"));
             p.wait(6s);
         },
         lowest("destinationBullsEye2.png"), claimNotTaken},
        {"a postcard of the album",
         [](Solver& p) {
             // Far enough along that the album has the postcard of route 5's city.
             p.launchReturning([&](GameData& gameData) { p.flyTo(gameData, 500); });
             pressOnCard(p, frequentFlyerCard, "Post Cards");
             p.wait(1s);
         },
         [](Player& p) {
             const std::string stem = state::cityStem(p.game().journey.route(5).endCity);
             return named("postCard" + stem + "Thumbnail.jpg")(p);
         },
         [](Solver& p) {
             const std::string stem = state::cityStem(p.game().journey.route(5).endCity);
             EXPECT_TRUE(p.sees("postCard" + stem + ".jpg"));
         }},
        {"the restore panel's \"Cancel\"",
         [](Solver& p) {
             reachSettings(p);
             openKeypad(p);
         },
         named("Cancel"),
         [](Solver& p) {
             // Back on the settings panel, with nothing opened from it by the second tap.
             expectPanels(p, {"restoreLabel.png", "privacyPanelLabel.png"}, 0);
             expectPanels(p, {"settingsPanelLabel.png"}, 1);
         }},
        {"the tutorial's welcome page",
         [](Solver& p) {
             p.launch();
             p.wait(2s);
         },
         named("Let's get going!"),
         [](Solver& p) {
             EXPECT_TRUE(p.sees("I've got it."));
             EXPECT_FALSE(p.sees("All clear."));
         }},
    };
    runRows(rows, GetParam());
}

TEST_P(DoubleTapsAt, LeadOutOfTheGameOnce)
{
    const std::vector<Row> rows = {
        {"\"Email Us\"",
         [](Solver& p) {
             reachSettings(p);
             p.tapAndWait("FAQ / Contact");
         },
         named("Email Us"), [](Solver& p) { expectOneEvent(p, "mail"); }},
        {"\"Review the App\"", reachSettings, named("Review the App"),
         [](Solver& p) { expectOneEvent(p, "storePage"); }},
        {"a house ad row",
         [](Solver& p) {
             // The store is part of the build options, so it is chosen before the launch inside
             // reachMenu.
             p.options.build.store = state::Store::google;
             reachMenu(p, SceneName::cityMenu);
         },
         houseAdRow(), [](Solver& p) { expectOneEvent(p, "storePage"); }},
        {"a product on About Brannic",
         [](Solver& p) {
             p.options.build.store = state::Store::google;
             p.launchReturning();
             p.wait(9s);
             pressOnCard(p, storeCard, "About Brannic");
             // Each drag goes 500 up the screen, which scrolls the product into view. The list
             // then needs time to stop, as the spot is looked up once.
             for (int drag = 0; drag < 3; ++drag)
                 p.drag({0, 200}, {0, -300});
             p.wait(2s);
         },
         named("qnglButton.png"), [](Solver& p) { expectOneEvent(p, "storePage"); }},
    };
    runRows(rows, GetParam());
}

// Two acts would undo each other on a toggle, so a toggle left as it was means that both taps
// counted.
TEST_P(DoubleTapsAt, FlipASettingOnce)
{
    std::string themeName;
    Theme theme{};
    bool googleConsent = false;
    const std::vector<Row> rows = {
        {"\"Sound\"", reachSettings, named("Sound"),
         [](Solver& p) { EXPECT_EQ(p.driver().audio().masterVolume(), 0); }},
        {"\"Puzzle 'Flair'\"", reachSettings, named("Puzzle 'Flair'"),
         [](Solver& p) { EXPECT_FALSE(p.record().settings.ratePuzzleOn); }},
        {"the theme",
         [&](Solver& p) {
             reachSettings(p);
             themeName = themeLabel(p);
             theme = p.record().settings.backgroundNumber;
         },
         [&](Player& p) { return named(themeName)(p); },
         [&](Solver& p) {
             // One step on from the theme before the taps; two steps would mean that both counted.
             EXPECT_EQ(p.record().settings.backgroundNumber, state::themeAfter(theme));
         }},
        {"the hide-timer button",
         [](Solver& p) {
             // Keeps the banner about ads away.
             p.launchAt(10, [&](GameData& gameData) {
                 gameData.settings.adBreak = p.game().now() + 3600;
             });
             p.driver().open({PuzzleKind::regular, 10});
             p.wait(1s);
         },
         named("hideTimerButton.png"),
         [](Solver& p) { EXPECT_TRUE(p.record().settings.hideTime); }},
        {"the settings' \"Analytics\" toggle",
         [&](Solver& p) {
             p.options.country = "DE";
             p.launchReturning(
                 [](GameData& gameData) { gameData.settings.consentPanelViewed = true; });
             pressOnCard(p, storeCard, "Settings");
             p.tapAndWait("Privacy Policy");
             // The state before the taps, since the check is only that it has changed.
             googleConsent = p.record().settings.googleConsent;
         },
         named("Analytics"),
         [&](Solver& p) { EXPECT_NE(p.record().settings.googleConsent, googleConsent); }},
        {"the consent panel's toggle",
         [](Solver& p) { openTutorialIn(p, "GB", "skipTutorialButton.png"); },
         named("consentButton.png"),
         [](Solver& p) { EXPECT_TRUE(p.sees("consentButtonDown.png")); }},
        {"a question of the FAQ",
         [](Solver& p) {
             reachSettings(p);
             p.tapAndWait("FAQ / Contact");
         },
         named("Got a new phone or tablet?"),
         [](Solver& p) { EXPECT_TRUE(showsTextStarting(p, "Your progress")); }},
        {"the consent panel's greyed OK",
         [](Solver& p) { openTutorialIn(p, "FR", "Let's get going!"); }, named("okButton3Grey.png"),
         [](Solver& p) {
             // The first tap on the greyed OK gives consent and brings up the live OK, which the
             // second tap must not press.
             EXPECT_TRUE(p.record().settings.googleConsent);
             EXPECT_TRUE(p.sees("okButton3.png")) << "the panel stays until OK is pressed";
         }},
    };
    runRows(rows, GetParam());
}

/// Play that is quick, but meant.
TEST(DeliberatePlay, IsNeverHeld)
{
    {
        SCOPED_TRACE("a drag 100 ms after a tap entered the puzzle");
        Solver player;
        player.launch();
        int puzzle = 2;
        // Finds the first regular puzzle from 2 on whose logicNumber is 1. A puzzle file that does
        // not load ends the search with an exception.
        while (state::loadPuzzleFile(player.game().platform.files, {PuzzleKind::regular, puzzle})
                   .orThrow()
                   .logicNumber != 1)
            ++puzzle;
        player.launchAt(puzzle);
        player.wait(1500ms);
        player.tap("Resume Flight");
        // Shorter than three of the four double-tap gaps, yet the drag must count, because it is
        // no second tap.
        player.wait(100ms);
        const std::string word = player.puzzle().puzzleAnswers.at(0);
        player.dragWord(word);
        player.wait(1s);
        GameData saved = player.record();
        EXPECT_THAT(state::progressOf(saved, player.game().variables.puzzle()).savedAnswers,
                    testing::Contains(word));
    }
    {
        SCOPED_TRACE("a fling 100 ms after a tap entered a menu");
        Solver player;
        player.launchFlownTo(10);
        player.wait(1500ms);
        player.tapAndWait(morePuzzlesCard);
        player.tap("Destinations");
        player.wait(100ms);
        player.drag({0, 300}, {0, -100});
        player.wait(3s);
        const std::string& row = player.game().journey.route(2).endCity;
        // May be empty, when the fling has carried the row off the screen.
        const auto flung = player.find(row);
        // Entering the menu again gives the row's place before any fling. The drag went 400 up,
        // and the row must have moved by more than 300 or be out of sight.
        player.game().goTo(SceneName::cityMenu);
        player.wait(1s);
        EXPECT_TRUE(!flung || flung->box.top < player.find(row).value().box.top - 300);
    }
}

TEST(DeliberatePlay, CountsTwelveKeypadDigits40MsApart)
{
    Solver player;
    reachSettings(player);
    openKeypad(player);
    // Each digit comes twice, so the same button is tapped again after 40 ms. Taking that for a
    // double tap would leave a shorter number.
    for (const char digit : std::string_view("112233445566")) {
        player.tap(fmt::format("numberButton{}.png", digit));
        player.wait(40ms);
    }
    EXPECT_TRUE(player.sees("112233445566"));
}

TEST(DeliberatePlay, TakesQuickTapsOnTwoButtonsAndSlowOnesOnOne)
{
    // Two different buttons 200 ms apart must both act, so the sound is off and so is the flair.
    // Sound tapped again after 700 ms, longer than the slowest double tap of 450 ms, is switched
    // off and on, so the volume is back at 1.
    const struct {
        const char* second;
        Milliseconds gap;
        double volume;
        bool isFlairOn;
    } pairs[] = {{"Puzzle 'Flair'", 200ms, 0, false}, {"Sound", 700ms, 1, true}};
    for (const auto& [second, gap, volume, isFlairOn] : pairs) {
        SCOPED_TRACE(fmt::format("\"Sound\", then {} ms later {}", gap.count(), second));
        Solver player;
        reachSettings(player);
        player.tap("Sound");
        player.wait(gap);
        player.tap(second);
        player.wait(1s);
        EXPECT_EQ(player.driver().audio().masterVolume(), volume);
        EXPECT_EQ(player.record().settings.ratePuzzleOn, isFlairOn);
    }
}

} // namespace
} // namespace roamly::play
