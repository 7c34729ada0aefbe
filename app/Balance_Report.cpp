// The balance report: seeded headless matches on worker processes, their sums, the tables and the chart.
#include "app/Balance_Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <thread>

#if !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "data/Game_Content.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// One match to play, with its level counted from 1. Its position in the task list is its identity:
// workers send that index back, and the samples are stored under it.
struct Balance_Task {
    std::string m_Mode;
    int m_Level = 1;
    std::uint64_t m_Seed = 1;
};

// Formats with snprintf, which cuts the text to the buffer rather than overrunning it;
// Fixed(12.34, 1) gives "12.3" and zero decimals give a whole number without a point.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The modes in the order the report shows them.
const char* const k_Modes[] = {"story", "very-hard", "challenge"};

// The story mode is the fallback, so a name that is neither "very-hard" nor "challenge" gets the
// story's title; the dash and the colour fall back the same way.
const char* Mode_Title(const std::string& mode)
{
    if (mode == "very-hard") return "Very hard";
    if (mode == "challenge") return "Challenge";
    return "Story";
}

// Lines of two modes often lie on each other (at 0 % or 100 %); a dash keeps both visible.
const char* Mode_Dash(const std::string& mode)
{
    if (mode == "very-hard") return " stroke-dasharray=\"7 4\"";
    if (mode == "challenge") return " stroke-dasharray=\"2 4\"";
    return "";
}

// The chart's line, its dots and its legend entry all take their colour from here, so the three
// agree for a mode.
const char* Mode_Colour(const std::string& mode)
{
    if (mode == "very-hard") return "#c0392b";
    if (mode == "challenge") return "#27ae60";
    return "#2b6cb0";
}

// Turns a task into a headless run: the level becomes a 0-based index (level 5 is index 4), and a
// mode that is neither of the two special names plays as the story. It runs in a worker or, with
// one job, in the calling process.
Balance_Sample Play_Task(App_Runtime& runtime, const Balance_Task& task)
{
    Match_Run run;
    run.m_Level_Index = task.m_Level - 1;
    run.m_Is_Challenge = task.m_Mode == "challenge";
    run.m_Is_Very_Hard = task.m_Mode == "very-hard";
    run.m_Seed = task.m_Seed;
    return Balance_Sample::From_Report(Play_Headless_Match(runtime, run), run.m_Is_Challenge);
}

// Shows how far the matches are on the terminal: one line rewritten in place, or on a file or pipe a
// new line at every tenth.
class Progress_Line {
public:
    Progress_Line(std::ostream& err, std::size_t total, int jobs, bool is_Terminal)
        : m_Err(err), m_Total(total), m_Jobs(jobs), m_Is_Terminal(is_Terminal)
    {
    }

    // Called with the count of finished matches, from 0 up to the total. Most calls print nothing;
    // the call that reaches the total is always printed, because it ends the line.
    void Show(std::size_t done)
    {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - m_Started).count();
        const bool is_Last = done == m_Total;
        // On a terminal, redraws less than 200 ms apart are skipped. Elsewhere a line appears when
        // the tenth changes: of 200 matches, 19 is still tenth 0 and 20 is tenth 1. A first call
        // with 0 done therefore prints nothing into a file or pipe.
        if (m_Is_Terminal) {
            if (!is_Last && now - m_Shown < std::chrono::milliseconds(200)) return;
        } else if (!is_Last && done * 10 / std::max<std::size_t>(m_Total, 1) == m_Last_Tenth) {
            return;
        }
        m_Shown = now;
        // The divisor is held at 1 or more here and in the percentage, so a total of zero does not
        // divide by zero.
        m_Last_Tenth = done * 10 / std::max<std::size_t>(m_Total, 1);
        std::string line = "balance: " + std::to_string(done) + "/" + std::to_string(m_Total) + " matches (" +
                           std::to_string(done * 100 / std::max<std::size_t>(m_Total, 1)) + " %) on " +
                           std::to_string(m_Jobs) + (m_Jobs == 1 ? " process, " : " processes, ") +
                           Fixed(seconds, 0) + " s";
        // The time left assumes the remaining matches take the mean time so far: 30 of 120 done
        // after 60 s is 2 s a match, so about 180 s are left. With none done there is no mean, and
        // the division is skipped.
        if (done > 0 && !is_Last)
            line += ", about " + Fixed(seconds / static_cast<double>(done) * static_cast<double>(m_Total - done), 0) +
                    " s left";
        // The carriage return goes back to the start of the line, and the trailing spaces wipe up
        // to three characters left over from a longer previous text. The newline comes with the
        // last match, so later output starts on a line of its own.
        if (m_Is_Terminal) m_Err << "\r" << line << "   " << (is_Last ? "\n" : "") << std::flush;
        else m_Err << line << "\n" << std::flush;
    }

private:
    std::ostream& m_Err;
    std::size_t m_Total;
    int m_Jobs;
    bool m_Is_Terminal;
    std::chrono::steady_clock::time_point m_Started = std::chrono::steady_clock::now();
    // Starts at the clock's epoch rather than at the current time, so the first call is not
    // normally held back by the 200 ms limit.
    std::chrono::steady_clock::time_point m_Shown{};
    std::size_t m_Last_Tenth = 0;
};

#if !defined(__EMSCRIPTEN__)
// A write to a pipe may take just part of the text or be interrupted by a signal, so it continues
// from the bytes already taken until all are gone. False means the text may have been sent in
// part.
bool Write_All(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Each worker is a copy of this process made after the content was loaded, so it shares nothing live
// with the others: the engine, the save stand-in and every singleton are its own. Worker w plays tasks
// w, w + jobs, ... and sends one line per match ("<task> <sample json>") down its pipe.
bool Play_On_Workers(App_Runtime& runtime, const std::vector<Balance_Task>& tasks, int jobs,
                     std::vector<std::optional<Balance_Sample>>& samples, Progress_Line& progress, std::ostream& out,
                     std::ostream& err)
{
    // The parent's side of one worker: its process id, the read end of its pipe (-1 once closed)
    // and the bytes received after the last complete line.
    struct Worker {
        pid_t m_Pid = -1;
        int m_Fd = -1;
        std::string m_Pending;
    };
    std::vector<Worker> workers;
    // Whatever waits in a buffer would be written again by every copy.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    // If a pipe or a process cannot be made, the loop stops, but the workers already started are
    // still read to the end and waited for. The count check at the return then reports the
    // failure.
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            err << "bedlock: cannot start the balance workers (no pipe)\n";
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            err << "bedlock: cannot start the balance workers (no process)\n";
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The copy inherits the read ends of the workers started before it. Left open here,
            // they would keep those pipes readable even after the parent had gone, and the other
            // workers would not see their writes fail.
            for (const Worker& other : workers) ::close(other.m_Fd);
            // Stepping by the number of jobs deals the tasks out like cards: with 3 jobs and 7
            // tasks, worker 1 plays tasks 1 and 4. No two workers share a task, and together they
            // cover the list.
            for (std::size_t i = static_cast<std::size_t>(w); i < tasks.size(); i += static_cast<std::size_t>(jobs)) {
                const Balance_Sample sample = Play_Task(runtime, tasks[i]);
                // The worker leaves by _exit, which runs no destructors or exit handlers and
                // flushes no stdio buffers; those belong to the parent. The code 1 is what the
                // parent later reads as a failed worker.
                if (!Write_All(fds[1], std::to_string(i) + " " + sample.To_Json().dump() + "\n")) ::_exit(1);
            }
            ::close(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent has closed its write end just before this. That has to happen before the next
        // fork: a write end still open in the parent or in a later worker would keep this pipe
        // from ever reporting its end.
        workers.push_back({pid, fds[0], {}});
    }
    // The first number counts accepted samples, for the progress line; the second counts pipes
    // still open and ends the loop. A worker that dies early closes its pipe too, so the loop does
    // not wait for matches that will not come.
    std::size_t done = 0;
    std::size_t open = workers.size();
    while (open > 0) {
        // Built anew each round because closed pipes drop out. The wait has no time limit: a match
        // may take as long as it needs, and a worker's exit wakes the poll as well.
        std::vector<pollfd> polled;
        for (const Worker& worker : workers)
            if (worker.m_Fd >= 0) polled.push_back({worker.m_Fd, POLLIN, 0});
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (Worker& worker : workers) {
            if (worker.m_Fd < 0) continue;
            auto found = std::find_if(polled.begin(), polled.end(), [&](const pollfd& p) { return p.fd == worker.m_Fd; });
            // Any event leads to a read, not just waiting data. A hang-up may still have bytes
            // behind it, and the read returns 0 once they are used up, which is what closes the
            // pipe below.
            if (found == polled.end() || found->revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(worker.m_Fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ::close(worker.m_Fd);
                worker.m_Fd = -1;
                --open;
                continue;
            }
            // A read stops at 4096 bytes or at whatever has arrived, so it can end in the middle
            // of a line. The loop below takes out the complete lines, and the rest waits here for
            // the next read.
            worker.m_Pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = worker.m_Pending.find('\n')) != std::string::npos;) {
                const std::string line = worker.m_Pending.substr(0, end);
                worker.m_Pending.erase(0, end + 1);
                const std::size_t space = line.find(' ');
                // Starts one past the last valid index, so a line whose number cannot be read
                // fails the range check below and is dropped.
                std::size_t index = tasks.size();
                try {
                    index = static_cast<std::size_t>(std::stoull(line.substr(0, space)));
                } catch (...) {
                }
                Balance_Sample sample;
                // A line without a space yields empty text here. Parsing is told not to throw, so
                // bad text becomes a discarded value, which From_Json refuses because it is not an
                // object.
                const nlohmann::json json = nlohmann::json::parse(line.substr(space == std::string::npos ? line.size() : space + 1),
                                                                  nullptr, false);
                // A second sample for the same task is ignored and not counted, so the progress
                // count cannot pass the number of tasks.
                if (index < tasks.size() && !samples[index] && Balance_Sample::From_Json(json, sample)) {
                    samples[index] = sample;
                    progress.Show(++done);
                }
            }
        }
    }
    // Each worker is waited for even after one has failed, so that none is left behind as a
    // zombie. A worker ended by a signal, or with a code other than 0, makes the whole run fail.
    bool ok = true;
    for (const Worker& worker : workers) {
        int status = 0;
        while (::waitpid(worker.m_Pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    // Fewer workers than jobs means some share of the tasks was never dealt out, which is a
    // failure even when those that ran ended well.
    return ok && static_cast<int>(workers.size()) == jobs;
}
#endif

} // namespace

// ---- Samples and rows ----

Balance_Sample Balance_Sample::From_Report(const Match_Run_Result& result, bool is_Challenge)
{
    const Match_Report& report = result.m_Report;
    Balance_Sample sample;
    // A win needs a result as well as one of the two winning states, so a match halted at the cap
    // without a result is not counted as won.
    sample.m_Is_Win = report.m_Has_Result &&
                      (report.m_Status == Status_Win_Lose::Player_Mode_Win_Out_Of_Time ||
                       report.m_Status == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    sample.m_Is_Stopped = report.m_Is_Stopped_At_Cap;
    // The starting value is the length of the whole night, kept when the human lives. A challenge
    // night takes the simulated seconds, cut to whole ones.
    sample.m_Survival_Seconds =
        is_Challenge ? static_cast<int>(report.m_Simulated_Seconds) : report.m_Clock_Seconds;
    sample.m_Kills = report.m_Kills;
    sample.m_Wall_Ms = result.m_Wall_Milliseconds;
    for (const Match_Report::Occupant& occupant : report.m_Occupants) {
        ++sample.m_Occupants;
        if (!occupant.m_Is_Dead) ++sample.m_Occupants_Alive;
        if (occupant.m_Is_Door_Broken) ++sample.m_Doors_Broken;
        if (!occupant.m_Is_Human) continue;
        // A human who died has the time of death replace the night's length: dead at 95 on a clock
        // that ended at 300 gives 95. The challenge keeps its simulated seconds, since its clock
        // does not count time.
        if (occupant.m_Is_Dead && occupant.m_Died_At >= 0 && !is_Challenge) sample.m_Survival_Seconds = occupant.m_Died_At;
        sample.m_Coins_Earned = occupant.m_Coins_Earned;
        sample.m_Energy_Earned = occupant.m_Energy_Earned;
    }
    return sample;
}

// The keys are the contract with From_Json, which refuses a sample when one is absent or of the
// wrong type. A new field has to be added to both, and to Balance_Row::Add if the report is to sum
// it.
nlohmann::json Balance_Sample::To_Json() const
{
    return {{"win", m_Is_Win},         {"stopped", m_Is_Stopped},   {"survival", m_Survival_Seconds},
            {"occupants", m_Occupants}, {"alive", m_Occupants_Alive}, {"kills", m_Kills},
            {"doors", m_Doors_Broken},  {"coins", m_Coins_Earned},   {"energy", m_Energy_Earned},
            {"wall_ms", m_Wall_Ms}};
}

// Reads a sample back from a worker's line. All checks come before the first assignment, so `out`
// is untouched when the answer is false.
bool Balance_Sample::From_Json(const nlohmann::json& json, Balance_Sample& out)
{
    if (!json.is_object()) return false;
    for (const char* key : {"win", "stopped"})
        if (!json.contains(key) || !json[key].is_boolean()) return false;
    // The presence test must come first: indexing a const JSON object with a key it lacks is
    // undefined behaviour, not an empty value.
    for (const char* key : {"survival", "occupants", "alive", "kills", "doors", "coins", "energy"})
        if (!json.contains(key) || !json[key].is_number_integer()) return false;
    if (!json.contains("wall_ms") || !json["wall_ms"].is_number()) return false;
    out.m_Is_Win = json["win"].get<bool>();
    out.m_Is_Stopped = json["stopped"].get<bool>();
    out.m_Survival_Seconds = json["survival"].get<int>();
    out.m_Occupants = json["occupants"].get<int>();
    out.m_Occupants_Alive = json["alive"].get<int>();
    out.m_Kills = json["kills"].get<int>();
    out.m_Doors_Broken = json["doors"].get<int>();
    out.m_Coins_Earned = json["coins"].get<int>();
    out.m_Energy_Earned = json["energy"].get<int>();
    out.m_Wall_Ms = json["wall_ms"].get<double>();
    return true;
}

// Adds one match to the sums of its level and mode. Nothing is averaged here; the table cells and
// the chart derive means and rates from the sums when they are drawn, so the order of adding
// matters little.
void Balance_Row::Add(const Balance_Sample& sample)
{
    ++m_Matches;
    m_Wins += sample.m_Is_Win ? 1 : 0;
    m_Stopped += sample.m_Is_Stopped ? 1 : 0;
    m_Survival += sample.m_Survival_Seconds;
    m_Occupants += sample.m_Occupants;
    m_Occupants_Alive += sample.m_Occupants_Alive;
    m_Kills += sample.m_Kills;
    m_Doors_Broken += sample.m_Doors_Broken;
    m_Coins_Earned += sample.m_Coins_Earned;
    m_Energy_Earned += sample.m_Energy_Earned;
    m_Wall_Ms += sample.m_Wall_Ms;
}

// ---- Tables and chart ----

namespace {

// A column is its heading and a function that turns a row into the cell's text. The functions are
// plain pointers, so the lambdas given for them cannot capture anything.
struct Column {
    const char* m_Title;
    std::string (*m_Cell)(const Balance_Row&);
};

// The one list behind both the terminal table and the Markdown table: a column added here appears
// in both, in this order. It is built on the first call and kept.
const std::vector<Column>& Columns()
{
    static const std::vector<Column> columns = {
        {"Level", [](const Balance_Row& r) { return std::to_string(r.m_Level); }},
        {"Matches", [](const Balance_Row& r) { return std::to_string(r.m_Matches); }},
        {"Win rate", [](const Balance_Row& r) { return Fixed(100.0 * r.Win_Rate(), 0) + " %"; }},
        {"Survival (s)", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Survival), 0); }},
        {"Occupants alive",
         [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Occupants_Alive), 1) + " / " + Fixed(r.Mean(r.m_Occupants), 1); }},
        {"Monsters killed", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Kills), 1); }},
        {"Doors broken", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Doors_Broken), 1); }},
        {"Coins earned", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Coins_Earned), 0); }},
        {"Energy earned", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Energy_Earned), 0); }},
        {"Match wall time (ms)", [](const Balance_Row& r) { return Fixed(r.Mean(r.m_Wall_Ms), 0); }},
    };
    return columns;
}

// Gives the modes that have rows, in the report's fixed order whatever the order of the rows. A
// mode without rows gets no table, no chart line and no legend entry.
std::vector<std::string> Modes_In(const std::vector<Balance_Row>& rows)
{
    std::vector<std::string> modes;
    for (const char* mode : k_Modes)
        if (std::any_of(rows.begin(), rows.end(), [&](const Balance_Row& r) { return r.m_Mode == mode; }))
            modes.push_back(mode);
    return modes;
}

} // namespace

// Builds a table per mode in two passes: the cells are made first, to learn the width of each
// column, and then the lines are written padded to those widths.
std::string Balance_Text(const std::vector<Balance_Row>& rows)
{
    std::string text;
    for (const std::string& mode : Modes_In(rows)) {
        std::vector<std::vector<std::string>> cells;
        std::vector<std::size_t> widths;
        for (const Column& column : Columns()) widths.push_back(std::string(column.m_Title).size());
        for (const Balance_Row& row : rows) {
            if (row.m_Mode != mode) continue;
            cells.emplace_back();
            for (std::size_t c = 0; c < Columns().size(); ++c) {
                cells.back().push_back(Columns()[c].m_Cell(row));
                widths[c] = std::max(widths[c], cells.back().back().size());
            }
        }
        text += std::string(Mode_Title(mode)) + "\n";
        auto add_Line = [&](const std::vector<std::string>& line) {
            for (std::size_t c = 0; c < line.size(); ++c) {
                text += "  ";
                // Pads on the left, so numbers line up at their right edge. The width is the
                // largest of the heading and the cells, so the subtraction cannot go below zero:
                // under "Level", 5 wide, "12" gets three spaces.
                text += std::string(widths[c] - line[c].size(), ' ') + line[c];
            }
            text += "\n";
        };
        std::vector<std::string> titles;
        for (const Column& column : Columns()) titles.push_back(column.m_Title);
        add_Line(titles);
        for (const auto& line : cells) add_Line(line);
        text += "\n";
    }
    return text;
}

std::string Balance_Markdown(const std::vector<Balance_Row>& rows, const Balance_Settings& settings,
                             const std::string& chart_File)
{
    std::string page = "# Balance report\n\n";
    // The last seed is the first plus the matches less one: 20 matches from seed 1 use seeds 1 to
    // 20. The lower bound of 1 keeps the range from ending before it starts.
    page += "Made by `" + settings.m_Command + "`: " + std::to_string(settings.m_Matches_Per_Level) +
            " headless matches a level and mode, seeds " + std::to_string(settings.m_First_Seed) + " to " +
            std::to_string(settings.m_First_Seed + static_cast<std::uint64_t>(std::max(settings.m_Matches_Per_Level, 1)) - 1) +
            ", on content `" + settings.m_Content_Id + "`. The same command on the same content gives the same numbers "
            "(the match wall time aside).\n\n";
    page += "The human is played by the autopilot: it runs to the nearest free room and lies down (auto-sleep), and "
            "its room then builds and upgrades by the computer occupants' planner, phase after phase, as an average "
            "player would. A win is a night survived to the end of its clock or with every monster killed.\n\n";
    page += "![Win rate by level and mode](" + chart_File + ")\n\n";
    page += "Columns: the win rate; the human's mean time alive in clock seconds (the whole night when it lives; "
            "a challenge night's clock counts waves, so there it is the night's simulated seconds); "
            "the occupants alive at the end of the night out of those who played; monsters killed and doors broken "
            "per match; the coins and energy the human earned; the mean wall time of one match.\n";
    std::map<std::string, int> stopped;
    // Visiting the rows first gives each of their modes an entry, zero included, so the test after
    // each table finds a sum for its mode.
    for (const Balance_Row& row : rows) stopped[row.m_Mode] += row.m_Stopped;
    for (const std::string& mode : Modes_In(rows)) {
        page += "\n## " + std::string(Mode_Title(mode)) + "\n\n";
        std::string header = "|";
        std::string rule = "|";
        for (const Column& column : Columns()) {
            header += " " + std::string(column.m_Title) + " |";
            // The colon at the right end of the rule aligns the column to the right in Markdown.
            rule += "---:|";
        }
        page += header + "\n" + rule + "\n";
        for (const Balance_Row& row : rows) {
            if (row.m_Mode != mode) continue;
            std::string line = "|";
            for (const Column& column : Columns()) line += " " + column.m_Cell(row) + " |";
            page += line + "\n";
        }
        if (stopped[mode] > 0)
            page += "\n" + std::to_string(stopped[mode]) +
                    " matches of this mode were stopped at the safety cap without a result (a fault to look into).\n";
    }
    return page;
}

// Draws the chart as SVG text with one line per mode. The margins leave a plot of 546 by 324 units
// (760 - 64 - 150 and 420 - 40 - 56), and the wide right margin holds the legend.
std::string Balance_Chart_Svg(const std::vector<Balance_Row>& rows)
{
    constexpr double k_Width = 760;
    constexpr double k_Height = 420;
    constexpr double k_Left = 64;
    constexpr double k_Right = 150;
    constexpr double k_Top = 40;
    constexpr double k_Bottom = 56;
    const double plot_W = k_Width - k_Left - k_Right;
    const double plot_H = k_Height - k_Top - k_Bottom;
    int first_Level = 1;
    int last_Level = 1;
    if (!rows.empty()) {
        // The axis runs from the lowest to the highest level over all modes together, so the same
        // level sits at the same x in each line. Without rows it stays at level 1.
        first_Level = rows.front().m_Level;
        last_Level = rows.front().m_Level;
        for (const Balance_Row& row : rows) {
            first_Level = std::min(first_Level, row.m_Level);
            last_Level = std::max(last_Level, row.m_Level);
        }
    }
    // At least 1, so a chart of a single level does not divide by zero. Such a level is placed in
    // the middle of the plot, at x 337, while levels 1 to 20 spread from x 64 to x 610.
    const int span = std::max(last_Level - first_Level, 1);
    auto x_Of = [&](int level) {
        return last_Level == first_Level ? k_Left + plot_W / 2 : k_Left + plot_W * (level - first_Level) / span;
    };
    // SVG counts y downwards, so the rate is turned over: 1.0 lies at 40, the top of the plot, 0.5
    // at 202 and 0.0 at 364.
    auto y_Of = [&](double rate) { return k_Top + plot_H * (1.0 - rate); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(k_Width, 0) + "\" height=\"" +
                      Fixed(k_Height, 0) + "\" viewBox=\"0 0 " + Fixed(k_Width, 0) + " " + Fixed(k_Height, 0) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + Fixed(k_Left, 0) + "\" y=\"24\" font-size=\"15\" font-weight=\"bold\">Win rate by level</text>\n";
    for (int step = 0; step <= 5; ++step) {
        const double rate = step / 5.0;
        const std::string y = Fixed(y_Of(rate), 1);
        svg += "<line x1=\"" + Fixed(k_Left, 0) + "\" y1=\"" + y + "\" x2=\"" + Fixed(k_Left + plot_W, 0) + "\" y2=\"" + y +
               "\" stroke=\"#dddddd\"/>\n";
        svg += "<text x=\"" + Fixed(k_Left - 8, 0) + "\" y=\"" + Fixed(y_Of(rate) + 4, 1) + "\" text-anchor=\"end\">" +
               std::to_string(step * 20) + " %</text>\n";
    }
    // Rounds span / 20 up, so there are at most 21 labels. Levels 1 to 50 have a span of 49 and a
    // step of 3: the labels run 1, 4, 7 up to 49, and level 50 has a dot but no label.
    const int label_Step = span > 20 ? (span + 19) / 20 : 1;
    for (int level = first_Level; level <= last_Level; level += label_Step) {
        const std::string x = Fixed(x_Of(level), 1);
        svg += "<line x1=\"" + x + "\" y1=\"" + Fixed(k_Top + plot_H, 0) + "\" x2=\"" + x + "\" y2=\"" +
               Fixed(k_Top + plot_H + 5, 0) + "\" stroke=\"#555555\"/>\n";
        svg += "<text x=\"" + x + "\" y=\"" + Fixed(k_Top + plot_H + 20, 0) + "\" text-anchor=\"middle\">" +
               std::to_string(level) + "</text>\n";
    }
    svg += "<text x=\"" + Fixed(k_Left + plot_W / 2, 0) + "\" y=\"" + Fixed(k_Height - 12, 0) +
           "\" text-anchor=\"middle\">Level</text>\n";
    svg += "<rect x=\"" + Fixed(k_Left, 0) + "\" y=\"" + Fixed(k_Top, 0) + "\" width=\"" + Fixed(plot_W, 0) + "\" height=\"" +
           Fixed(plot_H, 0) + "\" fill=\"none\" stroke=\"#555555\"/>\n";
    int legend = 0;
    for (const std::string& mode : Modes_In(rows)) {
        std::string points;
        std::string marks;
        for (const Balance_Row& row : rows) {
            if (row.m_Mode != mode) continue;
            const std::string x = Fixed(x_Of(row.m_Level), 1);
            const std::string y = Fixed(y_Of(row.Win_Rate()), 1);
            // The line joins its points in the order of the rows, so a mode's rows must come in
            // ascending level or the line would double back. Run_Balance_Report makes them in that
            // order.
            points += (points.empty() ? "" : " ") + x + "," + y;
            marks += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3.5\" fill=\"" + Mode_Colour(mode) + "\"><title>" +
                     Mode_Title(mode) + " level " + std::to_string(row.m_Level) + ": " +
                     Fixed(100.0 * row.Win_Rate(), 0) + " %</title></circle>\n";
        }
        // The dots come after the line because SVG paints later elements on top. With a single
        // level the line has no length, and the dot alone shows the rate.
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Mode_Colour(mode) +
               "\" stroke-width=\"2\"" + Mode_Dash(mode) + "/>\n" + marks;
        // Legend entries stand 22 units apart, at 52, 74 and 96 for three modes; the counter moves
        // on just for modes that are drawn, so there are no gaps.
        const double legend_Y = k_Top + 12 + 22.0 * legend++;
        const double legend_X = k_Left + plot_W + 16;
        svg += "<line x1=\"" + Fixed(legend_X, 0) + "\" y1=\"" + Fixed(legend_Y, 0) + "\" x2=\"" + Fixed(legend_X + 24, 0) +
               "\" y2=\"" + Fixed(legend_Y, 0) + "\" stroke=\"" + Mode_Colour(mode) + "\" stroke-width=\"2\"" +
               Mode_Dash(mode) + "/>\n";
        svg += "<text x=\"" + Fixed(legend_X + 30, 0) + "\" y=\"" + Fixed(legend_Y + 4, 0) + "\">" + Mode_Title(mode) +
               "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// ---- The command ----

int Run_Balance_Report(const App_Options& options, App_Runtime& runtime, std::ostream& out, std::ostream& err)
{
    // Answers 0 when both files are written, 2 when the levels or modes asked for cannot be
    // played, and 1 when the folder, a match or a file fails. The request is checked in full
    // before the first match starts.
    const Game_Content& content = runtime.Get_Content();
    std::vector<std::string> modes = options.m_Balance_Modes;
    if (modes.empty()) modes.assign(std::begin(k_Modes), std::end(k_Modes));
    std::vector<int> chosen;
    std::string error;
    if (!options.m_Balance_Levels.empty() && !Parse_Level_List(options.m_Balance_Levels, chosen, error)) {
        err << "bedlock: --levels " << error << "\n";
        return 2;
    }
    const fs::path page_Path = options.m_Balance_Path;
    fs::path chart_Path = page_Path;
    // The chart takes the page's name with another ending: report.md gives report.svg. A page
    // itself named report.svg would be overwritten by its chart, so the chart then becomes
    // report.svg.svg.
    chart_Path.replace_extension(".svg");
    if (chart_Path == page_Path) chart_Path += ".svg";
    // Said before the matches are played, not after minutes of them.
    std::error_code ec;
    // A bare file name has an empty parent path, which is not a folder to the check below, so the
    // current folder stands in for it.
    const fs::path folder = page_Path.parent_path().empty() ? fs::path(".") : page_Path.parent_path();
    if (!fs::is_directory(folder, ec)) {
        err << "bedlock: cannot write the balance report into '" << folder.string() << "': there is no such folder\n";
        return 1;
    }
    const int matches = options.m_Has_Matches ? options.m_Matches : 20;
    const std::uint64_t first_Seed = options.m_Seed ? *options.m_Seed : 1;

    std::vector<Balance_Task> tasks;
    // Walks the fixed list rather than the one asked for, so a mode named twice is played once.
    // Tasks come out grouped by mode, then level, then seed, and the row building below relies on
    // this.
    for (const char* mode : k_Modes) {
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) continue;
        const bool is_Challenge = std::string(mode) == "challenge";
        const bool is_Very_Hard = std::string(mode) == "very-hard";
        std::vector<int> levels = chosen;
        // With no list given, each mode plays all of its own levels, whose number can differ from
        // mode to mode. A given list is used for each chosen mode, and a level missing from one of
        // them refuses the run.
        if (levels.empty()) {
            const int count =
                static_cast<int>(content.Get_Data_Info_Level_Manager(is_Challenge, is_Very_Hard).m_All_Level.size());
            for (int level = 1; level <= count; ++level) levels.push_back(level);
        }
        for (int level : levels) {
            if (std::string problem = Check_Level_In_Set(content, level, is_Challenge, is_Very_Hard); !problem.empty()) {
                err << "bedlock: " << problem << " (see --levels and --modes)\n";
                return 2;
            }
            // Each level and mode gets the same run of seeds, so rows differ by their level and
            // mode and not by the seeds drawn.
            for (int k = 0; k < matches; ++k) tasks.push_back({mode, level, first_Seed + static_cast<std::uint64_t>(k)});
        }
    }
    if (tasks.empty()) {
        err << "bedlock: the content has no levels for the modes asked for\n";
        return 2;
    }

    // The core count may be reported as 0 when it is not known, which becomes 1. More jobs than
    // tasks would leave workers idle, and since there is at least one task, jobs stays at 1 or
    // more.
    int jobs = options.m_Jobs > 0 ? options.m_Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::min<int>(jobs, static_cast<int>(tasks.size()));
#if defined(__EMSCRIPTEN__)
    jobs = 1;
    const bool is_Terminal = false;
#else
    const bool is_Terminal = ::isatty(STDERR_FILENO) == 1;
#endif
    // The matches' own notices (alerts, tutorials) would bury the progress line; warnings still show.
    const engine::Log_Level log_Level = engine::Log::Get_Min_Level();
    // The level is raised, never lowered, and that happens before the workers are forked, so they
    // inherit it. It is put back after the matches on the failure path too.
    if (log_Level < engine::Log_Level::Warning) engine::Log::Set_Min_Level(engine::Log_Level::Warning);
    std::vector<std::optional<Balance_Sample>> samples(tasks.size());
    Progress_Line progress(err, tasks.size(), jobs, is_Terminal);
    progress.Show(0);
    bool ok = true;
    // One job needs no pipes or processes: the matches are played in this process, one after
    // another, into the same slots the workers would fill.
    if (jobs == 1) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            samples[i] = Play_Task(runtime, tasks[i]);
            progress.Show(i + 1);
        }
    } else {
#if !defined(__EMSCRIPTEN__)
        ok = Play_On_Workers(runtime, tasks, jobs, samples, progress, out, err);
#endif
    }
    engine::Log::Set_Min_Level(log_Level);
    std::vector<Balance_Row> rows;
    // Reads the samples in task order, not in the order they arrived, so the number of jobs does
    // not change how the rows are built.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // An empty slot is a match whose sample never came. The loop goes on after it, so that
        // each missing match is named and not just the first.
        if (!samples[i]) {
            err << "bedlock: the balance match of " << tasks[i].m_Mode << " level " << tasks[i].m_Level << ", seed "
                << tasks[i].m_Seed << " never reported (its worker failed)\n";
            ok = false;
            continue;
        }
        // A change of mode or level starts a new row. This works because a level's matches lie
        // next to each other: 20 levels with 20 matches each give 20 rows of 20.
        if (rows.empty() || rows.back().m_Mode != tasks[i].m_Mode || rows.back().m_Level != tasks[i].m_Level) {
            rows.emplace_back();
            rows.back().m_Mode = tasks[i].m_Mode;
            rows.back().m_Level = tasks[i].m_Level;
        }
        rows.back().Add(*samples[i]);
    }
    // Nothing is printed or written from an incomplete set, because means over fewer matches would
    // pass for the full ones.
    if (!ok) return 1;

    out << Balance_Text(rows);
    Balance_Settings settings;
    settings.m_Matches_Per_Level = matches;
    settings.m_First_Seed = first_Seed;
    settings.m_Jobs = jobs;
    settings.m_Content_Id = runtime.Get_Content_Id();
    // Rebuilds the command that gives these numbers again. Matches and seed are spelled out even
    // when they were defaults, so the line does not depend on them; levels and modes appear when
    // they were given.
    settings.m_Command = "bedlock --balance " + options.m_Balance_Path;
    if (!options.m_Balance_Levels.empty()) settings.m_Command += " --levels " + options.m_Balance_Levels;
    if (!options.m_Balance_Modes.empty()) {
        std::string list;
        for (const std::string& mode : options.m_Balance_Modes) list += (list.empty() ? "" : ",") + mode;
        settings.m_Command += " --modes " + list;
    }
    settings.m_Command += " --matches " + std::to_string(matches) + " --seed " + std::to_string(first_Seed);

    // The flush comes before the test so that an error on the last buffered bytes, such as a full
    // disk, is seen here. A file that could not be opened fails the same test.
    auto write = [&err](const fs::path& path, const std::string& text) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file) {
            err << "bedlock: cannot write '" << path.string() << "'\n";
            return false;
        }
        return true;
    };
    // The chart goes first, and a failure there stops before the page, so no new page is written
    // pointing to a chart that failed. The page links to the chart by file name alone, which works
    // because the two share a folder.
    if (!write(chart_Path, Balance_Chart_Svg(rows)) ||
        !write(page_Path, Balance_Markdown(rows, settings, chart_Path.filename().string())))
        return 1;
    out << "bedlock: the balance report is in " << page_Path.string() << " and its chart in " << chart_Path.string()
        << "\n";
    return 0;
}
