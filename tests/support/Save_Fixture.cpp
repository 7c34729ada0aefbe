// The save fixture: wiring a memory store, a fixed clock and a log capture, and undoing all of it.
#include "tests/support/Save_Fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Date_Time.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/UtilGame.h"

namespace test_support {

// Gives a test its own save: preferences kept in memory, a device clock stopped at a set moment
// and the log lines gathered in a list. The constructor installs these in process-wide hooks
// before a test makes any component; the destructor destroys the engine first and then puts the
// hooks back for the next test. Stored and Store_Raw go past the save code straight to m_Contents,
// under the names the save code composes. Those contents are shared and outlive the store, which
// is what lets Reopen act as a restart.
Temp_Dir::Temp_Dir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bedlock-save-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in this buffer, so the path can be taken from
    // pattern afterwards. A failure is recorded but does not end the constructor.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
    m_Path = pattern;
}

Temp_Dir::~Temp_Dir()
{
    // The error_code overload reports through its argument, so a folder that cannot be removed
    // does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

void Write_File(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read_File(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Save_Fixture::Save_Fixture()
    : m_Clock(std::make_shared<engine::Fixed_Device_Clock>(engine::Date_Time::From_Civil(2026, 3, 14, 15, 9, 26))),
      m_Saved_Min_Level(engine::Log::Get_Min_Level())
{
    engine::Log::Reset_Once_Keys();
    engine::Localization::Reset();
    // The sink is global while the list belongs to one test. Holding it weakly means a line logged
    // after the fixture is gone is dropped, not written to a dead list.
    std::weak_ptr<std::vector<Line>> log = m_Log;
    engine::Log::Set_Sink([log](engine::Log_Level level, std::string_view text) {
        if (auto lines = log.lock()) lines->push_back(Line{level, std::string(text)});
    });
    UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>(m_Contents));
    UtilGame::Set_Network_Probe({});
    DataSaved::Use_Device_Clock(m_Clock);
    RootManager::Set_Release_Rules_Forced(false);
}

Save_Fixture::~Save_Fixture()
{
    // Components write on their way out (the language is saved on disable), so the engine goes first.
    m_Engine.reset();
    UtilGame::Release_Store();
    DataSaved::Use_Device_Clock(nullptr);
    DataSaved::Set_Quest_Complete_Reporter({});
    RootManager::Set_Release_Rules_Forced(false);
    engine::Localization::Reset();
    engine::Log::Set_Sink({});
    engine::Log::Set_Min_Level(m_Saved_Min_Level);
    engine::Log::Set_Overlay_Enabled(false);
}

std::string Save_Fixture::Name(std::string_view key) { return UtilGame::Compose_Plain_Name(key); }

std::optional<engine::Preference_Value> Save_Fixture::Stored(std::string_view key) const
{
    auto found = m_Contents->values.find(Name(key));
    if (found == m_Contents->values.end()) return std::nullopt;
    return found->second;
}

void Save_Fixture::Store_Raw(std::string_view key, engine::Preference_Value value)
{
    m_Contents->values.insert_or_assign(Name(key), std::move(value));
}

void Save_Fixture::Reopen()
{
    // The old store is released before the next one opens, so two stores do not stand over the
    // same contents at once.
    UtilGame::Release_Store();
    UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>(m_Contents));
}

void Save_Fixture::Fail_Writes_Touching(std::string_view key) { m_Contents->failing_key = Name(key); }

DataSaved& Save_Fixture::Make_Data_Saved() { return Make_Object("DataSaved").Add_Component<DataSaved>(); }

RootManager& Save_Fixture::Make_Root_Manager(const std::function<void(RootManager&)>& configure)
{
    RootManager* made = nullptr;
    // Instantiate has to run the callback before it returns, since made is filled in there and
    // dereferenced below.
    Get_Scene().Instantiate(
        [&](engine::Scene_Object& object) {
            made = &object.Add_Component<RootManager>();
            if (configure) configure(*made);
        },
        nullptr, "RootManager");
    return *made;
}

std::vector<std::string> Save_Fixture::Warnings() const
{
    std::vector<std::string> lines;
    for (const Line& line : *m_Log)
        if (line.m_Level >= engine::Log_Level::Warning) lines.push_back(line.m_Text);
    return lines;
}

std::size_t Save_Fixture::Count_Warnings_Containing(std::string_view text) const
{
    std::size_t count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const std::string& line : Warnings())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

} // namespace test_support
