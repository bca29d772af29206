#pragma once

#include "screens/home/cardRules.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

enum class HomeButton {
    dailyPuzzles,
    resumeFlight,
    postCards,
    coinCollection,
    statistics,
    destinations,
    bonusPuzzles,
    puzzlePacks,
    store,
    settings,
    about,
};

/// The ticket envelope, with the logo and the four cards of buttons that are pulled up out of it.
class CardStack : public Group {
public:
    CardStack(Group& parent, Game& game, std::function<void(HomeButton)> onButton);

    /// For the badges that ride on a card. Its origin is the card's centre.
    Group& card(Card card) const { return *cards_[static_cast<std::size_t>(card)]; }

    /// The opening: everything rises out of the envelope, and all but the play card sink back.
    void deal();

private:
    void addCards();
    void addButtons();
    void listenFor(Object& surface, std::optional<Card> card);
    Stances stances() const;
    void rearrange(std::optional<Card> touched);
    void slide(std::size_t card, Stance to, Milliseconds time);

    Game& game_;
    std::function<void(HomeButton)> onButton_;
    Image* logo_ = nullptr;
    std::array<Group*, cardCount> cards_{};
};

} // namespace roamly::screens
