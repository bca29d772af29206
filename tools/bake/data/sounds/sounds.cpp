// Every sound of the game. All notes come from the pentatonic scale of C, so that any may overlap.
#include "bake/data/sounds/track.h"
#include "bake/oven/jobs.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace sounds;

// The values are MIDI numbers, 12 to the octave. The enum is unscoped so that a note converts to
// the int that Track::play takes and can be raised by adding to it.
enum Note {
    g2 = 43,
    c3 = 48,
    g3 = 55,
    c4 = 60,
    e4 = 64,
    g4 = 67,
    a4 = 69,
    c5 = 72,
    d5 = 74,
    e5 = 76,
    g5 = 79,
    a5 = 81,
    c6 = 84,
    d6 = 86,
    e6 = 88,
    g6 = 91,
    a6 = 93,
    c7 = 96
};

// Each entry gives the frequency ratio, the level and the decay in seconds. Wood dies away within
// hundredths of a second, which makes it a knock rather than a tone.
constexpr Partial woodPartials[] = {{1, 1, 0.014}, {2.4, 0.3, 0.007}};
constexpr Partial marimbaPartials[] = {{1, 1, 0.15}, {2, 0.14, 0.1}, {4, 0.16, 0.04}};
// The second partial is tuned slightly off the first, so that the two drift in and out of step and
// the note shimmers. The horn does the same.
constexpr Partial celestaPartials[] = {
    {1, 1, 0.28}, {1.003, 0.3, 0.34}, {2, 0.22, 0.16}, {4.1, 0.06, 0.06}};
constexpr Partial feltPartials[] = {{1, 1, 0.09}, {2, 0.45, 0.07}, {3, 0.15, 0.05}};
constexpr Partial hornPartials[] = {{1, 1, 0.5},    {1.004, 0.3, 0.5}, {2, 0.6, 0.4},
                                    {3, 0.35, 0.3}, {4, 0.18, 0.22},   {5, 0.08, 0.16}};
constexpr Partial drumPartials[] = {
    {1, 1, 0.3}, {1.5, 0.5, 0.22}, {2, 0.6, 0.25}, {3, 0.4, 0.16}, {4, 0.2, 0.1}};

// An instrument just refers to its partials, so the arrays must outlive it; at namespace scope
// they do. The second value is the attack in seconds.
constexpr Instrument wood{woodPartials, 0.002};
constexpr Instrument marimba{marimbaPartials, 0.004};
constexpr Instrument celesta{celestaPartials, 0.004};
constexpr Instrument felt{feltPartials, 0.012};
constexpr Instrument horn{hornPartials, 0.03};
constexpr Instrument drum{drumPartials, 0.008};

// Starts each note `gap` seconds after the one before. A gap of a few milliseconds sounds like a
// strummed chord, a larger one like a melody.
void playRun(Track& track, const Instrument& instrument, std::initializer_list<Note> notes,
             double start, double gap, double level = 1)
{
    for (const Note note : notes) {
        track.play(instrument, note, start, level);
        start += gap;
    }
}

void click(Track& track)
{
    track.play(wood, c6, 0, 0.6);
    // Follows 4 ms after the higher, quieter knock, so that the two merge into one click.
    track.play(wood, c5, 0.004);
    track.rustle({.length = 0.012, .swell = 0.2, .fromHertz = 3000, .toHertz = 2000, .level = 0.7},
                 0);
}

void softTap(Track& track)
{
    track.play(wood, g4, 0);
    track.play(wood, g5, 0, 0.25);
}

void wrongAnswer(Track& track)
{
    playRun(track, felt, {e4, c4}, 0, 0.13);
}

void shortBing(Track& track)
{
    track.play(marimba, e6, 0);
    track.play(celesta, e6, 0, 0.15);
}

void success(Track& track)
{
    playRun(track, marimba, {c5, e5, g5, c6}, 0, 0.085);
    // The marimba's fourth note falls at 3 × 0.085 = 0.255 seconds, and this chord lands on it.
    playRun(track, celesta, {c5, g5, e6}, 0.255, 0.012, 0.4);
    // Comes last, because the echoes are made from what the track holds by then.
    track.reverberate(0.6);
}

void fairyChimes(Track& track)
{
    playRun(track, celesta, {g5, a5, c6, d6, e6, g6, a6, c7}, 0, 0.05);
    // A quieter answer, which begins after the last note of the run at 0.35 seconds.
    playRun(track, celesta, {e6, a6, g6, c7}, 0.46, 0.1, 0.35);
    track.reverberate(0.9);
}

void taDa(Track& track)
{
    playRun(track, felt, {g3, g4, d5, g5}, 0, 0.004, 0.9);
    // The second chord: it follows the short first one after 0.17 seconds and rings longer, as the
    // horn decays slowly.
    playRun(track, horn, {c3, c4, g4, c5, e5}, 0.17, 0.007, 0.5);
    playRun(track, celesta, {c6, e6, g6, c7}, 0.2, 0.07, 0.3);
    track.reverberate(0.7);
}

void bumBum(Track& track)
{
    playRun(track, drum, {g2, c3}, 0, 0.27);
    // A phone cannot play the drum, so each beat is doubled higher up.
    playRun(track, felt, {g3, g4}, 0, 0.004, 0.6);
    // Falls on the drum's second beat, as the felt above falls on its first.
    playRun(track, horn, {c4, g4, c5}, 0.27, 0.01, 0.36);
    track.reverberate(0.5);
}

void paperSliding(Track& track)
{
    track.rustle({.length = 0.5, .swell = 0.35, .fromHertz = 900, .toHertz = 2600}, 0);
    track.rustle({.length = 0.4, .swell = 0.4, .fromHertz = 350, .toHertz = 600, .level = 0.7},
                 0.05);
}

/// A departure board's flaps, evenly spaced so that the second can be repeated without a seam.
void cardSnaps(Track& track)
{
    constexpr int snaps = 10;
    for (int snap = 0; snap < snaps; ++snap) {
        // The snaps start at 0, 0.1 and so on to 0.9, so the first snap of a repeat follows after
        // the same gap. The last rustle ends at 0.935, before the track's closing fade begins at
        // 0.95. Without the cast, the integer division would give 0 for every snap.
        const double start = static_cast<double>(snap) / snaps;
        // Two pitches in turn, so that the flaps do not all sound alike.
        const double hertz = snap % 2 == 0 ? 2400 : 1900;
        track.rustle({.length = 0.035, .swell = 0.06, .fromHertz = hertz, .toHertz = 1200}, start);
        track.play(wood, e4, start, 0.12);
    }
}

struct Sound {
    const char* name;
    double length;
    // The loudness handed to Track::wav. It sets how loud the sounds are beside one another,
    // whatever the levels inside each one.
    double decibels;
    void (*compose)(Track&);
};

// The names become file names. A length has to leave room for the echoes, since whatever would
// sound after the track's end is dropped.
constexpr Sound allSounds[] = {
    {"clickSound", 0.09, -24, click},
    {"softTap", 0.08, -29, softTap},
    {"wrongAnswer", 0.55, -22, wrongAnswer},
    {"shortBing", 0.35, -23, shortBing},
    {"successSound", 1.4, -18, success},
    {"fairyChimes", 1.9, -20, fairyChimes},
    {"taDa", 2.0, -18, taDa},
    {"bumBumSound", 1.6, -19, bumBum},
    {"paperSliding", 0.5, -27, paperSliding},
    {"oneSecondCardSnap", 1.0, -28, cardSnaps},
};

/// A word of n letters runs up to step n of this ladder.
std::string uplink(int step)
{
    // Three neighbouring notes are played, so `step` must lie from 2 to 11: step 2 gives c4, e4,
    // g4 and step 11 gives c6, d6, e6. The last note is the loudest, with a faint celesta an
    // octave above it.
    constexpr Note ladder[] = {c4, e4, g4, a4, c5, d5, e5, g5, a5, c6, d6, e6};
    Track track(0.95);
    track.play(marimba, ladder[step - 2], 0, 0.4);
    track.play(marimba, ladder[step - 1], 0.045, 0.4);
    track.play(marimba, ladder[step], 0.09);
    track.play(celesta, ladder[step] + 12, 0.09, 0.14);
    track.reverberate(0.5);
    return track.wav(-19);
}

} // namespace

void bakeSounds(Jobs& jobs)
{
    for (const Sound& sound : allSounds) {
        jobs.addFile(fmt::format("audio/{}.wav", sound.name), [sound] {
            Track track(sound.length);
            sound.compose(track);
            return track.wav(sound.decibels);
        });
    }
    // These bounds match the ladder's twelve notes; a longer range needs more notes there.
    for (int step = 2; step <= 11; ++step)
        jobs.addFile(fmt::format("audio/uplinks{}.wav", step), [step] { return uplink(step); });
}

} // namespace roamly::bake
