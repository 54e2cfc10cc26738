/*
 * Composes the background tunes in code and writes them as WAV files. WriteMusic pairs each name
 * with the song at the same index and passes it to Render, which lays bars and melody into one
 * buffer. Each bar's chord goes through ParseChord to one of two accompaniments, chosen by the
 * song's style, which also picks the melody's instruments. The instruments add their sound to the
 * shared buffer at a time in seconds; reverb, cutting and levelling come last. Noise and pluck
 * seeds are computed from the position, so they repeat from run to run.
 */
#include "Audio.h"
#include "Catalog.h"
#include "Synth.h"
#include "Wav.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

constexpr int R = kMusicRate;

// One looping tune: a chord per bar and a melody written as "NOTE/beats" tokens.
struct Song {
    float bpm;
    std::vector<std::string> chords; // "C", "Am", "Bb"...
    // Render takes the loop length from the chords alone, so the beats here should add up to four
    // per chord; a longer melody would run past the loop point.
    std::string melody;
    int style; // 1 = marimba and drums, 2 = ukulele strum and shaker
};

struct Chord {
    int root;               // MIDI number in octave 3
    std::vector<int> tones; // semitones above the root
};

Chord ParseChord(const std::string& name) {
    // Only a final m makes a chord minor: "Am" becomes root A3 with tones 0, 3, 7, while "Bb"
    // keeps its flat and gets the major 0, 4, 7.
    bool minor = name.size() > 1 && name.back() == 'm';
    std::string root = minor ? name.substr(0, name.size() - 1) : name;
    return {NoteNumber(root + "3"), minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7}};
}

void Kick(Buffer& b, float t, float gain) {
    Voice v;
    v.env = {0.001f, 0.14f, 0.0f, 0.05f};
    v.glide = 0.35f;
    v.gain = gain;
    AddTone(b, t, 0.09f, 120, v);
}

void Noise(Buffer& b, float t, float freq, float length, float gain, uint32_t seed, bool high) {
    NoiseBurst n;
    n.env = {0.001f, length, 0.0f, length * 0.5f};
    // The hold and the envelope's last value scale with the length, so a single argument makes the
    // whole burst longer or shorter.
    n.hold = length * 0.3f;
    n.f0 = n.f1 = freq;
    n.q = high ? 0.7f : 1.1f;
    n.gain = gain;
    n.seed = seed;
    n.highpass = high;
    AddNoise(b, t, n);
}

void Bass(Buffer& b, float t, int note, float hold) {
    Voice v;
    v.wave = Wave::Triangle;
    v.env = {0.004f, 0.25f, 0.45f, 0.08f};
    v.gain = 0.24f;
    v.lowpass = 900;
    AddTone(b, t, hold, Midi(static_cast<float>(note)), v);
    // The same voice is reused, so the sine layer keeps the triangle's envelope and lowpass; only
    // wave and gain change.
    v.wave = Wave::Sine;
    v.gain = 0.15f;
    AddTone(b, t, hold, Midi(static_cast<float>(note)), v);
}

// Marimba, bass, soft pad, square lead and a simple drum kit.
void BarStyle1(Buffer& b, float t0, float beat, const Chord& c, uint32_t bar) {
    // Around the chord's root these are an octave below twice, the fifth above that low note, then
    // the root itself.
    const int bassNotes[4] = {c.root - 12, c.root - 12, c.root - 12 + 7, c.root};
    const float bassAt[4] = {0, 1.5f, 2, 3};
    for (int i = 0; i < 4; ++i)
        Bass(b, t0 + bassAt[i] * beat, bassNotes[i], beat * 0.4f);
    // Indexes into the chord tones, except 3, which lies past the three tones and stands for the
    // root one octave higher. A major chord thus plays 12, 16, 19, 16, 24, 16, 19, 16 semitones
    // above its root.
    const int arp[8] = {0, 1, 2, 1, 3, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
        int idx = arp[i];
        int note = c.root + 12 + (idx == 3 ? 12 : c.tones[static_cast<size_t>(idx)]);
        AddBell(b, t0 + i * beat / 2, Midi(static_cast<float>(note)), 0.35f, i % 2 ? 0.07f : 0.1f, 4.0f,
                0.5f);
    }
    Voice pad;
    pad.wave = Wave::Triangle;
    pad.env = {0.3f, 0.5f, 0.8f, 0.4f};
    pad.gain = 0.035f;
    pad.lowpass = 1400;
    // One voice per chord tone, held for 3.6 of the bar's 4 beats so that the next chord's pad has
    // room to enter.
    for (int tone : c.tones)
        AddTone(b, t0, beat * 3.6f, Midi(static_cast<float>(c.root + 12 + tone)), pad);
    Kick(b, t0, 0.45f);
    Kick(b, t0 + 2 * beat, 0.45f);
    // Counted from 0, so these are the second and fourth beats. Two bursts 12 milliseconds apart
    // make one thicker hit; the added 7 gives the second its own seed.
    for (int k : {1, 3}) {
        Noise(b, t0 + k * beat, 1800, 0.09f, 0.22f, bar * 16 + k, false);
        Noise(b, t0 + k * beat + 0.012f, 2400, 0.07f, 0.12f, bar * 16 + k + 7, false);
    }
    // Eight half-beat ticks, louder on the off-beats. Bar and step form the seed, so bar 2 uses 64
    // to 71 and no two ticks in a song share one.
    for (int i = 0; i < 8; ++i)
        Noise(b, t0 + i * beat / 2, 7500, 0.03f, i % 2 ? 0.07f : 0.04f, bar * 32 + i, true);
}

// Strummed ukulele, plucked bass, shaker and rim clicks.
void BarStyle2(Buffer& b, float t0, float beat, const Chord& c, uint32_t bar) {
    const float strumAt[6] = {0, 1, 1.5f, 2.5f, 3, 3.5f};
    const bool down[6] = {true, true, false, false, true, false};
    // The three chord tones an octave up, then the root once more on top, ordered from low to
    // high.
    std::vector<int> voicing = {c.root + 12 + c.tones[0], c.root + 12 + c.tones[1], c.root + 12 + c.tones[2],
                                c.root + 24 + c.tones[0]};
    for (int s = 0; s < 6; ++s) {
        for (size_t k = 0; k < voicing.size(); ++k) {
            // A down strum runs from low to high, an up strum the other way, so the delay below
            // follows the hand's direction.
            size_t string = down[s] ? k : voicing.size() - 1 - k;
            // Each string starts 14 milliseconds after the one before, which puts the fourth 42
            // milliseconds behind the first.
            float t = t0 + strumAt[s] * beat + 0.014f * k;
            AddPluck(b, t, Midi(static_cast<float>(voicing[string])), 0.55f, down[s] ? 0.09f : 0.06f,
                     bar * 100 + s * 10 + static_cast<uint32_t>(k));
        }
    }
    Bass(b, t0, c.root - 12, beat * 0.8f);
    Bass(b, t0 + 2 * beat, c.root - 12 + 7, beat * 0.6f);
    Bass(b, t0 + 3.5f * beat, c.root - 12, beat * 0.3f);
    Kick(b, t0, 0.35f);
    Kick(b, t0 + 2.5f * beat, 0.3f);
    for (int k : {1, 3})
        Noise(b, t0 + k * beat, 1700, 0.03f, 0.25f, bar * 16 + k, false);
    for (int i = 0; i < 8; ++i)
        Noise(b, t0 + i * beat / 2, 6000, 0.05f, i % 2 ? 0.06f : 0.035f, bar * 32 + i, true);
}

void Melody(Buffer& b, float start, float beat, const std::string& text, int style) {
    std::istringstream in(text);
    std::string token;
    float t = start;
    while (in >> token) {
        size_t slash = token.find('/');
        // Each token needs a number after its slash, as in "G5/0.5"; std::stof throws when it
        // finds none.
        float beats = std::stof(token.substr(slash + 1));
        int note = NoteNumber(token.substr(0, slash));
        // A negative note number plays nothing, yet the time below still moves on by its beats.
        if (note >= 0) {
            float f = Midi(static_cast<float>(note));
            if (style == 1) {
                Voice lead;
                lead.wave = Wave::Square;
                lead.env = {0.01f, 0.1f, 0.6f, 0.08f};
                lead.gain = 0.11f;
                lead.lowpass = 2200;
                lead.vibratoDepth = 0.1f;
                lead.harmonics = 9;
                // Holding 85% of the written length leaves a small gap between notes: one beat at
                // 120 bpm lasts 0.5 seconds and is held for 0.425.
                AddTone(b, t, beats * beat * 0.85f, f, lead);
                AddBell(b, t, f, 0.5f, 0.09f, 2.0f, 0.8f);
            } else {
                AddBell(b, t, f, 0.7f, 0.18f, 4.0f, 0.8f);
                // Doubling the frequency puts the pluck one octave above the bell.
                AddPluck(b, t, f * 2, 0.5f, 0.05f, static_cast<uint32_t>(t * 1000));
            }
        }
        t += beats * beat;
    }
}

// Renders the tune twice and keeps the second pass, so the tails of the end already ring into the
// start: the file loops without a seam.
std::vector<float> Render(const Song& song) {
    // Times are in seconds, with four beats to a bar. At 120 bpm a beat is 0.5 and a bar 2, so 16
    // chords loop after 32 seconds.
    float beat = 60.0f / song.bpm, barLength = 4 * beat;
    float loop = barLength * song.chords.size();
    // Room for both passes plus two seconds in which the last notes can die away.
    Buffer b(R, 2 * loop + 2);
    for (int pass = 0; pass < 2; ++pass) {
        float start = pass * loop;
        for (size_t i = 0; i < song.chords.size(); ++i) {
            Chord c = ParseChord(song.chords[i]);
            uint32_t bar = static_cast<uint32_t>(i);
            if (song.style == 1)
                BarStyle1(b, start + i * barLength, beat, c, bar);
            else
                BarStyle2(b, start + i * barLength, beat, c, bar);
        }
        Melody(b, start, beat, song.melody, song.style);
    }
    // Must run over both passes before the cut, so that the echo of the first pass's end is part
    // of the kept start.
    Reverb(b, 0.22f, 1.3f);
    // The kept part starts one loop in and is one loop long, so both numbers are the same.
    size_t first = static_cast<size_t>(loop * R), count = static_cast<size_t>(loop * R);
    std::vector<float> out(b.s.begin() + static_cast<long>(first),
                           b.s.begin() + static_cast<long>(first + count));
    float p = Peak(out);
    // Brings the loudest sample to 0.8, so tunes share one peak level; a silent buffer is left
    // alone to avoid dividing by zero.
    if (p > 0)
        for (float& x : out)
            x *= 0.8f / p;
    return out;
}

// The order matters: WriteMusic matches these by index with MusicNames, so a new song goes at the
// position of its name.
const std::vector<Song>& Songs() {
    static const std::vector<Song> songs = {
        {120,
         {"C", "G", "Am", "F", "C", "G", "Am", "F", "C", "G", "Am", "F", "C", "G", "Am", "F"},
         "E5/1 G5/0.5 E5/0.5 C5/1 D5/1  B4/1 D5/0.5 G5/0.5 F5/1 D5/1  C5/1 E5/0.5 A5/0.5 G5/1 E5/1 "
         "F5/0.5 E5/0.5 D5/0.5 C5/0.5 A4/1 R/1 "
         "E5/1 G5/0.5 E5/0.5 C6/1 B5/0.5 A5/0.5  G5/1.5 D5/0.5 B4/1 D5/1  E5/0.5 D5/0.5 C5/0.5 E5/0.5 A5/1 "
         "G5/1 "
         "F5/1 A5/1 G5/2 "
         "G5/0.5 G5/0.5 A5/0.5 G5/0.5 E5/1 C5/1  D5/0.5 D5/0.5 G5/0.5 D5/0.5 B4/2 "
         "C5/0.5 E5/0.5 A5/0.5 C6/0.5 B5/1 A5/1  A5/1 G5/0.5 F5/0.5 E5/1 D5/1 "
         "E5/1 G5/0.5 E5/0.5 C5/1 D5/1  B4/1 D5/0.5 G5/0.5 F5/1 D5/1  C5/1 E5/1 A5/1 B5/1  C6/2 R/2",
         1},
        {104,
         {"Dm", "Bb", "F", "C", "Dm", "Bb", "F", "C", "Dm", "Bb", "F", "C", "Dm", "Bb", "F", "C"},
         "A4/0.5 D5/0.5 F5/1 E5/0.5 D5/0.5 R/1  D5/0.5 F5/0.5 Bb5/1 A5/0.5 F5/0.5 R/1 "
         "C5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 E5/1  G5/1.5 E5/0.5 C5/2 "
         "A4/0.5 D5/0.5 F5/1 A5/0.5 G5/0.5 F5/1  F5/0.5 D5/0.5 Bb4/1 D5/1 F5/1 "
         "A5/1 C6/1 A5/0.5 G5/0.5 F5/1  E5/1 G5/1 C6/2 "
         "F5/0.5 F5/0.5 E5/0.5 F5/0.5 A5/1 F5/1  D5/0.5 D5/0.5 C5/0.5 D5/0.5 F5/2 "
         "C5/0.5 F5/0.5 A5/0.5 C6/0.5 D6/1 C6/1  Bb5/1 A5/1 G5/2 "
         "A4/0.5 D5/0.5 F5/1 E5/0.5 D5/0.5 R/1  D5/0.5 F5/0.5 Bb5/1 A5/0.5 F5/0.5 R/1 "
         "C5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 E5/1  E5/1 G5/1 E5/1 R/1",
         2},
    };
    return songs;
}

} // namespace

bool WriteMusic(const std::string& outDir) {
    bool ok = true;
    const auto& names = MusicNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= Songs().size()) {
            // A name without a song is reported and makes the result false, but the loop goes on
            // with the other names.
            std::fprintf(stderr, "assetgen: no song for %s\n", names[i].c_str());
            ok = false;
            continue;
        }
        ok = WriteWav(outDir + "/Music/" + names[i] + ".wav", Render(Songs()[i]), R) && ok;
    }
    return ok;
}

} // namespace assetgen
