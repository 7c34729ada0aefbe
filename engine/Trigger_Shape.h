// Trigger_Shape: a circle or box sensor on a scene object that reports contacts and answers queries.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math_Types.h"

namespace engine {

class Trigger_System;

// A sensor, not a body: it never pushes anything, it only tells the components of its object (and of
// the objects it touches) when contacts begin, last and end. Its layer and tag are its object's.
//
// Placement: the centre is the object's world position plus the local offset times the object's world
// scale (a mirrored object mirrors the offset). Rotation never turns a shape: circles stay round, boxes
// stay aligned with the world axes, and a circle under an uneven scale takes the larger of the two.
//
// Edges: two shapes overlap only when they share area, so shapes that merely touch do not (abutting
// floor tiles never contact each other). A point on an edge is contained (a tap on the seam between
// two tiles still hits one). A shape of zero size overlaps nothing, contains nothing and is never hit.
//
// The shape joins the engine's Trigger_System when it is enabled on an active object; with no system
// it does nothing. A new shape is a circle of radius 0.5. Final, because the system relies on its
// enable and destroy calls.
class Trigger_Shape final : public Component {
public:
    enum class Kind : std::uint8_t { Circle, Box };

    ~Trigger_Shape() override;

    // A shape as placed in the world; the system and the queries work on these.
    struct Geometry {
        Kind m_Kind = Kind::Circle;
        Vec2 m_Center;
        float m_Radius = 0.0f;   // circles
        Vec2 m_Half_Size;        // boxes

        bool Has_Area() const;
        Rect Get_Bounds() const;
        bool Contains(Vec2 point) const;
        bool Overlaps(const Geometry& other) const;
        // Distance along a unit direction to where a ray enters the shape: 0 when the origin is
        // inside; false when the ray misses or enters beyond `max_Distance`.
        bool Raycast(Vec2 origin, Vec2 unit_Direction, float max_Distance, float& distance) const;
        float Get_Area() const;
    };

    Kind Get_Kind() const { return m_Kind; }
    float Get_Radius() const { return m_Radius; }
    Vec2 Get_Size() const { return m_Size; }
    Vec2 Get_Offset() const { return m_Offset; }
    // Negative or non-finite sizes are refused with a log line and the old value kept.
    void Set_Circle(float radius, Vec2 offset = {});
    void Set_Box(Vec2 size, Vec2 offset = {});
    void Set_Offset(Vec2 offset);

    // Where the shape is now (computed from the object's transform at the time of the call).
    Geometry Get_World_Geometry() const;
    Rect Get_Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Trigger_Shape& other) const;

    void On_Enable() override;
    void On_Disable() override;
    void On_Destroy() override;

private:
    friend class Trigger_System;

    // The world geometry for an object at this world position and scale.
    Geometry Place(Vec2 position, Vec2 scale) const;
    // Tells the system of a change that does not move the object (size, kind, offset).
    void Notify_Changed();

    Kind m_Kind = Kind::Circle;
    float m_Radius = 0.5f;
    Vec2 m_Size{1.0f, 1.0f};
    Vec2 m_Offset;
    // Kept by the system: the proxy slot while registered and a count of registrations, so that
    // calls prepared for an earlier registration are recognised as stale.
    bool m_Registered = false;
    std::uint32_t m_Proxy_Slot = 0;
    std::uint32_t m_Registration = 0;
};

} // namespace engine
