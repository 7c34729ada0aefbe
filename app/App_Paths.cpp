// Resolving and creating the data and content folders.
#include "app/App_Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "Build_Info.h"

namespace fs = std::filesystem;

// Settles the two folders a run depends on and hands back either a path or a message, never both.
// The data folder is chosen from the option or the environment and then created if need be; the
// content folder must already exist, so its candidates are tried in turn until one is a directory.
// A folder named by option is final in both cases: a failure there is reported instead of falling
// back to another place.
App_Path_Result Resolve_Data_Dir(const std::string& option_Value)
{
    App_Path_Result result;
    fs::path dir;
    if (!option_Value.empty()) {
        dir = option_Value;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "bedlock";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "bedlock";
    } else {
        result.m_Error = "cannot find a folder for saves: neither XDG_DATA_HOME nor HOME is set (use --data-dir DIR)";
        return result;
    }
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        result.m_Error = "the data folder '" + dir.string() + "' exists but is not a folder";
        return result;
    }
    fs::create_directories(dir, ec);
    // Finding the folder already there is no error, though create_directories then returns false;
    // that is why ec is tested and not the return value.
    if (ec) {
        result.m_Error = "cannot create the data folder '" + dir.string() + "': " + ec.message();
        return result;
    }
    // Creating files in a folder takes both write and search permission, so W_OK alone would not
    // be enough.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        result.m_Error = "the data folder '" + dir.string() + "' is not writable";
        return result;
    }
    result.m_Path = dir.string();
    return result;
}

App_Path_Result Resolve_Content_Dir(const std::string& option_Value, const std::string& executable_Path)
{
    App_Path_Result result;
    std::error_code ec;
    // The overload with ec reports a missing or unreadable path as false instead of throwing, so
    // the search can move on.
    auto usable = [&](const fs::path& dir) { return !dir.empty() && fs::is_directory(dir, ec); };
    if (!option_Value.empty()) {
        if (usable(option_Value)) result.m_Path = option_Value;
        else result.m_Error = "the content folder '" + option_Value + "' does not exist";
        return result;
    }
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("BEDLOCK_CONTENT_DIR"); env && *env) candidates.emplace_back(env);
    if (!executable_Path.empty()) {
        fs::path exe = fs::weakly_canonical(fs::path(executable_Path), ec);
        // For /opt/game/bin/bedlock the two candidates are /opt/game/content and
        // /opt/game/share/bedlock/content.
        candidates.push_back(exe.parent_path().parent_path() / "content");
        candidates.push_back(exe.parent_path().parent_path() / "share" / "bedlock" / "content");
    }
    candidates.emplace_back(BEDLOCK_BUILD_CONTENT_DIR);
    candidates.emplace_back(BEDLOCK_SOURCE_CONTENT_DIR);
    for (const fs::path& dir : candidates)
        if (usable(dir)) {
            result.m_Path = dir.string();
            return result;
        }
    result.m_Error = "cannot find the game's content folder (use --content-dir DIR)";
    return result;
}
