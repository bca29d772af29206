/*
 * Measures the shipped sounds from their raw samples: loudness, silence at both ends, and the
 * strongest note. readSound decodes a file into numbers, which peakOf and pitchOf then reduce to a
 * single value for the tests to compare. pitchOf reckons with the constant sample rate, which the
 * first test confirms for each file.
 */
#include "shipped.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

namespace roamly::content {
namespace {

constexpr int sampleRate = 44100;

struct Sound {
    int sampleRate = 0;
    /// From -1 to 1.
    std::vector<double> samples;
};

/// Reads a 16-bit mono WAV file with the shortest header.
Sound readSound(const std::string& name)
{
    constexpr std::size_t rateAt = 24;
    constexpr std::size_t samplesAt = 44;
    const std::string bytes = resources().read(name).value();
    Sound sound;
    // WAV stores its numbers little-endian and memcpy takes them as they lie, so this works on
    // little-endian machines.
    std::memcpy(&sound.sampleRate, &bytes.at(rateAt), sizeof sound.sampleRate);
    // The bound at + 1 keeps a lone last byte from being read as a sample.
    for (std::size_t at = samplesAt; at + 1 < bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        sound.samples.push_back(sample / 32768.0);
    }
    return sound;
}

// Needs at least one sample, as minmax has no result for an empty range.
double peakOf(std::span<const double> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The strongest note from C3 to C8, as a MIDI number.
int pitchOf(const Sound& sound)
{
    const auto strength = [&](int note) {
        // Note 69 is 440 Hz and 12 notes make an octave, so note 57 gives 220 Hz.
        const double hertz = 440 * std::exp2((note - 69) / 12.0);
        const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / sampleRate);
        std::complex<double> sum;
        // Evaluates one term of a Fourier transform by Horner's scheme: each step turns the sum by
        // one sample's angle. Samples that swing at this frequency add up, others cancel out.
        for (const double sample : sound.samples)
            sum = sum * turn + sample;
        return std::abs(sum);
    };
    std::pair<double, int> strongest;
    // Pairs compare by strength first, so the note only decides a tie.
    for (int note = 48; note <= 108; ++note)
        strongest = std::max(strongest, {strength(note), note});
    return strongest.second;
}

bool isPentatonicInC(int note)
{
    // The remainder by 12 drops the octave: 60 and 72 both give 0, which is C.
    return std::set{0, 2, 4, 7, 9}.contains(note % 12);
}

TEST(Sounds, AreAudibleUnclippedAndFreeOfClicksAtBothEnds)
{
    constexpr double silence = 0.005;
    const auto names = resourcesIn("audio");
    EXPECT_EQ(names.size(), 20U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound sound = readSound(name);
        const std::span samples = sound.samples;
        EXPECT_EQ(sound.sampleRate, sampleRate);
        EXPECT_GT(peakOf(samples), 0.05);
        EXPECT_LT(peakOf(samples), 0.75);
        // At 44100 samples a second the first 4 last about 0.1 ms and the last 100 about 2.3 ms. A
        // sound may start quickly but must fade out.
        EXPECT_LT(peakOf(samples.first(4)), silence);
        EXPECT_LT(peakOf(samples.last(100)), silence);
    }
}

TEST(Sounds, ShareOneScaleWhichTheUplinksClimb)
{
    for (const char* name : {"successSound", "fairyChimes", "taDa", "shortBing", "bumBumSound"})
        EXPECT_PRED1(isPentatonicInC, pitchOf(readSound(fmt::format("audio/{}.wav", name))))
            << name;

    std::vector<int> climb;
    for (int step = 2; step <= 11; ++step)
        climb.push_back(pitchOf(readSound(fmt::format("audio/uplinks{}.wav", step))));
    std::vector<int> scale;
    // Collects as many scale notes as there are steps, starting from the first one heard: from 60
    // that is 60, 62, 64, 67, 69, 72 and so on. If the first note is off the scale, the lists
    // differ at once; a skipped or repeated step fails too.
    for (int note = climb.front(); scale.size() < climb.size(); ++note) {
        if (isPentatonicInC(note))
            scale.push_back(note);
    }
    EXPECT_EQ(climb, scale);
}

} // namespace
} // namespace roamly::content
