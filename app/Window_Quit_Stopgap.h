// Window_Quit_Stopgap: STOP-GAP until the input system lands; closes the game on the window's close button or Escape.
#pragma once

#include "engine/Engine_System.h"

// STOP-GAP: remove this class (and its one use in app/App.cpp) when the input system exists. It
// polls SDL's event queue itself, which the input system will own; two pollers would steal each
// other's events. It reads only quit and Escape and drops every other event.
class Window_Quit_Stopgap final : public engine::Engine_System {
public:
    void Frame_Begin() override;
};
