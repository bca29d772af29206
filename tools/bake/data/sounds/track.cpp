/*
 * Builds sounds sample by sample and encodes them as WAV files. A Track begins as silence of a
 * fixed length, and struck notes and filtered noise are added onto its shared samples, so they may
 * overlap in any order. Echoes are made from what is already there and therefore come after the
 * notes. Encoding leaves the samples alone: it measures their loudness, derives one gain for the
 * whole track and writes the scaled values, so levels within a track matter only relative to one
 * another.
 */
#include "bake/data/sounds/track.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roamly::bake::sounds {
namespace {

using std::numbers::pi;

// As a share of full scale; it caps the gain in wav().
constexpr double highestPeak = 0.7;
// Well below half the sample rate, above which a sine would fold back as a false lower tone.
constexpr double highestPartial = 12000;
constexpr double loudnessWindow = 0.05;
constexpr double bassBelowHertz = 400;
constexpr double fadeOut = 0.05;

// Rounds to the nearest sample: 0.09 seconds are 3969. The time must not be negative, as the
// result is unsigned.
std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * Track::sampleRate));
}

/// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double ramp(double progress)
{
    return 0.5 - 0.5 * std::cos(pi * std::min(progress, 1.0));
}

/// Ears and small speakers both make little of low notes, so these count for less in a level.
std::vector<double> withoutBass(std::vector<double> samples)
{
    // The share of the way that `bass` moves towards each sample, about 0.055 here. It so follows
    // the slow changes, and subtracting it leaves the higher notes.
    const double follow = 1 - std::exp(-2 * pi * bassBelowHertz / Track::sampleRate);
    double bass = 0;
    for (double& sample : samples) {
        bass += follow * (sample - bass);
        sample -= bass;
    }
    return samples;
}

// Writes the lowest byte first: 44100, or 0xAC44, becomes 44 AC. Negative samples come out in
// two's complement, as WAV expects.
void appendLittleEndian(std::string& bytes, long value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte) & 0xFF);
}

std::string wavHeader(long sampleCount)
{
    std::string header = "RIFF";
    // The size of all that follows this field: the 44 bytes of header less the first 8, plus two
    // bytes a sample.
    appendLittleEndian(header, 36 + 2 * sampleCount, 4);
    header += "WAVEfmt ";
    appendLittleEndian(header, 16, 4); // The size of this chunk.
    appendLittleEndian(header, 1, 2);  // Uncompressed.
    appendLittleEndian(header, 1, 2);  // Channels.
    appendLittleEndian(header, Track::sampleRate, 4);
    appendLittleEndian(header, 2L * Track::sampleRate, 4); // Bytes a second.
    appendLittleEndian(header, 2, 2);                      // Bytes a sample.
    appendLittleEndian(header, 16, 2);                     // Bits a sample.
    header += "data";
    appendLittleEndian(header, 2 * sampleCount, 4);
    return header;
}

} // namespace

Track::Track(double length) : samples_(samplesIn(length)) {}

void Track::play(const Instrument& instrument, int note, double start, double level)
{
    // `start` must not lie beyond the track's end, as subspan requires. A note that rings past the
    // end is cut off there.
    const std::span tail = std::span(samples_).subspan(samplesIn(start));
    for (const Partial& partial : instrument.partials) {
        // Note 69 is the A of 440 Hz, and each 12 notes double the frequency, so note 60 gives
        // about 261.6 Hz.
        const double hertz = 440 * std::exp2((note - 69) / 12.0) * partial.frequencyRatio;
        for (std::size_t i = 0; i < tail.size() && hertz < highestPartial; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            // The ramp lets the sine swell from zero during the attack, which avoids a click,
            // while the exponential makes it die away.
            tail[i] += level * partial.level * ramp(time / instrument.attack) *
                       std::exp(-time / partial.decay) * std::sin(2 * pi * hertz * time);
        }
    }
}

void Track::rustle(const Rustle& rustle, double start)
{
    constexpr double damping = 0.9;
    constexpr double smoothing = 0.45;
    // Seeded by the start, so that each bake repeats the same noise, yet rustles that start at
    // different times differ.
    platform::Random random(samplesIn(start));
    const std::span tail = std::span(samples_).subspan(samplesIn(start));
    double noise = 0;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < std::min(samplesIn(rustle.length), tail.size()); ++i) {
        const double progress = static_cast<double>(i) / sampleRate / rustle.length;
        // The tuning of a state variable filter, worked out anew for each sample so that the band
        // glides from one frequency to the other.
        const double tuning =
            2 * std::sin(pi * std::lerp(rustle.fromHertz, rustle.toHertz, progress) / sampleRate);
        noise += smoothing * (random.uniform(-1, 1) - noise);
        // `low` uses the band of the previous sample and `band` the new `low`; the filter depends
        // on this order.
        low += tuning * band;
        band += tuning * (noise - low - damping * band);
        // Stays at 1 until the swell is over, then falls to 0 at the end; squaring it speeds the
        // fall. The swell must lie strictly between 0 and 1, since both ramps divide by it or its
        // remainder.
        const double dying = ramp((1 - progress) / (1 - rustle.swell));
        tail[i] += rustle.level * band * ramp(progress / rustle.swell) * dying * dying;
    }
}

void Track::reverberate(double amount)
{
    constexpr double delays[] = {0.0297, 0.0371, 0.0437, 0.0533, 0.0619};
    constexpr double feedback = 0.7;
    // A copy, so that each delay echoes the original sound and not the echoes that earlier delays
    // have added.
    const std::vector<double> dry = samples_;
    for (const double seconds : delays) {
        const std::size_t delay = samplesIn(seconds);
        std::vector<double> echo(dry.size());
        // Nothing can echo before one delay has passed. A track shorter than the delay gets no
        // echo from it.
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // Averaging with the sample before dulls each echo a little more than the last.
            echo[i] = (dry[i - delay] + feedback * echo[i - delay] + echo[i - 1]) / 2;
            samples_[i] += echo[i] * amount / std::size(delays);
        }
    }
}

std::string Track::wav(double decibels) const
{
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // Takes the smaller of two gains: the one that reaches the wanted loudness and the one that
    // brings the highest peak to 0.7. For -20 decibels the wanted RMS is 0.1. The track must hold
    // some sound, as both divide by its strength.
    const double gain = std::min(std::pow(10, decibels / 20) / loudness(),
                                 highestPeak / std::max(-lowest, highest));
    std::string file = wavHeader(std::ssize(samples_));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // The time left after this sample. It is 0 at the last one, so the file ends exactly at
        // zero.
        const double left = static_cast<double>(samples_.size() - i - 1) / sampleRate;
        appendLittleEndian(file, std::lround(32767 * samples_[i] * gain * ramp(left / fadeOut)), 2);
    }
    return file;
}

// Finds the loudest 0.05 seconds by sliding a window along the samples. A short sound is thus
// judged by its strongest moment, not thinned out by the silence after it.
double Track::loudness() const
{
    const std::vector<double> heard = withoutBass(samples_);
    const std::size_t window = samplesIn(loudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Each step adds the newest square and takes away the one that drops out, so the window
        // need not be summed again. Nothing drops out until it is full.
        const double leaving = i < window ? 0 : heard[i - window];
        energy += heard[i] * heard[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace roamly::bake::sounds
