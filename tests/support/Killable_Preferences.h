// Killable_Preferences: a memory store that dies after its n-th write, as a killed game would.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>

#include "engine/Memory_Preferences.h"

namespace test_support {

// Every write (a single value or a whole batch, which reaches the store as one write) up to the
// n-th lands in the shared contents; from then on nothing lands, as nothing would after a kill. A
// restart is a fresh store over the same contents.
class Killable_Preferences final : public engine::Preferences {
public:
    static constexpr std::size_t k_Never = std::numeric_limits<std::size_t>::max();

    Killable_Preferences(std::shared_ptr<engine::Memory_Preferences::Contents> contents, std::size_t writes_Before_Kill);

    // Writes that reached the store, the refused ones after the kill included.
    std::size_t Get_Write_Count() const { return m_Writes; }
    bool Is_Killed() const { return m_Writes > m_Writes_Before_Kill; }

protected:
    std::optional<engine::Preference_Value> Load(std::string_view key) override;
    std::vector<std::pair<std::string, engine::Preference_Value>> Load_All() override;
    bool Store(const Change_Set& change_set) override;
    bool Flush_Backend() override { return true; }

private:
    std::shared_ptr<engine::Memory_Preferences::Contents> m_Contents;
    std::size_t m_Writes_Before_Kill;
    std::size_t m_Writes = 0;
};

} // namespace test_support
