// Writing the save backup file, and checking a backup completely before restoring it in one change.
#include "save/Save_Transfer.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Json_Text.h"
#include "engine/Localization.h"
#include "engine/Number_Text.h"
#include "engine/Preferences.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"

namespace {

using engine::Preference_Type;
using engine::Preference_Value;

// These names are the file's type tags and must match the ones Check_Entry compares against, or an
// exported backup could not be restored. The "?" after the switch covers a value outside the
// enumerators; Check_Entry refuses it as an unknown type.
const char* Type_Name(Preference_Type type)
{
    switch (type) {
    case Preference_Type::Int: return "int";
    case Preference_Type::Float: return "float";
    case Preference_Type::Text: return "text";
    }
    return "?";
}

// The whole text must be consumed: "0.5" parses, while "0.5x" stops with `end` at the x and yields
// nothing, so trailing characters are refused rather than dropped.
std::optional<float> Parse_Float(const std::string& text)
{
    float value = 0.0f;
    auto [end, error] = engine::From_Chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Yields nothing for a fraction, a non-number or a whole number outside 32 bits, so the caller
// never stores a wrapped value.
std::optional<int> Whole_Number(const nlohmann::json& raw)
{
    constexpr std::int64_t k_Min = std::numeric_limits<int>::min();
    constexpr std::int64_t k_Max = std::numeric_limits<int>::max();
    // The unsigned case must come first, because is_number_integer is also true for unsigned
    // numbers. Read as signed 64 bits, 18446744073709551615 would turn into -1 and pass the range
    // test; here it exceeds 2147483647 and falls through to nullopt.
    if (raw.is_number_unsigned()) {
        std::uint64_t number = raw.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(k_Max)) return static_cast<int>(number);
    } else if (raw.is_number_integer()) {
        std::int64_t number = raw.get<std::int64_t>();
        if (number >= k_Min && number <= k_Max) return static_cast<int>(number);
    }
    return std::nullopt;
}

// One entry that passed every check. m_Key is the full stored name, suffix included, so the
// restore can hand it to the store unchanged.
struct Checked_Entry {
    std::string m_Key;
    Preference_Value m_Value;
};

// The first problem found, with where it is.
class Import_Check {
public:
    bool Failed() const { return !m_Problem.empty(); }
    const std::string& Problem() const { return m_Problem; }
    void Fail(std::string problem)
    {
        // Later problems are ignored, so the message names the earliest one. The text must not be
        // empty, since an empty m_Problem means that nothing failed.
        if (m_Problem.empty()) m_Problem = std::move(problem);
    }

private:
    std::string m_Problem;
};

// Gives the position as "values[3]", counted from 0 as in the JSON list, and adds the quoted key
// when there is one. Callers pass an empty key while the entry's name is not yet known to be a
// text.
std::string Where(std::size_t index, const std::string& key)
{
    std::string where = "values[" + std::to_string(index) + "]";
    if (!key.empty()) where += " (" + engine::Json_Text::Quote(key) + ")";
    return where;
}

// What a known key may hold, against the stored value. Answers the problem, or "" when it fits.
std::string Check_Known_Value(const Save_Key_Rule& rule, const Preference_Value& value)
{
    // Null when the value is a float or a text. The Text kind is settled before this pointer is
    // tested, so every kind below can rely on a stored int.
    const int* as_int = std::get_if<int>(&value);
    if (rule.m_Kind == Save_Value_Kind::Text) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text) return "must be of type \"text\"";
        if (!engine::Localization::Is_Known_Language(*text)) return engine::Json_Text::Quote(*text) + " is not a language of the game";
        return "";
    }
    if (!as_int) return "must be of type \"int\"";
    // Returns ahead of the range test, so m_Min and m_Max have no effect on a stamp.
    if (rule.m_Kind == Save_Value_Kind::Stamp) return "";
    if (rule.m_Kind == Save_Value_Kind::Bool && *as_int != 0 && *as_int != 1) {
        return "is a flag and must be 1 or 0, not " + std::to_string(*as_int);
    }
    // The range is tested first, so m_Is_Allowed is asked only about values inside it. The bounds
    // are 64-bit, and the int is widened for the comparison.
    if (*as_int < rule.m_Min || *as_int > rule.m_Max ||
        (rule.m_Is_Allowed && !rule.m_Is_Allowed(static_cast<std::int32_t>(*as_int)))) {
        // A rule with a member test gives this message for an out-of-range value too. Without one,
        // -5 against a minimum of 0 is called negative, and 12 against 1 to 10 is reported as
        // outside 1..10.
        if (rule.m_Is_Allowed) return "the value " + std::to_string(*as_int) + " is no member of its enumeration";
        if (*as_int < 0 && rule.m_Min == 0) return "the value " + std::to_string(*as_int) + " is negative";
        return "the value " + std::to_string(*as_int) + " is outside " + std::to_string(rule.m_Min) + ".." +
               std::to_string(rule.m_Max);
    }
    return "";
}

// Goes from shape to name to type to value, and each step relies on the ones before it. On the
// first problem it records the message in `check` and returns nothing; otherwise the result holds
// the value already converted to its C++ type.
std::optional<Checked_Entry> Check_Entry(const nlohmann::json& entry, std::size_t index, Import_Check& check)
{
    if (!entry.is_object()) {
        check.Fail(Where(index, "") + ": an entry must be an object with \"key\", \"type\" and \"value\"");
        return std::nullopt;
    }
    // Refusing unknown members means a misspelled "vlaue" is reported by its own name instead of
    // only as a missing "value".
    for (const auto& [member, unused] : entry.items()) {
        (void)unused;
        if (member != "key" && member != "type" && member != "value") {
            check.Fail(Where(index, "") + ": unexpected member " + engine::Json_Text::Quote(member));
            return std::nullopt;
        }
    }
    // contains must be asked before the index: on a const JSON object, operator[] with an absent
    // key is undefined behaviour. The same order is kept for "type" and "value" and in
    // Check_Document.
    if (!entry.contains("key") || !entry["key"].is_string()) {
        check.Fail(Where(index, "") + ": \"key\" must be a text");
        return std::nullopt;
    }
    const std::string key = entry["key"].get<std::string>();
    if (key.size() > engine::Preferences::k_Max_Key_Bytes) {
        check.Fail(Where(index, key) + ": the name is longer than " +
                   std::to_string(engine::Preferences::k_Max_Key_Bytes) + " bytes");
        return std::nullopt;
    }
    // The logical key, without sub-key and app id, serves only to look up the rule below. A name
    // that does not end in this game's suffix has none and is refused.
    std::optional<std::string> logical = UtilGame::Logical_Key_Of(key);
    if (!logical) {
        check.Fail(Where(index, key) + ": the name does not belong to " + UtilGame::Get_App_Id());
        return std::nullopt;
    }
    if (!entry.contains("type") || !entry["type"].is_string()) {
        check.Fail(Where(index, key) + ": \"type\" must be \"int\", \"float\" or \"text\"");
        return std::nullopt;
    }
    if (!entry.contains("value")) {
        check.Fail(Where(index, key) + ": \"value\" is missing");
        return std::nullopt;
    }
    const std::string type = entry["type"].get<std::string>();
    // A reference into the parsed document, not a copy; it stays valid because the caller keeps
    // the document alive through the checks.
    const nlohmann::json& raw = entry["value"];
    std::optional<Preference_Value> value;
    if (type == "int") {
        std::optional<int> number = Whole_Number(raw);
        if (!number) {
            check.Fail(Where(index, key) + ": an \"int\" value must be a whole number that fits 32 bits");
            return std::nullopt;
        }
        value = Preference_Value(*number);
    } else if (type == "float") {
        // A bare JSON number is refused here, since the export writes floats as text. "value":
        // "0.5" passes, "value": 0.5 does not.
        std::optional<float> number = raw.is_string() ? Parse_Float(raw.get<std::string>()) : std::nullopt;
        if (!number) {
            check.Fail(Where(index, key) + ": a \"float\" value must be a number written as text, such as \"0.5\"");
            return std::nullopt;
        }
        value = Preference_Value(*number);
    } else if (type == "text") {
        if (!raw.is_string()) {
            check.Fail(Where(index, key) + ": a \"text\" value must be a JSON text");
            return std::nullopt;
        }
        value = Preference_Value(raw.get<std::string>());
    } else {
        check.Fail(Where(index, key) + ": the type " + engine::Json_Text::Quote(type) + " is not \"int\", \"float\" or \"text\"");
        return std::nullopt;
    }
    // A key without a rule is accepted with whatever type its entry declares; belonging to this
    // game is enough. Only keys with a rule have their kind and range checked.
    if (std::optional<Save_Key_Rule> rule = DataSaved::Get_Key_Rule(*logical)) {
        std::string problem = Check_Known_Value(*rule, *value);
        if (!problem.empty()) {
            check.Fail(Where(index, key) + ": " + problem);
            return std::nullopt;
        }
    }
    return Checked_Entry{key, std::move(*value)};
}

// Settles the top-level shape, format and app id before looking at a single entry. The result is
// the complete list or nothing, so a caller never receives part of a backup.
std::optional<std::vector<Checked_Entry>> Check_Document(const nlohmann::json& document, Import_Check& check)
{
    if (!document.is_object()) {
        check.Fail("the file must hold one JSON object");
        return std::nullopt;
    }
    for (const auto& [member, unused] : document.items()) {
        (void)unused;
        if (member != "app_id" && member != "format" && member != "values") {
            check.Fail("unexpected top-level member " + engine::Json_Text::Quote(member));
            return std::nullopt;
        }
    }
    // is_number_integer is tested before get, so "format": 1.0 or "1" is refused rather than
    // converted.
    if (!document.contains("format") || !document["format"].is_number_integer() ||
        document["format"].get<std::int64_t>() != Save_Transfer::k_Format) {
        check.Fail("\"format\" must be " + std::to_string(Save_Transfer::k_Format));
        return std::nullopt;
    }
    if (!document.contains("app_id") || !document["app_id"].is_string() ||
        document["app_id"].get<std::string>() != UtilGame::Get_App_Id()) {
        check.Fail("\"app_id\" must be \"" + UtilGame::Get_App_Id() + "\": this is not a save of this game");
        return std::nullopt;
    }
    if (!document.contains("values") || !document["values"].is_array()) {
        check.Fail("\"values\" must be a list of entries");
        return std::nullopt;
    }
    std::vector<Checked_Entry> entries;
    std::set<std::string, std::less<>> seen;
    const nlohmann::json& values = document["values"];
    for (std::size_t index = 0; index < values.size(); ++index) {
        std::optional<Checked_Entry> entry = Check_Entry(values[index], index, check);
        if (!entry) return std::nullopt;
        // Two entries with one name would otherwise both be written, and the later would silently
        // win. The set compares full stored names.
        if (!seen.insert(entry->m_Key).second) {
            check.Fail(Where(index, entry->m_Key) + ": the name appears twice");
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace

// Builds the complete text in memory, writes it to a neighbouring temporary file and renames that
// onto `path`, so an earlier backup stays intact until the new one has been written. Answers 0, or
// 1 when a file step fails.
int Save_Transfer::Export_Save(engine::Preferences& store, const std::filesystem::path& path, std::ostream& err)
{
    nlohmann::json values = nlohmann::json::array();
    std::size_t skipped = 0;
    for (const engine::Preference_Entry& entry : store.Get_All()) {
        if (!UtilGame::Logical_Key_Of(entry.key)) {
            ++skipped;
            continue;
        }
        nlohmann::json item{{"key", entry.key}, {"type", Type_Name(entry.type)}};
        // The store lists values as text. An int is turned back into a JSON number because
        // Whole_Number accepts nothing else, while floats and texts stay JSON texts, as
        // Check_Entry expects.
        if (entry.type == Preference_Type::Int) {
            int number = 0;
            std::from_chars(entry.value.data(), entry.value.data() + entry.value.size(), number);
            item["value"] = number;
        } else {
            item["value"] = entry.value;
        }
        values.push_back(std::move(item));
    }
    nlohmann::json document{{"app_id", UtilGame::Get_App_Id()}, {"format", k_Format}, {"values", std::move(values)}};
    // Text values may hold any bytes; a byte that is not UTF-8 is written as U+FFFD rather than failing.
    std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // += appends to the name without adding a separator, so "save.json" becomes
    // "save.json.partial" in the same directory. Staying in that directory keeps the later rename
    // within one file system.
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            err << "bedlock: could not write the save backup " << path.string() << ": " << temporary.string()
                << " could not be created\n";
            return 1;
        }
        out << text;
        // Pushes the buffered bytes out before the state is tested; without it a full disk might
        // show only when the stream closes, after the test. The enclosing scope then closes the
        // file before it is renamed.
        out.flush();
        if (!out) {
            err << "bedlock: could not write the save backup " << path.string() << " (disk full?)\n";
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        err << "bedlock: could not write the save backup " << path.string() << ": " << error.message() << "\n";
        // `error` can be reused because its message has already been printed; a failing removal
        // does not alter the answer.
        std::filesystem::remove(temporary, error);
        return 1;
    }
    if (skipped > 0) {
        err << "bedlock: left out " << skipped << " stored value(s) that do not belong to " << UtilGame::Get_App_Id()
            << "\n";
    }
    return 0;
}

// Everything that can refuse the file happens before Begin_Batch, so each answer of 2 leaves the
// store untouched. After that only the commit can fail, which answers 1.
int Save_Transfer::Import_Save(engine::Preferences& store, const std::filesystem::path& path, std::ostream& err)
{
    auto refuse = [&](const std::string& why) {
        err << "bedlock: the save backup " << path.string() << " was refused: " << why
            << ". Nothing was changed.\n";
        return 2;
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return refuse(std::filesystem::exists(path, error) ? "it is not a file" : "there is no such file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return refuse("its size could not be read (" + error.message() + ")");
    // The limit is 16777216 bytes and is tested before the text is read, so an oversized file
    // costs no memory.
    if (size > k_Max_File_Bytes) {
        return refuse("it is " + std::to_string(size) + " bytes, far more than any save backup");
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has the fail bit set without the end-of-file bit, and its
    // text is empty. Stopping here reports that instead of a JSON error.
    if (!in.eof() && in.fail()) return refuse("it could not be read");

    nlohmann::json document;
    std::string parse_Error;
    if (!engine::Json_Text::Parse(text, document, parse_Error)) return refuse("it is " + parse_Error);
    Import_Check check;
    std::optional<std::vector<Checked_Entry>> entries = Check_Document(document, check);
    if (!entries) return refuse(check.Problem());
    // Inside another batch the commit below would be an inner one, and whether the restore lasts
    // would depend on the outer batch.
    if (store.Is_Batch_Open()) return refuse("the save is in the middle of another change");

    // The restore replaces this game's values, so nothing newer than the backup is left mixed in;
    // values of other builds or of the platform in the same store are not touched.
    store.Begin_Batch();
    // Uses the same name test as the export, so what is cleared here is exactly the kind of value
    // a backup can hold. Deletions and writes share one batch, so the emptied state is never
    // committed by itself.
    for (const engine::Preference_Entry& existing : store.Get_All())
        if (UtilGame::Logical_Key_Of(existing.key)) store.Delete_Key(existing.key);
    for (const Checked_Entry& entry : *entries) {
        if (const int* as_int = std::get_if<int>(&entry.m_Value)) store.Set_Int(entry.m_Key, *as_int);
        else if (const float* as_float = std::get_if<float>(&entry.m_Value)) store.Set_Float(entry.m_Key, *as_float);
        else store.Set_String(entry.m_Key, std::get<std::string>(entry.m_Value));
    }
    if (!store.Commit_Batch()) {
        err << "bedlock: the save backup " << path.string()
            << " could not be written into the save; the save is as it was before.\n";
        return 1;
    }
    return 0;
}
