// A small deterministic synthesiser: oscillators, envelopes, filtered noise and room effects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Triangle, Square, Saw };

// Attack, decay and release in seconds; sustain level 0..1.
struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.1f;
};

// How one tone sounds.
struct Voice {
    Wave wave = Wave::Sine;
    Adsr env;
    float gain = 0.5f;
    float glide = 1.0f;        // frequency ratio reached at the end of the held part (1 = steady)
    float vibratoDepth = 0.0f; // in semitones
    float vibratoRate = 5.5f;  // Hz
    float lowpass = 0.0f;      // Hz; 0 leaves the tone unfiltered
    int harmonics = 12;        // partials of the band-limited saw and square
};

// Mono sample buffer with its rate.
struct Buffer {
    int rate;
    std::vector<float> s;
    explicit Buffer(int sampleRate, float seconds = 0);
    // Grows the buffer so that it holds at least the given length in seconds.
    void Reserve(float seconds);
    float Seconds() const { return static_cast<float>(s.size()) / rate; }
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float Midi(float note);
// MIDI number of a note name such as "C4", "F#5", "Bb3"; -1 for a rest ("R" or "-").
int NoteNumber(const std::string& name);

// Adds a tone starting at start (s), held for hold (s) and then released.
void AddTone(Buffer& b, float start, float hold, float freq, const Voice& v);
// Adds an FM bell: carrier at freq, modulator at ratio × freq whose index decays over decay (s).
void AddBell(Buffer& b, float start, float freq, float decay, float gain, float ratio = 3.5f,
             float index = 2.0f);
// Adds a plucked string (Karplus-Strong) lasting about decay (s).
void AddPluck(Buffer& b, float start, float freq, float decay, float gain, uint32_t seed);

// Band-passed noise whose centre sweeps from f0 to f1 Hz; q sets the band width (higher is narrower).
struct NoiseBurst {
    Adsr env;
    float hold = 0.1f;
    float f0 = 1000, f1 = 1000, q = 1.0f;
    float gain = 0.5f;
    uint32_t seed = 1;
    bool highpass = false; // high-pass at f0..f1 instead of band-pass
};
void AddNoise(Buffer& b, float start, const NoiseBurst& n);

// A light plate-like reverb (parallel combs into all-passes); mix 0..1, size scales the delays.
void Reverb(Buffer& b, float mix, float size = 1.0f, float damping = 0.4f);
// A feedback echo; delay in seconds.
void Echo(Buffer& b, float delay, float feedback, float mix);
// Removes DC, fades the edges (ms), and scales to the given peak (0..1).
void Finish(Buffer& b, float peak, float fadeInMs = 1.5f, float fadeOutMs = 12.0f);

// Peak and RMS of a buffer, for checks and loudness matching.
float Peak(const std::vector<float>& s);
float Rms(const std::vector<float>& s);

} // namespace assetgen
