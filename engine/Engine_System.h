// Engine_System: a service that joins the frame loop (input, triggers, audio, rendering).
#pragma once

#include <cstdint>

namespace engine {

// Systems are called in the order they were added, at fixed points of the frame
// (docs/ARCHITECTURE.md lists the whole order).
class Engine_System {
public:
    virtual ~Engine_System() = default;
    virtual void Frame_Begin() {}          // before time advances: read input
    virtual void Fixed_Step() {}           // after the components' Fixed_Update: triggers
    virtual void Update() {}               // after scheduler, routines and tweens: animation, audio
    virtual void Late_Update() {}          // after the components' Late_Update: camera, drawing lists
    virtual void Render() {}               // windowed runs only
    virtual void Frame_End() {}            // after destroyed objects are released
    virtual void Forget_Owner(std::uint64_t owner_Id) { (void)owner_Id; }   // an object or component died
};

} // namespace engine
