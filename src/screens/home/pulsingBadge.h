#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

/// A seal on a button that beats twice, once a period, to say that there is something new.
class PulsingBadge : public Image {
public:
    PulsingBadge(Group& parent, const char* art, Point position, Milliseconds period)
        : Image(parent, art, restSize, position)
    {
        every(period, [this] {
            beat(0ms);
            beat(700ms);
        });
    }

private:
    static constexpr Size restSize{80, 80};
    static constexpr Size peakSize{86, 86};
    static constexpr Milliseconds halfBeat = 300ms;

    void beat(Milliseconds delay)
    {
        animate(halfBeat).delayed(delay).sizeTo(peakSize);
        animate(halfBeat).delayed(delay + halfBeat).sizeTo(restSize);
    }
};

} // namespace roamly::screens
