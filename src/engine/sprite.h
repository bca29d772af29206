#pragma once

#include "engine/image.h"

namespace roamly::engine {

/// A picture cut into equal frames, numbered from 1 along its rows.
struct ImageSheet {
    FilePath file;
    Size sheetSize;
    Size frameSize;
};

struct SpriteSequence {
    std::vector<int> frames;
    /// The time of one pass through the frames.
    Milliseconds time{1000};
    /// How many passes are played; 0 for no end.
    int loopCount = 0;
};

/// An image that steps through the frames of a sheet. It starts paused on its first frame.
class Sprite : public Image {
public:
    Sprite(Group& parent, ImageSheet sheet, SpriteSequence sequence, Point position = {});

    /// Pauses on a step of the sequence, counted from 1.
    void setStep(int step);
    /// Plays on from the current step, or from the first when the sequence has ended.
    void play();
    void pause() { playing_.cancel(); }

    /// Runs when the last pass has ended.
    Action onEnded;

private:
    int stepCount() const { return static_cast<int>(sequence_.frames.size()); }
    void show(int step);
    void endPass();

    ImageSheet sheet_;
    SpriteSequence sequence_;
    int step_ = 1;
    int passesPlayed_ = 0;
    bool hasEnded_ = false;
    Task playing_;
};

} // namespace roamly::engine
