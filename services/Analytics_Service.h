// Analytics_Service: the facade every analytics event goes through, with a local file sink and a test sink.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Services (services/): advertisements, analytics and notifications, each behind a facade the game
// calls. Nothing here leaves the machine: analytics records are appended as JSON lines to
// `analytics.log` in the data folder (rotated to `analytics.log.1` at about 1 MB, so at most two
// files are ever kept), or kept in memory for tests. One record per line:
//
//     {"type":"event","name":"PLAY_GAME_V100_LEVEL_001"}
//     {"type":"event","name":"ad_impression","parameters":{"revenue":0.002,"currency":"USD"}}
//     {"type":"user_property","name":"sign_up_method","value":"Google"}
//     {"type":"collection","enabled":true}
//
// A failure inside the service is logged once and swallowed: the caller always goes on.
class Analytics_Service {
public:
    struct Parameter {
        std::string m_Name;
        std::variant<std::int64_t, double, std::string> m_Value;
    };

    enum class Dependency_Status { Available, Unavailable };

    static constexpr std::string_view k_File_Name = "analytics.log";
    static constexpr std::uintmax_t k_Rotate_Bytes = 1024 * 1024;

    Analytics_Service() = delete;

    // Where records go from now on; the previous sink is closed.
    static void Use_File_Sink(const std::filesystem::path& data_dir, std::uintmax_t rotate_bytes = k_Rotate_Bytes);
    static void Use_Memory_Sink();
    // Closes the sink; later records are dropped until a sink is chosen again.
    static void Shutdown();

    // Whether records can be kept; `status` (may be null) says why not.
    static Dependency_Status Check_And_Fix_Dependencies(std::string* status = nullptr);
    // Collection is on until switched off; while off, events and user properties are dropped.
    static void Set_Analytics_Collection_Enabled(bool is_Enabled);
    static void Set_User_Property(std::string_view name, std::string_view value);
    static void Log_Event(std::string_view name);
    static void Log_Event(std::string_view name, std::span<const Parameter> parameters);

    // The lines kept by the memory sink, oldest first.
    static const std::vector<std::string>& Get_Memory_Lines();
};
