/*
 * Stages the coin part of a Daily: first the country's banner and the coin, then a flight of coins
 * into a counter. The label, banner and counter sit in card_, which is shifted by the screen's top
 * inset, while the coins belong to this group. countOut creates the counter that flyCoin writes
 * to, so no coin may fly before it. celebrateHint draws into the group it is given instead.
 */
#include "rewards/completion/daily/coinCount.h"

#include "rewards/artwork.h"
#include "rewards/completion/daily/dailySparkles.h"
#include "state/text.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

using ui::Sound;

constexpr Rect labelArea = Rect::around({0, -160}, {480, 330});
constexpr Point bannerCentre{0, -226};
constexpr Point coinCentre{-112, -78};
constexpr Size coinSize{193, 193};
constexpr Point counterStart{140, -64};
constexpr Point counterCentre = counterStart + Point{12, 0};

constexpr Color overlayColor{0, 0.2, 0.6};

} // namespace

CoinCount::CoinCount(Group& parent, Game& game, std::string_view country)
    : Group(parent), game_(game), countryStem_(state::withoutWhiteSpace(country)),
      coinArt_(coinArt(country)),
      card_(add<Group>(Point{0, -ui::topInset(game.variables.formFactorGlobal)}))
{
}

void CoinCount::showCountry()
{
    game_.play(Sound::uplinks5);
    Image& label =
        addImage(card_, "gfx/panels/coinInfoLabel.png", labelArea.size(), labelArea.centre());
    ui::fadeIn(label, 200ms);

    Image& banner =
        addImage(card_, "gfx/misc/country" + countryStem_ + ".png", {1, 1}, bannerCentre);
    ui::swell(
        banner,
        {.peakSize = {558, 110}, .restSize = {481, 95}, .growTime = 700ms, .settleTime = 100ms});
}

void CoinCount::showCoin()
{
    game_.play(Sound::fairyChimes);
    addEmitter(*this, coinSparkle(game_, coinArt_), coinCentre);
    ui::swell(
        addImage(*this, coinArt_, {1, 1}, coinCentre),
        {.peakSize = {230, 230}, .restSize = coinSize, .growTime = 700ms, .settleTime = 100ms});
}

void CoinCount::countOut(int coins)
{
    counter_ = &addText(card_, "", counterStart, ui::bold(30));
    counter_->anchor = anchors::left;
    // The flights follow one another: three coins set off at 0, 400 and 800 ms, and the sparkle
    // and fanfare come at 1200 ms, as the last flight ends.
    for (int coin = 1; coin <= coins; ++coin)
        after(timePerCoin * (coin - 1), [this, coin] { flyCoin(coin); });
    after(timePerCoin * coins, [this] {
        addEmitter(card_, counterSparkle(game_), counterCentre);
        game_.play(Sound::taDaSound);
    });
}

void CoinCount::flyCoin(int number)
{
    // The counter's centre is relative to card_, so card_'s position is added to aim the flight in
    // this group's coordinates. Without it coins would miss the counter wherever the inset is not
    // zero.
    addImage(*this, coinArt_, coinSize, coinCentre)
        .animate(timePerCoin)
        .moveTo(card_.position + counterCentre)
        .sizeTo({1, 1})
        .thenRemove();
    // The number goes up as the coin sets off, not as it lands.
    counter_->setText(std::to_string(number));
    game_.play(Sound::shortBing);
    after(200ms, [this] { game_.play(Sound::shortBing); });
}

void CoinCount::celebrateHint(Group& parent) const
{
    auto& show = parent.add<Group>();
    Box& overlay = addRect(show, ui::contentSize, {}, {.fill = overlayColor});
    overlay.onTouch(ui::preventRuntimeError);
    overlay.alpha = 0;
    overlay.animate(100ms).fadeTo(0.85);
    addEmitter(show, coinShower(game_, coinArt_), {0, -1000});
    Image& art = addImage(show, "gfx/panels/coinCollectionReward.png", {1, 1});
    ui::swell(art, {.peakSize = {668, 658}, .restSize = {598, 589}, .delay = 100ms});

    game_.play(Sound::bumBumSound);
    // The timer is set on the show and captures only the game, so it does not rely on this
    // CoinCount, which may sit under another parent.
    show.after(1000ms, [&game = game_] { game.play(Sound::fairyChimes); });
    show.animate(200ms).delayed(3500ms).fadeTo(0).thenRemove();
}

} // namespace roamly::rewards
