// Json_Reader: typed reads from parsed JSON with a problem report for every mismatch.
#include "data/Json_Reader.h"

#include "engine/Json_Text.h"

#include <cmath>
#include <limits>

// Readers are cheap cursors over one parsed document: each holds pointers to its node, the file
// name and the report, and owns only its path, so those three must outlive it. Child,
// Optional_Child and Element step down and extend the path; the As_ getters check the node and
// answer a value or the fallback. A null node marks an absent value, on which the getters and
// Expect_ checks stay silent, because Child has already reported a required field that is missing.
// Mismatches go through Problem, which files them under the path.
Json_Reader::Json_Reader(const nlohmann::json* node, const std::string& file, std::string path,
                         Content_Report& report)
    : m_Node(node), m_File(&file), m_Path(std::move(path)), m_Report(&report)
{
}

// JSON Pointer escaping, done in one pass so that the '~' of an added "~1" is not escaped again:
// the key "a/b~c" becomes "a~1b~0c".
std::string Json_Reader::Escape_Pointer_Token(std::string_view key)
{
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string Json_Reader::Quote(std::string_view text) { return engine::Json_Text::Quote(text); }

bool Json_Reader::Has(std::string_view key) const
{
    return Is_Object() && m_Node->contains(key);
}

void Json_Reader::Problem(const std::string& message) const
{
    m_Report->Add(*m_File, m_Path, message);
}

void Json_Reader::Problem_At(const std::string& key, const std::string& message) const
{
    m_Report->Add(*m_File, m_Path + "/" + Escape_Pointer_Token(key), message);
}

// The tail is appended as it stands, so a caller building it from a key that may hold '/' or '~'
// must escape that key first.
void Json_Reader::Problem_Below(const std::string& sub_Path, const std::string& message) const
{
    m_Report->Add(*m_File, m_Path + "/" + sub_Path, message);
}

std::string Json_Reader::Describe() const
{
    if (m_Node == nullptr) return "nothing";
    switch (m_Node->type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    // A text is quoted by its start only: a bad value may be most of a file.
    case nlohmann::json::value_t::string: return "the text " + Quote(m_Node->get_ref<const std::string&>());
    case nlohmann::json::value_t::boolean: return m_Node->get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "the number " + m_Node->dump();
    default: return "an unreadable value";
    }
}

// An absent node answers false without a message; only a node that is present with another type is
// reported.
bool Json_Reader::Expect_Object() const
{
    if (m_Node == nullptr) return false;
    if (m_Node->is_object()) return true;
    Problem("expected an object, found " + Describe());
    return false;
}

bool Json_Reader::Expect_Array() const
{
    if (m_Node == nullptr) return false;
    if (m_Node->is_array()) return true;
    Problem("expected an array, found " + Describe());
    return false;
}

void Json_Reader::Expect_Only_Keys(std::initializer_list<std::string_view> keys) const
{
    Expect_Only_Keys(std::span<const std::string_view>(keys.begin(), keys.size()));
}

void Json_Reader::Expect_Only_Keys(std::span<const std::string_view> keys) const
{
    // A node of another type passes silently here; callers that need an object ask Expect_Object
    // first.
    if (!Is_Object()) return;
    for (auto it = m_Node->begin(); it != m_Node->end(); ++it) {
        bool known = false;
        for (std::string_view key : keys) known = known || it.key() == key;
        if (!known) Problem_At(it.key(), "unknown field " + Quote(it.key()) + " (misspelt?)");
    }
}

Json_Reader Json_Reader::Child(std::string_view key) const
{
    Json_Reader child = Optional_Child(key);
    // Expect_Object picks the message: an object lacking the key gets "missing field", a present
    // node of another type gets "expected an object", and an absent parent gets nothing, so one
    // missing branch does not report each field below it.
    if (!child.Is_Present() && Expect_Object()) {
        Problem_At(std::string(key), "missing field \"" + std::string(key) + "\"");
    }
    return child;
}

Json_Reader Json_Reader::Optional_Child(std::string_view key) const
{
    // The path is built even when the member is absent, so a problem reported through the returned
    // reader still names the place.
    std::string path = m_Path + "/" + Escape_Pointer_Token(key);
    if (!Is_Object()) return Json_Reader(nullptr, *m_File, std::move(path), *m_Report);
    auto it = m_Node->find(key);
    // A member written as null still has a node and counts as present; the typed getters then
    // report it as a wrong type.
    const nlohmann::json* node = it == m_Node->end() ? nullptr : &*it;
    return Json_Reader(node, *m_File, std::move(path), *m_Report);
}

Json_Reader Json_Reader::Element(std::size_t index) const
{
    std::string path = m_Path + "/" + std::to_string(index);
    // An index past the end gives an absent reader without a report.
    if (!Is_Array() || index >= m_Node->size()) return Json_Reader(nullptr, *m_File, std::move(path), *m_Report);
    return Json_Reader(&(*m_Node)[index], *m_File, std::move(path), *m_Report);
}

std::size_t Json_Reader::Size() const
{
    return (Is_Array() || Is_Object()) ? m_Node->size() : 0;
}

std::vector<std::pair<std::string, Json_Reader>> Json_Reader::Members() const
{
    std::vector<std::pair<std::string, Json_Reader>> out;
    if (!Expect_Object()) return out;
    for (auto it = m_Node->begin(); it != m_Node->end(); ++it) {
        out.emplace_back(it.key(), Json_Reader(&it.value(), *m_File, m_Path + "/" + Escape_Pointer_Token(it.key()),
                                               *m_Report));
    }
    return out;
}

std::vector<Json_Reader> Json_Reader::Array(std::string_view key, std::size_t min_Size) const
{
    Json_Reader child = Child(key);
    if (!child.Is_Present()) return {};
    return child.Elements(min_Size);
}

std::vector<Json_Reader> Json_Reader::Elements(std::size_t min_Size) const
{
    std::vector<Json_Reader> out;
    if (!Expect_Array()) return out;
    for (std::size_t i = 0; i < m_Node->size(); ++i) out.push_back(Element(i));
    // A list that is too short is reported but still returned with what it has, so callers must
    // cope with fewer than min_Size entries, even none.
    if (out.size() < min_Size) {
        Problem("expected at least " + std::to_string(min_Size) + " entries, found " + std::to_string(out.size()));
    }
    return out;
}

int Json_Reader::Int(std::string_view key, int min, int max, int fallback) const
{
    Json_Reader child = Child(key);
    return child.Is_Present() ? child.As_Int(min, max, fallback) : fallback;
}

float Json_Reader::Float(std::string_view key, float min, float max, float fallback) const
{
    Json_Reader child = Child(key);
    return child.Is_Present() ? child.As_Float(min, max, fallback) : fallback;
}

bool Json_Reader::Bool(std::string_view key, bool fallback) const
{
    Json_Reader child = Child(key);
    if (!child.Is_Present()) return fallback;
    // Only a JSON true or false is taken; 0, 1 or the text "true" is reported and gives the
    // fallback.
    if (!child.m_Node->is_boolean()) {
        child.Problem("expected true or false, found " + child.Describe());
        return fallback;
    }
    return child.m_Node->get<bool>();
}

std::string Json_Reader::Text(std::string_view key, bool allow_Empty) const
{
    Json_Reader child = Child(key);
    return child.Is_Present() ? child.As_Text(allow_Empty) : std::string();
}

int Json_Reader::As_Int(int min, int max, int fallback) const
{
    if (m_Node == nullptr) return fallback;
    bool whole = m_Node->is_number_integer() || m_Node->is_number_unsigned();
    // A number written with a fraction part counts as whole when nothing is lost: 3.0 is read as
    // 3, while 3.5 is reported.
    if (m_Node->is_number_float()) {
        double v = m_Node->get<double>();
        whole = std::isfinite(v) && std::floor(v) == v;
    }
    if (!whole) {
        Problem("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                Describe());
        return fallback;
    }
    // The range is tested in double, before any narrowing: 5000000000 fails against max here
    // instead of being squeezed into an int first. The cast below is then within int's range.
    double v = m_Node->get<double>();
    if (v < min || v > max) {
        Problem("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                m_Node->dump());
        return fallback;
    }
    return static_cast<int>(v);
}

float Json_Reader::As_Float(float min, float max, float fallback) const
{
    if (m_Node == nullptr) return fallback;
    if (!m_Node->is_number()) {
        Problem("expected a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump() +
                ", found " + Describe());
        return fallback;
    }
    double v = m_Node->get<double>();
    // The isfinite test is needed because NaN compares false with both bounds and would pass the
    // range check alone.
    if (!std::isfinite(v) || v < min || v > max) {
        Problem("expected a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump() +
                ", found " + m_Node->dump());
        return fallback;
    }
    return static_cast<float>(v);
}

std::string Json_Reader::As_Text(bool allow_Empty) const
{
    if (m_Node == nullptr) return {};
    if (!m_Node->is_string()) {
        Problem("expected a text, found " + Describe());
        return {};
    }
    std::string text = m_Node->get<std::string>();
    // An unwanted empty text is reported yet returned like any other, so a caller sees an empty
    // string both for this and for a wrong type.
    if (text.empty() && !allow_Empty) Problem("expected a non-empty text");
    return text;
}
