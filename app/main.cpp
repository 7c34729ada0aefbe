// Entry point of the bedlock executable.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/App_Options.h"
#include "engine/Web_Platform.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    App_Options_Result parsed = Parse_App_Options(args);
    if (!parsed.m_Error.empty()) {
        std::cerr << "bedlock: " << parsed.m_Error << "\n";
        return 2;
    }
    int code = Run_App(parsed.m_Options, std::cout, std::cerr);
    // Whatever subsystems the run started (video, audio, controllers) are shut down in one place; in a
    // browser the page's loop still runs the game and shuts SDL down when it ends.
    if (!engine::Web_Platform::Is_Main_Loop_Running()) SDL_Quit();
    return code;
}
