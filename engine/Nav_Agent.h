// Nav_Agent: walks its object along paths of a Nav_Surface with speed, acceleration and a stopping distance.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

namespace engine {

class Nav_Surface;

// Agents do not avoid each other: bodies and monsters may overlap, as the game expects. Movement runs
// in Update on game time, so it freezes with the time scale and is the same headless and in a window.
// The last segment goes straight to the exact destination (after snapping it onto walkable ground).
class Nav_Agent : public Component {
public:
    float m_Speed = 3.5f;              // units per second
    float m_Acceleration = 8.0f;       // units per second squared; 0 or less: full speed at once
    float m_Stopping_Distance = 0.0f;  // arrival when this close to the destination
    float m_Clearance = 0.25f;         // how far paths keep from walls

    void Set_Surface(Nav_Surface* surface);
    // Plans a path from where the object stands; false (and no path) when there is none.
    bool Set_Destination(Vec2 destination);
    void Reset_Path();
    // Stop keeps the path, so Resume walks on from where the agent stood.
    void Stop() { m_Is_Stopped = true; m_Velocity = {}; }
    void Resume() { m_Is_Stopped = false; }
    bool Is_Stopped() const { return m_Is_Stopped; }
    // Moves the object at once and drops the path.
    void Warp(Vec2 position);

    bool Has_Path() const { return !m_Corners.empty(); }
    // Along the path from the object to the destination; 0 without a path.
    float Get_Remaining_Distance() const;
    // The corner the agent is walking toward, for facing; its own position without a path.
    Vec2 Get_Steering_Target() const;
    Vec2 Get_Destination() const { return m_Destination; }
    Vec2 Get_Velocity() const { return m_Velocity; }
    // Reached the destination (within the stopping distance) since the last Set_Destination.
    bool Has_Arrived() const { return m_Arrived; }
    const std::vector<Vec2>& Get_Corners() const { return m_Corners; }

    void Update() override;
    void On_Disable() override;
    // Walks `seconds` of game time; Update calls it with the frame's delta.
    void Advance(float seconds);

private:
    Nav_Surface* Resolve_Surface();

    Handle<Nav_Surface> m_Surface;
    std::vector<Vec2> m_Corners;       // still to reach, the destination last
    Vec2 m_Destination;
    Vec2 m_Velocity;
    float m_Current_Speed = 0.0f;
    bool m_Is_Stopped = false;
    bool m_Arrived = false;
};

} // namespace engine
