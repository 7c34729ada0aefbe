// Ui_Finger: a finger on the interface — a tap on the middle of an element, through the input system.
#pragma once

namespace engine {
class Component;
class Engine;
class Input_System;
}

namespace test_support {

// Presses the middle of `element` for a frame and lifts it a frame later, as a touch would.
void Tap(engine::Engine& engine, engine::Input_System& input, const engine::Component& element);

} // namespace test_support
