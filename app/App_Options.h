// The bedlock command line: what each option means and how a bad one is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct App_Options {
    bool m_Show_Help = false;
    bool m_Show_Version = false;
    bool m_Headless = false;
    std::string m_Data_Dir;            // empty: the default under $XDG_DATA_HOME
    std::string m_Content_Dir;         // empty: found beside the executable
    std::optional<std::uint64_t> m_Seed;
    double m_Headless_Seconds = 1.0;   // how long a headless run drives the engine loop
    std::string m_Scene;               // empty: the start scene
    std::string m_Screenshot_Path;     // non-empty: draw one picture into this PNG file and exit
    double m_Screenshot_After = 1.0;   // simulated seconds the scene runs before the screenshot
    bool m_Has_Screenshot_After = false;
    int m_Window_Width = 0;            // 0: the default window size
    int m_Window_Height = 0;
    bool m_Check_Content = false;      // validate a content folder, print the report, exit
    std::string m_Check_Content_Dir;   // empty: the game's own content folder
    std::string m_Export_Save_Path;    // write every stored value of the save as JSON and exit
    std::string m_Import_Save_Path;    // restore a save written by --export-save and exit
    // Headless matches (and recorded windowed ones).
    int m_Level = 0;                   // 1-based; 0: not given (the first level, or a recording's own)
    bool m_Is_Challenge = false;
    bool m_Is_Very_Hard = false;       // the story list's very-hard variant
    bool m_Has_Mode = false;           // --mode was given
    int m_Matches = 1;
    bool m_Has_Matches = false;        // --matches was given
    bool m_Json = false;
    std::string m_Record_Input_Path;   // a windowed match on a fresh save, its input written here at exit
    std::string m_Replay_Input_Path;   // a headless match fed this recorded input
    // A window's game runs this many times as fast as real time (tests and demos); the frames are the
    // same fixed frames, so a match is the same match at any pace.
    int m_Pace = 1;
    // Measuring a windowed run.
    bool m_Quit_After_First_Frame = false;   // exit once the first scene's first picture is shown
    int m_Frames = 0;                  // > 0: run this many frames unpaced, drawing every one, then exit
    bool m_Show_Frame_Overlay = false; // start with the frame-time overlay shown
    // The balance report: seeded headless matches per level and mode, a table and a chart into a file.
    std::string m_Balance_Path;        // non-empty: write the report (Markdown) here, the chart beside it
    std::string m_Balance_Levels;      // "1-20", "1,5,10"; empty: every level of each mode
    std::vector<std::string> m_Balance_Modes;   // story, very-hard, challenge; empty: all three
    int m_Jobs = 0;                    // matches played at once; 0: one per core
};

// The headless match modes by their command-line names: "story", "very-hard", "challenge".
const char* Mode_Name(bool is_Challenge, bool is_Very_Hard);
// Reads "3", "1-20" or "1,4-6,9" into ascending distinct levels from 1; false with a message otherwise.
bool Parse_Level_List(const std::string& text, std::vector<int>& levels, std::string& error);

struct App_Options_Result {
    App_Options m_Options;
    std::string m_Error;               // empty when the command line was understood
};

App_Options_Result Parse_App_Options(const std::vector<std::string>& args);
std::string Get_App_Usage();
