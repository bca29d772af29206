/*
 * Checks small conversions at the values where their results change: figures, names and dates as
 * text, then seasons, screen shapes and server addresses. Each expectation calls one function with
 * fixed input and shares no state with the others.
 */
#include "state/text.h"
#include "state/dates.h"
#include "state/sceneVariables.h"

#include <gtest/gtest.h>

namespace roamly::state {
namespace {

TEST(Text, FiguresNamesAndDates)
{
    // The sign must not count as a digit, or -999 would get a comma.
    for (const auto& [value, text] : {std::pair{0, "0"},
                                      {999, "999"},
                                      {-999, "-999"},
                                      {1000, "1,000"},
                                      {-1234567, "-1,234,567"}})
        EXPECT_EQ(addCommas(value), text);
    // A city stem loses hyphens and spaces, while the next function takes out white space only and
    // keeps the hyphen.
    EXPECT_EQ(cityStem("Port-au Prince"), "PortauPrince");
    EXPECT_EQ(withoutWhiteSpace("Jet-Set\tElite"), "Jet-SetElite");
    EXPECT_EQ(clockText(185), "3:05");
    // Characters are counted, not bytes: in UTF-8 this text takes 12 bytes.
    EXPECT_EQ(characterCount("Caf\u00e9 \u2022 ok"), 9U);

    const platform::LocalTime time{.year = 2024, .month = 3, .day = 4, .weekday = 1};
    EXPECT_EQ(dayNumber(time), 240304);
    EXPECT_EQ(longDate(time), "Monday, March 04");
}

TEST(Device, SeasonsAndScreenShapesChangeAtTheirEdges)
{
    EXPECT_EQ(seasonTheme(11), Theme::autumn);
    EXPECT_EQ(seasonTheme(12), Theme::winter);
    EXPECT_EQ(seasonTheme(2), Theme::winter);
    EXPECT_EQ(seasonTheme(3), Theme::spring);
    // Height over width decides. 1150 / 768 is just under 1.5 and still a tablet, 1.5 is a phone,
    // and 2 is a tall phone.
    EXPECT_EQ(formFactorOf({768, 1150}), FormFactor::tablet);
    EXPECT_EQ(formFactorOf({1150 / 1.5, 1150}), FormFactor::phone);
    EXPECT_EQ(formFactorOf({575, 1150}), FormFactor::tallPhone);
}

TEST(BuildSettings, ThereIsNoAddressWithoutAServer)
{
    EXPECT_EQ(BuildSettings{}.serverUrl("/a.json"), "");
    EXPECT_EQ(BuildSettings{.serverHost = "host:8"}.serverUrl("/a.json"), "https://host:8/a.json");
}

} // namespace
} // namespace roamly::state
