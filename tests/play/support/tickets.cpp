/*
 * Recognises tickets and prizes by the numbered images on the screen, and plays whichever ticket
 * is up with the taps its kind needs. Playing ends when the prize can be claimed, and leaves the
 * claiming to the test.
 */
#include "play/support/tickets.h"

#include "driver/gestures.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

std::vector<int> numbersOf(Player& player, std::string_view art)
{
    std::vector<int> numbers;
    for (const engine::Sighting& object : player.driver().look()) {
        // The whole name must match, so "rewardGraphic" finds gfx/panels/rewardGraphic3.png as 3.
        for (int number = 1; number <= 9; ++number) {
            if (object.name == fmt::format("gfx/panels/{}{}.png", art, number))
                numbers.push_back(number);
        }
    }
    return numbers;
}

void scratchEveryCell(Player& player)
{
    for (const Point cell : driver::scratchCells)
        player.tapAt(cell);
}

} // namespace

std::vector<int> prizeSymbols(Player& player)
{
    return numbersOf(player, "scratcherReward");
}

int revealedPrize(Player& player)
{
    const std::vector<int> captions = numbersOf(player, "rewardGraphic");
    return captions.empty() ? 0 : captions.front();
}

void pickTwoPostcards(Player& player)
{
    player.tapAt(driver::ticketPostcards[0]);
    player.wait(2s);
    player.tapAt(driver::ticketPostcards[3]);
    player.wait(2s);
}

void playTicket(Player& player)
{
    ASSERT_TRUE(player.waitUntil([&] { return !numbersOf(player, "rewardTicketPanel").empty(); }));
    player.wait(600ms);
    if (player.sees("rewardTicketPanel1.png")) {
        scratchEveryCell(player);
    } else if (player.sees("rewardTicketPanel2.png")) {
        pickTwoPostcards(player);
        // Both postcards are turned by now, and this third tap chooses the first one's prize.
        player.tapAt(driver::ticketPostcards[0]);
    } else {
        // A ticket of neither kind above is taken for the city pick.
        ASSERT_TRUE(player.waitFor("pickCity.png"));
        player.tap("destinationBullsEye2.png");
    }
    ASSERT_TRUE(player.waitFor(claimLabel, 1s));
    player.wait(1s);
}

} // namespace roamly::play
