// Process running and temporary folders for the command-line tests.
#include "tests/support/Bedlock_Process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace test_support {

Process_Result Run_Process(const std::string& executable, const std::string& arguments, const std::string& environment)
{
    const std::string command = environment + executable + " " + arguments + " 2>&1";
    Process_Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exit_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Temp_Folder::Temp_Folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bedlock-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) m_Path = made;
}

Temp_Folder::~Temp_Folder()
{
    std::error_code ec;
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
}

} // namespace test_support
