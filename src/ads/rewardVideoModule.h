// One free hint an hour, for watching a video. The offer neither plays the video nor grants the
// hint: it tells its listener when to.
#pragma once

#include "platform/clock.h"
#include "ui/vocabulary.h"

namespace roamly::ads::rewardVideo {

enum class Phase {
    /// The player asks for a video.
    ended,
    /// The player claims the hint. Sent once for each video watched.
    update,
};

using Listener = std::function<void(Phase)>;

/// The free hint button with its countdown and, above it, the panel on which the hint is claimed.
class FreeHintOffer : public Group {
public:
    FreeHintOffer(Group& parent, Game& game, Listener listener, platform::EpochSeconds nextVideo);

    void cancelPlayButtonStatusTimer() { statusTimer_.cancel(); }
    /// Brings up the claim panel, and counts down to the next video.
    void offerClaim(platform::EpochSeconds nextVideo);

private:
    void addClaimPanel();
    void showStatus();
    void claim();

    Game& game_;
    Listener listener_;
    platform::EpochSeconds nextVideo_;

    Button& button_;
    Image& playSymbol_;
    Text& countdown_;
    /// Up from the end of the video until the hint is claimed.
    Box& blocker_;
    Group& claimPanel_;
    Task statusTimer_;
};

/// Adds an offer, which from now on is the one that hears of watched videos. It belongs in front of
/// the rest of its panel.
FreeHintOffer& newButton(Group& parent, Game& game, Listener listener, const GameData& gameData);

/// A video has been watched: starts the hour's wait and, if the offer is still there, its claim.
void rewardAdCompleted(Game& game);

} // namespace roamly::ads::rewardVideo
