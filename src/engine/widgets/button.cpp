/*
 * Shows one of two pictures in a single image and swaps them as the inherited touch handling
 * reports presses.
 */
#include "engine/widgets/button.h"

#include "engine/stage.h"

namespace roamly::engine {

// The image must be made from `art_`, as `art` has been moved from by then; so `art_` has to stay
// declared before `face_`.
Button::Button(Group& parent, std::string art, std::string pressedArt, Size size, Point position)
    : Pressable(parent, position), art_(std::move(art)), pressedArt_(std::move(pressedArt)),
      face_(addImage(*this, art_, size))
{
    stage().images().check(pressedArt_);
}

Text& Button::setLabel(std::string_view text, const TextStyle& style)
{
    label_.remove();
    Text& label = addText(*this, text, {}, style);
    label_ = label;
    return label;
}

void Button::showPressed(bool isPressed)
{
    face_.setFile(isPressed ? pressedArt_ : art_);
}

} // namespace roamly::engine
