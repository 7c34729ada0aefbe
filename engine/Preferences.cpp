// Key checks, typed reads and the batch bookkeeping shared by every preferences backend.
#include "engine/Preferences.h"

#include "engine/Log.h"
#include "engine/Number_Text.h"

#include <charconv>
#include <cstdint>
#include <iterator>

namespace engine {

namespace {

// Overlong forms, surrogates and code points past U+10FFFF are refused, as a strict decoder would.
bool Is_Valid_Utf8(std::string_view text)
{
    // Walks one character at a time: the lead byte gives the length and the top bits, and each
    // following byte adds six more. The bytes E2 82 AC go 0x2, 0x82, 0x20AC, and then i moves on
    // by three.
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) { ++i; continue; }
        // C0 and C1 could only begin overlong two-byte forms, so starting at C2 settles that case
        // here and the range check further down needs only the longer forms.
        if (byte >= 0xC2 && byte <= 0xDF) { extra = 1; code = byte & 0x1Fu; }
        else if (byte >= 0xE0 && byte <= 0xEF) { extra = 2; code = byte & 0x0Fu; }
        else if (byte >= 0xF0 && byte <= 0xF4) { extra = 3; code = byte & 0x07u; }
        else return false;
        // A character cut off by the end of the text is refused before its bytes are read: a lone
        // C3 has extra 1 and size 1, and 0 + 1 >= 1.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000)) return false;
        // F4 may lead a valid character, but F4 90 80 80 decodes to 0x110000, so the lead byte
        // alone does not settle the upper limit.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

Preferences::~Preferences()
{
    // Only warns. The derived backend is already destroyed when this base destructor runs, so
    // Store can no longer be reached from here.
    if (m_Batch_Depth > 0) {
        Log::Warning("Preferences: closed with an open batch; its ", m_Pending.size(),
                     " pending change(s) were not written");
    }
}

std::string Preferences::Value_To_Text(const Preference_Value& value)
{
    if (const int* as_int = std::get_if<int>(&value)) return std::to_string(*as_int);
    if (const float* as_float = std::get_if<float>(&value)) {
        char buffer[64];
        auto result = To_Chars(std::begin(buffer), std::end(buffer), *as_float);
        return std::string(buffer, result.ptr);
    }
    // Text is the one alternative left, so a new type in the variant needs its own branch above
    // this line.
    return std::get<std::string>(value);
}

bool Preferences::Check_Key(std::string_view key, const char* operation) const
{
    if (key.empty()) {
        Log::Warning("Preferences: ", operation, " refused an empty key");
        return false;
    }
    if (key.size() > k_Max_Key_Bytes) {
        Log::Warning("Preferences: ", operation, " refused a key of ", key.size(), " bytes (the limit is ",
                     k_Max_Key_Bytes, ")");
        return false;
    }
    if (!Is_Valid_Utf8(key)) {
        Log::Warning("Preferences: ", operation, " refused a key that is not valid UTF-8 (", key.size(),
                     " bytes)");
        return false;
    }
    return true;
}

std::optional<Preference_Value> Preferences::Read(std::string_view key)
{
    // An entry in the batch wins even when it holds no value: that is a pending delete, and the
    // key must read as absent although the backend still has it. After a pending wipe, a key
    // without an entry is absent too, so the backend is not asked.
    if (m_Batch_Depth > 0) {
        auto pending = m_Pending.find(key);
        if (pending != m_Pending.end()) return pending->second;
        if (m_Pending_Clear_All) return std::nullopt;
    }
    return Load(key);
}

int Preferences::Get_Int(std::string_view key, int default_value)
{
    if (!Check_Key(key, "Get_Int")) return default_value;
    auto value = Read(key);
    // get_if answers null when the key holds another type, so a stored float read as an int gives
    // the default and is not converted.
    const int* as_int = value ? std::get_if<int>(&*value) : nullptr;
    return as_int ? *as_int : default_value;
}

std::optional<Preference_Value> Preferences::Get_Value(std::string_view key)
{
    if (!Check_Key(key, "Get_Value")) return std::nullopt;
    return Read(key);
}

float Preferences::Get_Float(std::string_view key, float default_value)
{
    if (!Check_Key(key, "Get_Float")) return default_value;
    auto value = Read(key);
    const float* as_float = value ? std::get_if<float>(&*value) : nullptr;
    return as_float ? *as_float : default_value;
}

std::string Preferences::Get_String(std::string_view key, std::string_view default_value)
{
    if (!Check_Key(key, "Get_String")) return std::string(default_value);
    auto value = Read(key);
    std::string* as_text = value ? std::get_if<std::string>(&*value) : nullptr;
    // The text is moved out of the local copy that Read returned; neither the pending map nor the
    // backend is touched.
    return as_text ? std::move(*as_text) : std::string(default_value);
}

bool Preferences::Has_Key(std::string_view key)
{
    if (!Check_Key(key, "Has_Key")) return false;
    return Read(key).has_value();
}

bool Preferences::Write(std::string_view key, std::optional<Preference_Value> value, const char* operation)
{
    if (!Check_Key(key, operation)) return false;
    if (m_Batch_Depth > 0) {
        // Once an inner level was abandoned, the remaining outer levels refuse writes until the
        // outermost one closes, since their commit will store nothing.
        if (m_Batch_Abandoned) return false;
        // The last write to a key wins. A delete is kept as an entry without a value, not erased
        // from the map, because the commit must still pass it to the backend.
        m_Pending.insert_or_assign(std::string(key), std::move(value));
        return true;
    }
    // Outside a batch a write is a change set of one, so the answer is the backend's own.
    Change_Set change_set;
    change_set.changes.push_back(Change{std::string(key), std::move(value)});
    return Store(change_set);
}

bool Preferences::Set_Int(std::string_view key, int value) { return Write(key, Preference_Value(value), "Set_Int"); }

bool Preferences::Set_Float(std::string_view key, float value)
{
    return Write(key, Preference_Value(value), "Set_Float");
}

bool Preferences::Set_String(std::string_view key, std::string_view value)
{
    return Write(key, Preference_Value(std::string(value)), "Set_String");
}

bool Preferences::Delete_Key(std::string_view key) { return Write(key, std::nullopt, "Delete_Key"); }

bool Preferences::Delete_All()
{
    if (m_Batch_Depth > 0) {
        if (m_Batch_Abandoned) return false;
        // Changes made earlier in the batch would be wiped anyway. Later ones gather in the
        // emptied map and are applied after the wipe, so Delete_All followed by Set_Int leaves
        // just that key.
        m_Pending.clear();
        m_Pending_Clear_All = true;
        return true;
    }
    Change_Set change_set;
    change_set.clear_all = true;
    return Store(change_set);
}

bool Preferences::Flush() { return Flush_Backend(); }

void Preferences::Begin_Batch()
{
    // Only the outermost level starts fresh; a nested one joins the pending changes and must not
    // clear them or the abandoned mark.
    if (m_Batch_Depth == 0) {
        m_Batch_Abandoned = false;
        m_Pending_Clear_All = false;
        m_Pending.clear();
    }
    ++m_Batch_Depth;
}

bool Preferences::Commit_Batch()
{
    if (m_Batch_Depth == 0) {
        Log::Warning("Preferences: Commit_Batch without an open batch");
        return false;
    }
    // An inner commit just closes its level. With two levels open, the first commit takes the
    // depth from 2 to 1 and stores nothing; the second reaches 0 and goes on to Store.
    if (--m_Batch_Depth > 0) return !m_Batch_Abandoned;

    if (m_Batch_Abandoned) {
        m_Batch_Abandoned = false;
        Log::Warning("Preferences: a batch was committed after one of its parts was abandoned; nothing was written");
        return false;
    }
    Change_Set change_set;
    change_set.clear_all = m_Pending_Clear_All;
    change_set.changes.reserve(m_Pending.size());
    for (auto& [key, value] : m_Pending) change_set.changes.push_back(Change{key, std::move(value)});
    // The pending state is emptied before Store is called, so a failed batch is not kept for
    // another try: the caller has to make its changes again.
    m_Pending.clear();
    m_Pending_Clear_All = false;
    // A batch without changes counts as committed and never reaches the backend.
    if (!change_set.clear_all && change_set.changes.empty()) return true;

    bool stored = Store(change_set);
    if (!stored) {
        Log::Error("Preferences: a batch of ", change_set.changes.size(),
                   " change(s) could not be written; the store is as before it");
    }
    return stored;
}

void Preferences::Abandon_Batch()
{
    if (m_Batch_Depth == 0) {
        Log::Warning("Preferences: Abandon_Batch without an open batch");
        return;
    }
    m_Pending.clear();
    m_Pending_Clear_All = false;
    // The mark is needed only while outer levels remain: abandoning at depth 2 leaves depth 1
    // marked, so its commit answers false, while abandoning at depth 1 closes the batch and leaves
    // no mark.
    m_Batch_Abandoned = --m_Batch_Depth > 0;
}

std::vector<Preference_Entry> Preferences::Get_All()
{
    std::map<std::string, Preference_Value, std::less<>> merged;
    // With a wipe pending, nothing the backend holds would survive, so it is not loaded at all.
    if (m_Batch_Depth == 0 || !m_Pending_Clear_All) {
        for (auto& [key, value] : Load_All()) merged.insert_or_assign(std::move(key), std::move(value));
    }
    if (m_Batch_Depth > 0) {
        for (const auto& [key, value] : m_Pending) {
            // The same rule as in Read: an entry without a value hides the stored key.
            if (value) merged.insert_or_assign(key, *value);
            else merged.erase(key);
        }
    }
    std::vector<Preference_Entry> entries;
    entries.reserve(merged.size());
    for (const auto& [key, value] : merged) {
        // The index counts from 0 and the saved type numbers from 1: an int is index 0 and becomes
        // Int = 1. Reordering the variant would give entries the wrong type.
        entries.push_back(Preference_Entry{key, static_cast<Preference_Type>(value.index() + 1), Value_To_Text(value)});
    }
    return entries;
}

} // namespace engine
