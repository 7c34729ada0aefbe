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

// A fresh folder under the system's temporary folder, removed when this goes.
class Temp_Folder {
public:
    Temp_Folder();
    ~Temp_Folder();
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace test_support
