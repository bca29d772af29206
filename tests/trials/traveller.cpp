/*
 * Finds its way through the game by what is on the screen. goOnUntil() drives it: each turn it
 * waits, looks, lets frontCue() name the frontmost known sign, and asks the caller's condition
 * whether the goal is reached; if not, follow() taps what the sign calls for. reachBoard(),
 * reach() and goHome() are such conditions, and pressOnCard() builds on goHome(). The code relies
 * on sightings being listed from back to front.
 */
#include "trials/traveller.h"

#include "driver/gestures.h"

#include <ranges>
#include <span>

namespace roamly::trials {

using driver::frontmost;
using driver::Sightings;
using engine::Sighting;

// A sign that may show on the screen, and the reply to it. Spots take precedence over a target,
// and with neither the sign itself is tapped.
struct Traveller::Cue {
    std::string_view sign;
    /// What it is counted as, if at all.
    std::string_view meaning;
    /// What to tap, when that is not the sign itself.
    std::string_view target;
    /// Or the places to tap, one at a turn.
    std::span<const Point> spots;
    /// Where alone it is a cue, or where alone it is none.
    std::optional<SceneName> onlyIn;
    std::optional<SceneName> exceptIn;
};

namespace {

// Waited at the start of each turn, so goOnUntil() gives up after 150 such seconds.
constexpr Milliseconds turnTime = 1s;
/// The longest show is over, and the slowest ticket played, in a fraction of this.
constexpr int mostTurns = 150;

// These signs have names because code outside the table of cues compares against them too.
constexpr std::string_view homeSign = "playPanelLabel.png";
constexpr std::string_view journeysEndSign = "finalPanel.png";
constexpr std::string_view claimSign = "Claim Prize";
constexpr Point helpPageCross[] = {{205, -450}};

constexpr std::pair<std::string_view, int> milesCaptions[] = {
    {"rewardGraphic7.png", 250}, {"rewardGraphic8.png", 500}, {"rewardGraphic9.png", 1000}};

/// Whether an image is the tile of that folder for a letter or a wildcard.
bool isTile(const Sighting& object, std::string_view stem)
{
    // The size of "A.png" includes the closing zero, hence the 1 taken off. A name must be the
    // stem and five more characters: "gfx/lettersquare/Q.png" fits the stem "gfx/lettersquare/",
    // while "gfx/lettersquare/hintQ.png" is four too long. The length check also makes sure that
    // there is a letter to read.
    const std::string_view name = object.name;
    return name.starts_with(stem) && name.size() == stem.size() + std::size("A.png") - 1 &&
           state::kindOfCell(name[stem.size()]) != state::CellKind::blocked;
}

/// Whether a button of the home screen shows, with no card or envelope in front of it.
bool isInReach(const Sightings& objects, std::string_view label)
{
    // Only what is listed from the button onwards can lie in front of it. A panel or envelope
    // covers the button when its box contains the button's centre.
    const auto button = std::ranges::find(objects, label, &Sighting::name);
    return button != objects.end() &&
           std::none_of(button, objects.end(), [&](const Sighting& object) {
               return (driver::isNamed(object, "halfPanel.png") ||
                       driver::isNamed(object, "ticketEnvelopeFront.png")) &&
                      object.box.contains(button->box.centre());
           });
}

// The places keep the order of the sightings. solveByHints() drags from the first to the last.
std::vector<Point> hintLetters(const Sightings& objects)
{
    std::vector<Point> places;
    for (const Sighting& object : objects) {
        if (isTile(object, "gfx/lettersquare/hint"))
            places.push_back(object.box.centre());
    }
    return places;
}

} // namespace

// Returns the cue for the frontmost object that has one, or null when there is none or an ad comes
// first.
const Traveller::Cue* Traveller::frontCue(const Sightings& objects, SceneName scene)
{
    // The table is static, so a returned pointer stays valid and the same cue has the same address
    // each time. goOnUntil() and goHome() compare cues by address.
    static constexpr Cue cues[] = {
        {.sign = "okButton2.png", .meaning = "banners and introductions"},
        {.sign = "Got it!", .meaning = "tips"},
        {.sign = "Game Paused\nTap to Resume"},
        {.sign = "rewardTicketPanel1.png", .spots = driver::scratchCells},
        {.sign = "rewardTicketPanel2.png", .spots = driver::ticketPostcards},
        {.sign = "rewardTicketPanel3.png", .target = "destinationBullsEye2.png"},
        {.sign = claimSign, .meaning = "tickets"},
        {.sign = "noThanksButton.png", .meaning = "rating requests"},
        {.sign = "destinationOnwardButton.png", .meaning = "arrival buttons"},
        {.sign = "continueOnwardButton.png", .meaning = "new-tier panels"},
        {.sign = "returnDailyPuzzleButton.png"},
        {.sign = "returnToMenuButton.png"},
        {.sign = "pickAnotherPuzzleButton.png"},
        {.sign = "oneHintAddedPanel.png"},
        {.sign = "closeButton2.png", .meaning = "ads"},
        {.sign = "closeButton.png", .meaning = "panels closed"},
        {.sign = "coinHelp.png", .spots = helpPageCross},
        {.sign = "instantRewardHelp.png", .spots = helpPageCross},
        {.sign = "needToUpdatePanel.png"},
        {.sign = "versionAlert1193.png"},
        {.sign = "Claim Reward"},
        {.sign = "Done"},
        {.sign = "Cancel"},
        {.sign = "tapTheHintButton.png", .target = "hintButton.png"},
        {.sign = "menuButton2.png", .onlyIn = SceneName::tutorialScene},
        {.sign = "backButton.png", .exceptIn = SceneName::gameScene},
        {.sign = journeysEndSign, .target = "Daily Puzzles"},
        {.sign = homeSign},
    };
    // Objects form the outer loop, so a sign in front wins over one behind it, wherever the two
    // stand in the table.
    for (const Sighting& object : objects | std::views::reverse) {
        // An ad hides everything, and shows its way out only later.
        if (object.name.starts_with("gfx/ads/"))
            return nullptr;
        for (const Cue& cue : cues) {
            // Without onlyIn the scene is compared with itself, and an empty exceptIn differs from
            // every scene, so a cue with neither holds everywhere.
            if (driver::isNamed(object, cue.sign) && cue.onlyIn.value_or(scene) == scene &&
                cue.exceptIn != scene)
                return &cue;
        }
    }
    return nullptr;
}

// Returns true on a board that takes a selection, and false at the journey's end.
bool Traveller::reachBoard()
{
    bool isJourneyOver = false;
    // The board is tried only when no cue is showing, since isBoardLive() touches the screen.
    goOnUntil([&](const Cue* cue) {
        isJourneyOver = cue && cue->sign == journeysEndSign;
        return isJourneyOver || (!cue && isBoardLive());
    });
    return !isJourneyOver;
}

void Traveller::reachBoardOf(PuzzleId puzzle)
{
    // The journey's end counts as a failure here, because no board was reached.
    if (!reachBoard() || device_.game().variables.puzzle() != puzzle)
        device_.fail(fmt::format("{} {} should be next", nameOf(puzzle.kind), puzzle.number));
}

void Traveller::reach(SceneName scene)
{
    // The scene alone decides, so a panel may still lie on top of it.
    goOnUntil([&](const Cue*) { return device_.game().currentScene() == scene; });
}

void Traveller::goHome()
{
    // A live board shows no cue to follow, so the way out of it is pressed here.
    goOnUntil([&](const Cue* cue) {
        if (!cue && isBoardLive())
            device_.press("backButton.png");
        if (!cue || cue->sign != homeSign)
            return false;
        // The cards are still being dealt, and a panel may be about to slide in.
        device_.driver().wait(turnTime);
        // A second look after another turn must find the same cue, or the walk goes on.
        return frontCue(device_.look(), device_.game().currentScene()) == cue;
    });
}

void Traveller::pressOnCard(std::string_view card, std::string_view button)
{
    goHome();
    // The card is pressed only if the button is missing or covered.
    if (!isInReach(device_.look(), button))
        device_.press(card);
    device_.press(button);
}

void Traveller::goOnUntil(const std::function<bool(const Cue*)>& hasArrived)
{
    driver::Driver& driver = device_.driver();
    // A finger that is still down would keep its button looking pressed.
    driver.touch(TouchPhase::cancelled, {});
    const Cue* previous = nullptr;
    for (int turn = 0; turn < mostTurns; ++turn) {
        // The game may have exited during the walk; it is then launched again and the walk
        // continues.
        if (driver.hasExited())
            device_.launch();
        driver.wait(turnTime);
        // An alert uses up the turn, and the screen is looked at in the next one.
        if (driver.pressAlertButton(1))
            continue;
        const Sightings objects = device_.look();
        const Cue* cue = frontCue(objects, device_.game().currentScene());
        if (hasArrived(cue))
            return;
        // A cue that stays for several turns is counted once. The exchange stands first so that it
        // runs on every turn, even without a cue; a tip that goes away and comes back is therefore
        // counted twice.
        if (std::exchange(previous, cue) != cue && cue && !cue->meaning.empty()) {
            ++encounters_[cue->meaning];
            notePrize(objects);
        }
        if (cue)
            follow(*cue, objects, turn);
    }
    device_.fail("there is no way on");
}

void Traveller::follow(const Cue& cue, const Sightings& objects, int turn)
{
    // On the home screen, "Resume Flight" is preferred to the card whenever it is in reach.
    std::string_view name = cue.target.empty() ? cue.sign : cue.target;
    if (cue.sign == homeSign && isInReach(objects, "Resume Flight"))
        name = "Resume Flight";
    // The turn number moves the tap along: with three spots, turn 7 taps the one at index 1. If a
    // target is not on the screen, nothing is tapped and the next turn tries again.
    if (!cue.spots.empty())
        device_.driver().tap(cue.spots[static_cast<std::size_t>(turn) % cue.spots.size()]);
    else if (const auto target = frontmost(objects, name))
        device_.driver().tap(target->shownBox.centre());
}

void Traveller::notePrize(const Sightings& objects)
{
    // Needs a cue in front, for the result is used without a check. goOnUntil() calls this only
    // when it has found one.
    if (frontCue(objects, device_.game().currentScene())->sign != claimSign)
        return;
    // Captions shown together add up: 250 and 500 make 750.
    for (const auto& [caption, miles] : milesCaptions)
        prizeMiles_ += frontmost(objects, caption) ? miles : 0;
}

bool Traveller::isBoardLive()
{
    if (device_.game().currentScene() != SceneName::gameScene)
        return false;
    // The panel above the board may have tiles too, but the board's lie in front.
    const Sightings objects = device_.look();
    // The search runs from the front, so the board's tile is met before one on the panel.
    const auto tile = std::find_if(objects.rbegin(), objects.rend(), [](const Sighting& object) {
        return isTile(object, "gfx/lettersquare/");
    });
    if (tile == objects.rend())
        return false;
    // Tiles on the screen do not prove that the board takes input, so one is touched to see
    // whether it lights up. Cancelling the touch keeps this from becoming a move.
    device_.driver().touch(TouchPhase::began, tile->box.centre());
    const bool isSelected = device_.sees("hilite_circle.png");
    device_.driver().touch(TouchPhase::cancelled, tile->box.centre());
    return isSelected;
}

// Needs a live board. The answers are dragged in the order of the puzzle's file, and one that
// cannot be dragged is a failure.
void Traveller::solve()
{
    const state::PuzzleFile puzzle = device_.puzzle();
    for (const std::string& answer : puzzle.answers()) {
        if (!driver::dragWord(device_.driver(), puzzle, answer))
            device_.fail(answer + " is not on the board");
    }
}

void Traveller::useHint()
{
    // The button rests for a while after any selection.
    device_.driver().wait(2s);
    device_.press("hintButton.png");
}

void Traveller::solveByHints()
{
    // Bounds the loop below, which otherwise ends only when the board stops taking selections.
    constexpr int mostPresses = 1000;
    for (int presses = 0; isBoardLive(); ++presses) {
        if (presses == mostPresses)
            device_.fail("the hints do not lead to the end");
        useHint();
        const Sightings objects = device_.look();
        // Until a whole word is spelt out there is nothing to drag, so the next hint is taken.
        if (!frontmost(objects, "You've got a whole word!"))
            continue;
        const std::vector<Point> letters = hintLetters(objects);
        // The drag needs a first and a last letter. With a single one, both are the same place.
        if (letters.empty())
            device_.fail("the word that the hints have spelt is not shown");
        driver::drag(device_.driver(), letters.front(), letters.back());
    }
}

} // namespace roamly::trials
