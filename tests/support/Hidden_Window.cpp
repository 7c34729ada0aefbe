// Hidden_Window: the render options of the windowed tests, and running their frames until something happens.
#include "tests/support/Hidden_Window.h"

#include "engine/Engine.h"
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

bool Run_Until(engine::Engine& engine, const std::function<bool()>& done, double seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 50.0); ++frame) {
        if (done()) return true;
        engine.Step_Frame();
    }
    return done();
}

} // namespace test_support
