/*
 * Collects a star rating and hands one answer to the callbacks it was given. Tapping a star stores
 * the rating, which can be changed until a button ends the question. Both ending buttons go
 * through answer(); the panel does not close itself, so leaving is up to the callback.
 */
#include "rewards/completion/firstSolve/rateItPanel.h"

#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/touchBlocker.h"

#include <utility>

namespace roamly::rewards {
namespace {

constexpr Point upperCentre{0, 252};
constexpr Size upperSize{520, 320};
constexpr Point lowerCentre{0, 308};
constexpr Size lowerSize{490, 160};
// At rest the lower panel spans 228 to 388, hidden behind the upper one's 92 to 412. Moved down by
// 124 it reaches 512, so 100 of it shows. It must be added before the upper panel to lie behind
// it.
constexpr double lowerTravel = 124;

constexpr Size starSize{74, 70};
constexpr double starPitch = 88;
constexpr double starsY = 243;

constexpr Size buttonSize{154, 66};
constexpr double buttonPitch = 158;
constexpr double buttonsY = 347;

} // namespace

RateItPanel::RateItPanel(Group& parent, Game& game, Answers answers)
    : SlidingPanel(parent, game), answers_(std::move(answers))
{
    Image& lower = addImage(*this, "gfx/panels/rateItPanelLower.png", lowerSize, lowerCentre);
    ui::addBlockingImage(*this, "gfx/panels/rateItPanelUpper.png", upperSize, upperCentre);
    for (int place = 1; place <= starCount; ++place)
        addStar(place);

    ui::addButton(*this, {"gfx/btn/whatsThisButton.png", buttonSize, {-buttonPitch, buttonsY}},
                  [&lower] { lower.animate(300ms).yTo(lowerCentre.y + lowerTravel); });
    ui::addButton(*this, {"gfx/btn/rateItButton.png", buttonSize, {0, buttonsY}},
                  [this] { answer([this] { answers_.onRateIt(rating_); }); });
    ui::addButton(*this, {"gfx/btn/noThanksButton.png", buttonSize, {buttonPitch, buttonsY}},
                  [this] { answer(answers_.onNoThanks); });
}

void RateItPanel::addStar(int place)
{
    auto& star = add<engine::Pressable>(Point{(place - 3) * starPitch, starsY});
    ui::actAsButton(
        star, [this, place] { rate(place); }, ui::Click::onRelease);
    addImage(star, "gfx/misc/blueStarBlank.png", starSize).alpha = 0.3;

    Image& filled = addImage(star, ui::starArt, starSize);
    filled.isVisible = false;
    filledStars_[place - 1] = &filled;
}

// After rate(3) the stars at indices 0 to 2 are lit; a lower choice later puts the rest out again.
void RateItPanel::rate(int stars)
{
    rating_ = stars;
    for (int i = 0; i < starCount; ++i)
        filledStars_[i]->isVisible = i < stars;
}

// The flag is set before the action runs, so a tap that arrives during it is refused too.
void RateItPanel::answer(const Action& action)
{
    if (!std::exchange(isAnswered_, true))
        action();
}

} // namespace roamly::rewards
