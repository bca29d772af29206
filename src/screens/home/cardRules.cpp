/*
 * Works out the stack's next stances from the present ones and the touched card, without moving
 * anything itself.
 */
#include "screens/home/cardRules.h"

namespace roamly::screens {

using enum Stance;

Stances stancesAfterTouch(std::optional<Card> touched, const Stances& now)
{
    const auto [first, second, third, fourth] = now;
    const auto toggled = [](Stance stance) { return stance == raised ? lowered : raised; };
    if (!touched)
        return {toggled(first), lowered, lowered, lowered};

    switch (*touched) {
    case Card::play:
        return {raised, lowered, lowered, lowered};
    case Card::frequentFlyer:
        // With morePuzzles raised in front, the first touch only clears it away: {raised, raised,
        // raised, lowered} becomes {raised, raised, lowered, lowered}. A second touch then lowers
        // this card.
        if (second == moving || (second == raised && third == raised))
            return {raised, second, lowered, lowered};
        return {raised, toggled(second), lowered, lowered};
    case Card::morePuzzles:
        return {raised, raised, fourth == raised ? raised : toggled(third), lowered};
    case Card::store:
        return {raised, raised, raised, toggled(fourth)};
    }
    return now;
}

} // namespace roamly::screens
