/*
 * Draws the day's miles when the panel is built, then plays them out on the reels. start() saves
 * the amount and spins the reels; the end of the thousands reel calls offerClaim(), and claim()
 * slides in the confirmation before the panel removes itself. The amount stays fixed from
 * construction on, so the reels, the confirmation and the record agree. close() is the other way
 * out, open until the reels have stopped. A hidden spot gives hints, apart from the miles.
 */
#include "rewards/dailyMiles/dailyMilesRewardModule.h"

#include "rewards/miles.h"
#include "rewards/sparkles.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

constexpr Point buttonPlace{0, 157};

struct Reel {
    Point place;
    /// Counting the first, which only takes it from 0 to its digit.
    int turns;
};

/// Thousands first. They stop from right to left.
constexpr Reel reels[] = {
    {.place = {-172, 22}, .turns = 5},
    {.place = {-56, 22}, .turns = 4},
    {.place = {56, 22}, .turns = 3},
    {.place = {172, 22}, .turns = 2},
};
constexpr int framesPerDigit = 6;
// The sheet holds exactly one turn: 920 / 92 = 10 columns by 750 / 125 = 6 rows make 60 frames.
constexpr int framesPerTurn = 10 * framesPerDigit;

constexpr int tapsForGift = 10;
constexpr int hintsInGift = 3;

/// Rests on 0 until it is played.
engine::Sprite& addReel(Group& parent, const Reel& reel, int digit)
{
    // The frames are rotated so that a loop ends on the digit. For 3 they run from 20 to 60, then
    // from 1 to 19, where 3 stands. The reel waits at step 42, which is frame 1, and first rolls
    // 18 frames from 0 to 3.
    engine::SpriteSequence turn{.time = 1000ms, .loopCount = reel.turns};
    for (int step = 1; step <= framesPerTurn; ++step)
        turn.frames.push_back((framesPerDigit * digit + step) % framesPerTurn + 1);

    const engine::ImageSheet sheet{.file = "gfx/misc/flippingNumbersSpriteSheet.jpg",
                                   .sheetSize = {920, 750},
                                   .frameSize = {92, 125}};
    auto& sprite = parent.add<engine::Sprite>(sheet, std::move(turn), reel.place);
    sprite.setStep(framesPerTurn - framesPerDigit * digit);
    return sprite;
}

} // namespace

DailyMilesRewardPanel::DailyMilesRewardPanel(Group& parent, Game& game, state::DayNumber today,
                                             int currentVersion, std::optional<int> bonusHint)
    : Group(parent), game_(game), today_(today), miles_(drawDailyMiles(game.random))
{
    ui::addBlockingImage(*this, ui::backdropArt(game)).alpha = 0.8;
    addImage(*this, "gfx/panels/rewardPanel.png", {513, 467});
    addButtons();
    addConfirmation();
    addReels();
    // An empty bonusHint differs from every version, so a record without one gets the hidden spot
    // too.
    if (bonusHint != currentVersion)
        addHiddenGift();
}

void DailyMilesRewardPanel::addButtons()
{
    startButton_ =
        &ui::addButton(*this, {"gfx/btn/bigGreenButton.png", {276, 62}, buttonPlace, "Start!"},
                       [this] { start(); });
    // It shares its place with Start, which has faded out 600ms after its tap, well before the
    // reels end and bring this one in.
    claimButton_ = &ui::addButton(
        *this, {ui::menuButtonArt(1), {401, 71}, buttonPlace, "Claim Reward"}, [this] { claim(); });
    claimButton_->alpha = 0;
    closeButton_ = &ui::addCloseButton(*this, [this] { close(); }, {236, -217});
}

void DailyMilesRewardPanel::addConfirmation()
{
    confirmation_ = &add<Group>(Point{ui::contentSize.width, 0});
    addImage(*confirmation_, "gfx/panels/confirmationPanel.png", {509, 161}, {0, -373});
    addText(*confirmation_, std::to_string(miles_.amount()), {0, -400}, ui::bold(72));
}

void DailyMilesRewardPanel::addReels()
{
    for (std::size_t i = 0; i < std::size(reels); ++i)
        reels_.push_back(&addReel(*this, reels[i], miles_.digits[i]));
    // The thousands reel stops last whatever the digits: it makes four full turns after its first,
    // while the hundreds make three and at most 54 of 60 frames.
    reels_.front()->onEnded = [this] { offerClaim(); };
}

void DailyMilesRewardPanel::addHiddenGift()
{
    Box& spot = addHitArea(*this, {225, 75}, {-117, -160});
    spot.takesRepeats = true;
    spot.onTouch([this](const Touch& touch) {
        // A touch counts when it ends, so a tap that passes through several phases counts once.
        if (touch.phase == TouchPhase::ended && ++giftTaps_ == tapsForGift) {
            touch.target->remove();
            giveHiddenGift();
        }
        return true;
    });
}

void DailyMilesRewardPanel::start()
{
    startButton_->isEnabled = false;
    // Saved before the reels move, so that closing the panel during the spin does not lose the
    // miles.
    settleToday(miles_.amount());

    game_.play(ui::Sound::oneSecondCardSnapSound, {.repeats = 3});
    for (engine::Sprite* reel : reels_)
        reel->play();
    startButton_->animate(500ms).delayed(100ms).fadeTo(0);
}

void DailyMilesRewardPanel::offerClaim()
{
    claimButton_->animate(500ms).fadeTo(1);
    closeButton_->isEnabled = false;
    closeButton_->animate(500ms).fadeTo(0);
    sparkle();
}

void DailyMilesRewardPanel::claim()
{
    claimButton_->isEnabled = false;
    confirmation_->animate(300ms).xTo(0).eased(easing::out).then([this] {
        game_.play(ui::Sound::taDaSound);
    });
    animate(500ms).delayed(1800ms).fadeTo(0);
    after(3100ms, [this] { remove(); });
}

void DailyMilesRewardPanel::close()
{
    closeButton_->isEnabled = false;
    startButton_->isEnabled = false;
    // The reels may still be turning during the fade; without this, their end would offer a claim
    // on a panel that is going away.
    reels_.front()->onEnded = nullptr;

    game_.platform.audio.stopAll();
    animate(500ms).fadeTo(0);
    after(600ms, [this] { remove(); });
    settleToday(0);
}

// close() passes 0, which still marks the day as used and adds nothing to what start() may have
// saved already.
void DailyMilesRewardPanel::settleToday(int miles)
{
    game_.records.update([&](GameData& gameData) {
        gameData.settings.lastDailyReward = today_;
        addMiles(gameData.settings, miles);
    });
    game_.records.updateBackup(
        [this](state::BackupData& backup) { backup.lastDailyReward = today_; });
}

void DailyMilesRewardPanel::giveHiddenGift()
{
    game_.hints.grant(hintsInGift);
    // Storing the version keeps the constructor from adding the hidden spot again until
    // currentVersion changes.
    game_.records.update([](GameData& gameData) { gameData.bonusHint = gameData.currentVersion; });
    sparkle();
}

void DailyMilesRewardPanel::sparkle()
{
    engine::EmitterParams params = wideSparkle(game_, 220);
    params.maxParticles = 100;
    addEmitter(*this, std::move(params), {0, -38});
    game_.play(ui::Sound::fairyChimes);
}

} // namespace roamly::rewards
