// Formatting analytics records as JSON lines and keeping them in a rotated local file or in memory.
#include "services/Analytics_Service.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {

// Turns analytics calls into one-line JSON records and hands them to a replaceable sink, either a
// file or a list in memory. Events and user properties must first pass Accepts; Write_Record then
// serialises the record, or drops it when no sink is set. The sink and the collection switch share
// one static state, so a sink has to be chosen before the first record that should be kept.
class Sink {
public:
    virtual ~Sink() = default;
    virtual bool Is_Ready(std::string& status) const = 0;
    virtual void Write(const std::string& line) = 0;
};

class Memory_Sink final : public Sink {
public:
    bool Is_Ready(std::string& status) const override
    {
        status = "kept in memory";
        return true;
    }
    void Write(const std::string& line) override { m_Lines.push_back(line); }
    std::vector<std::string> m_Lines;
};

// Appends with a flush per line: records are rare (a few a minute) and each should survive a crash.
class File_Sink final : public Sink {
public:
    File_Sink(std::filesystem::path data_dir, std::uintmax_t rotate_bytes)
        : m_Path(std::move(data_dir) / Analytics_Service::k_File_Name), m_Rotate_Bytes(rotate_bytes)
    {
        Open();
    }

    bool Is_Ready(std::string& status) const override
    {
        status = m_Out.is_open() ? "writing to " + m_Path.string() : m_Problem;
        return m_Out.is_open();
    }

    void Write(const std::string& line) override
    {
        if (!m_Out.is_open()) {
            engine::Log::Warning_Once("Analytics_Service.closed", "Analytics_Service: records are dropped: ", m_Problem);
            return;
        }
        // The extra 1 is the line break. With a limit of 100 and 90 bytes written, a 9-byte line
        // just fits and a 10-byte line rotates first. An empty file is not rotated, so a line
        // longer than the limit is still written.
        if (m_Size > 0 && m_Size + line.size() + 1 > m_Rotate_Bytes) Rotate();
        // Rotate opens the file again, and that can fail.
        if (!m_Out.is_open()) return;
        m_Out << line << '\n';
        m_Out.flush();
        if (!m_Out) {
            engine::Log::Warning_Once("Analytics_Service.write", "Analytics_Service: writing ", m_Path.string(),
                                      " failed; records may be missing");
            // A stream left in its error state would refuse all later writes; clearing it lets the
            // next record try again.
            m_Out.clear();
            return;
        }
        m_Size += line.size() + 1;
    }

private:
    // Does not throw when the folder or file cannot be made: the stream stays closed and m_Problem
    // holds the reason for Is_Ready and Write to report.
    void Open()
    {
        std::error_code error;
        if (m_Path.has_parent_path()) std::filesystem::create_directories(m_Path.parent_path(), error);
        m_Out.open(m_Path, std::ios::binary | std::ios::app);
        if (!m_Out.is_open()) {
            m_Problem = m_Path.string() + " could not be opened for writing";
            return;
        }
        std::uintmax_t size = std::filesystem::file_size(m_Path, error);
        // The file is opened for appending, so the count starts from what earlier runs left in it.
        m_Size = error ? 0 : size;
    }

    void Rotate()
    {
        // Closed before the rename, because some platforms do not let an open file be moved.
        m_Out.close();
        std::filesystem::path older = m_Path;
        older += ".1";
        std::error_code error;
        // An older ".1" file is replaced by this rename, which keeps the number of files at two.
        std::filesystem::rename(m_Path, older, error);
        if (error) {
            engine::Log::Warning_Once("Analytics_Service.rotate", "Analytics_Service: could not move ", m_Path.string(),
                                      " aside (", error.message(), "); starting it again");
            // Open appends, so a file that could not be moved is removed to start from an empty
            // one.
            std::filesystem::remove(m_Path, error);
        }
        m_Size = 0;
        Open();
    }

    std::filesystem::path m_Path;
    std::uintmax_t m_Rotate_Bytes;
    std::ofstream m_Out;
    std::uintmax_t m_Size = 0;
    std::string m_Problem;
};

struct Service_State {
    std::unique_ptr<Sink> m_Sink;
    bool m_Is_Collection_Enabled = true;
};

Service_State& Get_State()
{
    static Service_State state;
    return state;
}

// Invalid UTF-8 in a name is replaced rather than thrown about: analytics must never stop the game.
void Write_Record(const nlohmann::json& record)
{
    Service_State& state = Get_State();
    if (!state.m_Sink) return;
    // An indent of -1 puts the record on one line, and line breaks inside strings are escaped, so
    // one record stays one line.
    state.m_Sink->Write(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The name is checked before the switch, so a nameless call is logged even while collection is
// off.
bool Accepts(std::string_view what, std::string_view name)
{
    if (name.empty()) {
        engine::Log::Warning("Analytics_Service: ", what, " without a name was dropped");
        return false;
    }
    return Get_State().m_Is_Collection_Enabled;
}

} // namespace

void Analytics_Service::Use_File_Sink(const std::filesystem::path& data_dir, std::uintmax_t rotate_bytes)
{
    // The old sink goes first, so its file is closed before the new one opens what may be the same
    // path.
    Get_State().m_Sink.reset();
    Get_State().m_Sink = std::make_unique<File_Sink>(data_dir, rotate_bytes);
}

void Analytics_Service::Use_Memory_Sink() { Get_State().m_Sink = std::make_unique<Memory_Sink>(); }

void Analytics_Service::Shutdown()
{
    Get_State().m_Sink.reset();
    Get_State().m_Is_Collection_Enabled = true;
}

Analytics_Service::Dependency_Status Analytics_Service::Check_And_Fix_Dependencies(std::string* status)
{
    std::string text = "no analytics sink was chosen";
    const auto& sink = Get_State().m_Sink;
    bool ready = sink && sink->Is_Ready(text);
    if (status) *status = text;
    return ready ? Dependency_Status::Available : Dependency_Status::Unavailable;
}

void Analytics_Service::Set_Analytics_Collection_Enabled(bool is_Enabled)
{
    Get_State().m_Is_Collection_Enabled = is_Enabled;
    // Written without asking Accepts, so that switching collection off is itself recorded.
    Write_Record({{"type", "collection"}, {"enabled", is_Enabled}});
}

void Analytics_Service::Set_User_Property(std::string_view name, std::string_view value)
{
    if (!Accepts("a user property", name)) return;
    Write_Record({{"type", "user_property"}, {"name", name}, {"value", value}});
}

void Analytics_Service::Log_Event(std::string_view name) { Log_Event(name, {}); }

void Analytics_Service::Log_Event(std::string_view name, std::span<const Parameter> parameters)
{
    if (!Accepts("an event", name)) return;
    nlohmann::json record{{"type", "event"}, {"name", name}};
    if (!parameters.empty()) {
        nlohmann::json values = nlohmann::json::object();
        for (const Parameter& parameter : parameters) {
            // Each value keeps its own JSON type, integer, floating-point or string. If a name is
            // repeated, the last value wins.
            std::visit([&](const auto& value) { values[parameter.m_Name] = value; }, parameter.m_Value);
        }
        record["parameters"] = std::move(values);
    }
    Write_Record(record);
}

const std::vector<std::string>& Analytics_Service::Get_Memory_Lines()
{
    static const std::vector<std::string> none;
    // The cast gives null for a file sink or no sink, and the shared empty list is returned.
    // Otherwise the reference points into the sink and is valid only until the sink is replaced or
    // shut down.
    const auto* memory = dynamic_cast<const Memory_Sink*>(Get_State().m_Sink.get());
    return memory ? memory->m_Lines : none;
}
