// The two pages behind the Daily panel's question marks. The game lays the cross that closes a
// page over it, since the album shows the coin page with its cross elsewhere.
#include "bake/art/chanceRewards/parts.h"
#include "bake/kit/icons.h"

#include <array>

namespace roamly::bake::chanceRewards {
namespace {

using namespace palette;

constexpr Size pageSize{536, 923};
/// The game shows a page 10 units right of the screen's centre, and its words are centred on the
/// screen, which a tall phone cuts close on the right.
constexpr Point cardShift{-10, 0};
/// The card fills the page, so that nothing of the panel beneath shows beside it.
constexpr Rect card{-258, -461.5, 536, 923};
constexpr Rect picture{card.left, card.top + 98, card.width, 238.5};

struct Tip {
    Icon icon;
    const char* heading;
    const char* words;
};

struct Page {
    const char* title;
    Color color;
    void (*drawPicture)(Canvas&);
    std::array<Tip, 4> tips;
};

void drawCoins(Canvas& canvas)
{
    for (const double side : {-1, 1}) {
        drawGoldCoin(canvas, {side * 188, -212}, 38);
        drawGoldCoin(canvas, {side * 112, -236}, 54);
    }
    drawGoldCoin(canvas, {0, -250}, 80);
}

void drawPrizes(Canvas& canvas)
{
    canvas.placed({{-176, -226}, 0.95, -12}, [&] { drawPrizeTile(canvas, 6); });
    canvas.placed({{176, -226}, 0.95, 12}, [&] { drawPrizeTile(canvas, 9); });
    drawGoldenTicket(canvas, {0, -252}, 230, -5);
}

constexpr Page coinPage{
    "World Coins",
    blue,
    drawCoins,
    {{{Icon::plane, "A coin from abroad",
       "Every Daily Puzzle pays you in the coins of one country."},
      {Icon::clock, "Faster pays more",
       "Quick solves and longer puzzles earn more, up to 16 coins a day."},
      {Icon::bulb, "Coins earn hints", "You get a free hint for every 43 coins that you collect."},
      {Icon::star, "Collect them all", "Each country has its place in your coin album."}}}};

constexpr Page ticketPage{
    "Daily Streak",
    purple,
    drawPrizes,
    {{{Icon::check, "Play every day",
       "Each Daily Puzzle that you solve ticks off one day of your streak."},
      {Icon::clock, "Keep it going", "Miss a day, and the streak starts again from day one."},
      {Icon::star, "Seven win a ticket", "Scratch it, pick postcards or choose a city on the map."},
      {Icon::bulb, "Every ticket wins", "The prize is hints, miles or a break from ads."}}}};

void drawTip(Canvas& canvas, const Tip& tip, double top, Color color)
{
    drawEnamel(canvas, circle({-190, top + 44}, 32), color, gold, 4);
    drawIcon(canvas, tip.icon, {-190, top + 44}, 36, white);
    drawText(canvas, tip.heading, {-136, top + 14},
             {.size = 31, .color = color, .align = Align::left});
    drawParagraph(canvas, tip.words, {-136, top + 42, 366, 66},
                  {.font = Font::body, .size = 24, .align = Align::left});
}

void drawPage(Canvas& canvas, const Page& page)
{
    drawCard(canvas, card, {.title = page.title, .bandHeight = 93});
    canvas.clipped(rectangle(picture), [&] {
        drawRadiance(canvas, picture.centre(), 280, page.color);
        page.drawPicture(canvas);
    });
    canvas.stroke(rectangle(inset(card, 1.5), 21), cream, 3);

    double top = -92;
    for (const Tip& tip : page.tips) {
        drawTip(canvas, tip, top, page.color);
        top += 134;
        if (&tip != &page.tips.back())
            drawPerforation(canvas, {-222, top - 20}, {222, top - 20});
    }
}

void addPage(Jobs& jobs, const std::string& name, const Page& page)
{
    addImage(jobs, name, pageSize, [&page](Canvas& canvas) {
        canvas.placed({cardShift}, [&] { drawPage(canvas, page); });
    });
}

} // namespace

void addHelpPages(Jobs& jobs)
{
    addPage(jobs, "gfx/panels/coinHelp.png", coinPage);
    addPage(jobs, "gfx/panels/instantRewardHelp.png", ticketPage);
}

} // namespace roamly::bake::chanceRewards
