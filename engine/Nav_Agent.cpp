// Path following with acceleration and arrival.
#include "engine/Nav_Agent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Nav_Surface.h"

namespace engine {

// Turns a destination into a list of corners and walks the object along it a little each frame.
// Set_Destination gets the path from the surface's grid, and Update passes the frame's delta to
// Advance, which raises the speed, moves toward the front corner and removes corners as they are
// reached. That list is the state the methods share: empty means no path, and its last entry is
// the destination.
void Nav_Agent::Set_Surface(Nav_Surface* surface) { m_Surface = surface; }

Nav_Surface* Nav_Agent::Resolve_Surface()
{
    // Looked up on first need and remembered; a surface that has been destroyed reads as missing,
    // so the default is sought again.
    if (!m_Surface) m_Surface = Nav_Surface::Find_Default();
    return m_Surface.Get();
}

bool Nav_Agent::Set_Destination(Vec2 destination)
{
    // The old path and arrival are dropped before any test, so a failed request leaves neither.
    // Current speed is kept, so a new target in mid-walk does not restart the acceleration.
    m_Arrived = false;
    m_Corners.clear();
    Nav_Surface* surface = Resolve_Surface();
    if (!surface || !surface->Is_Baked()) {
        Log::Warning_Once("nav:no-surface", "a walking agent has no baked navigation surface to walk on");
        return false;
    }
    Nav_Grid& grid = surface->Get_Grid();
    const Vec2 from = Get_Object().Get_Position_2D();
    std::vector<Vec2> corners;
    if (!grid.Find_Path(from, destination, corners, m_Clearance) || corners.empty()) return false;
    // The first corner is where the agent stands (or its snapped spot); walk toward the rest.
    corners.erase(corners.begin());
    if (corners.empty()) corners.push_back(from);
    m_Corners = std::move(corners);
    // Taken from the path rather than the argument, since the grid may have snapped the goal onto
    // walkable ground.
    m_Destination = m_Corners.back();
    return true;
}

// Leaves m_Arrived alone; Advance sets that flag just before calling this and relies on it
// surviving.
void Nav_Agent::Reset_Path()
{
    m_Corners.clear();
    m_Velocity = {};
    m_Current_Speed = 0.0f;
}

void Nav_Agent::Warp(Vec2 position)
{
    Get_Object().Set_Position(position);
    Reset_Path();
}

float Nav_Agent::Get_Remaining_Distance() const
{
    if (m_Corners.empty()) return 0.0f;
    float total = Distance(Get_Object().Get_Position_2D(), m_Corners.front());
    // From (0, 0) with corners (3, 0) and (3, 4), the total is 3 + 4 = 7, not the straight 5.
    for (std::size_t i = 1; i < m_Corners.size(); ++i) total += Distance(m_Corners[i - 1], m_Corners[i]);
    return total;
}

Vec2 Nav_Agent::Get_Steering_Target() const
{
    return m_Corners.empty() ? Get_Object().Get_Position_2D() : m_Corners.front();
}

void Nav_Agent::On_Disable()
{
    m_Velocity = {};
    // The corners stay, so a later Advance continues the same path, building up speed from zero.
    m_Current_Speed = 0.0f;
}

void Nav_Agent::Update() { Advance(static_cast<float>(Engine::Get().Get_Time().Get_Delta_Time())); }

void Nav_Agent::Advance(float seconds)
{
    // Written as a negated comparison so that NaN is refused too. Only the velocity is cleared
    // here; m_Current_Speed stays for when walking goes on.
    if (m_Corners.empty() || m_Is_Stopped || !(seconds > 0.0f)) {
        m_Velocity = {};
        return;
    }
    if (Get_Remaining_Distance() <= m_Stopping_Distance) {
        m_Arrived = true;
        Reset_Path();
        return;
    }
    const float top_Speed = std::max(m_Speed, 0.0f);
    // From rest, with acceleration 8 and 0.1 seconds, the speed becomes 0.8; further calls add to
    // it until top_Speed caps it.
    m_Current_Speed = m_Acceleration > 0.0f ? std::min(top_Speed, m_Current_Speed + m_Acceleration * seconds) : top_Speed;
    float step = m_Current_Speed * seconds;
    Vec2 position = Get_Object().Get_Position_2D();
    const Vec2 start = position;
    // Spend the step across corners, so a fast agent never overshoots a turn.
    while (step > 0.0f && !m_Corners.empty()) {
        const Vec2 corner = m_Corners.front();
        const float to_Corner = Distance(position, corner);
        const bool last = m_Corners.size() == 1;
        // Only the destination is approached to within the stopping distance; corners before it
        // are reached exactly.
        const float stop_Short = last ? m_Stopping_Distance : 0.0f;
        if (to_Corner - stop_Short <= step) {
            step -= std::max(to_Corner - stop_Short, 0.0f);
            position = last && stop_Short > 0.0f ? Move_Towards(position, corner, to_Corner - stop_Short) : corner;
            if (last) {
                m_Arrived = true;
                m_Corners.clear();
                break;
            }
            m_Corners.erase(m_Corners.begin());
        } else {
            position = Move_Towards(position, corner, step);
            step = 0.0f;
        }
    }
    // Measured from the distance actually covered, so a step that turns a corner or ends early
    // reads slower than m_Current_Speed.
    m_Velocity = seconds > 0.0f ? (position - start) / seconds : Vec2{};
    Get_Object().Set_Position(position);
    if (m_Arrived) m_Current_Speed = 0.0f;
}

} // namespace engine
