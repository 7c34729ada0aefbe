// The remote-settings step: reading each fetched value, refusing the unusable ones, applying the rest.
#include "save/Remote_Settings.h"

#include <charconv>
#include <limits>

#include "engine/Log.h"
#include "save/Remote_Config.h"
#include "save/RootManager.h"

namespace {

// Turns remote texts into checked numbers, flags and lists and puts them in force.
// initRemoteConfig registers the defaults, fetches and activates; the Read_ helpers then ask the
// config for a key, parse the text and either overwrite the field or log and leave it. The reads
// fill a copy that replaces the object at the end, and RootManager then receives its share from
// the updated fields.
std::string_view Trim(std::string_view text)
{
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Expects trimmed text: " off" has four characters and would fail the length test. Only ASCII
// letters are folded, so the locale plays no part.
bool Is_Off(std::string_view text)
{
    if (text.empty()) return true;
    if (text.size() != 3) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(text[0]) == 'o' && lower(text[1]) == 'f' && lower(text[2]) == 'f';
}

std::optional<int> Parse_Number(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so `end` must be the end of the text.
    // "15x" is refused, as are "+5" and a number too big for int; "-3" passes.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Show(const std::vector<int>& list)
{
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(list[i]);
    }
    text += ']';
    return text;
}

// Reads one whole-number setting into `into` when the service has it and it lies in [min, max].
void Read_Int(const Remote_Config& config, std::string_view key, int& into, int min, int max)
{
    std::optional<std::string> raw = config.Get_Value(key);
    if (!raw) return;
    std::optional<int> value = Remote_Settings::Parse_Int(*raw);
    if (!value) {
        engine::Log::Warning("Remote settings: \"", key, "\" = \"", *raw, "\" is not a whole number; it stays ", into);
        return;
    }
    // Both bounds are themselves allowed. For "Time_Full_Level_pencent", whose minimum is 1, "off"
    // parses to 0, fails here, and a field holding 10 stays 10.
    if (*value < min || *value > max) {
        engine::Log::Warning("Remote settings: \"", key, "\" = ", *value, " is outside ", min, "..", max,
                             "; it stays ", into);
        return;
    }
    into = *value;
}

// A flag is on when its number is 1; a value that is no number at all keeps the flag as it was.
template <class Flag>
void Read_Flag(const Remote_Config& config, std::string_view key, Flag& into)
{
    std::optional<std::string> raw = config.Get_Value(key);
    if (!raw) return;
    std::optional<int> value = Remote_Settings::Parse_Int(*raw);
    if (!value) {
        engine::Log::Warning("Remote settings: the flag \"", key, "\" = \"", *raw,
                             "\" is not a number; it is left as it was");
        return;
    }
    // Any other number turns the flag off, so "2" and "off" both give false. In an optional<bool>
    // field the assignment also ends the empty state, which initRemoteConfig tests later.
    into = *value == 1;
}

void Read_List(const Remote_Config& config, std::string_view key, std::vector<int>& into)
{
    std::optional<std::string> raw = config.Get_Value(key);
    if (!raw) return;
    std::optional<std::vector<int>> list = Remote_Settings::Parse_List(*raw);
    if (!list) {
        engine::Log::Warning("Remote settings: the list \"", key, "\" = \"", *raw,
                             "\" holds something that is not a whole number; it stays ", Show(into));
        return;
    }
    into = std::move(*list);
}

constexpr int k_Int_Max = std::numeric_limits<int>::max();
constexpr int k_Int_Min = std::numeric_limits<int>::min();

} // namespace

// These texts take effect once a fetch has succeeded and can differ from the fields' starting
// values. With a file that omits "Time_ResumeGame" the field becomes 20; with no file it stays at
// 10.
std::map<std::string, std::string, std::less<>> Remote_Settings::Get_Registered_Defaults()
{
    return {
        {"AdSetting_ResumeGame", "0"},
        {"Time_ResumeGame", "20"},
        {"KEY_TIME_AD_BUTTONCLOSE", "120"},
        {"Max_Energy", "10"},
        {"Time_Full_Level_pencent", "10"},
        {"Config_On_Tut_1101", "1"},
        {"AB_LEVEL_V020_VERYHARD", "0"},
        {"level_show_rate", "5,15,51,81,151,301"},
        {"CMP_RESET_GAME", "600"},
    };
}

std::optional<int> Remote_Settings::Parse_Int(std::string_view text)
{
    text = Trim(text);
    if (Is_Off(text)) return 0;
    return Parse_Number(text);
}

std::optional<std::vector<int>> Remote_Settings::Parse_List(std::string_view text)
{
    text = Trim(text);
    // "off" counts only as the whole text. Inside a list, as in "5,off", the piece goes straight
    // to Parse_Number and is refused.
    if (Is_Off(text)) return std::vector<int>{0};
    std::vector<int> list;
    while (true) {
        std::size_t comma = text.find(',');
        // For "3, 8" the first pass reads 3 and then drops "3,"; the second trims " 8", reads 8
        // and stops because no comma is left. A trailing comma leaves an empty piece, which
        // refuses the whole list.
        std::optional<int> value = Parse_Number(Trim(text.substr(0, comma)));
        if (!value) return std::nullopt;
        list.push_back(*value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return list;
}

bool Remote_Settings::initRemoteConfig(Remote_Config& config)
{
    config.Set_Defaults(Get_Registered_Defaults());
    engine::Log::Debug("CHAY initRemoteConfig ");
    engine::Log::Debug("Fetching data...");
    // Leaving before the first read keeps the fields as they were; the defaults just registered do
    // not reach them.
    if (!config.Fetch() || config.Get_Last_Fetch_Status() != Remote_Config::Fetch_Status::Success) return false;
    // Has to precede the reads, since Get_Value does not look at values that are fetched but not
    // yet active.
    config.Activate();

    // Read into a copy, so that the checks below compare against what was in force before the fetch.
    Remote_Settings next = *this;
    Read_Int(config, "AdSetting_ResumeGame", next.m_Ad_Setting_Resume_Game, k_Int_Min, k_Int_Max);
    Read_Int(config, "Time_ResumeGame", next.m_Time_Resume_Game, 0, k_Int_Max);
    Read_Int(config, "KEY_TIME_AD_BUTTONCLOSE", next.m_Time_Ad_Button_Close, 0, k_Int_Max);
    // RootManager tests a new cap against these same two bounds, so a value accepted here passes
    // there too.
    Read_Int(config, "Max_Energy", next.m_Max_Energy, RootManager::k_Min_Max_Energy, RootManager::k_Max_Max_Energy);
    Read_Int(config, "Time_Full_Level_pencent", next.m_Time_Full_Level_Pencent, 1, k_Int_Max);
    Read_Flag(config, "AB_Hold_Level3012", next.m_Is_AB_Hold_Level3012);
    Read_Flag(config, "Init_AB_FourLevel_0901", next.m_Is_Init_AB_FourLevel_0901);
    Read_Flag(config, "Config_On_Tut_1101", next.m_Is_On_Tut_1101);
    Read_Flag(config, "AB_LEVEL_V020_VERYHARD", next.m_Is_AB_Level_Very_Hard);
    engine::Log::Debug("====> AB_LEVEL_V020_VERYHARD = ", config.Get_Value("AB_LEVEL_V020_VERYHARD").value_or(""));
    Read_Int(config, "SHOW_INTERTITAL_CLOSE_FORMLEVEL", next.m_Show_Intertital_Close_Form_Level, 0, k_Int_Max);
    Read_List(config, "level_show_rate", next.m_Level_Show_Rate);
    Read_List(config, "CMP_RESET_GAME", next.m_Cmp_Reset_Game);
    engine::Log::Debug("Show_Intertital_Close_FormLevel: ", next.m_Show_Intertital_Close_Form_Level);
    *this = std::move(next);

    // Runs after the copy is in place because it hands on this object's own fields. Without a
    // RootManager the values stay here and the answer is still true.
    if (RootManager* root = RootManager::Instance()) {
        root->Update_Data_AB_Level_Very_Hard(m_Is_AB_Level_Very_Hard);
        if (m_Is_On_Tut_1101) root->Update_Data_AB_On_Tut_1101(*m_Is_On_Tut_1101);
        root->Update_Data_Max_Energy(m_Max_Energy);
        root->Set_Time_Full_Level_Pencent(m_Time_Full_Level_Pencent);
    }
    return true;
}
