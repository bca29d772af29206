/*
 * Builds the home screen's stack of cards and slides them up and down. The layout tables give each
 * card its places and each button its card. A touch on a card or the logo goes from listenFor to
 * rearrange, which reads the present stances off the cards' positions, asks stancesAfterTouch for
 * the wanted ones and calls slide. No stance is stored, so the positions are the only record of
 * it. Button presses go straight to the callback handed to the constructor.
 */
#include "screens/home/cardStack.h"

#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

struct CardLayout {
    const char* label;
    double labelY;
    double x;
    double hiddenY;
    double raisedY;
    double loweredY;
};

// In the order of Card, whose values index this table. Neighbouring places are about 100 apart,
// which leaves the label of the card behind in view. Lowered to 411, the second card has its top
// edge at about 90, just under the play card's lower button, which ends at about 65; raised to
// 154, it covers both play buttons.
constexpr std::array<CardLayout, cardCount> cardLayouts{{
    {.label = "gfx/panels/playPanelLabel.png",
     .labelY = -254,
     .x = -3,
     .hiddenY = 1190,
     .raisedY = 58,
     .loweredY = 311},
    {.label = "gfx/panels/frequentFlyerPanelLabel2.png",
     .labelY = -254,
     .x = 5,
     .hiddenY = 1000,
     .raisedY = 154,
     .loweredY = 411},
    {.label = "gfx/panels/morePuzzlesPanelLabel.png",
     .labelY = -257,
     .x = -5,
     .hiddenY = 1000,
     .raisedY = 254,
     .loweredY = 511},
    {.label = "gfx/panels/storeEtcPanelLabel.png",
     .labelY = -254,
     .x = 7,
     .hiddenY = 1000,
     .raisedY = 354,
     .loweredY = 611},
}};

// labelSize stands last so that a row can leave it out and get 48.
struct ButtonLayout {
    HomeButton button;
    Card card;
    const char* label;
    const char* art;
    double y;
    double labelSize = 48;
};

using enum HomeButton;

constexpr std::array<ButtonLayout, 11> buttonLayouts{{
    {dailyPuzzles, Card::play, "Daily Puzzles", "bigGreenButton", -150},
    {resumeFlight, Card::play, "Resume Flight", "bigBlueButton", -37},
    {postCards, Card::frequentFlyer, "Post Cards", "menuButton3", -173},
    {coinCollection, Card::frequentFlyer, "Coin Collection", "menuButton1", -86, 46},
    {statistics, Card::frequentFlyer, "Statistics", "menuButton4", 2},
    {destinations, Card::morePuzzles, "Destinations", "menuButton1", -173},
    {bonusPuzzles, Card::morePuzzles, "Bonus Puzzles", "menuButton3", -86},
    {puzzlePacks, Card::morePuzzles, "Puzzle Packs", "menuButton5", 1},
    {store, Card::store, "Store", "menuButton4", -173},
    {settings, Card::store, "Settings", "menuButton2", -86},
    {about, Card::store, "About Brannic", "menuButton1", 2},
}};

constexpr Size cardSize{475, 643};
constexpr Size labelSize{440, 90};
constexpr Size playButtonSize{384, 87};
constexpr Size menuButtonSize{375, 70};
constexpr Point hiddenLogo{-1, 1057};
constexpr double raisedLogoY = -60;

constexpr Milliseconds riseTime = 700ms;
constexpr Milliseconds moveTime = 200ms;

} // namespace

CardStack::CardStack(Group& parent, Game& game, std::function<void(HomeButton)> onButton)
    : Group(parent), game_(game), onButton_(std::move(onButton))
{
    addImage(*this, "gfx/panels/ticketEnvelopeBack.png", {520, 817}, {0, 175});
    logo_ = &addImage(*this, "gfx/panels/logoPanel.png", {476, 909}, hiddenLogo);
    listenFor(*logo_, std::nullopt);
    // Cards before buttons, because addButtons uses the groups that addCards creates. The envelope
    // front follows both, so that it lies over the lower part of the cards.
    addCards();
    addButtons();
    ui::addBlockingImage(*this, "gfx/panels/ticketEnvelopeFront.png", {504, 212}, {0, 483});
    addImage(*this, "gfx/bkg/buildingsSilhouette.png", {768, 64}, {0, 544});
}

void CardStack::deal()
{
    after(100ms, [this] {
        game_.play(ui::Sound::paperSliding);
        logo_->animate(riseTime).yTo(raisedLogoY).eased(easing::out);
        for (std::size_t card = 0; card < cardCount; ++card)
            slide(card, Stance::raised, riseTime);
    });
    // The rise ends at 800ms, so the raised cards stand still for 300ms before they sink. The loop
    // starts at 1 to leave the play card up.
    after(1100ms, [this] {
        for (std::size_t card = 1; card < cardCount; ++card)
            slide(card, Stance::lowered, moveTime);
    });
    after(1150ms, [this] { game_.play(ui::Sound::paperSliding); });
}

void CardStack::addCards()
{
    for (std::size_t index = 0; index < cardCount; ++index) {
        const CardLayout& layout = cardLayouts[index];
        Group& group = add<Group>(Point{layout.x, layout.hiddenY});
        listenFor(addImage(group, "gfx/panels/halfPanel.png", cardSize), static_cast<Card>(index));
        addImage(group, layout.label, labelSize, {0, layout.labelY});
        cards_[index] = &group;
    }
}

void CardStack::addButtons()
{
    for (const ButtonLayout& layout : buttonLayouts) {
        const ui::ButtonLook look{
            .art = fmt::format("gfx/btn/{}.png", layout.art),
            .size = layout.card == Card::play ? playButtonSize : menuButtonSize,
            .position = {0, layout.y},
            .label = layout.label,
            .labelSize = layout.labelSize,
        };
        ui::addButton(card(layout.card), look,
                      [this, button = layout.button] { onButton_(button); });
    }
}

void CardStack::listenFor(Object& surface, std::optional<Card> card)
{
    // Only the end of a touch rearranges the cards, so holding a finger on one moves nothing yet.
    surface.onTouch([this, card](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            rearrange(card);
        return true;
    });
}

Stances CardStack::stances() const
{
    Stances stances{};
    for (std::size_t card = 0; card < cardCount; ++card) {
        const double y = cards_[card]->position.y;
        // Exact comparison works only because slide aims at these same constants. A card at
        // another height, such as one still hidden in the envelope, counts as moving.
        if (y == cardLayouts[card].raisedY)
            stances[card] = Stance::raised;
        else if (y == cardLayouts[card].loweredY)
            stances[card] = Stance::lowered;
        else
            stances[card] = Stance::moving;
    }
    return stances;
}

void CardStack::rearrange(std::optional<Card> touched)
{
    const Stances now = stances();
    const Stances wanted = stancesAfterTouch(touched, now);
    for (std::size_t card = 0; card < cardCount; ++card) {
        // Even a card that stands where it is wanted: it may have just been told to leave.
        if (wanted[card] != Stance::moving)
            slide(card, wanted[card], moveTime);
        if (wanted[card] != now[card])
            game_.play(ui::Sound::paperSliding);
    }
}

// A stance other than raised lowers the card, so moving has to be filtered out beforehand, as
// rearrange does.
void CardStack::slide(std::size_t card, Stance to, Milliseconds time)
{
    const CardLayout& layout = cardLayouts[card];
    // Drops a slide still under way, which could otherwise go on pulling the card towards its old
    // goal.
    cards_[card]->cancelTasks();
    cards_[card]
        ->animate(time)
        .yTo(to == Stance::raised ? layout.raisedY : layout.loweredY)
        .eased(easing::out);
}

} // namespace roamly::screens
