// Reading the local remote-settings file and the default, fetched and active layers of values.
#include "save/Remote_Config.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Json_Text.h"
#include "engine/Log.h"

// Settings pass through three maps: Fetch parses the file into the fetched layer, Activate copies
// that layer over the active one, and Get_Value reads the active layer before the defaults.
// Fetched values therefore stay invisible to readers until Activate runs. A failed Fetch changes
// only the status, so an earlier fetch can still be activated afterwards.
Remote_Config::Remote_Config(std::filesystem::path data_dir) : m_File_Path(std::move(data_dir) / k_File_Name) {}

void Remote_Config::Set_Defaults(std::map<std::string, std::string, std::less<>> defaults)
{
    m_Defaults = std::move(defaults);
}

bool Remote_Config::Fetch()
{
    auto fail = [this](const std::string& why) {
        m_Last_Fetch_Status = Fetch_Status::Failure;
        engine::Log::Warning("Remote settings: ", m_File_Path.string(), " ", why, "; every setting keeps its value");
        return false;
    };
    // With an error code these filesystem calls report failure without throwing; a path that
    // cannot be examined here is treated as missing.
    std::error_code error;
    if (!std::filesystem::exists(m_File_Path, error)) {
        // The usual case: nobody has written remote settings for this install.
        m_Last_Fetch_Status = Fetch_Status::Failure;
        engine::Log::Info("no remote settings in ", m_File_Path.string(), "; the built-in settings apply");
        return false;
    }
    if (!std::filesystem::is_regular_file(m_File_Path, error)) return fail("is not a file");
    const std::uintmax_t size = std::filesystem::file_size(m_File_Path, error);
    if (error) return fail("could not be measured: " + error.message());
    // Checked before the read, so an oversized file never reaches memory.
    if (size > k_Max_File_Bytes) {
        return fail("is " + std::to_string(size) + " bytes, more than the " + std::to_string(k_Max_File_Bytes) +
                    " a settings file may have");
    }
    std::ifstream in(m_File_Path, std::ios::binary);
    if (!in) return fail("could not be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("could not be read");

    nlohmann::json document;
    std::string parse_Error;
    if (!engine::Json_Text::Parse(text, document, parse_Error)) return fail("is " + parse_Error);
    if (!document.is_object()) return fail("does not hold a JSON object of settings");

    // Filled separately and moved in at the end, so keys from an earlier fetch do not linger.
    std::map<std::string, std::string, std::less<>> fetched;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            fetched[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Whole numbers become decimal text, 15 turning into "15", because every layer holds
            // strings; true, null and 1.5 take the branch below.
            fetched[key] = value.dump();
        } else {
            engine::Log::Warning("Remote settings: ", engine::Json_Text::Quote(key), " in ", m_File_Path.string(), " is a ", value.type_name(),
                                 ", not a text or a whole number; it was left out");
        }
    }
    m_Fetched = std::move(fetched);
    m_Has_Unactivated_Fetch = true;
    m_Last_Fetch_Status = Fetch_Status::Success;
    return true;
}

bool Remote_Config::Activate()
{
    if (!m_Has_Unactivated_Fetch) return false;
    // The whole layer is replaced: a key absent from the new fetch falls back to its default, not
    // to its earlier active value. Copying keeps m_Fetched intact.
    m_Active = m_Fetched;
    m_Has_Unactivated_Fetch = false;
    return true;
}

std::optional<std::string> Remote_Config::Get_Value(std::string_view key) const
{
    // An active empty text still counts as found and hides the default.
    if (auto active = m_Active.find(key); active != m_Active.end()) return active->second;
    if (auto fallback = m_Defaults.find(key); fallback != m_Defaults.end()) return fallback->second;
    return std::nullopt;
}
