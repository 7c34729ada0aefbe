// Remote_Config: the local stand-in for the remote configuration service, fed by a settings file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Works like such a service: in-app defaults are registered, a fetch brings new values, activation
// makes them the ones read, and a read by key answers the active value, else the registered default,
// else nothing. The "fetched" values come from a JSON object in `remote_settings.json` of the data
// folder, whose members are texts or whole numbers:
//
//     { "Max_Energy": "15", "level_show_rate": "3, 8", "AB_LEVEL_V020_VERYHARD": 1 }
//
// A missing, unreadable or malformed file is a failed fetch; a member of another type (a list, an
// object, a fraction) is left out with a log line, as if the service had not sent it.
class Remote_Config {
public:
    enum class Fetch_Status { Not_Fetched, Success, Failure };

    static constexpr std::string_view k_File_Name = "remote_settings.json";
    // A settings file larger than this is refused rather than read into memory.
    static constexpr std::uintmax_t k_Max_File_Bytes = 1024 * 1024;

    explicit Remote_Config(std::filesystem::path data_dir);

    void Set_Defaults(std::map<std::string, std::string, std::less<>> defaults);
    // Reads the settings file. On failure the fetched values of an earlier fetch stay as they were.
    bool Fetch();
    Fetch_Status Get_Last_Fetch_Status() const { return m_Last_Fetch_Status; }
    // Makes the last fetched values the active ones; false when there was nothing new to activate.
    bool Activate();
    std::optional<std::string> Get_Value(std::string_view key) const;

    const std::filesystem::path& Get_File_Path() const { return m_File_Path; }

private:
    std::filesystem::path m_File_Path;
    std::map<std::string, std::string, std::less<>> m_Defaults;
    std::map<std::string, std::string, std::less<>> m_Fetched;
    std::map<std::string, std::string, std::less<>> m_Active;
    bool m_Has_Unactivated_Fetch = false;
    Fetch_Status m_Last_Fetch_Status = Fetch_Status::Not_Fetched;
};
