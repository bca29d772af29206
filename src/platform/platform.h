// Everything that a device gives the game. A port implements these interfaces and nothing else.
#pragma once

namespace roamly::platform {

class AdSdk;
class Analytics;
class Audio;
class Canvas;
class Clock;
class Console;
class Downloads;
class Files;
class NativeServices;

struct Platform {
    Canvas& canvas;
    Audio& audio;
    Files& files;
    Clock& clock;
    Console& console;
    Downloads& downloads;
    NativeServices& native;
    Analytics& analytics;
    AdSdk& adSdk;
};

} // namespace roamly::platform
