#pragma once

#include "platform/audio.h"
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/subsystem.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

namespace roamly::platform::desktop {

/// Sound through SDL_mixer. Without a sound device everything succeeds, in silence.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const DiskFiles& files);
    ~MixerAudio() override;

    void reserveChannels(int count) override;
    void setVolume(Channel channel, double volume) override;
    void setMasterVolume(double volume) override;
    bool play(const std::string& resource, const PlayOptions& options) override;
    void stopAll() override;

    void setPaused(bool isPaused);

private:
    static constexpr int channelCount = 32;

    bool openDevice();
    void applyVolumes();

    const DiskFiles& files_;
    /// Started by the first sound, so that the first frame need not wait for the device.
    std::optional<Subsystem> subsystem_;
    bool isOpen_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    std::array<double, channelCount> volumes_{};
    double masterVolume_ = 1;
    int reservedCount_ = 0;
};

} // namespace roamly::platform::desktop
