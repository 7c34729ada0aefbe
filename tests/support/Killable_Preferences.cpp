// The killable memory store: counts writes and refuses every one after the kill.
#include "tests/support/Killable_Preferences.h"

namespace test_support {

// A limit of 0 refuses the very first write; with k_Never the count can never exceed the limit, so
// nothing is refused.
Killable_Preferences::Killable_Preferences(std::shared_ptr<engine::Memory_Preferences::Contents> contents,
                                           std::size_t writes_Before_Kill)
    : m_Contents(std::move(contents)), m_Writes_Before_Kill(writes_Before_Kill)
{
}

std::optional<engine::Preference_Value> Killable_Preferences::Load(std::string_view key)
{
    auto found = m_Contents->values.find(key);
    if (found == m_Contents->values.end()) return std::nullopt;
    return found->second;
}

std::vector<std::pair<std::string, engine::Preference_Value>> Killable_Preferences::Load_All()
{
    return {m_Contents->values.begin(), m_Contents->values.end()};
}

bool Killable_Preferences::Store(const Change_Set& change_set)
{
    // Counted before the check: with a limit of 2, writes 1 and 2 land and the third makes 3 > 2
    // and is refused. Is_Killed therefore turns true only once a write has been lost.
    ++m_Writes;
    if (Is_Killed()) return false;
    // Clearing comes first, so the values set in the same batch survive it.
    if (change_set.clear_all) m_Contents->values.clear();
    for (const Change& change : change_set.changes) {
        if (change.value) m_Contents->values.insert_or_assign(change.key, *change.value);
        else m_Contents->values.erase(change.key);
    }
    return true;
}

} // namespace test_support
