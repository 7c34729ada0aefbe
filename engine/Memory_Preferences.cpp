// The in-memory preferences backend.
#include "engine/Memory_Preferences.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

// Serves the preference hooks from an ordered map behind a shared pointer, so stores given the
// same contents see each other's writes at once. Loads hand out copies of the values. Store either
// applies a change set or refuses it before touching the map.
Memory_Preferences::Memory_Preferences() : m_Contents(std::make_shared<Contents>()) {}

// A null pointer is replaced by fresh contents, because the other methods dereference m_Contents
// without testing it.
Memory_Preferences::Memory_Preferences(std::shared_ptr<Contents> contents)
    : m_Contents(contents ? std::move(contents) : std::make_shared<Contents>())
{
}

// The key lives in the shared contents, so it affects every store that holds them.
void Memory_Preferences::Fail_Writes_Touching(std::string key) { m_Contents->failing_key = std::move(key); }

std::optional<Preference_Value> Memory_Preferences::Load(std::string_view key)
{
    auto found = m_Contents->values.find(key);
    if (found == m_Contents->values.end()) return std::nullopt;
    return found->second;
}

std::vector<std::pair<std::string, Preference_Value>> Memory_Preferences::Load_All()
{
    return {m_Contents->values.begin(), m_Contents->values.end()};
}

// Checked before anything changes, so a refused set leaves the contents untouched.
bool Memory_Preferences::Store(const Change_Set& change_set)
{
    const std::string& failing = m_Contents->failing_key;
    if (!failing.empty() && std::any_of(change_set.changes.begin(), change_set.changes.end(),
                                        [&](const Change& change) { return change.key == failing; })) {
        Log::Error("Memory_Preferences: the write touching \"", failing, "\" failed");
        return false;
    }
    auto& values = m_Contents->values;
    // Clearing comes first so that values set in the same change set survive: {a} with clear_all
    // and b ends as {b}.
    if (change_set.clear_all) values.clear();
    for (const Change& change : change_set.changes) {
        // A change without a value is a removal. Changes apply in order, so the last one for a key
        // wins.
        if (change.value) values.insert_or_assign(change.key, *change.value);
        else values.erase(change.key);
    }
    return true;
}

} // namespace engine
