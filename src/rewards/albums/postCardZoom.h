#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// One postcard as wide as the screen allows, ready to be shared. It grows out of the point that
/// was tapped and shrinks back into it, and nothing beneath can be touched until it has gone.
class PostCardZoom : public Group {
public:
    PostCardZoom(Group& parent, Game& game, const std::string& city, Point origin);

private:
    void addBackdrop();
    Image& addGrowing(const std::string& art, Size size);
    void addButtons(const std::string& city, double width);
    void close();

    Game& game_;
    Point origin_;
    Image* backdrop_ = nullptr;
    std::vector<Image*> pictures_;
    Button* shareButton_ = nullptr;
    Button* closeButton_ = nullptr;
};

} // namespace roamly::rewards
