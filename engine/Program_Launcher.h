// Program_Launcher: starting a desktop program with a fixed argument list, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game starts other programs only for the desktop's own services (its notification service and
// the user's scheduler). Each argument reaches the program as it is: nothing is parsed by a shell, so
// no text can become a command. A launch does not wait: the program runs beside the game, and the
// launcher reaps the ones that have ended on later calls. In a browser nothing can be started.
class Program_Launcher {
public:
    Program_Launcher() = default;
    Program_Launcher(const Program_Launcher&) = delete;
    Program_Launcher& operator=(const Program_Launcher&) = delete;
    ~Program_Launcher();

    // The full path of an executable named `name` in a folder of PATH, or "" when there is none.
    static std::string Find_On_Path(std::string_view name);

    // Starts `arguments[0]` (a full path) with the rest as its arguments; false when it could not start.
    bool Launch(const std::vector<std::string>& arguments);
    // Collects the programs that have ended; answers how many of them ended with a failure since the
    // last call.
    int Reap();

private:
    std::vector<int> m_Running;
};

} // namespace engine
