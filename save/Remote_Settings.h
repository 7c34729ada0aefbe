// Remote_Settings: the remotely set values and the start-up step that fetches, checks and applies them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Remote_Config;

// The fields start at the values the game uses before any fetch, and keep them for the whole run
// when there is no settings file or the fetch fails. Remote values are outside input: one that is
// not a number, a list with a non-number in it, or a number the game cannot use keeps the value it
// replaces, with a log line naming the key and the reason. A key that is read but never registered
// keeps its before-fetch value when the fetch does not bring it.
class Remote_Settings {
public:
    int m_Ad_Setting_Resume_Game = 1;          // "AdSetting_ResumeGame": resume ad allowed when above 0
    int m_Time_Resume_Game = 10;               // "Time_ResumeGame": seconds between resume ads
    int m_Time_Ad_Button_Close = 120;          // "KEY_TIME_AD_BUTTONCLOSE": seconds between close-button ads
    int m_Max_Energy = 10;                     // "Max_Energy"
    int m_Time_Full_Level_Pencent = 10;        // "Time_Full_Level_pencent": match length in tenths
    bool m_Is_AB_Hold_Level3012 = false;       // "AB_Hold_Level3012"
    bool m_Is_Init_AB_FourLevel_0901 = false;  // "Init_AB_FourLevel_0901"
    std::optional<bool> m_Is_On_Tut_1101;      // "Config_On_Tut_1101"; none: the scene value stays
    bool m_Is_AB_Level_Very_Hard = false;      // "AB_LEVEL_V020_VERYHARD"
    int m_Show_Intertital_Close_Form_Level = 4;  // "SHOW_INTERTITAL_CLOSE_FORMLEVEL"
    std::vector<int> m_Level_Show_Rate{5, 15, 51, 81, 151, 301};  // "level_show_rate"
    std::vector<int> m_Cmp_Reset_Game{600};                       // "CMP_RESET_GAME"

    // The in-app defaults registered with the service (SHOW_INTERTITAL_CLOSE_FORMLEVEL has none).
    static std::map<std::string, std::string, std::less<>> Get_Registered_Defaults();

    // Registers the defaults, fetches, and on success activates and reads every value in order, then
    // hands the very-hard flag, the tutorial flag, the energy cap and the match-length factor to
    // RootManager when it exists. Answers whether the fetch succeeded; on failure nothing changes.
    bool initRemoteConfig(Remote_Config& config);

    // Decimal text with blanks around it; "off" in any case and the empty text mean 0.
    static std::optional<int> Parse_Int(std::string_view text);
    // Decimal numbers separated by ","; "off" or the empty text is the list [0]; a piece that is
    // not a number makes the whole list unreadable.
    static std::optional<std::vector<int>> Parse_List(std::string_view text);
};
