// A new player's first minute: six cards that teach the swipe and the hint button.
#pragma once

#include "engine/director.h"
#include "screens/tutorial/tutorialModule.h"

#include <array>

namespace roamly::screens {

class TutorialScene : public engine::Scene {
public:
    TutorialScene(Group& parent, Game& game);

private:
    void addEnvelope();
    void addCards();
    void fillCard(int page);
    void addSwipePractice(int page);
    Button& addMainButton(int page, Action action, ui::Click click = ui::Click::onPress);

    /// Runs `then` once the player has seen the consent panel, if that is due.
    void afterConsent(const Action& then);
    void advanceFrom(int page);
    void leave();

    Group& card(int page) { return *cards_[page - 1]; }

    Game& game_;
    /// A card is removed soon after its page is left.
    std::array<Group*, tutorialPageCount> cards_{};
    int page_ = 1;
};

} // namespace roamly::screens
