/*
 * Plays sounds on a mixer device that is opened by the first play, and keeps each loaded resource
 * by name for the next one. Volumes and the reserved count are stored even while the device is
 * closed, and are applied once it opens.
 */
#include "platform/desktop/mixerAudio.h"

#include <algorithm>
#include <cmath>

namespace roamly::platform::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int everyChannel = -1;

} // namespace

MixerAudio::MixerAudio(const DiskFiles& files) : files_(files)
{
    volumes_.fill(1);
}

MixerAudio::~MixerAudio()
{
    // Chunks must be freed before the mixer closes, and the map itself would be destroyed only
    // after this body.
    sounds_.clear();
    if (isOpen_)
        Mix_CloseAudio();
}

void MixerAudio::reserveChannels(int count)
{
    // A play on channel 0 passes over the reserved channels, which are the first ones.
    reservedCount_ = std::clamp(count, 0, channelCount);
    if (isOpen_)
        Mix_ReserveChannels(reservedCount_);
}

void MixerAudio::setVolume(Channel channel, double volume)
{
    if (channel == anyChannel)
        volumes_.fill(volume);
    else if (channel > 0 && channel <= channelCount)
        volumes_[channel - 1] = volume;
    applyVolumes();
}

void MixerAudio::setMasterVolume(double volume)
{
    masterVolume_ = volume;
    applyVolumes();
}

bool MixerAudio::play(const std::string& resource, const PlayOptions& options)
{
    if (!openDevice())
        return files_.exists(resource);
    // A failed load stays in the map as a null entry, so later plays return false without reading
    // the file again.
    const auto [sound, isNew] = sounds_.try_emplace(resource);
    if (isNew)
        sound->second.reset(Mix_LoadWAV(files_.locateWhole(resource).value_or("").c_str()));
    if (!sound->second)
        return false;

    // The mixer counts from 0, and takes -1 for any free channel.
    Mix_PlayChannel(std::clamp(options.channel, 0, channelCount) - 1, sound->second.get(),
                    options.repeats);
    return true;
}

void MixerAudio::stopAll()
{
    if (isOpen_)
        Mix_HaltChannel(everyChannel);
}

void MixerAudio::setPaused(bool isPaused)
{
    if (isOpen_)
        (isPaused ? Mix_Pause : Mix_Resume)(everyChannel);
}

bool MixerAudio::openDevice()
{
    // The device is tried once; later calls repeat the first outcome, even a failure.
    if (subsystem_)
        return isOpen_;
    isOpen_ = subsystem_.emplace(SDL_INIT_AUDIO).isRunning() &&
              Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) == 0;
    if (isOpen_) {
        Mix_AllocateChannels(channelCount);
        Mix_ReserveChannels(reservedCount_);
        applyVolumes();
    }
    return isOpen_;
}

void MixerAudio::applyVolumes()
{
    if (!isOpen_)
        return;
    for (int channel = 0; channel < channelCount; ++channel) {
        // A channel at 0.5 under a master volume of 0.5 gives 0.25, which is 32 of the mixer's 128
        // steps.
        const double volume = std::clamp(volumes_[channel] * masterVolume_, 0.0, 1.0);
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

} // namespace roamly::platform::desktop
