#pragma once

#include <string>

namespace roamly::platform {

/// Channels count from 1.
using Channel = int;
/// Any free channel that is not reserved; for a volume, every channel.
inline constexpr Channel anyChannel = 0;

struct PlayOptions {
    /// A sound already playing on a named channel gives way to the new one.
    Channel channel = anyChannel;
    /// How many more times the sound plays after the first.
    int repeats = 0;
};

/// Sound effects, named by their resource. Each is loaded when first played, and kept.
class Audio {
public:
    virtual ~Audio() = default;

    /// Keeps channels 1 to `count` for sounds that ask for them.
    virtual void reserveChannels(int count) = 0;
    /// Volumes run from 0 to 1. The master volume multiplies each channel's.
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void setMasterVolume(double volume) = 0;
    /// Lets the game's sounds mix with other applications' where the device makes that a choice.
    virtual void mixWithOtherApps() {}

    /// False when the sound could not be loaded.
    virtual bool play(const std::string& resource, const PlayOptions& options) = 0;
    virtual void stopAll() = 0;
};

} // namespace roamly::platform
