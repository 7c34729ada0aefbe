// Tests of the synthesiser and its recipe loader, including the shipped sound recipes.
#include "engine/Log.h"
#include "engine/Synth.h"
#include "engine/Synth_Recipe_Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using engine::Audio_Clip;
using engine::Synth;
using engine::Synth_Layer;
using engine::Synth_Recipe;
using engine::Synth_Recipe_Loader;
using engine::Synth_Waveform;

namespace {

// Builds sound recipes in code or from JSON text, renders them and measures the samples. Tone and
// Recipe_Of make plain recipes whose length, pitch and level can be worked out by hand, while
// Measured_Frequency and Peak read those values back from the clip. The loader tests check the
// parsed notes, the messages for broken recipes and the recipes the game ships. The shipped ones
// are also rendered, which ties the loader and the synthesiser together.
constexpr double k_Rate = Audio_Clip::k_Sample_Rate;

Synth_Layer Tone(Synth_Waveform waveform, double freq_Start, double freq_End, double duration, double start = 0.0)
{
    Synth_Layer layer;
    layer.waveform = waveform;
    layer.freq_Start = freq_Start;
    layer.freq_End = freq_End;
    layer.duration = duration;
    layer.start = start;
    layer.volume = 0.5;
    // Attack, decay, sustain and release: full level from the first sample to the last with no
    // tail. A test that wants a tail sets the release itself.
    layer.envelope = {0.0, 0.0, 1.0, 0.0};
    return layer;
}

// A length of 0 leaves the clip to end with its last layer; a positive one fixes it. A looping
// recipe needs the positive one.
Synth_Recipe Recipe_Of(std::vector<Synth_Layer> layers, double length = 0.0, bool loop = false)
{
    Synth_Recipe recipe;
    recipe.name = "test";
    recipe.layers = std::move(layers);
    recipe.length = length;
    recipe.loop = loop;
    return recipe;
}

// Upward zero crossings per second between two times: the pitch of a plain periodic wave.
double Measured_Frequency(const Audio_Clip& clip, double from, double to)
{
    const auto& samples = clip.Get_Samples();
    const auto first = static_cast<std::size_t>(from * k_Rate);
    // A window that reaches past the clip is cut to the samples there are.
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * k_Rate));
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        // Testing below zero on one side and zero or more on the other counts a cycle once, even
        // when a sample is exactly 0.
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    // Divides by the window really examined, so a cut window still gives the right rate. One
    // crossing more or less shifts the result by 1 / window: 10 Hz over 0.1 s.
    return crossings / (static_cast<double>(last - first) / k_Rate);
}

// Gives the largest distance from zero in a stretch of time. The default end lies far beyond a
// clip and is cut to its last sample.
int Peak(const Audio_Clip& clip, double from = 0.0, double to = 1e9)
{
    const auto& samples = clip.Get_Samples();
    const auto first = static_cast<std::size_t>(from * k_Rate);
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * k_Rate));
    int peak = 0;
    // Widened to int because the size of -32768 does not fit in 16 bits.
    for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// CTest names the content folder in BEDLOCK_CONTENT_DIR. When the variable does not arrive (the test
// run by hand, or a test property list that lost it), the folder beside this source tree is used.
std::filesystem::path Content_Dir()
{
    // An empty variable counts as unset; taken as a path, it would point at the current folder.
    if (const char* dir = std::getenv("BEDLOCK_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    // The three steps up lead from the file to tests/engine, then tests, then the root, so moving
    // this file to another depth breaks the path.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// The shipped recipe file is held to this list both ways: each name needs a recipe and the two
// counts must agree. A sound added to the file must therefore be added here too, with the same
// spelling.
const char* const k_Sound_Names[] = {
    "Music", "Play", "Click", "Back", "Win", "Lose", "End_Game", "Collect_Coin", "Boss_Attack", "Boss_Die",
    "Boss_Appear", "Count_Down", "Buy_Turret", "Upgrade_Turret", "Character_Run", "Boss_Receive_Damage", "Pop_Up",
    "Male_Die", "Female_Die", "Vampire_Use_Skill_A", "Turret_1", "Turret_2", "Turret_3", "Alert", "Meteor_Fall",
    "Meteor_Explosion",
};

} // namespace

TEST(Synth, renders_the_same_samples_every_time)
{
    // Noise is the waveform most likely to differ between renders, so the recipe mixes it with a
    // moving filter and a tone with vibrato.
    Synth_Layer noise = Tone(Synth_Waveform::Noise, 8000, 2000, 0.3);
    noise.low_Pass = 3000;
    noise.low_Pass_End = 400;
    Synth_Layer buzz = Tone(Synth_Waveform::Saw, 300, 90, 0.4, 0.1);
    buzz.vibrato_Rate = 6;
    buzz.vibrato_Depth = 0.5;
    const Synth_Recipe recipe = Recipe_Of({noise, buzz});
    auto first = Synth::Render(recipe);
    auto second = Synth::Render(recipe);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Get_Samples(), second->Get_Samples());
    // Two silent clips would also be equal, so some real sound is required.
    EXPECT_GT(Peak(*first), 1000);
}

TEST(Synth, every_waveform_sounds_at_its_pitch)
{
    // Noise is left out because it has no pitch to measure.
    for (Synth_Waveform waveform : {Synth_Waveform::Sine, Synth_Waveform::Square, Synth_Waveform::Triangle, Synth_Waveform::Saw}) {
        auto clip = Synth::Render(Recipe_Of({Tone(waveform, 440, 440, 1.0)}));
        ASSERT_TRUE(clip);
        EXPECT_NEAR(Measured_Frequency(*clip, 0.0, 1.0), 440.0, 440.0 * 0.01) << static_cast<int>(waveform);
    }
}

TEST(Synth, a_sweep_glides_from_its_start_to_its_end_frequency)
{
    auto clip = Synth::Render(Recipe_Of({Tone(Synth_Waveform::Sine, 200, 800, 1.0)}));
    ASSERT_TRUE(clip);
    // The sweep moves by equal ratios: 200 * 4^t. Its mean over the first tenth of a second is
    // about 214 Hz and over the last about 750. A straight line from 200 to 800 would average 230
    // at the start and fall outside the 5 percent allowed.
    EXPECT_NEAR(Measured_Frequency(*clip, 0.0, 0.1), 214.0, 214.0 * 0.05);
    EXPECT_NEAR(Measured_Frequency(*clip, 0.9, 1.0), 750.0, 750.0 * 0.05);
}

TEST(Synth, a_clip_lasts_until_its_last_release_unless_it_gives_a_length)
{
    Synth_Layer late = Tone(Synth_Waveform::Sine, 440, 440, 0.3, 0.2);
    late.envelope.release = 0.1;
    // The layer's own duration is 0 because the notes bring theirs.
    Synth_Layer pattern = Tone(Synth_Waveform::Sine, 440, 440, 0.0);
    // Each note gives its start, duration and frequency, with the start counted from the beginning
    // of the pass.
    pattern.notes = {{0.0, 0.2, 440.0}, {0.3, 0.1, 440.0}};
    pattern.pattern_Length = 0.4;
    pattern.repeat = 2;
    pattern.envelope.release = 0.05;
    struct Case {
        const char* what;
        Synth_Recipe recipe;
        double length;
    };
    // The single tone ends at start 0.2 + duration 0.3 + release 0.1 = 0.6. The pattern's second
    // pass begins at 0.4 and its last note runs from 0.7 to 0.8, so the release of 0.05 ends it at
    // 0.85.
    const Case cases[] = {
        {"one tone with release", Recipe_Of({late}), 0.6},
        {"a given length wins", Recipe_Of({late}, 1.0), 1.0},
        {"the longest layer counts", Recipe_Of({late, Tone(Synth_Waveform::Sine, 440, 440, 0.9)}), 0.9},
        {"a repeated pattern ends with its last note", Recipe_Of({pattern}), 0.85},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Synth::Get_Length(c.recipe), c.length, 1e-9) << c.what;
        auto clip = Synth::Render(c.recipe);
        ASSERT_TRUE(clip) << c.what;
        // Rounded, not truncated, since a product such as 0.85 * k_Rate can land just below a
        // whole number.
        EXPECT_EQ(clip->Get_Frame_Count(), static_cast<std::size_t>(std::lround(c.length * k_Rate))) << c.what;
        EXPECT_EQ(clip->Get_Channels(), 1) << c.what;
    }
}

TEST(Synth, a_loop_folds_the_sound_past_its_end_onto_its_start)
{
    // The tone sounds from 0.9 to 0.95 and its release lasts until 1.25, which is 0.25 s past the
    // clip's length of 1.0.
    Synth_Layer late = Tone(Synth_Waveform::Sine, 440, 440, 0.05, 0.9);
    late.envelope.release = 0.3;
    auto looped = Synth::Render(Recipe_Of({late}, 1.0, true));
    auto cut = Synth::Render(Recipe_Of({late}, 1.0, false));
    ASSERT_TRUE(looped && cut);
    // In the loop those 0.25 s are added at the start, so the tail rings on when playback wraps
    // round.
    EXPECT_GT(Peak(*looped, 0.0, 0.2), 1000);
    // Without the loop the tail is dropped, and the clip is silent until the tone starts at 0.9.
    EXPECT_EQ(Peak(*cut, 0.0, 0.85), 0);
    EXPECT_EQ(looped->Get_Frame_Count(), cut->Get_Frame_Count());
}

TEST(Synth, a_low_pass_takes_the_highs_out_of_noise)
{
    Synth_Layer bright = Tone(Synth_Waveform::Noise, 20000, 20000, 0.5);
    // Copied from the bright layer, so the filter is the one difference between the two clips.
    Synth_Layer dull = bright;
    dull.low_Pass = 500;
    auto bright_Clip = Synth::Render(Recipe_Of({bright}));
    auto dull_Clip = Synth::Render(Recipe_Of({dull}));
    ASSERT_TRUE(bright_Clip && dull_Clip);
    // Noise has no pitch; its rate of zero crossings serves as a measure of how much high sound it
    // holds.
    EXPECT_GT(Measured_Frequency(*bright_Clip, 0.0, 0.5), 3000.0);
    EXPECT_LT(Measured_Frequency(*dull_Clip, 0.0, 0.5), 1000.0);
}

TEST(Synth, a_tone_without_sustain_is_silent_once_it_has_decayed)
{
    Synth_Layer hit = Tone(Synth_Waveform::Sine, 200, 200, 0.5);
    // Attack 0.01 and decay 0.05 bring the level to a sustain of 0 at 0.06 s, long before the
    // duration of 0.5 is over.
    hit.envelope = {0.01, 0.05, 0.0, 0.1};
    auto clip = Synth::Render(Recipe_Of({hit}));
    ASSERT_TRUE(clip);
    // The silent part still counts: 0.5 duration + 0.1 release.
    EXPECT_NEAR(clip->Get_Length(), 0.6, 1e-4);
    EXPECT_GT(Peak(*clip, 0.0, 0.06), 10000);
    EXPECT_EQ(Peak(*clip, 0.07, 0.6), 0);
}

TEST(Synth, layers_louder_than_full_scale_are_clamped_not_wrapped)
{
    Synth_Layer loud = Tone(Synth_Waveform::Sine, 100, 100, 0.1);
    loud.volume = 1.0;
    // The three layers are in step and add up to three times full scale. Wrapped into 16 bits,
    // such a sum would give a loud false value instead of 32767.
    auto clip = Synth::Render(Recipe_Of({loud, loud, loud}));
    ASSERT_TRUE(clip);
    // A quarter period in, every layer is at its crest.
    const auto crest = static_cast<std::size_t>(k_Rate / 400.0);
    EXPECT_EQ(clip->Get_Samples()[crest], 32767);
    // Peak ignores the sign, so this also shows that troughs stop at -32767; one at -32768 would
    // give 32768.
    EXPECT_EQ(Peak(*clip), 32767);
}

TEST(Synth, a_recipe_without_sound_renders_nothing_and_an_overlong_one_is_cut)
{
    // A recipe with no layers gives a null clip, so callers have to test the result.
    EXPECT_EQ(Synth::Render(Recipe_Of({})), nullptr);
    auto clip = Synth::Render(Recipe_Of({Tone(Synth_Waveform::Sine, 440, 440, 0.1)}, 100.0));
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Get_Length(), Synth::k_Max_Length);
}

TEST(Synth_Recipe_Loader, a_note_pattern_places_holds_and_rests_step_by_step)
{
    // Each entry fills one step of 0.25 s. "-" lengthens the note before it, "." is a rest, "x"
    // plays at freq_Start, and the others name a pitch.
    const auto result = Synth_Recipe_Loader::Load_Text(R"({ "Tune": { "layers": [
        { "waveform": "square", "step": 0.25, "repeat": 3, "freq_Start": 100,
          "notes": [ "A4", "-", ".", "C5", "x", "Bb3", "F#2" ] } ] } })", "tune.json");
    ASSERT_TRUE(result.loaded);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const Synth_Layer& layer = result.recipes.at("Tune").layers.at(0);
    struct Expected {
        double start;
        double duration;
        double frequency;
    };
    // "A4" is held over two steps, and the rest then moves "C5" to step 3, at 0.75. Pitches are in
    // equal temperament from A4 = 440: C5 is three semitones up, 440 * 2^(3/12) = 523.251, and F#2
    // is 27 down, 92.499.
    const Expected expected[] = {
        {0.0, 0.5, 440.0}, {0.75, 0.25, 523.251}, {1.0, 0.25, 100.0}, {1.25, 0.25, 233.082}, {1.5, 0.25, 92.499},
    };
    // Has to stop the test on a mismatch, because the loop indexes the expected notes by the same
    // count.
    ASSERT_EQ(layer.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < layer.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(layer.notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(layer.notes[i].duration, expected[i].duration) << i;
        EXPECT_NEAR(layer.notes[i].frequency, expected[i].frequency, 1e-3) << i;
    }
    // Seven steps of 0.25 s, rests included. The repeat is kept as a number and the notes describe
    // a single pass.
    EXPECT_DOUBLE_EQ(layer.pattern_Length, 1.75);
    EXPECT_EQ(layer.repeat, 3);
}

// What is tested: the recipes the game ships. Expected: the file loads without a single complaint, names
// every sound the game asks for, and each clip is audible, unclipped, of a sane length and unlike the rest.
TEST(Synth_Recipe_Loader, the_shipped_sounds_load_clean_and_cover_every_sound)
{
    const auto path = Content_Dir() / "audio" / "sounds.json";
    const auto result = Synth_Recipe_Loader::Load_File(path);
    ASSERT_TRUE(result.loaded);
    // Adds one failure for each message, so a single run shows all the faults in the file.
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    EXPECT_EQ(result.recipes.size(), std::size(k_Sound_Names));

    // Holds the full samples of the clips rendered so far, so that two names with the same sound
    // are noticed.
    std::set<std::vector<std::int16_t>> seen;
    for (const char* name : k_Sound_Names) {
        auto found = result.recipes.find(name);
        if (found == result.recipes.end()) {
            // Notes the failure and goes on, so that one missing recipe does not hide the next.
            ADD_FAILURE() << "no recipe for " << name;
            continue;
        }
        auto clip = Synth::Render(found->second);
        ASSERT_TRUE(clip) << name;
        const bool is_Music = std::string(name) == "Music";
        if (is_Music) {
            EXPECT_TRUE(found->second.loop) << name;
            EXPECT_GE(clip->Get_Length(), 8.0) << name;
            EXPECT_LE(clip->Get_Length(), 30.0) << name;
        } else {
            EXPECT_GE(clip->Get_Length(), 0.05) << name;
            EXPECT_LE(clip->Get_Length(), 2.5) << name;
        }
        EXPECT_GT(Peak(*clip), 3000) << name << " is nearly silent";
        // Sums beyond full scale are clamped to 32767, so a peak that reaches this value is taken
        // as clipping.
        EXPECT_LT(Peak(*clip), 32767) << name << " clips";
        // insert reports false when equal samples are already in the set.
        EXPECT_TRUE(seen.insert(clip->Get_Samples()).second) << name << " sounds exactly like another clip";

        // A loop's seam must be no bigger a jump than the clip makes anywhere inside.
        if (found->second.loop) {
            // In a loop the last sample is followed by the first. A jump there larger than any
            // step inside the clip would be heard as a click at each pass, so the largest inner
            // step is the limit.
            const auto& samples = clip->Get_Samples();
            int largest_Step = 0;
            for (std::size_t i = 1; i < samples.size(); ++i) {
                largest_Step = std::max(largest_Step, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), largest_Step) << name;
        }
    }
    // The loop above demands looping just for "Music", so this sound is checked by itself.
    EXPECT_TRUE(result.recipes.at("Character_Run").loop);
}

TEST(Synth_Recipe_Loader, a_missing_file_is_refused_with_its_name)
{
    const auto result = Synth_Recipe_Loader::Load_File("/nonexistent/sounds.json");
    // A file that cannot be opened is reported in the result, with one message and no exception.
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("/nonexistent/sounds.json: cannot be opened"), std::string::npos);
}

// What is tested: broken recipe files. Each case puts one fault into recipe "Bad" beside a sound recipe
// "Good". Expected: a message naming the file, the JSON path and what was wanted; "Bad" is skipped and
// "Good" still loads, or, for faults of the whole file, nothing loads.
TEST(Synth_Recipe_Loader, broken_recipes_are_reported_with_file_path_and_expectation)
{
    const std::string good = R"("Good": { "layers": [ { "waveform": "sine", "duration": 0.1, "freq_Start": 440 } ] })";
    // Puts the sound recipe before the broken one in the same file, so each row also tests that a
    // fault stays within its recipe.
    auto with_Bad = [&](const std::string& bad) { return "{ " + good + ", \"Bad\": " + bad + " }"; };
    // Wraps the text as the one layer of "Bad", which is why the expected paths begin with
    // Bad.layers[0].
    auto with_Bad_Layer = [&](const std::string& layer) { return with_Bad(R"({ "layers": [ )" + layer + " ] }"); };

    struct Case {
        const char* what;
        std::string text;
        // True when the fault lies in the file as a whole, so that "Good" must not load either.
        bool whole_File_Refused;
        // Each of these must occur in the first message. A message is split into parts where the
        // wording between them is not pinned.
        std::vector<std::string> message_Parts;
    };
    // A row holds one fault, so the first message is sure to be about it. The pattern rows cover
    // the rules between fields: notes need a step, exclude a duration, and "x" needs freq_Start.
    // In the last row 59 + 5 = 64, and the release a layer gets by default adds 0.05, hence 64.05
    // seconds.
    const Case cases[] = {
        {"not JSON", "{ \"Good\": ", true, {"sounds.json: not valid JSON"}},
        {"not an object", "[1, 2]", true, {"sounds.json: expected an object of recipes"}},
        {"no recipes", "{}", true, {"expected an object of recipes"}},
        {"recipe not an object", with_Bad("3"), false, {"sounds.json: Bad: expected a recipe object"}},
        {"negative duration", with_Bad_Layer(R"({ "waveform": "sine", "duration": -0.2, "freq_Start": 440 })"), false,
         {"sounds.json: Bad.layers[0].duration: expected a duration above 0", "got -0.2"}},
        {"frequency above 20 kHz", with_Bad_Layer(R"({ "waveform": "sine", "duration": 0.1, "freq_Start": 25000 })"), false,
         {"Bad.layers[0].freq_Start: expected a frequency from 1 to 20000 Hz, got 25000"}},
        {"layer volume above 1", with_Bad_Layer(R"({ "waveform": "sine", "duration": 0.1, "freq_Start": 440, "volume": 1.5 })"), false,
         {"Bad.layers[0].volume: expected a volume from 0 to 1, got 1.5"}},
        {"recipe volume below 0", with_Bad(R"({ "volume": -0.1, "layers": [ { "waveform": "sine", "duration": 0.1, "freq_Start": 440 } ] })"), false,
         {"Bad.volume: expected a volume from 0 to 1, got -0.1"}},
        {"number given as text", with_Bad_Layer(R"({ "waveform": "sine", "duration": "long", "freq_Start": 440 })"), false,
         {"Bad.layers[0].duration: expected a duration", "got \"long\""}},
        {"unknown waveform", with_Bad_Layer(R"({ "waveform": "sawtooth", "duration": 0.1, "freq_Start": 440 })"), false,
         {"Bad.layers[0].waveform: expected \"sine\"", "got \"sawtooth\""}},
        {"misspelt field", with_Bad_Layer(R"({ "waveform": "sine", "duration": 0.1, "freq_Start": 440, "volme": 0.2 })"), false,
         {"Bad.layers[0].volme: unknown field; expected one of"}},
        {"envelope level above 1", with_Bad_Layer(R"({ "waveform": "sine", "duration": 0.1, "freq_Start": 440, "envelope": { "sustain": 2 } })"), false,
         {"Bad.layers[0].envelope.sustain: expected a level from 0 to 1, got 2"}},
        {"no layers", with_Bad(R"({ "volume": 0.5 })"), false, {"Bad.layers: missing"}},
        {"empty layers", with_Bad(R"({ "layers": [] })"), false, {"Bad.layers: expected a list of 1 to 32 layers"}},
        {"tone without pitch", with_Bad_Layer(R"({ "waveform": "sine", "duration": 0.1 })"), false, {"Bad.layers[0].freq_Start: missing"}},
        {"unknown note", with_Bad_Layer(R"({ "waveform": "sine", "step": 0.1, "notes": [ "A4", "H4" ] })"), false,
         {"Bad.layers[0].notes[1]: expected a note like \"C4\"", "got \"H4\""}},
        {"hold with nothing to hold", with_Bad_Layer(R"({ "waveform": "sine", "step": 0.1, "notes": [ "-", "A4" ] })"), false,
         {"Bad.layers[0].notes[0]: \"-\" holds the note before it"}},
        {"hit without pitch", with_Bad_Layer(R"({ "waveform": "noise", "step": 0.1, "notes": [ "x" ] })"), false,
         {"Bad.layers[0].notes[0]: \"x\" plays at freq_Start"}},
        {"only rests", with_Bad_Layer(R"({ "waveform": "sine", "step": 0.1, "notes": [ ".", "." ] })"), false,
         {"Bad.layers[0].notes: the pattern has only rests"}},
        {"note layer without step", with_Bad_Layer(R"({ "waveform": "sine", "notes": [ "A4" ] })"), false, {"Bad.layers[0].step: missing"}},
        {"note layer with a duration", with_Bad_Layer(R"({ "waveform": "sine", "step": 0.1, "duration": 1, "notes": [ "A4" ] })"), false,
         {"Bad.layers[0].duration: belongs to a single-tone layer"}},
        {"fractional repeat", with_Bad_Layer(R"({ "waveform": "sine", "step": 0.1, "repeat": 2.5, "notes": [ "A4" ] })"), false,
         {"Bad.layers[0].repeat: expected a whole number of passes from 1 to 256, got 2.5"}},
        {"loop without length", with_Bad(R"({ "loop": true, "layers": [ { "waveform": "sine", "duration": 0.1, "freq_Start": 440 } ] })"), false,
         {"Bad.length: missing; a looping clip needs its length"}},
        {"loop flag not a boolean", with_Bad(R"({ "loop": 1, "length": 1, "layers": [ { "waveform": "sine", "duration": 0.1, "freq_Start": 440 } ] })"), false,
         {"Bad.loop: expected true or false, got 1"}},
        {"clip longer than a minute", with_Bad_Layer(R"({ "waveform": "sine", "start": 59, "duration": 5, "freq_Start": 440 })"), false,
         {"Bad: the clip would last 64.05 seconds; at most 60"}},
    };
    for (const Case& c : cases) {
        const auto result = Synth_Recipe_Loader::Load_Text(c.text, "sounds.json");
        // The first and last messages are read below, so an empty list must end the test here.
        ASSERT_FALSE(result.errors.empty()) << c.what;
        const std::string& first = result.errors.front();
        for (const std::string& part : c.message_Parts) {
            EXPECT_NE(first.find(part), std::string::npos) << c.what << ": \"" << first << "\" lacks \"" << part << "\"";
        }
        EXPECT_EQ(result.loaded, !c.whole_File_Refused) << c.what;
        EXPECT_EQ(result.recipes.count("Bad"), 0u) << c.what;
        EXPECT_EQ(result.recipes.count("Good"), c.whole_File_Refused ? 0u : 1u) << c.what;
        if (!c.whole_File_Refused) {
            // The notice that a recipe was skipped comes after the faults that caused it, so it is
            // the last message.
            EXPECT_EQ(result.errors.back(), "sounds.json: Bad: recipe skipped") << c.what;
        }
    }
}

TEST(Synth_Recipe_Loader, every_problem_is_also_written_to_the_log)
{
    std::vector<std::string> lines;
    engine::Log::Set_Sink([&](engine::Log_Level, std::string_view text) { lines.emplace_back(text); });
    // Two fields are out of range in the same layer: the loader goes on after the first fault and
    // reports both before it skips the recipe.
    const auto result = Synth_Recipe_Loader::Load_Text(R"({ "Bad": { "layers": [ { "waveform": "sine", "duration": -1, "freq_Start": 30000 } ] } })", "x.json");
    // The sink writes to a local list, so it must be removed before the test returns.
    engine::Log::Set_Sink({});
    EXPECT_EQ(result.errors.size(), 3u); // two fields and the skip
    // Guards the index below and shows that no message was logged twice or left out.
    ASSERT_EQ(lines.size(), result.errors.size());
    // Searches instead of comparing, so a logged line may carry more text than the message.
    EXPECT_NE(lines[0].find(result.errors[0]), std::string::npos);
}
