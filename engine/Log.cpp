// The engine log's sinks, level filter and overlay buffer.
#include "engine/Log.h"

#include <cstdio>
#include <set>

namespace engine {

namespace {

// Filters log lines by level, sends them to one output and optionally buffers them, all through
// one function-local state. Write hands a line to the installed sink, or to standard error when
// there is none, and then adds it to the overlay buffer if that is enabled. The once-only warnings
// rest on a set of keys already seen.
struct Log_State {
    Log_Level min_Level = Log_Level::Info;
    Log::Sink sink;
    bool overlay_Enabled = false;
    std::deque<std::string> overlay_Lines;
    std::set<std::string, std::less<>> once_Keys;
};

Log_State& State()
{
    static Log_State state;
    return state;
}

} // namespace

const char* Log::Level_Name(Log_Level level)
{
    switch (level) {
    case Log_Level::Debug: return "debug";
    case Log_Level::Info: return "info";
    case Log_Level::Warning: return "warning";
    case Log_Level::Error: return "error";
    }
    return "?";
}

void Log::Write(Log_Level level, std::string_view text)
{
    Log_State& state = State();
    // Tested here as well as in Write_Parts, because Write is public and can be called directly.
    if (level < state.min_Level) return;
    if (state.sink) {
        state.sink(level, text);
    } else {
        // A string_view need not end in a zero byte, so the precision limits how much is printed.
        std::fprintf(stderr, "bedlock %s: %.*s\n", Level_Name(level), static_cast<int>(text.size()), text.data());
    }
    if (state.overlay_Enabled) {
        state.overlay_Lines.emplace_back(text);
        while (state.overlay_Lines.size() > k_Overlay_Capacity) state.overlay_Lines.pop_front();
    }
}

void Log::Set_Min_Level(Log_Level level) { State().min_Level = level; }
Log_Level Log::Get_Min_Level() { return State().min_Level; }
void Log::Set_Sink(Sink sink) { State().sink = std::move(sink); }

void Log::Set_Overlay_Enabled(bool enabled)
{
    State().overlay_Enabled = enabled;
    if (!enabled) State().overlay_Lines.clear();
}

bool Log::Is_Overlay_Enabled() { return State().overlay_Enabled; }
const std::deque<std::string>& Log::Get_Overlay_Lines() { return State().overlay_Lines; }
void Log::Clear_Overlay() { State().overlay_Lines.clear(); }
void Log::Reset_Once_Keys() { State().once_Keys.clear(); }

bool Log::First_Time(std::string_view key)
{
    // True only when the key was inserted. Warning_Once asks before the level is checked, so a
    // filtered warning still uses up its key.
    return State().once_Keys.emplace(key).second;
}

} // namespace engine
