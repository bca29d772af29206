#pragma once

#include "engine/image.h"
#include "engine/text.h"
#include "engine/widgets/pressable.h"

namespace roamly::engine {

/// A picture that changes while it is pressed, perhaps with a label on it.
class Button : public Pressable {
public:
    Button(Group& parent, std::string art, std::string pressedArt, Size size, Point position);

    /// Replaces the label, which is centred on the button.
    Text& setLabel(std::string_view text, const TextStyle& style);

    Rect bounds() const override { return face_.bounds(); }

protected:
    void showPressed(bool isPressed) override;

private:
    std::string art_;
    std::string pressedArt_;
    Image& face_;
    Ref<Text> label_;
};

} // namespace roamly::engine
