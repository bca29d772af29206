// The Photo Finder: the answers are things in a picture, which zooms while a finger holds it.
#pragma once

#include "puzzletypes/panels/panel.h"

namespace roamly::puzzletypes {

class PhotoPanel : public Panel {
public:
    PhotoPanel(Group& parent, const PanelSetting& setting);

private:
    void addIntro(Group& overlay);
    void addPhoto(Group& overlay, PuzzleId id);
    bool followFinger(const Touch& touch);
    void fadeZoomLabel();

    Point home_;
    Group* photo_ = nullptr;
    Image* zoomLabel_ = nullptr;
    /// From the photo's centre to the finger that holds it.
    std::optional<double> grip_;
};

} // namespace roamly::puzzletypes
