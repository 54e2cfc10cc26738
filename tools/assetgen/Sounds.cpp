/*
 * Synthesises the game's sounds from code and writes them as WAV files. Recipes maps a sound name
 * to a function that mixes tones, bells and noise into a Buffer, paired with the peak level for
 * the finished sound. WriteSounds walks SoundNames, runs the matching recipe on a new buffer,
 * passes it through Finish and saves it. Layers add up at their start times, given in seconds, so
 * their order rarely matters, but Reverb works on what is already in the buffer and therefore
 * comes last in the recipes that use it.
 */
#include "Audio.h"
#include "Catalog.h"
#include "Synth.h"
#include "Wav.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace assetgen {

namespace {

constexpr int R = kSoundRate;

// With a sustain of 0 the note fades even while held. Arpeggio holds it for 0.05 s, when the
// default decay has brought the level to about 0.73, and the release takes it from there to
// silence.
Voice Pluck(float gain, float decay = 0.18f) {
    Voice v;
    v.wave = Wave::Triangle;
    v.env = {0.002f, decay, 0.0f, 0.05f};
    v.gain = gain;
    return v;
}

// Glide is the ratio between final and starting pitch, reached at the end of the hold: above 1 the
// blip rises, below 1 it falls. Length sets the decay, not the hold, which the caller gives to
// AddTone.
Voice Blip(float gain, float glide, float length) {
    Voice v;
    v.env = {0.001f, length, 0.0f, 0.02f};
    v.gain = gain;
    v.glide = glide;
    return v;
}

// The vibrato depth is in semitones, and AddTone fades it in over the first 0.15 s, so short notes
// hardly waver.
Voice Brass(float gain) {
    Voice v;
    v.wave = Wave::Saw;
    v.env = {0.025f, 0.12f, 0.75f, 0.12f};
    v.gain = gain;
    v.lowpass = 2600;
    v.vibratoDepth = 0.12f;
    return v;
}

NoiseBurst Swoosh(float f0, float f1, float length, float gain) {
    NoiseBurst n;
    n.env = {length * 0.45f, length * 0.2f, 0.7f, length * 0.4f};
    n.hold = length * 0.6f;
    n.f0 = f0;
    n.f1 = f1;
    n.q = 1.4f;
    n.gain = gain;
    return n;
}

// Equal f0 and f1 keep the filter still. The burst lasts 1.2 times the length, 0.012 s for a
// length of 0.01. Ticks that overlap should get different seeds, since equal seeds give identical
// noise that simply adds up louder.
NoiseBurst Tick(float freq, float length, float gain, uint32_t seed) {
    NoiseBurst n;
    n.env = {0.0005f, length, 0.0f, length};
    n.hold = length * 0.2f;
    n.f0 = n.f1 = freq;
    n.q = 0.9f;
    n.gain = gain;
    n.seed = seed;
    return n;
}

// NoteNumber answers -1 for a name it does not know, which becomes a tone of about 7.7 Hz here,
// not an error, so a mistyped note is easy to miss.
float N(const char* name) {
    return Midi(static_cast<float>(NoteNumber(name)));
}

// Rising arpeggio of bells with a soft pluck under each note, the core of every praise jingle.
void Arpeggio(Buffer& b, float start, std::initializer_list<const char*> notes, float step, float gain) {
    // Bells decay over 0.5 s, much longer than the steps used here, so the notes ring into one
    // another as a chord.
    float t = start;
    for (const char* n : notes) {
        AddBell(b, t, N(n), 0.5f, gain, 2.0f, 1.2f);
        AddTone(b, t, 0.05f, N(n), Pluck(gain * 0.5f));
        t += step;
    }
}

// A combo's run: four quick notes up to a held bell with a brass accent, `semitones` above the first.
void ComboRun(Buffer& b, int semitones) {
    // One semitone is a factor of 2^(1/12), so 2 semitones give about 1.122 and lift E5 from 659
    // to 740 Hz. Scaling the frequency lets a single list of note names serve all four combos.
    const float up = std::pow(2.0f, semitones / 12.0f);
    const char* notes[] = {"E5", "G5", "B5", "E6"};
    float t = 0;
    for (const char* n : notes) {
        AddBell(b, t, N(n) * up, 0.4f, 0.4f, 2.0f, 1.2f);
        AddTone(b, t, 0.04f, N(n) * up, Pluck(0.2f));
        t += 0.05f;
    }
    // By now t is 0.2 s, after four steps of 0.05. The stronger vibrato has time to develop
    // because this note is held for 0.22 s.
    Voice lead = Brass(0.25f);
    lead.vibratoDepth = 0.25f;
    AddTone(b, t, 0.22f, N("B6") * up, lead);
    AddBell(b, t, N("B6") * up, 0.5f, 0.35f, 2.0f, 1.0f);
    Reverb(b, 0.25f);
}

using Maker = std::function<void(Buffer&)>;

// The table is built on the first call and the same map is returned afterwards, which WriteSounds
// needs when it compares find() with end(). Keys must match the names in SoundNames; if a key
// appeared twice, one of the two entries would be dropped silently.
const std::map<std::string, std::pair<Maker, float>>& Recipes() {
    static const std::map<std::string, std::pair<Maker, float>> table = {
        {"click2",
         {[](Buffer& b) {
              // Falls from 1500 to 825 Hz within 0.02 s.
              AddTone(b, 0, 0.02f, 1500, Blip(0.8f, 0.55f, 0.025f));
              AddNoise(b, 0, Tick(4000, 0.008f, 0.4f, 3));
          },
          0.5f}},
        {"block_click",
         {[](Buffer& b) {
              // Two blips an octave apart rise together, 540 to 918 Hz and 1080 to 1836 Hz; the
              // equal glide keeps the interval constant.
              AddTone(b, 0, 0.045f, 540, Blip(0.8f, 1.7f, 0.05f));
              AddTone(b, 0, 0.04f, 1080, Blip(0.25f, 1.7f, 0.04f));
              AddNoise(b, 0, Tick(2500, 0.01f, 0.3f, 5));
          },
          0.6f}},
        {"blockMoveFinish",
         {[](Buffer& b) {
              AddTone(b, 0, 0.06f, 280, Blip(0.9f, 0.6f, 0.07f));
              AddNoise(b, 0, Tick(1800, 0.03f, 0.5f, 7));
              AddBell(b, 0.005f, 1400, 0.08f, 0.15f, 1.5f, 0.5f);
          },
          0.6f}},
        {"sfx_wind",
         {[](Buffer& b) {
              AddNoise(b, 0, Swoosh(450, 2600, 0.32f, 1.0f));
              // A second, higher layer starts 0.02 s later; its q of 0.7 lets a wider band through
              // than Swoosh's usual 1.4.
              NoiseBurst air = Swoosh(900, 4000, 0.3f, 0.4f);
              air.q = 0.7f;
              air.seed = 9;
              AddNoise(b, 0.02f, air);
          },
          0.4f}},
        {"free_block",
         {[](Buffer& b) {
              AddBell(b, 0, N("E6"), 0.22f, 0.5f, 2.0f, 1.0f);
              AddTone(b, 0, 0.03f, N("E5"), Pluck(0.3f, 0.1f));
          },
          0.45f}},
        {"voice_1",
         {[](Buffer& b) {
              Arpeggio(b, 0, {"C5", "E5", "G5", "C6"}, 0.09f, 0.5f);
              // Falls on the next beat of the arpeggio, four steps of 0.09 s after the start.
              AddBell(b, 0.36f, N("E6"), 0.5f, 0.3f, 2.0f, 1.0f);
              Reverb(b, 0.25f);
          },
          0.8f}},
        {"voice_2",
         {[](Buffer& b) {
              Arpeggio(b, 0, {"F5", "A5", "C6", "F6"}, 0.07f, 0.5f);
              AddBell(b, 0.32f, N("A6"), 0.35f, 0.25f, 3.5f, 1.5f);
              AddBell(b, 0.4f, N("C7"), 0.35f, 0.2f, 3.5f, 1.5f);
              Reverb(b, 0.25f);
          },
          0.8f}},
        {"voice_3",
         {[](Buffer& b) {
              // AddTone has finished rendering when it returns, so changing lead later affects
              // just the notes that follow.
              Voice lead = Brass(0.35f);
              lead.wave = Wave::Square;
              lead.lowpass = 3000;
              float t = 0;
              for (const char* n : {"G5", "B5", "D6"}) {
                  AddTone(b, t, 0.06f, N(n), lead);
                  AddBell(b, t, N(n), 0.3f, 0.3f, 2.0f, 0.8f);
                  t += 0.085f;
              }
              lead.vibratoDepth = 0.3f;
              AddTone(b, t, 0.35f, N("G6"), lead);
              AddBell(b, t, N("G6"), 0.5f, 0.35f, 2.0f, 0.8f);
              Reverb(b, 0.25f);
          },
          0.8f}},
        {"voice_4",
         {[](Buffer& b) {
              Arpeggio(b, 0, {"C5", "D5", "E5", "G5", "A5", "C6"}, 0.055f, 0.45f);
              AddBell(b, 0.38f, N("E6"), 0.3f, 0.35f, 2.0f, 1.0f);
              AddBell(b, 0.52f, N("G6"), 0.45f, 0.35f, 2.0f, 1.0f);
              Reverb(b, 0.25f);
          },
          0.8f}},
        {"voice_5",
         {[](Buffer& b) {
              // Two short calls on G5 lead to a C major chord at 0.25 s. The chord's four voices
              // sound at once, hence their lower gain of 0.22 each.
              AddTone(b, 0, 0.07f, N("G5"), Brass(0.35f));
              AddTone(b, 0.12f, 0.07f, N("G5"), Brass(0.35f));
              for (const char* n : {"C5", "E5", "G5", "C6"})
                  AddTone(b, 0.25f, 0.35f, N(n), Brass(0.22f));
              Arpeggio(b, 0.3f, {"C6", "E6", "G6", "C7", "E7"}, 0.06f, 0.3f);
              Reverb(b, 0.3f);
          },
          0.85f}},
        // A combo's voice line: the same bright run, a whole tone higher at each step.
        {"combo_1", {[](Buffer& b) { ComboRun(b, 0); }, 0.75f}},
        {"combo_2", {[](Buffer& b) { ComboRun(b, 2); }, 0.75f}},
        {"combo_3", {[](Buffer& b) { ComboRun(b, 4); }, 0.75f}},
        {"combo_4", {[](Buffer& b) { ComboRun(b, 6); }, 0.75f}},
        {"blockClear",
         {[](Buffer& b) {
              float t = 0;
              for (const char* n : {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"}) {
                  AddBell(b, t, N(n), 0.35f, 0.3f, 2.0f, 1.0f);
                  t += 0.035f;
              }
              // The run of eight bells leaves t at 0.28 s, where the closing chord is struck as
              // one.
              for (const char* n : {"C5", "E5", "G5", "C6"})
                  AddBell(b, t, N(n), 0.9f, 0.3f, 1.0f, 0.6f);
              NoiseBurst shimmer = Swoosh(5000, 9000, 0.6f, 0.12f);
              // Makes AddNoise take the filter's high output, so everything above the sweep
              // passes, not just a band around it.
              shimmer.highpass = true;
              AddNoise(b, 0.05f, shimmer);
              Reverb(b, 0.35f, 1.2f);
          },
          0.8f}},
        {"no_more_move",
         {[](Buffer& b) {
              Voice v;
              v.wave = Wave::Square;
              v.env = {0.01f, 0.08f, 0.7f, 0.12f};
              v.gain = 0.4f;
              v.lowpass = 1400;
              AddTone(b, 0, 0.16f, N("E4"), v);
              // The same voice is reused for the second note, now sagging by about one semitone,
              // from 262 to 246 Hz.
              v.glide = 0.94f;
              v.vibratoDepth = 0.25f;
              AddTone(b, 0.22f, 0.34f, N("C4"), v);
              Reverb(b, 0.2f);
          },
          0.7f}},
        {"showBoard",
         {[](Buffer& b) {
              AddNoise(b, 0, Swoosh(300, 1800, 0.22f, 0.8f));
              // The thud comes while the swoosh is dying away, between its release at 0.132 s and
              // its end at 0.22 s.
              AddTone(b, 0.17f, 0.07f, 140, Blip(0.9f, 0.6f, 0.1f));
              AddNoise(b, 0.17f, Tick(900, 0.04f, 0.4f, 11));
          },
          0.6f}},
        {"showView",
         {[](Buffer& b) {
              AddNoise(b, 0, Swoosh(400, 3200, 0.22f, 0.7f));
              AddBell(b, 0.16f, N("G6"), 0.25f, 0.25f, 2.0f, 0.8f);
          },
          0.5f}},
        {"hideView",
         {[](Buffer& b) {
              // Showing sweeps upwards from 400 to 3200 Hz; hiding runs the band back down.
              AddNoise(b, 0, Swoosh(3200, 380, 0.24f, 0.7f));
              AddTone(b, 0.02f, 0.15f, 500, Blip(0.2f, 0.6f, 0.2f));
          },
          0.5f}},
        {"sfx_popup",
         {[](Buffer& b) {
              // A glide of 3 takes the pitch from 320 to 960 Hz in 0.07 s.
              AddTone(b, 0, 0.07f, 320, Blip(0.8f, 3.0f, 0.09f));
              AddBell(b, 0.06f, N("A5"), 0.2f, 0.3f, 2.0f, 0.7f);
          },
          0.6f}},
        {"winstarPop",
         {[](Buffer& b) {
              AddTone(b, 0, 0.04f, 1200, Blip(0.3f, 2.0f, 0.05f));
              // A ratio that is not a whole number puts the bell's overtones off the harmonic
              // series, which sounds more metallic than the 2.0 used elsewhere.
              AddBell(b, 0.02f, N("A6"), 0.4f, 0.45f, 1.41f, 1.2f);
              AddBell(b, 0.05f, N("E7"), 0.35f, 0.3f, 1.41f, 1.2f);
              Reverb(b, 0.3f);
          },
          0.7f}},
        {"win",
         {[](Buffer& b) {
              // The three arrays run in parallel, one entry for each of the six notes, so they
              // must change together with the loop's limit. The last note at 0.9 s also brings in
              // the chord, the second drum beat and the cymbal.
              const char* line[] = {"G4", "C5", "E5", "G5", "E5", "G5"};
              const float at[] = {0, 0.13f, 0.26f, 0.39f, 0.75f, 0.9f};
              const float hold[] = {0.1f, 0.1f, 0.1f, 0.3f, 0.1f, 0.9f};
              for (int i = 0; i < 6; ++i)
                  AddTone(b, at[i], hold[i], N(line[i]), Brass(0.35f));
              for (const char* n : {"C4", "E4", "G4", "C5"})
                  AddTone(b, 0.9f, 0.9f, N(n), Brass(0.12f));
              for (float t : {0.39f, 0.9f})
                  AddTone(b, t, 0.05f, 90, Blip(0.6f, 0.6f, 0.25f));
              NoiseBurst cymbal = Swoosh(6000, 5000, 0.9f, 0.15f);
              // Replaces Swoosh's slow swell with a sudden strike. The hold of 0.54 s remains, so
              // with the 0.6 s release the cymbal sounds for 1.14 s.
              cymbal.env = {0.002f, 0.4f, 0.2f, 0.6f};
              cymbal.highpass = true;
              AddNoise(b, 0.9f, cymbal);
              Arpeggio(b, 1.0f, {"C6", "E6", "G6", "C7"}, 0.07f, 0.15f);
              Reverb(b, 0.3f, 1.3f);
          },
          0.85f}},
        {"game_over",
         {[](Buffer& b) {
              Voice v = Brass(0.4f);
              v.lowpass = 1300;
              const char* line[] = {"G4", "F#4", "F4"};
              for (int i = 0; i < 3; ++i)
                  AddTone(b, i * 0.42f, 0.32f, N(line[i]), v);
              // The fourth note follows at 1.26 s, three steps of 0.42, and is alone in getting
              // the slower, deeper vibrato, the downward glide and the long release.
              v.vibratoDepth = 0.45f;
              v.vibratoRate = 4.5f;
              v.glide = 0.93f;
              v.env.release = 0.4f;
              AddTone(b, 1.26f, 0.85f, N("E4"), v);
              Reverb(b, 0.25f, 1.2f);
          },
          0.75f}},
        {"blockCash",
         {[](Buffer& b) {
              AddNoise(b, 0, Tick(3000, 0.03f, 0.6f, 13));
              AddBell(b, 0.01f, N("B6"), 0.45f, 0.45f, 2.76f, 1.4f);
              AddBell(b, 0.09f, N("E7"), 0.6f, 0.45f, 2.76f, 1.4f);
              Reverb(b, 0.2f);
          },
          0.7f}},
        {"reward",
         {[](Buffer& b) {
              Voice pad;
              pad.wave = Wave::Triangle;
              // The slow attack lets the chord swell in beneath the arpeggio instead of competing
              // with its first bells.
              pad.env = {0.25f, 0.3f, 0.7f, 0.5f};
              pad.gain = 0.12f;
              for (const char* n : {"C4", "E4", "G4", "B4"})
                  AddTone(b, 0, 0.6f, N(n), pad);
              Arpeggio(b, 0, {"C5", "E5", "G5", "B5", "D6", "G6"}, 0.07f, 0.35f);
              NoiseBurst shimmer = Swoosh(6000, 10000, 0.9f, 0.1f);
              shimmer.highpass = true;
              AddNoise(b, 0.1f, shimmer);
              Reverb(b, 0.35f, 1.2f);
          },
          0.8f}},
        {"phaogiay",
         {[](Buffer& b) {
              NoiseBurst pop = Tick(1300, 0.08f, 1.4f, 17);
              pop.q = 0.6f;
              AddNoise(b, 0, pop);
              AddTone(b, 0, 0.03f, 200, Blip(0.8f, 0.5f, 0.06f));
              // Confetti: sparse crackles and tinkles thinning out.
              uint32_t x = 12345;
              for (int i = 0; i < 45; ++i) {
                  // A fixed starting value makes every run produce the same sound. The product
                  // wraps at 32 bits, and the upper 24 bits are used, as the low bits of such a
                  // generator repeat quickly. That gives r from 0 up to, but not including, 1.
                  x = x * 1103515245u + 12345u;
                  float r = (x >> 8) / 16777216.0f;
                  // Squaring r crowds the crackles towards the start: half the range of r lands
                  // before 0.215 s, the rest spreads out to 0.74 s. The same r sets the pitch, so
                  // later crackles are higher.
                  float t = 0.04f + 0.7f * r * r;
                  AddNoise(b, t, Tick(3500 + 3000 * r, 0.006f, 0.35f, 100 + i));
                  if (i % 6 == 0) AddBell(b, t, 2000 + 2500 * r, 0.15f, 0.08f, 1.7f, 1.0f);
              }
              Reverb(b, 0.15f);
          },
          0.75f}},
        {"spin",
         {[](Buffer& b) {
              AddNoise(b, 0, Tick(2800, 0.012f, 0.9f, 19));
              AddTone(b, 0, 0.004f, 1900, Blip(0.35f, 0.8f, 0.02f));
              AddTone(b, 0.002f, 0.01f, 700, Blip(0.25f, 0.8f, 0.035f));
          },
          0.5f}},
        {"notification",
         {[](Buffer& b) {
              AddBell(b, 0, N("E6"), 0.35f, 0.45f, 2.0f, 0.8f);
              AddBell(b, 0.11f, N("A6"), 0.5f, 0.45f, 2.0f, 0.8f);
              Reverb(b, 0.2f);
          },
          0.6f}},
        {"gold",
         {[](Buffer& b) {
              uint32_t x = 777;
              for (int i = 0; i < 12; ++i) {
                  x = x * 1103515245u + 12345u;
                  float r = (x >> 8) / 16777216.0f;
                  // The random shift stays below 0.02 s, less than the 0.045 s step, so the coins
                  // keep their order but lose the machine-like beat.
                  float t = i * 0.045f + r * 0.02f;
                  AddBell(b, t, 2200 + 1800 * r, 0.3f, 0.3f, 2.4f, 1.6f);
                  AddNoise(b, t, Tick(5000, 0.006f, 0.2f, 200 + i));
              }
              Reverb(b, 0.2f);
          },
          0.7f}},
        {"horeo",
         {[](Buffer& b) {
              // A crowd's "yay": detuned voices rising through a vowel-like band.
              Voice crowd = Brass(0.06f);
              crowd.lowpass = 1400;
              crowd.env = {0.15f, 0.3f, 0.7f, 0.6f};
              crowd.glide = 1.25f;
              // Ten voices from 180 to 387 Hz enter 0.02 s apart, and the glide raises each by a
              // quarter. At 23 Hz apart they do not form a clear chord.
              for (int i = 0; i < 10; ++i)
                  AddTone(b, 0.02f * i, 1.1f, 180.0f + 23.0f * i, crowd);
              // Applause: many short claps of band-passed noise.
              uint32_t x = 4242;
              for (int i = 0; i < 320; ++i) {
                  x = x * 1103515245u + 12345u;
                  float r = (x >> 8) / 16777216.0f;
                  float t = 2.2f * (i / 320.0f) + 0.02f * r;
                  // The claps thin out in loudness, not in number: the factor is 1 at the start
                  // and 0.4 at i = 160. The constant share of 0.2 ends at i = 240, leaving a quiet
                  // tail.
                  float fade = (1.0f - i / 320.0f) * (1.0f - i / 320.0f) * 0.8f + 0.2f * (i < 240);
                  AddNoise(b, t, Tick(1200 + 1800 * r, 0.02f, 0.25f * fade, 300 + i));
              }
              const char* fanfare[] = {"C5", "E5", "G5", "C6"};
              for (int i = 0; i < 4; ++i)
                  AddTone(b, 0.1f + i * 0.12f, i == 3 ? 0.8f : 0.08f, N(fanfare[i]), Brass(0.3f));
              Reverb(b, 0.3f, 1.3f);
          },
          0.85f}},
    };
    return table;
}

} // namespace

// A name without a recipe is reported and skipped, and the other sounds are still written; the
// result is false if anything went wrong.
bool WriteSounds(const std::string& outDir) {
    bool ok = true;
    for (const std::string& name : SoundNames()) {
        auto it = Recipes().find(name);
        if (it == Recipes().end()) {
            std::fprintf(stderr, "assetgen: no recipe for sound %s\n", name.c_str());
            ok = false;
            continue;
        }
        Buffer b(R);
        // The recipe must run before Finish, which trims and scales the complete mix.
        it->second.first(b);
        Finish(b, it->second.second);
        // Written with the call first, so a previous failure does not stop this file from being
        // saved.
        ok = WriteWav(outDir + "/Sound/" + name + ".wav", b.s, R) && ok;
    }
    return ok;
}

} // namespace assetgen
