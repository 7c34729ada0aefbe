// Camera math and the list of enabled cameras.
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {

namespace {

std::vector<Camera*>& Enabled_Cameras()
{
    // Created on first use, and kept in the order cameras were enabled, which Get_Main relies on.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Zero, negatives, NaN and infinity are refused because both settings end up in divisors.
bool Is_Usable(float value) { return std::isfinite(value) && value > 0.0f; }

} // namespace

// Erasing an absent pointer does nothing, so this is harmless after On_Disable and leaves no
// dangling entry.
Camera::~Camera() { std::erase(Enabled_Cameras(), this); }

void Camera::Set_Orthographic_Size(float half_Height)
{
    if (!Is_Usable(half_Height)) {
        Log::Warning("camera '", Get_Object().Get_Name(), "': orthographic size must be above 0, got ", half_Height);
        return;
    }
    m_Orthographic_Size = half_Height;
}

void Camera::Set_Zoom(float zoom)
{
    if (!Is_Usable(zoom)) {
        Log::Warning("camera '", Get_Object().Get_Name(), "': zoom must be above 0, got ", zoom);
        return;
    }
    m_Zoom = zoom;
}

float Camera::Get_Aspect() const
{
    const Vec2_Int size = Screen::Get_Size();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

float Camera::Get_Pixels_Per_Unit() const
{
    // At the default size 5 and zoom 1, a window 1080 pixels high gives 1080 / 10 = 108 pixels per
    // unit; zoom 2 gives 216.
    return static_cast<float>(Screen::Get_Size().y) / (2.0f * Get_Half_Height());
}

Vec2 Camera::World_To_Screen(Vec2 world) const
{
    const Vec2 screen = Screen::Get_Size().To_Vec2();
    const float ppu = Get_Pixels_Per_Unit();
    const Vec2 centre = Get_Center();
    // Subtracting the y term turns y-up into y-down: with 1920 by 1080 pixels, the defaults and a
    // centre at the origin, world (1, 1) lands on (1068, 432).
    return {screen.x * 0.5f + (world.x - centre.x) * ppu, screen.y * 0.5f - (world.y - centre.y) * ppu};
}

Vec2 Camera::Screen_To_World(Vec2 screen_Point) const
{
    const Vec2 screen = Screen::Get_Size().To_Vec2();
    const float ppu = Get_Pixels_Per_Unit();
    const Vec2 centre = Get_Center();
    // Undoes World_To_Screen step by step, so both must keep the same origin and y sign.
    return {centre.x + (screen_Point.x - screen.x * 0.5f) / ppu, centre.y - (screen_Point.y - screen.y * 0.5f) / ppu};
}

Rect Camera::Get_Visible_World_Rect() const
{
    const float half_Width = Get_Half_Width();
    const float half_Height = Get_Half_Height();
    const Vec2 centre = Get_Center();
    return {centre.x - half_Width, centre.y - half_Height, 2.0f * half_Width, 2.0f * half_Height};
}

void Camera::On_Enable()
{
    auto& cameras = Enabled_Cameras();
    // The search prevents a double entry. A camera enabled again joins the back, which can change
    // Get_Main's fallback.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::On_Disable() { std::erase(Enabled_Cameras(), this); }

Camera* Camera::Get_Main()
{
    // A camera destroyed this frame stays in the list until the frame ends; it is passed over.
    Camera* first = nullptr;
    for (Camera* camera : Enabled_Cameras()) {
        if (!camera->Is_Alive()) continue;
        if (camera->Get_Object().Compare_Tag("MainCamera")) return camera;
        // Only a fallback: the loop goes on, since a tagged camera later in the list still wins.
        if (!first) first = camera;
    }
    return first;
}

} // namespace engine
