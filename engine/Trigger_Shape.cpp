// Trigger shape geometry (placement, overlap, containment, ray entry) and its registration with the system.
#include "engine/Trigger_Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Trigger_System.h"

namespace engine {

namespace {

// Turns a circle or box, given in an object's local units, into world geometry and answers
// overlap, containment and ray questions about it. The setters check their input, store it and
// tell the trigger system through Notify_Changed. Queries on the shape place it afresh from the
// object's current position and scale, then work on the resulting Geometry. The enable, disable,
// destroy and destructor hooks keep the system's record of the shape in step with its life.
bool Is_Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Trigger_System* Find_System()
{
    // Null when no engine exists, so shapes can be made, changed and freed without one; every
    // caller tests the result.
    Engine* engine = Engine::Get_If_Exists();
    return engine ? engine->Get_System<Trigger_System>() : nullptr;
}

// Circle against box, both with area: the circle's centre against the box grown by the radius,
// corners rounded.
bool Circle_Overlaps_Box(Vec2 center, float radius, Vec2 box_Center, Vec2 half)
{
    // Negative gaps mean the centre lies within the box on that axis and count as 0. With half
    // size (2, 1) and the centre (3, 2) away, both gaps are 1: radius 1.5 overlaps (2 < 2.25),
    // radius 1.4 misses the corner (2 > 1.96).
    const float dx = std::fabs(center.x - box_Center.x) - half.x;
    const float dy = std::fabs(center.y - box_Center.y) - half.y;
    const float ox = dx > 0.0f ? dx : 0.0f;
    const float oy = dy > 0.0f ? dy : 0.0f;
    return ox * ox + oy * oy < radius * radius;
}

} // namespace

Trigger_Shape::~Trigger_Shape()
{
    // The engine always tears a shape down (On_Disable, On_Destroy) before freeing it; should that
    // ever be skipped, the system must not keep the address.
    if (Trigger_System* system = Find_System()) system->Drop_Shape(*this);
}

bool Trigger_Shape::Geometry::Has_Area() const
{
    // Tested as greater than zero, so a NaN size also counts as no area.
    if (m_Kind == Kind::Circle) return m_Radius > 0.0f;
    return m_Half_Size.x > 0.0f && m_Half_Size.y > 0.0f;
}

float Trigger_Shape::Geometry::Get_Area() const
{
    if (m_Kind == Kind::Circle) return 3.14159265358979f * m_Radius * m_Radius;
    return 4.0f * m_Half_Size.x * m_Half_Size.y;
}

Rect Trigger_Shape::Geometry::Get_Bounds() const
{
    const Vec2 half = m_Kind == Kind::Circle ? Vec2{m_Radius, m_Radius} : m_Half_Size;
    return {m_Center.x - half.x, m_Center.y - half.y, half.x * 2.0f, half.y * 2.0f};
}

bool Trigger_Shape::Geometry::Contains(Vec2 point) const
{
    if (!Has_Area()) return false;
    // Points on the edge are inside, whereas Overlaps is strict and shapes that only touch do not
    // overlap.
    if (m_Kind == Kind::Circle) return Distance_Squared(point, m_Center) <= m_Radius * m_Radius;
    return std::fabs(point.x - m_Center.x) <= m_Half_Size.x && std::fabs(point.y - m_Center.y) <= m_Half_Size.y;
}

bool Trigger_Shape::Geometry::Overlaps(const Geometry& other) const
{
    if (!Has_Area() || !other.Has_Area()) return false;
    if (m_Kind == Kind::Circle && other.m_Kind == Kind::Circle) {
        const float reach = m_Radius + other.m_Radius;
        return Distance_Squared(m_Center, other.m_Center) < reach * reach;
    }
    if (m_Kind == Kind::Box && other.m_Kind == Kind::Box) {
        return std::fabs(m_Center.x - other.m_Center.x) < m_Half_Size.x + other.m_Half_Size.x &&
               std::fabs(m_Center.y - other.m_Center.y) < m_Half_Size.y + other.m_Half_Size.y;
    }
    if (m_Kind == Kind::Circle) return Circle_Overlaps_Box(m_Center, m_Radius, other.m_Center, other.m_Half_Size);
    // The kinds differ and this one is the box, so the arguments swap roles.
    return Circle_Overlaps_Box(other.m_Center, other.m_Radius, m_Center, m_Half_Size);
}

// Gives the distance to the first point of entry, or 0 when the origin is already inside;
// `distance` is left untouched on a miss. The direction must have length 1, since the circle's
// formula relies on it and the results are compared with a distance.
bool Trigger_Shape::Geometry::Raycast(Vec2 origin, Vec2 unit_Direction, float max_Distance, float& distance) const
{
    if (!Has_Area()) return false;
    if (Contains(origin)) {
        distance = 0.0f;
        return true;
    }
    if (m_Kind == Kind::Circle) {
        const Vec2 from_Center = origin - m_Center;
        const float along = Dot(from_Center, unit_Direction);
        if (along >= 0.0f) return false;   // outside and heading away
        const float gap = from_Center.Length_Squared() - m_Radius * m_Radius;
        const float discriminant = along * along - gap;
        if (discriminant < 0.0f) return false;
        // The smaller root is the near side. For radius 1, an origin at (-3, 0) from the centre
        // and direction (1, 0): along is -3, gap 8, discriminant 1, so t is 3 - 1 = 2.
        const float t = -along - std::sqrt(discriminant);
        if (t > max_Distance) return false;
        distance = t > 0.0f ? t : 0.0f;
        return true;
    }
    // Slabs: the ray is inside the box between the latest entry and the earliest exit of the two axes.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    const float origin_Axes[2] = {origin.x - m_Center.x, origin.y - m_Center.y};
    const float direction_Axes[2] = {unit_Direction.x, unit_Direction.y};
    const float half_Axes[2] = {m_Half_Size.x, m_Half_Size.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float o = origin_Axes[axis];
        const float d = direction_Axes[axis];
        const float h = half_Axes[axis];
        // A ray parallel to this axis's slab never crosses its sides: it misses if it starts
        // outside, and otherwise this axis sets no limit. It also avoids dividing by zero.
        if (d == 0.0f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t0 = (-h - o) / d;
        float t1 = (h - o) / d;
        // A negative direction meets the far side first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0;
        if (t1 < leave) leave = t1;
        // As `enter` starts at 0, a box wholly behind the origin has a negative exit and is
        // refused here too.
        if (enter > leave) return false;
    }
    if (enter > max_Distance) return false;
    distance = enter;
    return true;
}

void Trigger_Shape::Set_Circle(float radius, Vec2 offset)
{
    // The finite test is needed beside the sign test because NaN < 0 is false. Refused input
    // leaves the old shape in place; radius 0 is accepted, but such a shape has no area and so
    // overlaps and contains nothing.
    if (!std::isfinite(radius) || radius < 0.0f || !Is_Finite(offset)) {
        Log::Warning("trigger shape on '", Get_Object().Get_Name(), "': refused circle of radius ", radius,
                     " at offset (", offset.x, ", ", offset.y, ")");
        return;
    }
    m_Kind = Kind::Circle;
    m_Radius = radius;
    m_Offset = offset;
    Notify_Changed();
}

void Trigger_Shape::Set_Box(Vec2 size, Vec2 offset)
{
    if (!Is_Finite(size) || size.x < 0.0f || size.y < 0.0f || !Is_Finite(offset)) {
        Log::Warning("trigger shape on '", Get_Object().Get_Name(), "': refused box of size (", size.x, ", ", size.y,
                     ") at offset (", offset.x, ", ", offset.y, ")");
        return;
    }
    m_Kind = Kind::Box;
    m_Size = size;
    m_Offset = offset;
    Notify_Changed();
}

void Trigger_Shape::Set_Offset(Vec2 offset)
{
    if (!Is_Finite(offset)) {
        Log::Warning("trigger shape on '", Get_Object().Get_Name(), "': refused offset (", offset.x, ", ", offset.y,
                     ")");
        return;
    }
    m_Offset = offset;
    Notify_Changed();
}

Trigger_Shape::Geometry Trigger_Shape::Get_World_Geometry() const
{
    const Scene_Object& object = Get_Object();
    return Place(object.Get_Position_2D(), object.Get_Lossy_Scale());
}

Trigger_Shape::Geometry Trigger_Shape::Place(Vec2 position, Vec2 scale) const
{
    const Vec2 size_Scale{std::fabs(scale.x), std::fabs(scale.y)};
    Geometry geometry;
    geometry.m_Kind = m_Kind;
    // The offset keeps the sign of the scale while the size drops it: at scale x -1, an offset of
    // 2 lands at -2, mirrored with the object, and the width stays positive.
    geometry.m_Center = position + Vec2{m_Offset.x * scale.x, m_Offset.y * scale.y};
    // A circle stays a circle under uneven scale by taking the larger factor: radius 1 at scale
    // (2, 3) becomes 3. A box scales per axis, its full size halved first.
    if (m_Kind == Kind::Circle) geometry.m_Radius = m_Radius * std::max(size_Scale.x, size_Scale.y);
    else geometry.m_Half_Size = {m_Size.x * 0.5f * size_Scale.x, m_Size.y * 0.5f * size_Scale.y};
    return geometry;
}

Rect Trigger_Shape::Get_Bounds() const { return Get_World_Geometry().Get_Bounds(); }
bool Trigger_Shape::Contains(Vec2 point) const { return Get_World_Geometry().Contains(point); }

bool Trigger_Shape::Overlaps(const Trigger_Shape& other) const
{
    return Get_World_Geometry().Overlaps(other.Get_World_Geometry());
}

void Trigger_Shape::Notify_Changed()
{
    // An unregistered shape has nothing to report; its new values are read the next time it is
    // placed.
    if (!m_Registered) return;
    if (Trigger_System* system = Find_System()) system->Shape_Changed(*this);
}

void Trigger_Shape::On_Enable()
{
    if (Trigger_System* system = Find_System()) system->Register(*this);
}

void Trigger_Shape::On_Disable()
{
    if (!m_Registered) return;
    if (Trigger_System* system = Find_System()) system->Unregister(*this);
}

void Trigger_Shape::On_Destroy()
{
    // The memory goes at the end of this frame: the system must hand out its last exits now.
    if (Trigger_System* system = Find_System()) system->Forget_Shape(*this);
}

} // namespace engine
