// Where the game keeps its saves and finds its content.
#pragma once

#include <string>

struct App_Path_Result {
    std::string m_Path;
    std::string m_Error;   // empty on success
};

// The data folder: the option's value, else $XDG_DATA_HOME/bedlock, else ~/.local/share/bedlock.
// It is created when missing; a path that exists but is not a writable folder is an error.
App_Path_Result Resolve_Data_Dir(const std::string& option_Value);
// The content folder: the option's value, else $BEDLOCK_CONTENT_DIR, else the build's content
// folder beside the executable, else the source tree's.
App_Path_Result Resolve_Content_Dir(const std::string& option_Value, const std::string& executable_Path);
