// A fresh engine and a fresh in-memory save per test, with a fixed device clock and captured log lines.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Device_Clock.h"
#include "engine/Log.h"
#include "engine/Memory_Preferences.h"
#include "tests/support/Engine_Fixture.h"

class DataSaved;
class RootManager;

namespace test_support {

// A fresh folder under the temporary directory, removed with everything in it.
class Temp_Dir {
public:
    Temp_Dir();
    ~Temp_Dir();
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

void Write_File(const std::filesystem::path& path, std::string_view bytes);
std::string Read_File(const std::filesystem::path& path);

// The clock stands at 2026-03-14 15:09:26 local time unless a test moves it.
class Save_Fixture : public Engine_Fixture {
protected:
    Save_Fixture();
    ~Save_Fixture() override;

    // The stored name of a logical key ("key_coin" -> "key_coin_none_<app id>").
    static std::string Name(std::string_view key);
    // What the store holds under a logical key, as the backend has it.
    std::optional<engine::Preference_Value> Stored(std::string_view key) const;
    void Store_Raw(std::string_view key, engine::Preference_Value value);
    bool Has(std::string_view key) const { return Stored(key).has_value(); }

    // A restart: the save store is closed and another is opened over the same contents.
    void Reopen();
    // The next write that touches `key` fails as a full disk would.
    void Fail_Writes_Touching(std::string_view key);

    DataSaved& Make_Data_Saved();
    // Configures the fields before the component wakes, as a scene would.
    RootManager& Make_Root_Manager(const std::function<void(RootManager&)>& configure = {});

    // Lines logged at Warning level or above since the test began (or since Clear_Log).
    std::vector<std::string> Warnings() const;
    std::size_t Count_Warnings_Containing(std::string_view text) const;
    void Clear_Log() { m_Log->clear(); }

    std::shared_ptr<engine::Memory_Preferences::Contents> m_Contents =
        std::make_shared<engine::Memory_Preferences::Contents>();
    std::shared_ptr<engine::Fixed_Device_Clock> m_Clock;

private:
    struct Line {
        engine::Log_Level m_Level;
        std::string m_Text;
    };
    std::shared_ptr<std::vector<Line>> m_Log = std::make_shared<std::vector<Line>>();
    engine::Log_Level m_Saved_Min_Level;
};

} // namespace test_support
