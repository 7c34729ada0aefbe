// Program_Launcher: PATH look-ups, posix_spawn with an argument vector, and reaping without blocking.
#include "engine/Program_Launcher.h"

#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this; Launch passes it on so that the child gets the
// game's environment.
extern char** environ;
#endif

namespace engine {

// Does not wait: programs still running are left to run on.
Program_Launcher::~Program_Launcher() { Reap(); }

std::string Program_Launcher::Find_On_Path(std::string_view name)
{
#ifdef __EMSCRIPTEN__
    (void)name;
    return {};
#else
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        // For "/usr/bin:/bin" the first end is 8, which leaves "/bin"; there no colon is found,
        // substr takes the whole rest, and the list becomes empty.
        const std::string_view folder = folders.substr(0, end);
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
        // An empty entry would mean the working folder, which is no place to look for a program.
        if (folder.empty() || folder[0] != '/') continue;
        std::string candidate = std::string(folder) + "/" + std::string(name);
        struct stat info {};
        // Folders usually carry the execute permission too, so access alone would accept a folder
        // of that name.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
#endif
}

bool Program_Launcher::Launch(const std::vector<std::string>& arguments)
{
#ifdef __EMSCRIPTEN__
    (void)arguments;
    return false;
#else
    if (arguments.empty() || arguments[0].empty() || arguments[0][0] != '/') return false;
    // Children that have ended stay in the process table until they are waited for, so each launch
    // first clears those out.
    Reap();
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the strings of `arguments`, which outlive the call; posix_spawn takes
    // non-const pointers but does not change the text.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // Success means that a child was made. A program that then fails to execute may show up only
    // as exit status 127, which Reap counts as a failure.
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    m_Running.push_back(static_cast<int>(child));
    return true;
#endif
}

int Program_Launcher::Reap()
{
    int failures = 0;
#ifndef __EMSCRIPTEN__
    for (std::size_t index = 0; index < m_Running.size();) {
        int status = 0;
        const pid_t done = ::waitpid(static_cast<pid_t>(m_Running[index]), &status, WNOHANG);
        if (done == 0) {
            ++index;
            continue;
        }
        // A child ended by a signal has no exit status and counts as failed, as does one that
        // waitpid cannot report on.
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
        // The next entry slides into this index, so the index is not advanced here.
        m_Running.erase(m_Running.begin() + static_cast<std::ptrdiff_t>(index));
    }
#endif
    return failures;
}

} // namespace engine
