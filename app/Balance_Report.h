// Balance_Report: many seeded headless matches per level and mode, summed up into a table and a chart.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App_Options.h"

class App_Runtime;
struct Match_Run;
struct Match_Run_Result;

// What one match adds to its level's row: the human's night and the room battle around it.
struct Balance_Sample {
    bool m_Is_Win = false;
    bool m_Is_Stopped = false;     // stopped at the safety cap without a result
    // The human's clock seconds alive (the whole night when it lived); a challenge night, whose clock
    // counts waves and not time, gives its simulated seconds instead (it ends with the human's death).
    int m_Survival_Seconds = 0;
    int m_Occupants = 0;
    int m_Occupants_Alive = 0;
    int m_Kills = 0;
    int m_Doors_Broken = 0;
    int m_Coins_Earned = 0;        // the human's
    int m_Energy_Earned = 0;       // the human's
    double m_Wall_Ms = 0.0;

    static Balance_Sample From_Report(const Match_Run_Result& result, bool is_Challenge);
    nlohmann::json To_Json() const;
    // False for a line that is not a sample's JSON.
    static bool From_Json(const nlohmann::json& json, Balance_Sample& out);
};

// One level of one mode: the sums of its samples and their means.
struct Balance_Row {
    std::string m_Mode;            // story, very-hard, challenge
    int m_Level = 1;
    int m_Matches = 0;
    int m_Wins = 0;
    int m_Stopped = 0;
    double m_Survival = 0.0;
    double m_Occupants = 0.0;
    double m_Occupants_Alive = 0.0;
    double m_Kills = 0.0;
    double m_Doors_Broken = 0.0;
    double m_Coins_Earned = 0.0;
    double m_Energy_Earned = 0.0;
    double m_Wall_Ms = 0.0;

    void Add(const Balance_Sample& sample);
    double Win_Rate() const { return m_Matches > 0 ? static_cast<double>(m_Wins) / m_Matches : 0.0; }
    double Mean(double sum) const { return m_Matches > 0 ? sum / m_Matches : 0.0; }
};

// How the report was made, printed above its tables so that anyone can make it again.
struct Balance_Settings {
    int m_Matches_Per_Level = 20;
    std::uint64_t m_First_Seed = 1;
    int m_Jobs = 1;
    std::string m_Content_Id;
    std::string m_Command;
};

// The tables as the terminal shows them: one per mode, a row per level.
std::string Balance_Text(const std::vector<Balance_Row>& rows);
// The Markdown page: how it was made, the chart (`chart_File`, beside the page) and the tables.
std::string Balance_Markdown(const std::vector<Balance_Row>& rows, const Balance_Settings& settings,
                             const std::string& chart_File);
// The difficulty curve: win rate by level, a line per mode, drawn as a self-contained SVG.
std::string Balance_Chart_Svg(const std::vector<Balance_Row>& rows);

// --balance FILE.md: plays the matches on `--jobs` processes (every core by default), shows its progress
// on `err`, prints the tables on `out` and writes the page and its chart (FILE.svg). Exit code 0; 2 for
// a level outside a mode's list; 1 when a worker failed or a file could not be written.
int Run_Balance_Report(const App_Options& options, App_Runtime& runtime, std::ostream& out, std::ostream& err);
