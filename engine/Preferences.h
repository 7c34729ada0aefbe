// The per-device key-value preferences: typed values, key rules and atomic batches over a backend.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Stored with every value and saved by number, so the values must never change.
enum class Preference_Type { Int = 1, Float = 2, Text = 3 };

// One stored value in the text form used by save export and import: ints in decimal, floats in the
// shortest text that reads back to the same float ("nan", "inf" and "-inf" included), text as is.
struct Preference_Entry {
    std::string key;
    Preference_Type type = Preference_Type::Int;
    std::string value;

    bool operator==(const Preference_Entry&) const = default;
};

// The variant index follows the stored type: int, float, text.
using Preference_Value = std::variant<int, float, std::string>;

// The platform's preferences. Each key keeps the type it was last written with; reading it as
// another type answers the default. Keys are valid UTF-8 of 1 to 1024 bytes; any other key is
// refused (false, or the default) with one log line. Main thread only, like the rest of the engine.
//
// Batches: every write between Begin_Batch and the outermost Commit_Batch reaches the backend as
// one atomic change, and reads in between see the pending values. Writes inside a batch answer
// true when they are accepted into it; only the outermost commit says whether they became durable.
// Abandoning at any depth drops the whole batch: an inner step that gave up must not leave the
// outer steps to be committed without it (a purchase that took the coins but not the item).
class Preferences {
public:
    static constexpr std::size_t k_Max_Key_Bytes = 1024;

    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    virtual ~Preferences();

    int Get_Int(std::string_view key, int default_value);
    float Get_Float(std::string_view key, float default_value);
    std::string Get_String(std::string_view key, std::string_view default_value);
    bool Has_Key(std::string_view key);
    // Whatever the key holds, of any type, in one look; none when it is absent (or the key is refused).
    std::optional<Preference_Value> Get_Value(std::string_view key);

    // True only when the value is durable (or, inside a batch, accepted into it).
    bool Set_Int(std::string_view key, int value);
    bool Set_Float(std::string_view key, float value);
    bool Set_String(std::string_view key, std::string_view value);
    // Deleting an absent key succeeds: the store durably lacks it either way.
    bool Delete_Key(std::string_view key);
    bool Delete_All();
    // True when every write acknowledged so far is durable. Pending batch writes are not yet
    // acknowledged, so Flush neither commits them nor fails because of them.
    bool Flush();

    void Begin_Batch();
    bool Commit_Batch();
    void Abandon_Batch();
    bool Is_Batch_Open() const { return m_Batch_Depth > 0; }

    // Every key in byte order, with the pending batch applied.
    std::vector<Preference_Entry> Get_All();

    // Shortest text that reads back to the same value; shared by the backends and save export.
    static std::string Value_To_Text(const Preference_Value& value);

protected:
    // One pending or committed change: a value to store, or none to delete the key.
    struct Change {
        std::string key;
        std::optional<Preference_Value> value;
    };
    // Applied in order: first the wipe when `clear_all`, then the changes.
    struct Change_Set {
        bool clear_all = false;
        std::vector<Change> changes;
    };

    // The backend answers what it holds durably; keys reaching it are already valid.
    virtual std::optional<Preference_Value> Load(std::string_view key) = 0;
    virtual std::vector<std::pair<std::string, Preference_Value>> Load_All() = 0;
    // All or nothing: on false the backend holds exactly what it held before the call.
    virtual bool Store(const Change_Set& change_set) = 0;
    virtual bool Flush_Backend() = 0;

private:
    bool Check_Key(std::string_view key, const char* operation) const;
    std::optional<Preference_Value> Read(std::string_view key);
    bool Write(std::string_view key, std::optional<Preference_Value> value, const char* operation);

    int m_Batch_Depth = 0;
    bool m_Batch_Abandoned = false;
    bool m_Pending_Clear_All = false;
    std::map<std::string, std::optional<Preference_Value>, std::less<>> m_Pending;
};

} // namespace engine
