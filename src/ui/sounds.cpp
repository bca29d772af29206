/*
 * Turns a sound into a file name and plays it, with the enum's order deciding the name: first from
 * a table, then by counting up the scale.
 */
#include "ui/sounds.h"

#include "platform/console.h"

#include <array>
#include <cassert>
#include <fmt/core.h>

namespace roamly::ui {
namespace {

constexpr int lowestUplink = 2;

/// In the order of `Sound`, up to the scale.
constexpr std::array fileStems{
    "clickSound",  "wrongAnswer", "successSound", "paperSliding", "softTap",
    "fairyChimes", "taDa",        "shortBing",    "bumBumSound",  "oneSecondCardSnap",
};
// Ten names, and uplinks2 has the value 10. A sound added before the scale without its name stops
// the build here.
static_assert(fileStems.size() == static_cast<std::size_t>(Sound::uplinks2));

std::string fileOf(Sound sound)
{
    const auto index = static_cast<std::size_t>(sound);
    if (index < fileStems.size())
        return fmt::format("audio/{}.wav", fileStems[index]);
    // uplinks5 has the value 13, and 13 - 10 + 2 gives uplinks5.wav.
    return fmt::format("audio/uplinks{}.wav", index - fileStems.size() + lowestUplink);
}

} // namespace

Sound uplinks(int step)
{
    const auto sound = static_cast<Sound>(static_cast<int>(Sound::uplinks2) + step - lowestUplink);
    // Where assertions are compiled in, a step outside the scale stops here.
    assert(sound >= Sound::uplinks2 && sound <= Sound::uplinks11);
    return sound;
}

void setUpAudio(platform::Audio& audio)
{
    audio.reserveChannels(2);
    audio.setVolume(onTouchChannel.channel, 0.55);
    audio.setVolume(onFlairChannel.channel, 0.25);
    audio.mixWithOtherApps();
}

void switchSound(platform::Audio& audio, bool isOn)
{
    audio.setMasterVolume(isOn ? 1 : 0);
}

void playSound(const platform::Platform& platform, Sound sound,
               const platform::PlayOptions& options)
{
    const std::string file = fileOf(sound);
    // A sound that fails to play is reported by its file name, and the caller carries on.
    if (!platform.audio.play(file, options))
        platform.console.reportMissing(file);
}

} // namespace roamly::ui
