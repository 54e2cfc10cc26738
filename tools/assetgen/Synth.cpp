/*
 * A small software synthesiser that works on one Buffer of float samples. The Add functions
 * enlarge the buffer as needed and add their signal to what is there, so sounds may overlap freely
 * and the sum may exceed 1 for a while. Reverb and Echo then process the whole mix in place and
 * lengthen it for their tails. Finish belongs at the end, because it trims, fades and scales the
 * result to its final peak. Filter and noise state lives inside a single call, so equal arguments
 * give equal sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// The state must not be zero: it would stay zero, and White would return -1 for every sample.
uint32_t XorShift(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}
float White(uint32_t& state) {
    // The upper 24 bits divided by 2^23 give 0 up to just under 2, shifted to the range from -1 to
    // just under 1.
    return (XorShift(state) >> 8) / 8388608.0f - 1.0f;
}

// Band-limited waves by summing partials below the Nyquist frequency.
float Osc(Wave w, double phase, float freq, int rate, int harmonics) {
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Triangle:
        return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square:
    case Wave::Saw: {
        double sum = 0;
        bool odd = w == Wave::Square;
        // Odd partials alone make a square wave, all partials a saw. As k only grows, the first
        // one above the limit ends the sum: at 44100 Hz a 2000 Hz saw stops after its ninth, 18000
        // Hz.
        for (int k = 1; k <= harmonics; k += odd ? 2 : 1) {
            if (freq * k > rate * 0.45f) break;
            sum += std::sin(kTwoPi * p * k) / k;
        }
        // The full sums approach pi/4 and pi/2; these factors bring them to about 0.86 and 0.94,
        // so both waves are similarly loud.
        return static_cast<float>(sum * (odd ? 1.1 : 0.6));
    }
    }
    return 0;
}

// Gives the level at time t for a note released at hold. The small minimum times prevent division
// by zero.
float EnvelopeAt(const Adsr& e, float t, float hold) {
    float attack = std::max(e.attack, 1e-4f), decay = std::max(e.decay, 1e-4f);
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - e.sustain) * (t - attack) / decay;
    else
        level = e.sustain;
    if (t > hold) {
        // Asks for the level at the moment of release, with the hold moved later so the inner call
        // does not recurse again. A note released during its attack thus fades from the level it
        // had reached. Halfway through the release a quarter of that level is left.
        float held = EnvelopeAt(e, hold, hold + 1);
        float r = (t - hold) / std::max(e.release, 1e-4f);
        level = r >= 1 ? 0 : held * (1 - r) * (1 - r);
    }
    return std::max(level, 0.0f);
}

// Topology-preserving state-variable filter; returns low, band and high outputs.
struct Svf {
    // Memory of one signal; each sound needs its own Svf, called once per sample in order.
    float ic1 = 0, ic2 = 0;
    void Run(float x, float cutoff, float q, int rate, float& low, float& band, float& high) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is capped at
        // 0.45 of it. Recomputing this per sample is what lets AddNoise sweep the filter.
        float g = std::tan(3.14159265f * std::min(cutoff, rate * 0.45f) / rate);
        float k = 1.0f / q;
        float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        float v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};
} // namespace

Buffer::Buffer(int sampleRate, float seconds)
    : rate(sampleRate), s(static_cast<size_t>(seconds * sampleRate), 0.0f) {}

// Grows with silence and never shortens, so the generators can call it without harming earlier
// layers.
void Buffer::Reserve(float seconds) {
    size_t n = static_cast<size_t>(std::ceil(seconds * rate));
    if (s.size() < n) s.resize(n, 0.0f);
}

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Turns a name such as F#4 into its MIDI number: 5 for F, plus 1, plus 12 * 5, is 66. The octave
// defaults to 4. Rests and unknown letters, lower case included, give -1, while text that is not a
// number in the octave's place makes stoi throw.
int NoteNumber(const std::string& name) {
    if (name.empty() || name == "R" || name == "-") return -1;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int n = base[letter - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++n, ++i;
    else if (i < name.size() && name[i] == 'b')
        --n, ++i;
    int octave = i < name.size() ? std::stoi(name.substr(i)) : 4;
    return n + 12 * (octave + 1);
}

void AddTone(Buffer& b, float start, float hold, float freq, const Voice& v) {
    float total = hold + v.env.release;
    b.Reserve(start + total);
    size_t first = static_cast<size_t>(start * b.rate), count = static_cast<size_t>(total * b.rate);
    // Phase is accumulated from the current frequency, since computing it as frequency times time
    // would make it jump while glide or vibrato changes the pitch.
    double phase = 0;
    Svf filter;
    for (size_t i = 0; i < count && first + i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / b.rate;
        // The exponent runs from 0 to 1 over the hold and then stays there, so the pitch rests at
        // freq * glide during the release.
        float bend = v.glide == 1.0f ? 1.0f : std::pow(v.glide, std::min(t / std::max(hold, 1e-3f), 1.0f));
        float vib = v.vibratoDepth > 0
                        ? std::pow(2.0f, v.vibratoDepth / 12 *
                                             std::sin(static_cast<float>(kTwoPi) * v.vibratoRate * t) *
                                             std::min(1.0f, t / 0.15f))
                        : 1.0f;
        float f = freq * bend * vib;
        float x = Osc(v.wave, phase, f, b.rate, v.harmonics) * EnvelopeAt(v.env, t, hold);
        if (v.lowpass > 0) {
            float lo, bp, hi;
            filter.Run(x, v.lowpass, 0.707f, b.rate, lo, bp, hi);
            x = lo;
        }
        b.s[first + i] += x * v.gain;
        phase += static_cast<double>(f) / b.rate;
    }
}

// Frequency modulation: a second sine at ratio times the pitch shifts the phase of the first by up
// to index radians. It dies away faster than the volume, so the bell starts bright and ends nearly
// pure. After 1.2 decays the volume is e^-6, about 0.25%, and the sound can stop there.
void AddBell(Buffer& b, float start, float freq, float decay, float gain, float ratio, float index) {
    b.Reserve(start + decay * 1.2f);
    size_t first = static_cast<size_t>(start * b.rate), count = static_cast<size_t>(decay * 1.2f * b.rate);
    for (size_t i = 0; i < count && first + i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / b.rate;
        float amp = std::exp(-t * 5.0f / decay) * std::min(1.0f, t / 0.002f);
        float mod =
            index * std::exp(-t * 8.0f / decay) * std::sin(static_cast<float>(kTwoPi) * freq * ratio * t);
        b.s[first + i] += gain * amp * std::sin(static_cast<float>(kTwoPi) * freq * t + mod);
    }
}

void AddPluck(Buffer& b, float start, float freq, float decay, float gain, uint32_t seed) {
    b.Reserve(start + decay);
    // The noise line holds one period in whole samples, which rounds the pitch: 1000 Hz at 44100
    // needs 44.1 and gets 44.
    size_t period = std::max<size_t>(2, static_cast<size_t>(b.rate / freq));
    std::vector<float> line(period);
    uint32_t state = seed * 2654435761u + 1;
    for (float& x : line)
        x = White(state);
    // Soften the excitation so the pluck is round rather than harsh.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 1; i < period; ++i)
            line[i] = 0.5f * (line[i] + line[i - 1]);
    // Per-round-trip loss chosen so the string fades by about 60 dB over the decay time.
    float loss = std::pow(0.001f, 1.0f / (decay * freq));
    size_t first = static_cast<size_t>(start * b.rate), count = static_cast<size_t>(decay * b.rate);
    size_t idx = 0;
    for (size_t i = 0; i < count && first + i < b.s.size(); ++i) {
        size_t next = (idx + 1) % period;
        float out = line[idx];
        // Averaging neighbours on each pass dulls the high overtones first, as on a real string.
        line[idx] = loss * 0.5f * (line[idx] + line[next]);
        idx = next;
        // Fades the last 200 samples to avoid a click at the cut.
        float fade = i + 200 > count ? (count - i) / 200.0f : 1.0f;
        b.s[first + i] += out * gain * fade;
    }
}

void AddNoise(Buffer& b, float start, const NoiseBurst& n) {
    float total = n.hold + n.env.release;
    b.Reserve(start + total);
    size_t first = static_cast<size_t>(start * b.rate), count = static_cast<size_t>(total * b.rate);
    uint32_t state = n.seed * 747796405u + 2891336453u;
    Svf filter;
    for (size_t i = 0; i < count && first + i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / b.rate;
        float k = std::min(1.0f, t / total);
        // Sweeps by equal ratios, so 400 to 3200 Hz passes 1131 Hz at the halfway point. Both
        // frequencies must be above zero.
        float f = n.f0 * std::pow(n.f1 / n.f0, k);
        float lo, bp, hi;
        filter.Run(White(state), f, n.q, b.rate, lo, bp, hi);
        b.s[first + i] += (n.highpass ? hi : bp) * n.gain * EnvelopeAt(n.env, t, n.hold);
    }
}

namespace {
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
    float Run(float x, float feedback, float damp) {
        float out = buf[pos];
        // Low-passes the feedback, so each repeat is duller than the one before. The buffer must
        // be filled before Run, as pos wraps by its size.
        store = out * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        pos = (pos + 1) % buf.size();
        return out;
    }
};
struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    float Run(float x) {
        float delayed = buf[pos];
        float out = -x + delayed;
        buf[pos] = x + delayed * 0.5f;
        pos = (pos + 1) % buf.size();
        return out;
    }
};
} // namespace

void Reverb(Buffer& b, float mix, float size, float damping) {
    // Delay lengths of the classic Freeverb tuning, scaled to the sample rate.
    const int combs[6] = {1116, 1188, 1277, 1356, 1422, 1491};
    const int passes[3] = {556, 441, 341};
    float scale = b.rate / 44100.0f;
    std::vector<Comb> c(6);
    std::vector<AllPass> a(3);
    for (int i = 0; i < 6; ++i)
        c[i].buf.assign(static_cast<size_t>(combs[i] * scale * size) + 1, 0.0f);
    for (int i = 0; i < 3; ++i)
        a[i].buf.assign(static_cast<size_t>(passes[i] * scale) + 1, 0.0f);
    // The added silence goes through the loop too, giving the reverb room to ring out.
    b.Reserve(b.Seconds() + 0.6f * size);
    for (float& x : b.s) {
        // Scaled down because six combs with strong feedback are summed.
        float in = x * 0.12f, wet = 0;
        for (Comb& comb : c)
            wet += comb.Run(in, 0.78f, damping);
        for (AllPass& ap : a)
            wet = ap.Run(wet);
        x = x * (1 - mix * 0.5f) + wet * mix;
    }
}

void Echo(Buffer& b, float delay, float feedback, float mix) {
    size_t d = static_cast<size_t>(delay * b.rate);
    b.Reserve(b.Seconds() + delay * 3);
    std::vector<float> wet(b.s.size(), 0.0f);
    // Must run forwards: each sample reuses the echo from one delay earlier, which makes the
    // repeats.
    for (size_t i = d; i < b.s.size(); ++i)
        wet[i] = (b.s[i - d] + wet[i - d] * feedback);
    for (size_t i = 0; i < b.s.size(); ++i)
        b.s[i] += wet[i] * mix;
}

void Finish(Buffer& b, float peak, float fadeInMs, float fadeOutMs) {
    // Trim the silent tail left by effects, keeping a short margin.
    size_t end = b.s.size();
    // Sets the trim limit at 0.3% of the peak. In a silent buffer nothing is below it, so nothing
    // is trimmed.
    float top = Peak(b.s);
    while (end > 0 && std::fabs(b.s[end - 1]) < top * 0.003f)
        --end;
    b.s.resize(std::min(b.s.size(), end + static_cast<size_t>(0.01f * b.rate)));
    // DC blocker.
    float prevIn = 0, prevOut = 0;
    // Removes any constant offset before the fades, which can then start and end at zero.
    for (float& x : b.s) {
        float y = x - prevIn + 0.997f * prevOut;
        prevIn = x;
        prevOut = y;
        x = y;
    }
    size_t in = static_cast<size_t>(fadeInMs * 0.001f * b.rate),
           out = static_cast<size_t>(fadeOutMs * 0.001f * b.rate);
    for (size_t i = 0; i < in && i < b.s.size(); ++i)
        b.s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out && i < b.s.size(); ++i)
        b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / out;
    // Measured again because the filter and the fades have changed the peak; silence is left as it
    // is to avoid dividing by zero.
    float p = Peak(b.s);
    if (p > 0)
        for (float& x : b.s)
            x *= peak / p;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s)
        p = std::max(p, std::fabs(x));
    return p;
}

float Rms(const std::vector<float>& s) {
    // Summed in double so that long sounds do not lose small samples to rounding.
    double sum = 0;
    for (float x : s)
        sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

} // namespace assetgen
