/*
 * Enlarges one postcard over a backdrop, with a button to share it and one to close it. The
 * constructor stacks backdrop, shadow, card and buttons from back to front and starts their
 * opening animations. close() sends the pictures back to the same origin and then removes the
 * whole group. Sizes and button offsets derive from one width, so the buttons keep their place on
 * the card whatever the screen.
 */
#include "rewards/albums/postCardZoom.h"

#include "rewards/artwork.h"
#include "rewards/socialShareModule.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

namespace roamly::rewards {
namespace {

constexpr Point cardCentre{0, -188};
constexpr Milliseconds zoomTime = 500ms;

// As shares of a width a tenth greater than the screen's.
constexpr Size closeSize{0.07, 0.07};
constexpr Point closeOffset{0.39, -0.28};
constexpr Point shareOffset{0, 0.34};

} // namespace

PostCardZoom::PostCardZoom(Group& parent, Game& game, const std::string& city, Point origin)
    : Group(parent), game_(game), origin_(origin)
{
    game.play(ui::Sound::paperSliding, ui::onTouchChannel);
    // This is the width of the shadow, which may reach past the screen's edges; the card takes
    // 0.79 of it. On a visible width of 640 it comes to 704, and the card is about 556 wide.
    const double width = 1.1 * stage().visibleArea().width;
    addBackdrop();
    addGrowing(postcardShadowArt, postcardShadowShape * width);
    addGrowing(postcardArt(city), postcardShape * width).onTouch(ui::preventRuntimeError);
    addButtons(city, width);
}

void PostCardZoom::addBackdrop()
{
    backdrop_ = &addImage(*this, ui::backdropArt(game_), {769, 1151});
    ui::fadeIn(*backdrop_, zoomTime);
    // Waits for the end of a touch, so that merely putting a finger down beside the card does not
    // close it.
    addHitArea(*this, ui::contentSize).onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            close();
        return ui::preventRuntimeError(touch);
    });
}

// The picture starts without a size at the tapped point and grows while it travels to the card's
// centre. It is also noted in pictures_, which close() walks to shrink shadow and card together.
Image& PostCardZoom::addGrowing(const std::string& art, Size size)
{
    Image& picture = addImage(*this, art, {}, origin_);
    // The growth starts at once, so when the picture appears after 100 of the 500 ms it already
    // has some size.
    picture.isVisible = false;
    picture.after(100ms, [&picture] { picture.isVisible = true; });
    picture.animate(zoomTime).moveTo(cardCentre).sizeTo(size).eased(easing::out);
    pictures_.push_back(&picture);
    return picture;
}

void PostCardZoom::addButtons(const std::string& city, double width)
{
    // The handler holds its own copy of the name, and the share is opened on the zoom's parent
    // rather than on the zoom.
    shareButton_ = &ui::addButton(
        *this, {"gfx/btn/destinationShareButton.png", {414, 129}, cardCentre + shareOffset * width},
        [this, city] { sharePostcard(*parent(), game_, city); });
    // Without a click of its own, since close() plays the paper sound.
    closeButton_ = &ui::addButton(*this,
                                  {.art = "gfx/btn/closeButton.png",
                                   .size = closeSize * width,
                                   .position = cardCentre + closeOffset * width,
                                   .click = ui::Click::never},
                                  [this] { close(); });
    for (Button* button : {shareButton_, closeButton_}) {
        ui::fadeIn(*button, 500ms).delayed(750ms);
    }
}

void PostCardZoom::close()
{
    // It may be closed before it has finished opening.
    for (const auto& child : children())
        child->cancelTasks();
    // Keeps further taps from starting close() again during the half second that the closing
    // takes. It has to come after the loop, which goes through the children there are at that
    // moment.
    ui::addTouchBlocker(*this);

    game_.play(ui::Sound::paperSliding, ui::onTouchChannel);
    backdrop_->animate(zoomTime).fadeTo(0);
    shareButton_->animate(zoomTime).fadeTo(0);
    closeButton_->animate(50ms).fadeTo(0);
    for (Image* picture : pictures_) {
        picture->animate(zoomTime).moveTo(origin_).sizeTo({});
        // The fade runs from 300 to 400 ms, so the picture has vanished before it finishes
        // shrinking at 500 ms.
        picture->animate(100ms).delayed(300ms).fadeTo(0);
    }
    // Equal to the longest closing animation; an earlier removal would cut the shrinking short.
    after(zoomTime, [this] { remove(); });
}

} // namespace roamly::rewards
