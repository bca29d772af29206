/*
 * Picks three cities from a fixed table, one for each column of the map. A pin's x decides its
 * column and its y the upper or lower half; a coin toss decides which half the two outer cities
 * share, and the middle one takes the other.
 */
#include "rewards/tickets/ticketCities.h"

#include <vector>

namespace roamly::rewards {
namespace {

constexpr TicketCity ticketCities[] = {
    {"Chicago", {-118, 174}},
    {"London", {-15, 162}},
    {"Shanghai", {130, 188}},
    {"Toronto", {-107, 172}},
    {"Sydney  ", {165, 276}},
    {"Mumbai", {74, 210}},
    {"New York", {-99, 176}},
    {"Wellington             ", {189, 295}},
    {"Rio de Janeiro", {-68, 267}},
    {"Paris", {-12, 166}},
    {"Tokyo", {147, 181}},
    {"Cape Town", {6, 262}},
    {"Las Vegas", {-149, 184}},
    {"Dubai", {51, 198}},
    {"Singapore", {109, 228}},
    {"Istanbul", {17, 177}},
    {"         San Francisco", {-156, 178}},
    {"Rome", {0, 176}},
    {"Kuala Lumpur", {108, 224}},
    {"Machu Picchu", {-102, 246}},
    {"Edinburgh", {-18, 153}},
    {"          Anchorage", {-173, 127}},
    {"Madrid", {-19, 178}},
    {"Seoul", {133, 178}},
    {"Montreal", {-99, 171}},
    {"New Delhi", {80, 195}},
    {"Perth", {122, 272}},
    {"Cairo", {23, 194}},
    {"Tierra del Fuego", {-88, 306}},
    {"Brussels", {-8, 162}},
    {"Seattle", {-153, 161}},
    {"Kathmandu", {91, 194}},
};

enum class Column { west, middle, east };

constexpr double middleHalfWidth = 67;
constexpr double rowDivide = 192;

// The borders are not symmetrical: a pin at -67 counts as middle, one at 67 as east.
Column columnOf(platform::Point pin)
{
    if (pin.x < -middleHalfWidth)
        return Column::west;
    return pin.x < middleHalfWidth ? Column::middle : Column::east;
}

TicketCity drawCity(Column column, bool isUpper, platform::Random& random)
{
    // Each of the six regions needs at least one city, or there is nothing to pick from. The
    // smallest hold three, such as Shanghai, Tokyo and Seoul in the upper east. y grows downwards,
    // so upper means less than 192.
    std::vector<TicketCity> region;
    for (const TicketCity& city : ticketCities) {
        if (columnOf(city.pin) == column && (city.pin.y < rowDivide) == isUpper)
            region.push_back(city);
    }
    return random.pick(region);
}

} // namespace

std::array<TicketCity, 3> drawTicketCities(platform::Random& random)
{
    const bool areEndsUpper = random.between(0, 1) == 0;
    return {drawCity(Column::west, areEndsUpper, random),
            drawCity(Column::middle, !areEndsUpper, random),
            drawCity(Column::east, areEndsUpper, random)};
}

} // namespace roamly::rewards
