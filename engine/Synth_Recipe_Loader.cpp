// Parsing and range checks of the synthesiser recipe file.
#include "engine/Synth_Recipe_Loader.h"

#include "engine/Json_Text.h"
#include "engine/Log.h"
#include "engine/Synth.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// With k_Max_Steps and k_Max_Repeat this bounds the tones a recipe can ask for: 1024 steps
// repeated 256 times is already 262144 notes in one layer, before Synth drops the passes that
// start too late.
constexpr std::size_t k_Max_Layers = 32;
constexpr std::size_t k_Max_Steps = 1024;
// Below the 1024 passes at which Synth clamps, so a repeat accepted here is not lowered there.
constexpr int k_Max_Repeat = 256;

// What a number field accepts; `noun` and `unit` word the message.
struct Number_Rule {
    const char* noun;
    double min;
    double max;
    // Makes the lower bound exclusive, for values where zero is meaningless. The upper bound is
    // inclusive either way.
    bool min_Excluded;
    // Appended directly after the last number, so it carries its own leading space, or is empty.
    const char* unit;
};

constexpr Number_Rule k_Volume{"a volume", 0.0, 1.0, false, ""};
constexpr Number_Rule k_Level{"a level", 0.0, 1.0, false, ""};
constexpr Number_Rule k_Start{"a start time", 0.0, Synth::k_Max_Length, false, " seconds"};
// Zero is refused: a tone without duration renders nothing, and a recipe length of zero would make
// Synth::Get_Length work the length out from the layers instead.
constexpr Number_Rule k_Duration{"a duration", 0.0, Synth::k_Max_Length, true, " seconds"};
constexpr Number_Rule k_Envelope_Time{"a time", 0.0, 10.0, false, " seconds"};
constexpr Number_Rule k_Step{"a step length", 0.0, 10.0, true, " seconds"};
constexpr Number_Rule k_Frequency{"a frequency", 1.0, 20000.0, false, " Hz"};
// Zero stays legal because it switches the filter off in Render_Tone. A low_Pass_End of zero keeps
// the starting cut-off for the whole tone.
constexpr Number_Rule k_Cut_Off{"a cut-off (0 for none)", 0.0, 20000.0, false, " Hz"};
// The same limits Render_Tone clamps to, so an accepted duty is rendered exactly as written.
constexpr Number_Rule k_Duty{"a duty share", 0.01, 0.99, false, ""};
constexpr Number_Rule k_Vibrato_Rate{"a vibrato rate", 0.0, 50.0, false, " Hz"};
constexpr Number_Rule k_Vibrato_Depth{"a vibrato depth", 0.0, 12.0, false, " semitones"};
// Semitones become a frequency ratio of 2^(bend / 12): 12 doubles the pitch over the note, -48
// ends it at a sixteenth.
constexpr Number_Rule k_Bend{"a bend", -48.0, 48.0, false, " semitones"};

// Stream formatting drops trailing zeros, so messages read "60" and "0.01" where std::to_string
// would give "60.000000".
std::string Format_Number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// At most a short start of the value: a hostile file may hold one nested a hundred thousand deep.
std::string Describe(const Json& value) { return Json_Text::Excerpt(value, 40); }

// k_Duration gives "expected a duration above 0 and at most 60 seconds"; k_Duty gives "expected a
// duty share from 0.01 to 0.99".
std::string Describe_Rule(const Number_Rule& rule)
{
    std::string text = std::string("expected ") + rule.noun;
    if (rule.min_Excluded) {
        text += " above " + Format_Number(rule.min) + " and at most " + Format_Number(rule.max);
    } else {
        text += " from " + Format_Number(rule.min) + " to " + Format_Number(rule.max);
    }
    return text + rule.unit;
}

// Letter, optional sharp or flat, one octave digit: "A4" is 440 Hz.
bool Parse_Pitch(std::string_view text, double& frequency)
{
    // Semitones above the C of the same octave. Octaves begin at C, so A and B, first in the
    // table, hold the highest values.
    static constexpr int k_Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // The size test comes first so that the reads of text[0] and text[1] stay inside the text;
    // empty text is turned away here too.
    if (text.size() < 2 || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return false;
    int semitone = k_Semitones[text[0] - 'A'];
    std::size_t at = 1;
    if (text[at] == '#') {
        ++semitone;
        ++at;
    } else if (text[at] == 'b') {
        --semitone;
        ++at;
    }
    // The octave digit must be the last character. "C#" leaves `at` at 2 with a size of 2 and is
    // refused before text[2] is read; "C44" fails because a character is left over.
    if (at + 1 != text.size() || text[at] < '0' || text[at] > '8') return false;
    // A4 gives 12 * 5 + 9 = 69, the reference note, hence 440 Hz; C4 gives 60, about 261.6 Hz.
    // Accidentals may cross the octave: "Cb4" is 59, the same as B3. The extremes, "Cb0" and
    // "B#8", come to about 15.4 and 8372 Hz, inside k_Frequency.
    const int midi = 12 * (text[at] - '0' + 1) + semitone;
    frequency = 440.0 * std::exp2((midi - 69) / 12.0);
    return true;
}

// Reads one recipe and gathers its errors. The Read_ methods report through Fail and mostly carry
// on, so one load shows many mistakes at once; a refused scalar field keeps its earlier value.
// Callers compare Get_Count before and after a step to learn whether it went well. The source name
// and the error list are held by reference and must outlive the reader.
class Reader {
public:
    Reader(const std::string& source, std::vector<std::string>& errors) : m_Source(source), m_Errors(errors) {}

    void Fail(const std::string& path, const std::string& what)
    {
        m_Errors.push_back(m_Source + ": " + path + ": " + what);
        ++m_Count;
    }
    int Get_Count() const { return m_Count; }

    void Check_Keys(const Json& object, const std::string& path, std::initializer_list<std::string_view> known)
    {
        // An unknown key is an error, so a misspelt field cannot silently leave its default in
        // force. The loop goes on after a failure and names each unknown key.
        for (const auto& [key, value] : object.items()) {
            bool found = false;
            for (std::string_view name : known) found = found || key == name;
            if (found) continue;
            std::string list;
            for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
            Fail(path + "." + key, "unknown field; expected one of " + list);
        }
    }

    // Leaves `out` at its default when the key is absent.
    void Read_Number(const Json& object, const std::string& path, const char* key, const Number_Rule& rule, double& out)
    {
        // The check must come before the lookup: operator[] on a const nlohmann object requires
        // the key to exist and does not add it.
        if (!object.contains(key)) return;
        const Json& value = object[key];
        const std::string where = path + "." + key;
        if (!value.is_number()) {
            Fail(where, Describe_Rule(rule) + ", got " + Describe(value));
            return;
        }
        const double number = value.get<double>();
        // The comparisons are negated so that a NaN, which compares false with everything, counts
        // as out of range. For k_Step a 0 fails !(0 > 0), while for k_Start a 0 passes.
        const bool below = rule.min_Excluded ? !(number > rule.min) : !(number >= rule.min);
        if (below || !(number <= rule.max)) {
            Fail(where, Describe_Rule(rule) + ", got " + Format_Number(number));
            return;
        }
        out = number;
    }

    void Read_Bool(const Json& object, const std::string& path, const char* key, bool& out)
    {
        if (!object.contains(key)) return;
        const Json& value = object[key];
        if (!value.is_boolean()) {
            Fail(path + "." + key, "expected true or false, got " + Describe(value));
            return;
        }
        out = value.get<bool>();
    }

    void Read_Repeat(const Json& object, const std::string& path, int& out)
    {
        if (!object.contains("repeat")) return;
        const Json& value = object["repeat"];
        const std::string expected = "expected a whole number of passes from 1 to " + std::to_string(k_Max_Repeat);
        // A number written as 2.0 is stored as floating point and is refused here; only 2 passes.
        if (!value.is_number_integer()) {
            Fail(path + ".repeat", expected + ", got " + Describe(value));
            return;
        }
        // The range is checked in the wide type, so a huge number is refused before the cast to
        // int could change it.
        const auto number = value.get<long long>();
        if (number < 1 || number > k_Max_Repeat) {
            Fail(path + ".repeat", expected + ", got " + std::to_string(number));
            return;
        }
        out = static_cast<int>(number);
    }

    void Read_Waveform(const Json& object, const std::string& path, Synth_Waveform& out)
    {
        static constexpr const char* k_Expected = "expected \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\"";
        // Unlike most layer fields the waveform has no silent default: leaving it out is an error.
        if (!object.contains("waveform")) {
            Fail(path + ".waveform", std::string("missing; ") + k_Expected);
            return;
        }
        const Json& value = object["waveform"];
        // A value that is not a string becomes empty text, which matches no name and so ends in
        // the same error as an unknown waveform.
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text == "sine") out = Synth_Waveform::Sine;
        else if (text == "square") out = Synth_Waveform::Square;
        else if (text == "triangle") out = Synth_Waveform::Triangle;
        else if (text == "saw") out = Synth_Waveform::Saw;
        else if (text == "noise") out = Synth_Waveform::Noise;
        else Fail(path + ".waveform", std::string(k_Expected) + ", got " + Describe(value));
    }

    void Read_Envelope(const Json& object, const std::string& path, Synth_Envelope& out)
    {
        // The envelope and each of its four fields are optional; whatever is absent keeps the
        // default of Synth_Envelope.
        if (!object.contains("envelope")) return;
        const Json& value = object["envelope"];
        const std::string where = path + ".envelope";
        if (!value.is_object()) {
            Fail(where, "expected an object with attack, decay, sustain and release, got " + Describe(value));
            return;
        }
        Check_Keys(value, where, {"attack", "decay", "sustain", "release"});
        Read_Number(value, where, "attack", k_Envelope_Time, out.attack);
        Read_Number(value, where, "decay", k_Envelope_Time, out.decay);
        Read_Number(value, where, "sustain", k_Level, out.sustain);
        Read_Number(value, where, "release", k_Envelope_Time, out.release);
    }

    // Each entry is one step: a pitch ("C4", "F#3", "Bb2"), "x" (a hit at freq_Start), "-" (the note
    // before it rings one step longer) or "." (silence).
    void Read_Notes(const Json& object, const std::string& path, double step, bool has_Hit_Pitch, Synth_Layer& layer)
    {
        // Remembered so that the check for an all-rest pattern at the end can tell whether a bad
        // step has already been reported.
        const int errors_Before = Get_Count();
        const Json& value = object["notes"];
        const std::string where = path + ".notes";
        if (!value.is_array() || value.empty() || value.size() > k_Max_Steps) {
            Fail(where, "expected a list of 1 to " + std::to_string(k_Max_Steps) + " steps, got " + Describe(value));
            return;
        }
        // Index in layer.notes of the note that "-" would lengthen, or -1 when none sounds. An
        // index stays valid when push_back moves the notes to new storage; a pointer would not.
        int held = -1;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const Json& entry = value[i];
            const std::string token = entry.is_string() ? entry.get<std::string>() : std::string();
            double frequency = 0.0;
            if (token == ".") {
                held = -1;
            } else if (token == "-") {
                if (held < 0) {
                    Fail(at, "\"-\" holds the note before it, but no note sounds there");
                    continue;
                }
                // With a step of 0.25, the list "C4", "-", ".", "x" gives a C4 at 0 lasting 0.5 s
                // and a hit at 0.75 lasting 0.25 s, in a pattern 1 s long.
                layer.notes[static_cast<std::size_t>(held)].duration += step;
            } else if (token == "x") {
                if (!has_Hit_Pitch) {
                    Fail(at, "\"x\" plays at freq_Start, which this layer does not give");
                    continue;
                }
                // The start is computed from the step index, not summed up, so rounding errors do
                // not build up over a long pattern.
                layer.notes.push_back({static_cast<double>(i) * step, step, layer.freq_Start});
                held = static_cast<int>(layer.notes.size()) - 1;
            } else if (Parse_Pitch(token, frequency)) {
                layer.notes.push_back({static_cast<double>(i) * step, step, frequency});
                held = static_cast<int>(layer.notes.size()) - 1;
            } else {
                Fail(at, "expected a note like \"C4\", \"F#3\" or \"Bb2\", or \"x\", \"-\" or \".\", got " + Describe(entry));
            }
        }
        // Counts all steps, trailing rests included, since Tones_Of starts each repeat this much
        // after the one before.
        layer.pattern_Length = static_cast<double>(value.size()) * step;
        // A layer without notes must not get through: Tones_Of would take it for a single tone and
        // play layer.duration at freq_Start.
        if (layer.notes.empty() && Get_Count() == errors_Before) Fail(where, "the pattern has only rests");
    }

    // Reads the fields both kinds of layer share, then splits on "notes": a note layer needs
    // "step", a single tone needs "duration" and "freq_Start". Check_Keys accepts the fields of
    // both kinds, so each branch itself rejects those belonging to the other.
    void Read_Layer(const Json& value, const std::string& path, Synth_Layer& layer)
    {
        if (!value.is_object()) {
            Fail(path, "expected a layer object, got " + Describe(value));
            return;
        }
        Check_Keys(value, path,
                   {"waveform", "start", "duration", "freq_Start", "freq_End", "volume", "duty", "envelope",
                    "vibrato_Rate", "vibrato_Depth", "low_Pass", "low_Pass_End", "notes", "step", "repeat", "bend"});
        Read_Waveform(value, path, layer.waveform);
        Read_Number(value, path, "start", k_Start, layer.start);
        Read_Number(value, path, "volume", k_Volume, layer.volume);
        Read_Number(value, path, "duty", k_Duty, layer.duty);
        Read_Envelope(value, path, layer.envelope);
        Read_Number(value, path, "vibrato_Rate", k_Vibrato_Rate, layer.vibrato_Rate);
        Read_Number(value, path, "vibrato_Depth", k_Vibrato_Depth, layer.vibrato_Depth);
        Read_Number(value, path, "low_Pass", k_Cut_Off, layer.low_Pass);
        Read_Number(value, path, "low_Pass_End", k_Cut_Off, layer.low_Pass_End);
        Read_Number(value, path, "freq_Start", k_Frequency, layer.freq_Start);
        // Without a freq_End the tone holds its pitch. This has to stand between the two reads:
        // earlier it would copy the default pitch, later it would overwrite the value from the
        // file.
        layer.freq_End = layer.freq_Start;
        Read_Number(value, path, "freq_End", k_Frequency, layer.freq_End);

        if (value.contains("notes")) {
            for (const char* key : {"duration", "freq_End"}) {
                if (value.contains(key)) Fail(path + "." + key, "belongs to a single-tone layer; a note layer times its notes by \"step\"");
            }
            if (!value.contains("step")) {
                Fail(path + ".step", "missing; a note layer needs the length of one step in seconds");
                return;
            }
            const int before = Get_Count();
            double step = 0.0;
            Read_Number(value, path, "step", k_Step, step);
            Read_Repeat(value, path, layer.repeat);
            Read_Number(value, path, "bend", k_Bend, layer.bend);
            // The steps are read only when step, repeat and bend had no error, as a refused step
            // would still be 0. The presence of the key is passed on because layer.freq_Start has
            // a value either way.
            if (Get_Count() == before) Read_Notes(value, path, step, value.contains("freq_Start"), layer);
            return;
        }
        for (const char* key : {"step", "repeat", "bend"}) {
            if (value.contains(key)) Fail(path + "." + key, "belongs to a note layer, which needs \"notes\"");
        }
        if (!value.contains("duration")) Fail(path + ".duration", "missing; a single-tone layer needs its length in seconds");
        // Noise needs it as well: Render_Tone draws a new random value each time the phase wraps,
        // so the frequency sets how coarse the noise is.
        if (!value.contains("freq_Start")) Fail(path + ".freq_Start", "missing; a single-tone layer needs its pitch in Hz");
        Read_Number(value, path, "duration", k_Duration, layer.duration);
    }

    void Read_Recipe(const Json& value, const std::string& name, Synth_Recipe& recipe)
    {
        if (!value.is_object()) {
            Fail(name, "expected a recipe object with \"layers\", got " + Describe(value));
            return;
        }
        Check_Keys(value, name, {"volume", "length", "loop", "layers"});
        recipe.name = name;
        Read_Number(value, name, "volume", k_Volume, recipe.volume);
        Read_Number(value, name, "length", k_Duration, recipe.length);
        Read_Bool(value, name, "loop", recipe.loop);
        // Without it, Get_Length would stretch the loop to the end of the last release, instead of
        // letting Render_Tone fold that tail back onto the start.
        if (recipe.loop && !value.contains("length")) Fail(name + ".length", "missing; a looping clip needs its length in seconds");
        if (!value.contains("layers")) {
            Fail(name + ".layers", "missing; a recipe needs a list of layers");
            return;
        }
        const Json& layers = value["layers"];
        if (!layers.is_array() || layers.empty() || layers.size() > k_Max_Layers) {
            Fail(name + ".layers", "expected a list of 1 to " + std::to_string(k_Max_Layers) + " layers, got " + Describe(layers));
            return;
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // The layer is added first and filled in place. The reference from back() holds only
            // until the next emplace_back, so Read_Layer must not keep it.
            recipe.layers.emplace_back();
            Read_Layer(layers[i], name + ".layers[" + std::to_string(i) + "]", recipe.layers.back());
        }
        // Half-read layers would give a misleading length, so it is judged only for a recipe
        // without errors.
        if (Get_Count() != 0) return;
        const double length = Synth::Get_Length(recipe);
        // Only a length worked out from the layers can fail here, as a written one was limited by
        // k_Duration. Four 0.25 s notes repeated 256 times are reported as 61 s plus the release,
        // not 256 s, because Tones_Of stops after the pass that starts at 60 s.
        if (length > Synth::k_Max_Length) {
            Fail(name, "the clip would last " + Format_Number(length) + " seconds; at most " +
                           Format_Number(Synth::k_Max_Length) + " are allowed");
        }
    }

private:
    const std::string& m_Source;
    std::vector<std::string>& m_Errors;
    // Counts calls to Fail on this reader, independent of what else is put in the shared list.
    int m_Count = 0;
};

void Log_Errors(const Synth_Recipe_Load_Result& result)
{
    for (const std::string& line : result.errors) Log::Warning("sound recipes: ", line);
}

Synth_Recipe_Load_Result Read_Document(const Json& document, const std::string& source_Name)
{
    Synth_Recipe_Load_Result result;
    if (!document.is_object() || document.empty()) {
        result.errors.push_back(source_Name + ": expected an object of recipes keyed by clip name, got " + Describe(document));
        return result;
    }
    // Set once the top level is a usable object, so it stays true even when every recipe in it is
    // skipped; callers must look at `recipes` and `errors` too.
    result.loaded = true;
    for (const auto& [name, value] : document.items()) {
        std::vector<std::string> recipe_Errors;
        // A fresh reader and error list for each recipe, so a faulty one is left out without
        // affecting its neighbours.
        Reader reader(source_Name, recipe_Errors);
        Synth_Recipe recipe;
        if (name.empty()) reader.Fail("\"\"", "a recipe needs a name");
        else reader.Read_Recipe(value, name, recipe);
        if (reader.Get_Count() == 0) {
            result.recipes.emplace(name, std::move(recipe));
        } else {
            // Added straight to the list, as the closing line after the recipe's own errors.
            recipe_Errors.push_back(source_Name + ": " + (name.empty() ? std::string("\"\"") : name) + ": recipe skipped");
            result.errors.insert(result.errors.end(), recipe_Errors.begin(), recipe_Errors.end());
        }
    }
    return result;
}

} // namespace

Synth_Recipe_Load_Result Synth_Recipe_Loader::Load_Text(std::string_view text, const std::string& source_Name)
{
    Json document;
    std::string error;
    // A parse failure is logged here because it returns before Load_Json, which logs everything
    // else; each error is thus logged once.
    if (!Json_Text::Parse(text, document, error)) {
        Synth_Recipe_Load_Result result;
        result.errors.push_back(source_Name + ": " + error);
        Log_Errors(result);
        return result;
    }
    return Load_Json(document, source_Name);
}

Synth_Recipe_Load_Result Synth_Recipe_Loader::Load_Json(const Json& document, const std::string& source_Name)
{
    Synth_Recipe_Load_Result result;
    // Everything nlohmann_json throws stops here; a type error would mean a check above was missed.
    try {
        result = Read_Document(document, source_Name);
    } catch (const std::exception& error) {
        result = {};
        result.errors.push_back(source_Name + ": could not be read: " + error.what());
    }
    Log_Errors(result);
    return result;
}

Synth_Recipe_Load_Result Synth_Recipe_Loader::Load_File(const std::filesystem::path& path)
{
    // Binary mode hands the parser the bytes as they are, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Synth_Recipe_Load_Result result;
        result.errors.push_back(path.string() + ": cannot be opened");
        Log_Errors(result);
        return result;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, but str() still answers empty text, which goes to
    // Load_Text like any other content.
    text << file.rdbuf();
    return Load_Text(text.str(), path.string());
}

} // namespace engine
