// A sound being synthesised: mono, 44.1 kHz, times in seconds.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace roamly::bake::sounds {

/// One sine of a struck note.
struct Partial {
    double frequencyRatio;
    double level;
    /// The time in which it falls to about a third.
    double decay;
};

struct Instrument {
    std::span<const Partial> partials;
    double attack;
};

/// Noise through a band filter that glides between two frequencies.
struct Rustle {
    double length;
    /// The share of the length that it takes to swell.
    double swell;
    double fromHertz;
    double toHertz;
    double level = 1;
};

class Track {
public:
    static constexpr int sampleRate = 44100;

    explicit Track(double length);

    /// `note` is a MIDI number: 60 is middle C.
    void play(const Instrument& instrument, int note, double start, double level = 1);
    void rustle(const Rustle& rustle, double start);
    /// Adds the echoes of a small hall.
    void reverberate(double amount);

    /// A 16-bit WAV file that ends in silence, with its loudest moment at `decibels` RMS as heard,
    /// unless that would clip.
    std::string wav(double decibels) const;

private:
    double loudness() const;

    std::vector<double> samples_;
};

} // namespace roamly::bake::sounds
