// Hidden_Window: the render options of the windowed tests.
#include "tests/support/Hidden_Window.h"

#include "engine/Render_System.h"

namespace test_support {

std::unique_ptr<engine::Render_System> Open_Hidden_Window(std::string& error)
{
    engine::Render_Options options;
    options.m_Hidden = true;
    options.m_Software = true;
    options.m_Vsync = false;
    return engine::Render_System::Open_Window(options, error);
}

} // namespace test_support
