// Synthesises the game's sound clips as 16-bit PCM mono WAV files.
//   clipgen [output dir]   (default: assets/Sounds)
// Everything is generated from a fixed seed, so a rerun writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Samples per second, for synthesis and for the WAV header alike. Times in seconds are multiplied
// by it and truncated to a sample index, so 0.5 s is 11025 samples.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// A one-pole low-pass, enough to colour noise.
struct LowPass {
    // Share of the gap between output and input that is closed per sample: a 900 Hz cutoff gives
    // about 0.23, and a higher cutoff comes nearer to 1, letting the noise through almost
    // unchanged.
    double a;
    double y = 0;
    explicit LowPass(double cutoffHz) : a(1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate)) {}
    double operator()(double x) { return y += a * (x - y); }
};

struct Noise {
    std::mt19937 rng;
    std::uniform_real_distribution<double> dist{-1.0, 1.0};
    explicit Noise(uint32_t seed) : rng(seed) {}
    double operator()() { return dist(rng); }
};

// Loudness t seconds into a sound: a straight rise to 1 at `attack`, then an exponential fall.
// `decay` is a time constant, not a length: that long after the peak the level is 0.37. An attack
// of 0 skips the division, since t starts at 0.
double Env(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Adds a tone whose frequency goes from f0 to f1 (exponentially) with a few soft harmonics.
void AddSweep(Samples& s, double start, double length, double f0, double f1, double gain, double attack,
              double decay, int harmonics = 1) {
    // The phase is summed sample by sample because the frequency moves; sin(2*pi*f*t) with a
    // changing f would bend the pitch away from f.
    double phase = 0;
    size_t first = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    if (s.size() < first + n) s.resize(first + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // Equal times give equal ratios: halfway from 90 to 35 Hz the tone is at sqrt(90 * 35),
        // about 56 Hz. Both ends must be above zero; equal ends hold the pitch.
        double f = f0 * std::pow(f1 / f0, t / length);
        phase += 2 * kPi * f / kRate;
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / (h * h);
        s[first + i] += static_cast<float>(v * gain * Env(t, attack, decay));
    }
}

// Adds low-passed noise shaped by `shape(t)`.
void AddNoise(Samples& s, double start, double length, double cutoff, double gain, uint32_t seed,
              const std::function<double(double)>& shape) {
    // A generator and filter of its own make the layer depend on its arguments alone, not on what
    // was drawn earlier.
    Noise noise(seed);
    LowPass lp(cutoff);
    size_t first = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    if (s.size() < first + n) s.resize(first + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        s[first + i] += static_cast<float>(lp(noise()) * gain * shape(t));
    }
}

// A plucked string (Karplus-Strong).
void AddPluck(Samples& s, double start, double length, double freq, double gain, uint32_t seed) {
    Noise noise(seed);
    // Whole samples, rounded down: 196 Hz gives 112. A frequency above kRate would make this 0 and
    // break the modulo below.
    size_t period = static_cast<size_t>(kRate / freq);
    std::vector<double> ring(period);
    for (auto& v : ring) v = noise();
    size_t first = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    if (s.size() < first + n) s.resize(first + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        size_t k = i % period;
        double next = ring[(k + 1) % period];
        double out = ring[k];
        // Averaging with the next sample wears down high harmonics first, as a string does, and
        // 0.996 takes a little off the rest on each lap of the ring. The last slot averages with
        // slot 0, already renewed on this lap.
        ring[k] = 0.996 * 0.5 * (out + next);
        s[first + i] += static_cast<float>(out * gain);
    }
}

// Makes a clip loop without a click: its tail is cross-faded into its head.
void MakeLoop(Samples& s, double fadeSeconds) {
    // At most half the clip, so that head and tail do not overlap.
    size_t fade = std::min(s.size() / 2, static_cast<size_t>(fadeSeconds * kRate));
    size_t keep = s.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        double w = double(i) / fade;
        // At i = 0 the weight is all on s[keep], the sample that followed s[keep - 1] before the
        // blend. As s[keep - 1] becomes the last sample, the jump back to the start continues the
        // same wave.
        s[i] = static_cast<float>(s[i] * w + s[keep + i] * (1 - w));
    }
    s.resize(keep);
}

// Fades the last few milliseconds so no clip ends on a click.
void FadeOut(Samples& s, double seconds = 0.01) {
    size_t n = std::min(s.size(), static_cast<size_t>(seconds * kRate));
    // The last sample is multiplied by 0. With n = 0 the loop does not run, so there is no
    // division by zero.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(double(i) / n);
}

// Scales up or down until the loudest sample is at `peak`. The gains in the clips below therefore
// only set the balance of layers within a clip, and their sum may pass 1. A silent clip stays as
// it is.
void Normalize(Samples& s, double peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s) v = static_cast<float>(v / m * peak);
}

// Low byte first, as WAV wants, whatever the byte order of the machine.
void Put16(std::FILE* f, uint16_t v) { std::fputc(v & 0xff, f), std::fputc(v >> 8, f); }
void Put32(std::FILE* f, uint32_t v) { Put16(f, v & 0xffff), Put16(f, v >> 16); }

bool WriteWav(const std::string& path, const Samples& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    Put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, kRate);
    Put32(f, kRate * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    for (float v : s) {
        // Clamped before scaling, so that an overshoot flattens instead of wrapping round to the
        // other sign; 0.85 becomes 27852.
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return std::fclose(f) == 0;
}

// ---- the clips ----

Samples Tap() {
    Samples s;
    AddSweep(s, 0, 0.06, 1500, 900, 1.0, 0.001, 0.012, 2);
    AddNoise(s, 0, 0.02, 6000, 0.3, 1, [](double t) { return Env(t, 0.0005, 0.004); });
    return s;
}

Samples Pick() {
    Samples s;
    AddSweep(s, 0, 0.09, 880, 880, 0.8, 0.003, 0.04, 3);
    AddSweep(s, 0.07, 0.14, 1320, 1320, 0.8, 0.003, 0.05, 3);
    return s;
}

Samples Tab() {
    Samples s;
    AddSweep(s, 0, 0.05, 800, 700, 1.0, 0.001, 0.01, 2);
    return s;
}

Samples Ticking() {
    // Laid out in full first: the second tick ends at 0.28 s, and without this the clip would stop
    // there instead of at 0.5 s.
    Samples s = Silence(0.5);
    for (int k = 0; k < 2; ++k) {
        double at = 0.25 * k;
        AddNoise(s, at, 0.03, 5000, 1.0, 10 + k, [](double t) { return Env(t, 0.0005, 0.004); });
        AddSweep(s, at, 0.03, k ? 2100 : 2500, k ? 2100 : 2500, 0.5, 0.0005, 0.006);
    }
    return s;
}

Samples DartsThrow() {
    Samples s;
    // Swells from 0 to full at 0.14 s and back to 0; the 0.28 here has to match the layer's
    // length.
    AddNoise(s, 0, 0.28, 2500, 1.0, 20, [](double t) { return std::sin(kPi * t / 0.28) * std::sin(kPi * t / 0.28); });
    AddSweep(s, 0, 0.28, 700, 350, 0.15, 0.05, 0.1);
    return s;
}

Samples DartsWhirr() {
    Samples s;
    // The level flutters between 0.2 and 1.0 at 20 Hz. MakeLoop keeps 0.5 s, ten whole flutters,
    // so the rhythm carries on over the seam.
    AddNoise(s, 0, 0.6, 3000, 1.0, 21, [](double t) { return 0.6 + 0.4 * std::sin(2 * kPi * 20 * t); });
    MakeLoop(s, 0.1);
    return s;
}

Samples Explosion() {
    Samples s;
    AddNoise(s, 0, 1.4, 900, 1.0, 30, [](double t) { return Env(t, 0.005, 0.35); });
    AddNoise(s, 0, 0.2, 6000, 0.5, 31, [](double t) { return Env(t, 0.001, 0.04); });
    AddSweep(s, 0, 1.0, 90, 35, 0.9, 0.003, 0.3);
    return s;
}

Samples FuseLoop() {
    Samples s;
    AddNoise(s, 0, 1.1, 7000, 0.5, 40, [](double) { return 1.0; });
    Noise pops(41);
    for (int k = 0; k < 14; ++k) {
        double at = 0.05 + 0.95 * (pops() * 0.5 + 0.5);
        AddNoise(s, at, 0.012, 4000, 0.8, 42 + k, [](double t) { return Env(t, 0.0005, 0.003); });
    }
    s.resize(static_cast<size_t>(1.1 * kRate));
    MakeLoop(s, 0.1);
    return s;
}

Samples FlameLoop() {
    Samples s;
    AddNoise(s, 0, 1.7, 600, 1.0, 50, [](double t) { return 0.75 + 0.25 * std::sin(2 * kPi * 3 * t); });
    AddNoise(s, 0, 1.7, 3000, 0.25, 51, [](double t) { return 0.7 + 0.3 * std::sin(2 * kPi * 7 * t); });
    MakeLoop(s, 0.2);
    return s;
}

Samples PistolShot() {
    Samples s;
    AddNoise(s, 0, 0.4, 5000, 1.0, 60, [](double t) { return Env(t, 0.0005, 0.035); });
    AddNoise(s, 0, 0.4, 800, 0.6, 61, [](double t) { return Env(t, 0.002, 0.09); });
    AddSweep(s, 0, 0.25, 160, 60, 0.7, 0.001, 0.05);
    return s;
}

Samples Squish() {
    Samples s;
    AddSweep(s, 0, 0.32, 600, 140, 0.7, 0.005, 0.12, 3);
    AddNoise(s, 0, 0.32, 1800, 0.6, 70, [](double t) { return Env(t, 0.005, 0.08); });
    return s;
}

Samples Fanfare() {
    Samples s;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k) {
        double at = 0.13 * k;
        double len = k == 3 ? 0.8 : 0.25;
        AddSweep(s, at, len, notes[k], notes[k], 0.6, 0.01, k == 3 ? 0.35 : 0.12, 4);
    }
    return s;
}

Samples Sad() {
    Samples s;
    const double notes[] = {392.0, 369.99, 349.23, 329.63};
    for (int k = 0; k < 4; ++k) {
        double at = 0.28 * k;
        double len = k == 3 ? 0.9 : 0.32;
        AddSweep(s, at, len, notes[k], notes[k] * (k == 3 ? 0.97 : 1.0), 0.6, 0.02, k == 3 ? 0.4 : 0.18, 3);
    }
    return s;
}

Samples Bowstring() {
    Samples s;
    AddPluck(s, 0, 0.45, 196, 0.8, 80);
    AddNoise(s, 0.02, 0.3, 2500, 0.5, 81, [](double t) { return std::sin(kPi * t / 0.3); });
    return s;
}

Samples Launch() {
    Samples s;
    AddNoise(s, 0, 1.0, 1500, 1.0, 90, [](double t) { return Env(t, 0.08, 0.35); });
    AddNoise(s, 0, 0.12, 6000, 0.6, 91, [](double t) { return Env(t, 0.001, 0.03); });
    AddSweep(s, 0, 0.9, 70, 140, 0.5, 0.05, 0.3);
    return s;
}

// The menu and play music: eight bars of a soft plucked arpeggio over a bass, A minor - F - C - G
// at 112 beats a minute, cross-faded into a seamless loop.
Samples MusicLoop() {
    Samples s;
    const double beat = 60.0 / 112;
    const double chords[4][3] = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {261.63, 329.63, 392.0}, {196.0, 246.94, 293.66}};
    for (int bar = 0; bar < 8; ++bar) {
        const double* c = chords[bar % 4];
        double at = bar * 4 * beat;
        AddSweep(s, at, 4 * beat, c[0] / 2, c[0] / 2, 0.35, 0.02, 1.2, 2);
        for (int step = 0; step < 8; ++step) {
            // Walks up the three chord notes, an octave higher from step 4: in the first bar 220,
            // 261.63, 329.63, 220, then 523.26, 659.26, 440, 523.26.
            double f = c[step % 3] * (step >= 4 ? 2 : 1);
            AddPluck(s, at + step * beat / 2, beat * 1.5, f, 0.18, 200 + static_cast<uint32_t>(bar * 8 + step));
        }
    }
    // 32 beats, about 17.14 s, plus the 0.5 s that MakeLoop takes off again, so the loop is a
    // whole number of bars long.
    s.resize(static_cast<size_t>((32 * beat + 0.5) * kRate), 0.0f);
    MakeLoop(s, 0.5);
    return s;
}

struct Clip {
    const char* name;
    Samples (*make)();
};

const Clip kClips[] = {
    {"tap", Tap},           {"pick", Pick},           {"tab", Tab},
    {"ticking", Ticking},   {"darts", DartsThrow},    {"dartsBullet", DartsWhirr},
    {"boomb", Explosion},   {"boombBullet", FuseLoop}, {"flamethrower", FlameLoop},
    {"pistol", PistolShot}, {"spiderDeath", Squish},  {"victory", Fanfare},
    {"fail", Sad},          {"arrow", Bowstring},     {"rpg", Launch},
    {"music", MusicLoop},
};

}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "assets/Sounds";
    for (const Clip& clip : kClips) {
        Samples s = clip.make();
        Normalize(s, 0.85);
        FadeOut(s);
        std::string path = dir + "/" + clip.name + ".wav";
        if (!WriteWav(path, s)) {
            std::fprintf(stderr, "clipgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %.2f s\n", path.c_str(), double(s.size()) / kRate);
    }
    return 0;
}
