// Process running and temporary folders for the command-line tests.
#include "tests/support/Bedlock_Process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace test_support {

// Runs a shell command through a pipe, gathers its output until the pipe ends, then takes the exit
// code from the status pclose returns.
Process_Result Run_Process(const std::string& executable, const std::string& arguments, const std::string& environment)
{
    const std::string command = environment + executable + " " + arguments + " 2>&1";
    Process_Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // fgets takes at most 511 characters, so a longer line arrives in pieces that are joined here.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exit_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace test_support
