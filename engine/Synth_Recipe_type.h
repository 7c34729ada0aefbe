// The records a synthesised clip is made from: recipe, layers, envelope and notes.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Synth_Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level held between decay and note-off.
struct Synth_Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
};

// One note of a layer's pattern; `start` is seconds from the start of the pattern.
struct Synth_Note {
    double start = 0.0;
    double duration = 0.1;
    double frequency = 440.0;
};

// A layer is either one tone (no notes: `start`, `duration`, a sweep from `freq_Start` to `freq_End`)
// or a pattern of notes played `repeat` times, each `pattern_Length` seconds long, from `start`.
// For noise, the frequency is how often a new random value is drawn, which sets its colour.
struct Synth_Layer {
    Synth_Waveform waveform = Synth_Waveform::Sine;
    double start = 0.0;
    double duration = 0.1;
    double freq_Start = 440.0;
    double freq_End = 440.0;
    double volume = 0.5;
    double duty = 0.5;            // high share of a square wave's cycle
    Synth_Envelope envelope;
    double vibrato_Rate = 0.0;    // Hz; 0 = none
    double vibrato_Depth = 0.0;   // semitones
    double low_Pass = 0.0;        // cut-off in Hz at the start of each tone; 0 = no filter
    double low_Pass_End = 0.0;    // cut-off at the end of each tone; 0 = same as `low_Pass`
    std::vector<Synth_Note> notes;
    double pattern_Length = 0.0;
    int repeat = 1;
    double bend = 0.0;            // semitones each note glides over its duration
};

// `length` 0 takes the clip's length from its layers. A `loop` clip needs a length, and sound that rings
// past its end is folded back onto its start, so the clip repeats without a seam.
struct Synth_Recipe {
    std::string name;
    double volume = 1.0;
    double length = 0.0;
    bool loop = false;
    std::vector<Synth_Layer> layers;
};

} // namespace engine
