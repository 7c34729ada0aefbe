// Camera_Movement: the match camera — map bounds, drag pan, tap versus drag, the start lock and the close-up.
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"

#include <array>
#include <functional>

namespace engine {
class Camera;
class Sprite_Renderer;
}
class Base_Turret;
class Bed_Controller;

// Sits on the main camera of the match scene. A drag pans the view and never shows anything beyond
// the map's ground; a press released within 0.125 s on one of the human's buildings clicks it (the tap
// driver, Update_Manager, records the building under that release first). While the human walks the
// camera hangs under its body and this controller is switched off; when it is switched on again with
// the human in bed, the view stays on the bed until the first press outside the interface. A win on
// time ends with a close-up on the last monster. Nothing per frame once the match has ended or timed
// out; the close-up still runs, since it is called.
class Camera_Movement final : public Singleton<Camera_Movement> {
public:
    // Shorter presses are taps.
    static constexpr double k_Time_Tap = 0.125;
    static constexpr float k_Size_Close_Up = 4.0f;
    static constexpr double k_Time_Close_Up = 2.0;
    static constexpr std::size_t k_Count_Boss_Kind = 6;

    // ---- Scene settings ----
    // Close-up offset from the monster per kind (index kind - 100), for a monster facing right.
    std::array<engine::Vec2, k_Count_Boss_Kind> m_Delta_Pos_Boss_Die_V1{};

    // ---- Bounds ----
    // The ground picture: its node's position is the centre, its drawn size the extent (the size it
    // is given when no picture is loaded, as headless).
    void Set_Map_Renderer(engine::Sprite_Renderer* renderer);
    // The ground's corners, for a map whose ground is known without a picture.
    void Set_Map_Bounds(engine::Vec2 min_Map, engine::Vec2 max_Map);
    bool Get_Has_Bounds() const { return m_Has_Bounds; }
    engine::Vec2 Get_Min_Map() const { return m_Min_Map; }
    engine::Vec2 Get_Max_Map() const { return m_Max_Map; }
    // The position limited so that the view stays on the ground; each axis takes the lower limit when
    // below it, otherwise the upper one when above it (in that order, which also decides when the map
    // is narrower than the view: deliberate). Unchanged while no bounds are known.
    engine::Vec3 Clamp_Camera(engine::Vec3 position);

    // ---- The start lock ----
    // While it is on, the view is held on the human's bed (as near as the ground allows).
    bool Get_Is_Lock_Move_Cam_Free() const { return is_First_Open_Camera; }
    // Holds the view on the human's bed the first time the human is found lying in it (when the
    // controller is switched on, and whenever the human lies down); the same bed again changes nothing,
    // so a view the player has freed stays free.
    void Lock_On_Bed_Of_Human();
    void On_Ready_Move_Cam_Free() { is_First_Open_Camera = false; }
    engine::Vec3 Get_Pos_Bed() const { return m_Pos_Bed; }

    // ---- Jumps ----
    // The view jumps to `position` (an occupant row's tap): the start lock is released first, the
    // position is held inside the ground and the camera's depth is kept.
    void Move_Cam_To(engine::Vec2 position);

    // ---- Taps ----
    // The building tapped by the current release, clicked at the release if the press was short.
    void Wait_Event_Move_Cam(Base_Turret* turret);
    Base_Turret* Get_Turret_Wait_Click() const { return m_Turret_Wait_Click.Get(); }
    // Length in seconds of the last press, once released.
    double Get_Time_Drag() const { return m_Time_Drag; }

    // ---- The close-up ----
    // Puts the camera at the monster plus its kind's offset (mirrored for a monster facing left), runs
    // `done` at once, and zooms to 4 over 2 s.
    void Move_Cam_To_Target(Type_Direction direction_Face, Type_Player type_Boss, engine::Vec3 pos_Target,
                            std::function<void()> done);
    // (0, 0) for a value that is not a monster kind.
    engine::Vec2 Get_Delta_Pos_Boss_Die(Type_Player type_Boss) const;
    engine::Vec2 Get_Delta_Pos_Die() const { return m_Delta_Pos_Die; }

    void On_Enable() override;
    void Update() override;

protected:
    void Awake_Singleton() override;

private:
    void Update_Bound_Camera();
    void Update_Pan();

    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Sprite_Renderer> map_Renderer;
    engine::Vec2 m_Min_Map;
    engine::Vec2 m_Max_Map;
    bool m_Has_Bounds = false;
    engine::Vec3 m_Pos_Bed;
    bool is_First_Open_Camera = false;
    engine::Handle<Bed_Controller> m_Bed_Locked;
    engine::Vec3 drag_Origin;
    // Real time, so that a press held while the game is frozen is still measured.
    double m_Time_Press = 0.0;
    double m_Time_Drag = 0.0;
    // A press that began outside the interface; only it pans.
    bool m_Is_Dragging = false;
    engine::Handle<Base_Turret> m_Turret_Wait_Click;
    engine::Vec3 difference;
    float cam_Height = 0.0f;
    float cam_Width = 0.0f;
    float zoom_Cam = 0.0f;
    engine::Vec2 m_Delta_Pos_Die;
    engine::Tween m_Tween_Zoom;
};
