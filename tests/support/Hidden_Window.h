// Hidden_Window: the game's window as the windowed tests open it — hidden, software-drawn, no vsync.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
class Render_System;
}

namespace test_support {

// The same pixels on every machine, at the speed of the test; nullptr (and `error` says why) without a display.
std::unique_ptr<engine::Render_System> Open_Hidden_Window(std::string& error);

// Runs frames until `done` answers true, at most `seconds` of game frames; answers `done`.
bool Run_Until(engine::Engine& engine, const std::function<bool()>& done, double seconds);

} // namespace test_support
