#pragma once

#include "platform/audio.h"
#include "platform/platform.h"

namespace roamly::ui {

enum class Sound {
    clickSound,
    wrongAnswerSound,
    successSound,
    paperSliding,
    softTap,
    fairyChimes,
    taDaSound,
    shortBing,
    bumBumSound,
    oneSecondCardSnapSound,
    // A rising scale.
    uplinks2,
    uplinks3,
    uplinks4,
    uplinks5,
    uplinks6,
    uplinks7,
    uplinks8,
    uplinks9,
    uplinks10,
    uplinks11,
};

/// A step of the scale, from 2 to 11.
Sound uplinks(int step);

/// Clicks and other answers to a touch, which cut each other short.
inline constexpr platform::PlayOptions onTouchChannel{.channel = 1};
/// The quiet channel of the flair messages' chime.
inline constexpr platform::PlayOptions onFlairChannel{.channel = 2};

void setUpAudio(platform::Audio& audio);
/// The one sound switch, for start-up and the settings alike.
void switchSound(platform::Audio& audio, bool isOn);

void playSound(const platform::Platform& platform, Sound sound,
               const platform::PlayOptions& options = {});

} // namespace roamly::ui
