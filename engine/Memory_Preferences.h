// Preferences held in memory, with the same rules as the durable store; for tests and as a fallback.
#pragma once

#include "engine/Preferences.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Memory_Preferences final : public Preferences {
public:
    // What a memory store holds "durably". Sharing it between instances lets a test close a store
    // and open another over the same contents, as a restart of the game would.
    struct Contents {
        std::map<std::string, Preference_Value, std::less<>> values;
        // Any write that touches this key fails as a full disk would; empty: none fails.
        std::string failing_key;
    };

    Memory_Preferences();
    explicit Memory_Preferences(std::shared_ptr<Contents> contents);

    const std::shared_ptr<Contents>& Get_Contents() const { return m_Contents; }
    void Fail_Writes_Touching(std::string key);

protected:
    std::optional<Preference_Value> Load(std::string_view key) override;
    std::vector<std::pair<std::string, Preference_Value>> Load_All() override;
    bool Store(const Change_Set& change_set) override;
    bool Flush_Backend() override { return true; }

private:
    std::shared_ptr<Contents> m_Contents;
};

} // namespace engine
