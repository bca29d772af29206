/*
 * Stacks the cards at once but fills a card only when its turn comes. The constructor fills the
 * first; each advance fills the next and slides the old one away, until a skip or the last page's
 * button leaves the scene. page_ is the shared state: advancing and skipping take effect only for
 * the page they were made for.
 */
#include "screens/tutorial/tutorialScene.h"

#include "screens/privacy/privacyPanel.h"
#include "screens/tutorial/hintPractice.h"
#include "ui/backdrop.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <cmath>
#include <fmt/core.h>

namespace roamly::screens {
namespace {

enum Page { welcome = 1, acrossSwipe, diagonalSwipe, hints, rewards, farewell };

/// Where a card comes to rest in the fanned stack: the lower the card, the nearer the centre.
Point restingPlace(int page)
{
    // Page 1 rests at (-5, -5) and page 6 at (0, 0).
    const double fan = page - tutorialPageCount;
    return {fan, fan};
}

bool isSwipe(Point travel)
{
    // Each axis is judged alone, and exactly 5 still counts as a tap: a travel of (4, 4) is a tap,
    // (6, 0) or (0, -6) a swipe.
    constexpr double longestTap = 5;
    return std::abs(travel.x) > longestTap || std::abs(travel.y) > longestTap;
}

} // namespace

TutorialScene::TutorialScene(Group& parent, Game& game) : Scene(parent), game_(game)
{
    add<ui::Backdrop>(game, ui::FieldPlace::menu);
    addEnvelope();
    addCards();
    addImage(*this, "gfx/tutorial/brannicCutout2.png", {197, 423}, {146, 397});
    // Must follow addCards: card() dereferences a pointer that is null until then.
    fillCard(welcome);
}

void TutorialScene::addEnvelope()
{
    addImage(*this, "gfx/panels/ticketEnvelopeBack.png", {520, 817}, {0, 175});
    Image& tickets = addImage(*this, "gfx/tutorial/ticketStack.png", {493, 1409}, {8, 1300});
    addImage(*this, "gfx/panels/ticketEnvelopeFront.png", {504, 217}, {0, 470});
    addImage(*this, "gfx/bkg/buildingsSilhouette.png", {768, 64}, {0, 543});

    // The delay matches the one before the sound below; change both together.
    tickets.animate(700ms).delayed(100ms).yTo(197).eased(easing::out);
    after(100ms, [this] { game_.play(ui::Sound::paperSliding); });
}

void TutorialScene::addCards()
{
    // Created from the last page to the first, which puts page 1 on top of the stack.
    for (int page = tutorialPageCount; page >= 1; --page) {
        auto& card = add<Group>(Point{650, 0});
        ui::addBlockingImage(card, "gfx/tutorial/tutorialPanel.png");
        card.animate().delayed(1000ms).moveTo(restingPlace(page)).eased(easing::out);
        cards_[page - 1] = &card;
    }
    after(1000ms, [this] { game_.play(ui::Sound::paperSliding); });
}

void TutorialScene::fillCard(int page)
{
    const TutorialPage& content = tutorialPages[page - 1];
    addImage(card(page), fmt::format("gfx/tutorial/tutorialPage{}Text.png", page), content.size,
             content.centre);

    const Action advance = [this, page] { advanceFrom(page); };
    const Action skip = [this, page] {
        if (page == page_)
            afterConsent([this] { leave(); });
    };
    // The last page has no next card, so its button leaves as a skip does, and page_ never passes
    // 6.
    if (page == farewell) {
        addMainButton(page, skip);
        return;
    }
    ui::addButton(card(page), {"gfx/btn/skipTutorialButton.png", {74, 37}, {-196, 144}}, skip);

    if (page == acrossSwipe || page == diagonalSwipe)
        addSwipePractice(page);
    else if (page == hints)
        card(page).add<HintPractice>(game_, addMainButton(page, advance));
    else
        addMainButton(page, [this, advance] { afterConsent(advance); });
}

void TutorialScene::addSwipePractice(int page)
{
    // Serves both the button and the hit area. A tap advances as well as a swipe; only the sound
    // differs, and the direction is not tested.
    const auto finish = [this, page](Point travel) {
        if (page != page_)
            return;
        if (isSwipe(travel))
            game_.play(ui::Sound::successSound);
        else
            game_.playClick();
        advanceFrom(page);
    };
    Button& button = addMainButton(page, {}, ui::Click::never);
    button.onPress = [&button, finish] {
        // The release handler is set anew at each press, with that press's start: from (10, 20) to
        // (40, 20) the travel is (30, 0).
        const Point start = button.touchPoint();
        button.onRelease = [&button, finish, start] { finish(button.touchPoint() - start); };
    };

    const bool isAcross = page == acrossSwipe;
    Box& area = addHitArea(card(page), isAcross ? Size{320, 85} : Size{85, 370}, practiceCentre);
    area.rotation = isAcross ? 0 : -45;
    area.onTouch([finish](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            finish(touch.travel());
        return true;
    });
}

Button& TutorialScene::addMainButton(int page, Action action, ui::Click click)
{
    const ui::ButtonLook look{.art = ui::menuButtonArt(2),
                              .size = {268, 47},
                              .position = mainButtonPlace,
                              .label = tutorialPages[page - 1].buttonLabel,
                              .labelSize = 29,
                              .click = click};
    return ui::addButton(card(page), look, std::move(action));
}

void TutorialScene::afterConsent(const Action& then)
{
    if (!game_.variables.obatinConsentGlobal) {
        then();
        return;
    }
    // The card rests a few units off centre, and the panel must cover the whole screen.
    const Point offCentre = restingPlace(page_);
    // The panel is added to the card, so its position undoes the card's offset: on page 1, (5, 5)
    // against (-5, -5).
    card(page_).add<PrivacyPanel>(game_, then).position = {-offCentre.x, -offCentre.y};
}

void TutorialScene::advanceFrom(int page)
{
    // A second press while the card slides out ends here, so no page is passed over.
    if (page != page_)
        return;
    // Filled before the old card moves, so that the next page is ready when it is uncovered.
    fillCard(++page_);
    game_.play(ui::Sound::paperSliding);

    Group& leaving = card(page);
    leaving.animate().xTo(-660).eased(easing::in);
    leaving.after(800ms, [&leaving] { leaving.remove(); });
}

void TutorialScene::leave()
{
    if (game_.variables.cameFromSettings)
        game_.goTo(ui::SceneName::startScene);
    else
        game_.openPuzzle({PuzzleKind::regular, 1});
}

} // namespace roamly::screens
