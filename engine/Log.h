// The engine log: every diagnostic of the game goes through here, with an optional on-screen overlay.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class Log_Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Process-wide and main-thread only, like the rest of the engine. Lines below the minimum level are
// dropped before they are formatted; the overlay keeps the newest lines for the in-game log panel.
class Log {
public:
    using Sink = std::function<void(Log_Level, std::string_view)>;

    template <class... Parts>
    static void Debug(const Parts&... parts) { Write_Parts(Log_Level::Debug, parts...); }
    template <class... Parts>
    static void Info(const Parts&... parts) { Write_Parts(Log_Level::Info, parts...); }
    template <class... Parts>
    static void Warning(const Parts&... parts) { Write_Parts(Log_Level::Warning, parts...); }
    template <class... Parts>
    static void Error(const Parts&... parts) { Write_Parts(Log_Level::Error, parts...); }

    // Writes the line only the first time `key` is seen in this run: for faults that would
    // otherwise repeat every frame (a missing sound device, a bad saved value read each second).
    template <class... Parts>
    static void Warning_Once(std::string_view key, const Parts&... parts)
    {
        if (First_Time(key)) Write_Parts(Log_Level::Warning, parts...);
    }

    static void Write(Log_Level level, std::string_view text);

    static void Set_Min_Level(Log_Level level);
    static Log_Level Get_Min_Level();
    static bool Is_Enabled(Log_Level level) { return level >= Get_Min_Level(); }

    // Replaces the standard-error sink (tests capture lines this way); an empty sink restores it.
    static void Set_Sink(Sink sink);

    static void Set_Overlay_Enabled(bool enabled);
    static bool Is_Overlay_Enabled();
    static const std::deque<std::string>& Get_Overlay_Lines();
    static void Clear_Overlay();
    static constexpr std::size_t k_Overlay_Capacity = 64;

    // Forgets which once-only keys were seen; used between tests.
    static void Reset_Once_Keys();

    static const char* Level_Name(Log_Level level);

private:
    static bool First_Time(std::string_view key);

    template <class... Parts>
    static void Write_Parts(Log_Level level, const Parts&... parts)
    {
        if (!Is_Enabled(level)) return;
        std::ostringstream out;
        (out << ... << parts);
        Write(level, out.str());
    }
};

} // namespace engine
