/*
 * Builds the notice panels from a picture, a touch blocker and one or two buttons. A NoticePanel
 * opens from its own constructor and removes itself after sliding out, so the derived constructors
 * only choose the art and add the buttons. A ParkedPanel does neither: its constructor leaves it
 * closed, and its button slides it out without removing it.
 */
#include "rewards/notices/alertsModule.h"

#include "rewards/notices/appReview.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

constexpr Size helpPageSize{768, 934};
constexpr Point helpClosePlace{214, -404};

constexpr Size noticeSize{508, 566};
constexpr Point noticeClosePlace{206, -230};
constexpr Point noticeButtonPlace{0, 218};

constexpr Point parkedCardPlace{0, -45};
constexpr Point parkedOkPlace{0, 32};

struct TipLook {
    const char* art;
    double labelSize;
};

// In the order of the Tip enumerators, because lookOf uses the enumerator's value as the index. A
// new tip needs its entry at the same position.
constexpr TipLook tipLooks[] = {
    {.art = "gfx/panels/didYouKnowPanel.png", .labelSize = 34},
    {.art = "gfx/panels/puzzleOneHundredPanel.png", .labelSize = 30},
    {.art = "gfx/panels/adjustBackgroundPanel.png", .labelSize = 30},
};

const TipLook& lookOf(Tip tip)
{
    return tipLooks[static_cast<std::size_t>(tip)];
}

/// Only the first of the two pictures promises hints.
std::string rateTheAppArt(state::Store store)
{
    // On the apple store a review earns no hints, so its players get picture 02, which makes no
    // promise.
    const bool isPlain = store == state::Store::apple || store == state::Store::none;
    return fmt::format("gfx/panels/rateTheAppPanel{}.png", isPlain ? "02" : "01");
}

} // namespace

// The action is made once here and handed to the buttons by the derived classes. Wrapping it in
// once matters because the panel can still be touched while it slides out, and a second run would
// start another slide and removal.
NoticePanel::NoticePanel(Group& parent, Game& game, const std::string& art, Size size)
    : SlidingPanel(parent, game), dismiss_(ui::once([this] { slideOut().thenRemove(); }))
{
    // Goes in before the art and the buttons, so that it lies beneath them and the buttons stay
    // within reach.
    ui::addTouchBlocker(*this);
    addImage(*this, art, size);
    // The slide starts before the derived constructor has added its buttons. They are children of
    // the panel, so they travel with it.
    open();
}

// A type without a case of its own uses its number as the page: 14 loads helpPanel7.png, but 18
// loads helpPanel18.png. A new type therefore needs either its own picture or a case here.
int helpPageOf(int logicNumber)
{
    switch (logicNumber) {
    case 14:
        return 7;
    case 16:
        return 5;
    case 15:
    case 17:
    case 19:
        return 1;
    default:
        return logicNumber;
    }
}

HelpButtonPanel::HelpButtonPanel(Group& parent, Game& game, int logicNumber)
    : NoticePanel(parent, game, fmt::format("gfx/panels/helpPanel{}.png", helpPageOf(logicNumber)),
                  helpPageSize)
{
    ui::addCloseButton(*this, dismiss_, helpClosePlace);
}

TipPanel::TipPanel(Group& parent, Game& game, Tip tip)
    : NoticePanel(parent, game, lookOf(tip).art, noticeSize)
{
    ui::addButton(*this,
                  {.art = "gfx/btn/niceButton.png",
                   .size = {138, 49},
                   .position = noticeButtonPlace,
                   .label = "Got it!",
                   .labelSize = lookOf(tip).labelSize},
                  dismiss_);
}

RateTheAppPanel::RateTheAppPanel(Group& parent, Game& game, GameData& gameData)
    : NoticePanel(parent, game, rateTheAppArt(game.variables.appStoreGlobal), noticeSize)
{
    ui::addCloseButton(*this, dismiss_, noticeClosePlace);
    // This button does not use dismiss_, so only the close button takes the panel away.
    ui::addButton(*this,
                  {.art = "gfx/btn/bigBlueButton.png",
                   .size = {204, 46},
                   .position = noticeButtonPlace,
                   .label = "Review the App",
                   .labelSize = 26},
                  [&game, &gameData] { reviewTheApp(game, gameData); });
}

ParkedPanel::ParkedPanel(Group& parent, Game& game, ParkedNotice notice)
    : SlidingPanel(parent, game)
{
    ui::addTouchBlocker(*this);
    addImage(*this,
             notice == ParkedNotice::mechanicalDifficultiesPanel
                 ? "gfx/panels/mechanicalDifficultiesPanel.png"
                 : "gfx/panels/downloadingDailyPanel.png",
             {437, 258}, parkedCardPlace);
    // Not limited to one run, unlike dismiss_, since the owner may slide the panel in again and
    // the button has to work each time.
    ui::addButton(*this, {"gfx/btn/okButton2.png", {117, 43}, parkedOkPlace},
                  [this] { slideOut().delayed(100ms); });
}

} // namespace roamly::rewards
