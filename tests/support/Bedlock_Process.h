// Runs the real bedlock executable for the command-line tests and collects what it printed.
#pragma once

#include <string>

namespace test_support {

struct Process_Result {
    int exit_Code = -1;    // -1 when it did not exit normally
    std::string output;    // standard output and error together
};

// `environment` is prefixed to the command (e.g. "SDL_VIDEODRIVER=offscreen "); arguments are given
// as one shell-quoted text by the caller.
Process_Result Run_Process(const std::string& executable, const std::string& arguments,
                           const std::string& environment = {});

} // namespace test_support
