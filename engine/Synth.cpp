// Rendering of synthesiser recipes: oscillators, sweeps, envelopes, vibrato and low-pass filtering.
#include "engine/Synth.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double k_Rate = Audio_Clip::k_Sample_Rate;
constexpr double k_Two_Pi = 2.0 * std::numbers::pi;
constexpr double k_Seconds_Per_Sample = 1.0 / k_Rate;
constexpr int k_Max_Passes = 1024;

// One sounding tone: a whole tone layer, or one note of a pattern.
struct Tone {
    double start = 0.0;
    double duration = 0.0;
    double freq_Start = 440.0;
    double freq_End = 440.0;
};

// Small local generator so that noise never depends on, or disturbs, any other random stream.
class Noise_Generator {
public:
    explicit Noise_Generator(std::uint32_t seed) : m_State(seed != 0 ? seed : 0x6d2b79f5u) {}
    double Next()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<double>(m_State) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t m_State;
};

double Finite_Or(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// Smooths the jump of a square or saw wave over one sample either side, which takes away most of the
// harsh aliasing a plain jump has at high pitches.
double Poly_Blep(double phase, double step)
{
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The level of one tone's envelope; the reciprocals are worked out once because this runs per sample.
class Envelope_Shape {
public:
    Envelope_Shape(const Synth_Envelope& env, double duration)
        : m_Env(env), m_Duration(duration),
          m_Inv_Attack(env.attack > 0.0 ? 1.0 / env.attack : 0.0),
          m_Inv_Decay(env.decay > 0.0 ? 1.0 / env.decay : 0.0),
          m_Inv_Release(env.release > 0.0 ? 1.0 / env.release : 0.0)
    {
        m_Level_At_Off = Held(duration);
    }

    double Level(double t) const
    {
        if (t < m_Duration) return Held(t);
        const double since_Off = t - m_Duration;
        if (since_Off >= m_Env.release) return 0.0;
        const double left = 1.0 - since_Off * m_Inv_Release;
        return m_Level_At_Off * left * left;
    }

private:
    double Held(double t) const
    {
        if (t < m_Env.attack) return t * m_Inv_Attack;
        t -= m_Env.attack;
        if (t < m_Env.decay) {
            const double left = 1.0 - t * m_Inv_Decay;
            return m_Env.sustain + (1.0 - m_Env.sustain) * left * left;
        }
        return m_Env.sustain;
    }

    Synth_Envelope m_Env;
    double m_Duration;
    double m_Inv_Attack;
    double m_Inv_Decay;
    double m_Inv_Release;
    double m_Level_At_Off = 0.0;
};

// sin(2 pi phase) for phase in [0, 1): folded onto a quarter wave and an odd polynomial there. Its
// error (below 4e-6) is under a tenth of the smallest 16-bit step, and it is several times faster
// than std::sin, which matters for a music loop of many seconds.
double Sine_Of_Phase(double phase)
{
    constexpr double pi = std::numbers::pi;
    double x = k_Two_Pi * (phase - 0.5); // sin(2 pi phase) = -sin(x), x in [-pi, pi)
    if (x > pi / 2.0) x = pi - x;
    else if (x < -pi / 2.0) x = -pi - x;
    const double x2 = x * x;
    const double sine = x * (1.0 + x2 * (-1.0 / 6.0 + x2 * (1.0 / 120.0 + x2 * (-1.0 / 5040.0 + x2 * (1.0 / 362880.0)))));
    return -sine;
}

std::vector<Tone> Tones_Of(const Synth_Layer& layer)
{
    std::vector<Tone> tones;
    const double start = std::max(0.0, Finite_Or(layer.start, 0.0));
    if (layer.notes.empty()) {
        tones.push_back({start, layer.duration, layer.freq_Start, layer.freq_End});
        return tones;
    }
    const double bend_Ratio = std::exp2(Finite_Or(layer.bend, 0.0) / 12.0);
    // Passes that would start past the longest clip are never heard; the cap also bounds the list.
    const int repeat = std::clamp(layer.repeat, 1, k_Max_Passes);
    for (int pass = 0; pass < repeat; ++pass) {
        const double pass_Start = start + pass * Finite_Or(layer.pattern_Length, 0.0);
        if (pass_Start > Synth::k_Max_Length) break;
        for (const Synth_Note& note : layer.notes) {
            tones.push_back({pass_Start + Finite_Or(note.start, 0.0), note.duration, note.frequency,
                             note.frequency * bend_Ratio});
        }
    }
    return tones;
}

double Oscillator(Synth_Waveform waveform, double phase, double step, double duty)
{
    switch (waveform) {
    case Synth_Waveform::Sine: return Sine_Of_Phase(phase);
    case Synth_Waveform::Square: {
        double value = phase < duty ? 1.0 : -1.0;
        value += Poly_Blep(phase, step);
        double falling = phase - duty;
        if (falling < 0.0) falling += 1.0;
        return value - Poly_Blep(falling, step);
    }
    case Synth_Waveform::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Synth_Waveform::Saw: return 2.0 * phase - 1.0 - Poly_Blep(phase, step);
    case Synth_Waveform::Noise: return 0.0; // drawn by the caller, which owns the generator
    }
    return 0.0;
}

// Adds one tone into `mix`. A looping clip folds the part past its end back onto its start.
void Render_Tone(const Synth_Layer& layer, const Tone& tone, std::uint32_t seed, bool loop, std::vector<float>& mix)
{
    const double duration = std::min(Finite_Or(tone.duration, 0.0), Synth::k_Max_Length);
    if (!(duration > 0.0) || mix.empty()) return;
    Synth_Envelope env = layer.envelope;
    env.attack = std::max(0.0, Finite_Or(env.attack, 0.0));
    env.decay = std::max(0.0, Finite_Or(env.decay, 0.0));
    env.sustain = std::clamp(Finite_Or(env.sustain, 0.0), 0.0, 1.0);
    env.release = std::clamp(Finite_Or(env.release, 0.0), 0.0, Synth::k_Max_Length);
    double span = duration + env.release;
    // A percussive tone (no sustain) is silent once it has decayed; rendering only its audible part,
    // plus a few milliseconds for the filter to settle, keeps drum patterns cheap.
    if (env.sustain <= 0.0 && env.attack + env.decay < duration) span = env.attack + env.decay + 0.005;
    const auto frames = static_cast<std::int64_t>(mix.size());
    std::int64_t first = std::llround(std::max(0.0, Finite_Or(tone.start, 0.0)) * k_Rate);
    if (!loop && first >= frames) return;
    if (loop) first %= frames;
    const auto count = static_cast<std::int64_t>(std::ceil(span * k_Rate));

    const double f0 = std::clamp(Finite_Or(tone.freq_Start, 440.0), 1.0, k_Rate / 2.0);
    const double f1 = std::clamp(Finite_Or(tone.freq_End, f0), 1.0, k_Rate / 2.0);
    // The sweep is exponential, so it sounds even across octaves; applied as one factor per sample.
    const double sweep_Factor = std::exp(std::log(f1 / f0) / (duration * k_Rate));
    const Synth_Waveform waveform = layer.waveform;
    const bool has_Vibrato = layer.vibrato_Rate > 0.0 && layer.vibrato_Depth > 0.0;
    const double vibrato_Rate = layer.vibrato_Rate;
    const double vibrato_Depth = layer.vibrato_Depth;
    const double duty = std::clamp(Finite_Or(layer.duty, 0.5), 0.01, 0.99);
    const double volume = std::clamp(Finite_Or(layer.volume, 0.0), 0.0, 1.0);

    const bool has_Filter = layer.low_Pass > 0.0;
    const double cut_Start = has_Filter ? std::min(layer.low_Pass, k_Rate / 2.0) : 0.0;
    const double cut_End = has_Filter && layer.low_Pass_End > 0.0 ? std::min(layer.low_Pass_End, k_Rate / 2.0) : cut_Start;
    const double cut_Log_Ratio = has_Filter ? std::log(cut_End / cut_Start) : 0.0;

    const Envelope_Shape shape(env, duration);
    Noise_Generator noise(seed);
    double noise_Value = noise.Next();
    double phase = 0.0;
    double pole_1 = 0.0;
    double pole_2 = 0.0;
    double alpha = 1.0;
    double vibrato = 1.0;
    double swept = f0;
    const auto sweep_Frames = static_cast<std::int64_t>(duration * k_Rate);
    std::int64_t index = first;
    for (std::int64_t i = 0; i < count; ++i, ++index) {
        if (index >= frames) {
            if (!loop) break;
            index = 0;
        }
        const double t = static_cast<double>(i) * k_Seconds_Per_Sample;
        // Vibrato and cut-off move slowly, so they are worked out every 32 samples.
        const bool slow_Tick = (i & 31) == 0;
        if (has_Vibrato && slow_Tick) {
            vibrato = std::exp2(vibrato_Depth * std::sin(k_Two_Pi * vibrato_Rate * t) / 12.0);
        }
        const double step = std::min(swept * vibrato * k_Seconds_Per_Sample, 0.5);
        if (i < sweep_Frames) swept *= sweep_Factor;

        double value = 0.0;
        if (waveform == Synth_Waveform::Noise) {
            value = noise_Value;
        } else {
            value = Oscillator(waveform, phase, step, duty);
        }
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
            noise_Value = noise.Next();
        }

        value *= shape.Level(t) * volume;
        if (has_Filter) {
            // Two one-pole stages: a gentle slope that suits whooshes and muffled thumps.
            if (slow_Tick) {
                const double progress = std::min(t / duration, 1.0);
                const double cut = cut_Log_Ratio != 0.0 ? cut_Start * std::exp(cut_Log_Ratio * progress) : cut_Start;
                alpha = 1.0 - std::exp(-k_Two_Pi * cut / k_Rate);
            }
            pole_1 += alpha * (value - pole_1);
            pole_2 += alpha * (pole_1 - pole_2);
            value = pole_2;
        }
        mix[static_cast<std::size_t>(index)] += static_cast<float>(value);
    }
}

} // namespace

double Synth::Get_Length(const Synth_Recipe& recipe)
{
    if (recipe.length > 0.0) return recipe.length;
    double end = 0.0;
    for (const Synth_Layer& layer : recipe.layers) {
        const double release = std::max(0.0, Finite_Or(layer.envelope.release, 0.0));
        for (const Tone& tone : Tones_Of(layer)) {
            end = std::max(end, Finite_Or(tone.start + tone.duration + release, 0.0));
        }
    }
    return end;
}

std::shared_ptr<const Audio_Clip> Synth::Render(const Synth_Recipe& recipe)
{
    double length = Get_Length(recipe);
    if (!(length > 0.0)) {
        Log::Warning("synth: recipe '", recipe.name, "' makes no sound (no layers or no length)");
        return nullptr;
    }
    if (length > k_Max_Length) {
        Log::Warning("synth: recipe '", recipe.name, "' asks for ", length, " s; cut to ", k_Max_Length, " s");
        length = k_Max_Length;
    }
    const auto frames = static_cast<std::size_t>(std::max<long long>(1, std::llround(length * k_Rate)));
    std::vector<float> mix(frames, 0.0f);
    for (std::size_t layer_Index = 0; layer_Index < recipe.layers.size(); ++layer_Index) {
        const Synth_Layer& layer = recipe.layers[layer_Index];
        const std::vector<Tone> tones = Tones_Of(layer);
        for (std::size_t tone_Index = 0; tone_Index < tones.size(); ++tone_Index) {
            const auto seed = static_cast<std::uint32_t>(0x9e3779b9u * (layer_Index + 1) + 0x85ebca6bu * (tone_Index + 1));
            Render_Tone(layer, tones[tone_Index], seed, recipe.loop, mix);
        }
    }
    const double master = std::clamp(Finite_Or(recipe.volume, 0.0), 0.0, 1.0);
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = std::clamp(Finite_Or(mix[i] * master, 0.0), -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
    return Audio_Clip::Create(recipe.name, 1, std::move(samples));
}

} // namespace engine
