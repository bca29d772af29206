/*
 * Celebrates a first solve: the miles count up, two lines pop and the plane flies the leg, while
 * an arrival adds confetti, the postcard and the next destination. The constructor grants the leg
 * and puts the still hidden pieces in place. runShow() then sets up one timetable, counted from
 * the end of the slide-in. gameData_ refers to the caller's record, which therefore has to outlive
 * the panel.
 */
#include "rewards/completion/congratulationsPanelModule1.h"

#include "rewards/artwork.h"
#include "rewards/completion/firstSolve/flightMap.h"
#include "rewards/frequentFlyerStatusPanel.h"
#include "state/text.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/pop.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

using ui::Sound;

constexpr Point titleCentre{0, -328};
constexpr Point counterCentre{0, -224};
constexpr Point headlineLeft{-226, -80};
constexpr Point cityLineLeft{-225, -36};
constexpr Color accent = Color::hex(0xC4432A);

constexpr Point cutoutsOrigin{56, 0};
constexpr Point postcardCentre{0, -315};
constexpr double postcardShadowWidth = 580;

constexpr int counterSteps = 10;
constexpr Milliseconds counterStepTime = 150ms;

// Starts hidden at size 2, unwrapped and anchored at its left end, so that the pop makes it grow
// to the right and both lines keep a common margin.
Text& addHiddenLine(Group& parent, const std::string& words, Point leftEnd, Color color)
{
    Text& line = addText(parent, words, leftEnd, ui::bold(2, color, 0, Align::left));
    line.anchor = anchors::left;
    line.isVisible = false;
    return line;
}

// The size drops to 0 before the words change; otherwise the new words would stand at the old size
// until the pop begins 5 ms later.
void replaceLine(Text& line, const std::string& words, double peakSize, double restSize)
{
    line.font.size = 0;
    line.setText(words);
    ui::pop(line, {.peakSize = peakSize, .restSize = restSize, .delay = 5ms});
}

} // namespace

// Members are initialised in the order of their declaration, and leg_ has to come before standing_
// and isInterstitialDue_, which are worked out from it. grantLeg() is given the caller's settings,
// so the reward is in gameData before anything is seen. On an arrival no interstitial is due,
// whatever the puzzle's number.
FirstSolvePanel::FirstSolvePanel(Group& parent, Game& game, int seconds, bool isRateable,
                                 GameData& gameData)
    : CompletionPanel(parent, game, waitForFlair(gameData)), gameData_(gameData),
      leg_(legOf(game.journey, game.variables.puzzleFileNumberGlobal)),
      standing_(grantLeg(gameData.settings, game.journey, leg_)),
      endsInRating_(isRateable && gameData.settings.ratePuzzleOn),
      isInterstitialDue_(!leg_.isArrival() &&
                         isInterstitialDue(leg_.puzzle, game.variables.noAdsGlobal))
{
    const std::string title =
        fmt::format("You finished puzzle {} in {}", leg_.puzzle, state::clockText(seconds));

    // Added to card_ and not by addSheet(), which would add it to the panel itself, in front of
    // the three groups that exist by now.
    ui::addBlockingImage(card_, congratulationsArt(game, 1));
    addText(card_, title, titleCentre, ui::bold(28, ui::colors::paper));
    counter_ = &addText(card_, "0", counterCentre, ui::bold(100, ui::colors::navy));
    map_ = &card_.add<FlightMap>(game, leg_);
    addLines();
    addCutouts();
}

// The two lines read as one sentence: "1,500 Miles" over "left to Lisbon" on the way, and "You've
// arrived!" over "Lisbon" at the end of the route.
void FirstSolvePanel::addLines()
{
    const std::string& city = leg_.route.endCity;
    const std::string milesLeft = state::addCommas(leg_.milesLeft()) + " Miles";
    const bool isArrival = leg_.isArrival();
    headline_ =
        &addHiddenLine(card_, isArrival ? "You've arrived!" : milesLeft, headlineLeft, accent);
    cityLine_ =
        &addHiddenLine(card_, isArrival ? city : "left to " + city, cityLineLeft, ui::colors::navy);
}

// One group holds both figures, so they can be moved or faded together. Their positions add to its
// origin: the first stands at x = 56 + 56 = 112.
void FirstSolvePanel::addCutouts()
{
    cutouts_ = &extras_.add<Group>(cutoutsOrigin);
    addImage(*cutouts_, "gfx/misc/velsaCutout3.png", {132, 205}, {56, -8});
    addImage(*cutouts_, "gfx/misc/brannicCutout.png", {147, 228}, {140, -17});
}

void FirstSolvePanel::runShow()
{
    countMiles();
    after(1300ms, [this] { game_.play(Sound::taDaSound); });
    // The tenth step of the count falls at 9 x 150 = 1350 ms, so the counter has reached its full
    // value before it pops.
    after(1400ms, [this] { celebrateMiles(); });
    after(2300ms, [this] { popLines(); });
    after(3000ms, [this] { map_->flyLeg(); });
    if (leg_.isArrival())
        runArrivalShow();

    // The backup waits until here because the caller moves the resume point on after the
    // constructor returns. Both calls are made as the show starts, ahead of the timed steps above.
    writeBackup();
    chooseEnding();
}

void FirstSolvePanel::countMiles()
{
    const auto showStep = [this](int step) {
        // Multiplying before dividing makes the tenth step land on the full miles: 500 is counted
        // as 50, 100 and so on up to 500.
        counter_->setText(state::addCommas(leg_.milesPerPuzzle() * step / counterSteps));
        game_.play(Sound::shortBing);
    };
    showStep(1);
    // The first step has been shown directly, so nine repeats remain. The lambda keeps its own
    // count and raises it before use, which makes the first repeat step 2.
    every(
        counterStepTime, [showStep, step = 1]() mutable { showStep(++step); }, counterSteps - 1);
}

void FirstSolvePanel::celebrateMiles()
{
    ui::pop(*counter_, {.peakSize = 120, .restSize = 100, .growTime = 200ms, .settleAt = 200ms});
    // On the way, this fanfare follows the one in runShow() by 100 ms. An arrival saves its second
    // one for 4500 ms, when the plane bounces.
    if (!leg_.isArrival())
        game_.play(Sound::taDaSound);
    ui::gentleStarBurst(card_, 16, 125, counterCentre + Point{0, 15});
    // The stars have just been added to the same group and would otherwise cover the number.
    counter_->toFront();
    // The miles were granted during construction, but the status panel is told of them now, so
    // that it does not run ahead of the counter.
    updateFrequentFlyerStatusPanel(game_, standing_, gameData_.settings.milesToNextHint);
}

void FirstSolvePanel::popLines()
{
    headline_->isVisible = cityLine_->isVisible = true;
    ui::pop(*headline_, {.peakSize = 52,
                         .restSize = leg_.isArrival() ? 38.0 : 44.0,
                         .growTime = 400ms,
                         .settleAt = 500ms});
    ui::pop(*cityLine_, {.peakSize = 32, .restSize = 24, .growTime = 400ms, .settleAt = 500ms});
}

void FirstSolvePanel::runArrivalShow()
{
    after(1500ms, [this] {
        addEmitter(extras_, ui::emitterParams(game_, ui::Particles::confetti), {0, -1000});
    });
    after(2000ms, [this] { game_.play(Sound::fairyChimes, ui::onTouchChannel); });
    after(4000ms, [this] { showPostcard(); });
    after(4500ms, [this] {
        game_.play(Sound::taDaSound);
        map_->bouncePlane();
    });
    // There is nothing to announce after the last puzzle, or when the leg has no next route.
    if (!isLastPuzzle() && leg_.nextRoute)
        after(5500ms, [this] { announceDestination(*leg_.nextRoute); });
}

// Shadow and card leave the city's pin without a size and reach the same centre in the same
// second, so they look like one object; the shadow goes first to lie behind. At a shadow width of
// 580 the card ends up about 458 wide.
void FirstSolvePanel::showPostcard()
{
    const auto flyUp = [this](const std::string& art, Size shape) {
        Image& picture = addImage(extras_, art, {}, leg_.route.endPin);
        ui::fadeIn(picture, 50ms);
        picture.animate(1000ms)
            .sizeTo(shape * postcardShadowWidth)
            .moveTo(postcardCentre)
            .eased(easing::inOut);
    };
    flyUp(postcardShadowArt, postcardShadowShape);
    flyUp(postcardArt(leg_.route.endCity), postcardShape);
}

void FirstSolvePanel::announceDestination(const state::Route& next)
{
    // These delayed steps keep a reference to the route, which must stay in place until the last
    // has run. Counted from the start of the show, the lines change at 5500 + 745 = 6245 ms and
    // the pin is marked at 6400 ms.
    after(745ms, [this, &next] {
        replaceLine(*headline_, "New Destination!", 50, 35);
        replaceLine(*cityLine_, next.endCity, 32, 24);
    });
    after(900ms, [this, &next] { map_->markDestination(next.endPin); });
}

} // namespace roamly::rewards
