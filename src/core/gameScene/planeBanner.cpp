#include "core/gameScene/planeBanner.h"

#include "core/gameScene/alertChain.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr Milliseconds towTime = 1500ms;
/// Halfway through the tow, while even a phone still shows the plane, it lets go of the banner,
/// which drifts on to rest as the plane flies away.
constexpr Milliseconds releaseTime = 750ms;
constexpr Point bannerCentre{0, -60};
/// Far enough to the right that even the plane starts out of sight.
constexpr double towDistance = 950;

// From the banner's centre.
constexpr Point okPlace{130, 88};
constexpr Point storePlace{-150, 86};
constexpr Point ropePlace{-257, 0};
constexpr Point planePlace{-397, 0};

bool offersStore(int number)
{
    return number == freeHintsBanner || number == 17 || number == aboutAdsBanner;
}

} // namespace

PlaneBanner::PlaneBanner(Group& parent, Game& game, int number, Action onOk, Action onStore)
    : Group(parent)
{
    Image& veil = addImage(*this, ui::backdropArt(game), ui::contentSize);
    veil.alpha = 0;
    veil.animate(1000ms).fadeTo(0.98);
    ui::addTouchBlocker(*this);

    auto& train = add<Group>(bannerCentre + Point{towDistance, 0});
    train.animate(towTime).xTo(0).eased(easing::out);
    addTowPlane(train);
    addImage(train, fmt::format("gfx/tutorial/alertBanner{}.png", number), {414, 255});
    ui::addButton(train, {"gfx/btn/okButton2.png", {97, 36}, okPlace},
                  [this, onOk = std::move(onOk)] { dismiss(onOk); });
    if (offersStore(number)) {
        ui::addButton(train, {"gfx/btn/shoppingButton.png", {56, 49}, storePlace},
                      [this, onStore = std::move(onStore)] { dismiss(onStore); });
    }
}

void PlaneBanner::addTowPlane(Group& train)
{
    addImage(train, "gfx/tutorial/alertBannerRope.png", {110, 240}, ropePlace)
        .animate(200ms)
        .delayed(releaseTime)
        .fadeTo(0);
    // Speeds up from the banner's own pace, so that letting go shows no jolt.
    addImage(train, "gfx/misc/oldPlane.png", {190, 110}, planePlace)
        .animate(600ms)
        .delayed(releaseTime)
        .xTo(planePlace.x - 500)
        .eased(easing::in)
        .thenRemove();
}

void PlaneBanner::dismiss(const Action& choice)
{
    // Covers both buttons for the time that is left.
    ui::addTouchBlocker(*this);
    animate().delayed(500ms).fadeTo(0).thenRemove();
    choice();
}

} // namespace roamly::core
