// Camera_Movement: bounds, clamping, panning, taps, the start lock on the bed and the close-up on a monster.
#include "match/Camera_Movement.h"

#include "core/MyExtensions.h"
#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Sprite_Renderer.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"

#include <cmath>

namespace {

constexpr float k_Depth_Camera = -10.0f;

// Each limit: below the lower one gives the lower one, otherwise above the upper one gives the upper.
float Limit(float value, float lower, float upper)
{
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

} // namespace

void Camera_Movement::Awake_Singleton()
{
    cam = Get_Component<engine::Camera>();
    if (map_Renderer) Update_Bound_Camera();
}

// ---- Bounds ----

void Camera_Movement::Set_Map_Renderer(engine::Sprite_Renderer* renderer)
{
    map_Renderer = renderer;
    Update_Bound_Camera();
}

void Camera_Movement::Set_Map_Bounds(engine::Vec2 min_Map, engine::Vec2 max_Map)
{
    m_Min_Map = min_Map;
    m_Max_Map = max_Map;
    m_Has_Bounds = max_Map.x > min_Map.x && max_Map.y > min_Map.y;
}

// The centre is the picture node's position, not its drawn box's centre.
void Camera_Movement::Update_Bound_Camera()
{
    engine::Sprite_Renderer* renderer = map_Renderer.Get();
    if (!renderer) return;
    engine::Vec2 size{renderer->Get_Bounds().width, renderer->Get_Bounds().height};
    if (size.x <= 0.0f || size.y <= 0.0f) {
        const engine::Vec2 scale = renderer->Get_Object().Get_Lossy_Scale();
        size = {renderer->Get_Size().x * std::fabs(scale.x), renderer->Get_Size().y * std::fabs(scale.y)};
    }
    const engine::Vec2 centre = renderer->Get_Object().Get_Position_2D();
    Set_Map_Bounds(centre - size * 0.5f, centre + size * 0.5f);
}

engine::Vec3 Camera_Movement::Clamp_Camera(engine::Vec3 position)
{
    engine::Camera* camera = cam.Get();
    if (!camera) return position;
    cam_Height = camera->Get_Half_Height();
    cam_Width = camera->Get_Half_Width();
    // Without a known ground every position would be pulled to one corner of an empty map.
    if (!m_Has_Bounds) return position;
    position.x = Limit(position.x, m_Min_Map.x + cam_Width, m_Max_Map.x - cam_Width);
    position.y = Limit(position.y, m_Min_Map.y + cam_Height, m_Max_Map.y - cam_Height);
    return position;
}

// ---- Enabling, the start lock ----

void Camera_Movement::On_Enable()
{
    m_Is_Dragging = false;
    Lock_On_Bed_Of_Human();
}

void Camera_Movement::Lock_On_Bed_Of_Human()
{
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller || controller->Get_Type_Mode_Play() != Type_Mode_Play::Player) return;
    Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room = registry ? registry->Get_Room_Curr_Player() : nullptr;
    Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr;
    if (!bed || m_Bed_Locked.Get() == bed) return;
    m_Bed_Locked = bed;
    const engine::Vec3 at = room->Get_Position_Bed();
    is_First_Open_Camera = true;
    m_Pos_Bed = {at.x, at.y, k_Depth_Camera};
}

void Camera_Movement::Move_Cam_To(engine::Vec2 position)
{
    is_First_Open_Camera = false;
    const float depth = Get_Object().Get_Position().z;
    Get_Object().Set_Position(Clamp_Camera(engine::Vec3{position.x, position.y, depth}));
}

// ---- Every frame ----

void Camera_Movement::Update()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    if (Game_Controller* controller = Game_Controller::Instance(); controller && controller->Get_Is_Time_Out()) return;
    Update_Pan();
    // Held inside the ground like every other position: a bed near the map's edge would otherwise make
    // the first press jump the view into the bounds, and the release of that press would land on
    // another building than the one under the finger.
    if (is_First_Open_Camera) Get_Object().Set_Position(Clamp_Camera(m_Pos_Bed));
}

void Camera_Movement::Update_Pan()
{
    engine::Input_System* input = engine::Input_System::Find();
    engine::Camera* camera = cam.Get();
    if (!input || !camera) return;
    // Over the interface nothing of the pan happens this frame: a release there keeps the waiting
    // building for a later release.
    if (input->Is_Pointer_Over_UI() || MyExtensions::Is_Pointer_Over_UI_Object()) return;
    const double now = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    if (input->Was_Pointer_Pressed()) {
        is_First_Open_Camera = false;
        m_Is_Dragging = true;
        drag_Origin = engine::Vec3{camera->Screen_To_World(input->Get_Pointer_Position()), 0.0f};
        m_Time_Press = now;
    }
    // A press that began over the interface does not pan when it moves out: its origin is stale.
    if (input->Is_Pointer_Down() && m_Is_Dragging) {
        const engine::Vec2 under = camera->Screen_To_World(input->Get_Pointer_Position());
        difference = engine::Vec3{drag_Origin.x - under.x, drag_Origin.y - under.y, 0.0f};
        const engine::Vec3 position = Get_Object().Get_Position();
        Get_Object().Set_Position(
            Clamp_Camera(engine::Vec3{position.x + difference.x, position.y + difference.y, position.z}));
    }
    if (input->Was_Pointer_Released()) {
        m_Time_Drag = now - m_Time_Press;
        if (m_Is_Dragging && m_Time_Drag < k_Time_Tap)
            if (Base_Turret* turret = m_Turret_Wait_Click.Get(); turret && turret->Is_Owner()) turret->On_Turret_Click();
        m_Is_Dragging = false;
        m_Turret_Wait_Click.Reset();
    }
}

// ---- Taps ----

void Camera_Movement::Wait_Event_Move_Cam(Base_Turret* turret) { m_Turret_Wait_Click = turret; }

// ---- The close-up ----

engine::Vec2 Camera_Movement::Get_Delta_Pos_Boss_Die(Type_Player type_Boss) const
{
    const int index = static_cast<int>(type_Boss) - static_cast<int>(Type_Player::Boss_Dracula);
    if (index < 0 || index >= static_cast<int>(k_Count_Boss_Kind)) return {};
    return m_Delta_Pos_Boss_Die_V1[static_cast<std::size_t>(index)];
}

void Camera_Movement::Move_Cam_To_Target(Type_Direction direction_Face, Type_Player type_Boss, engine::Vec3 pos_Target,
                                         std::function<void()> done)
{
    engine::Vec2 offset = Get_Delta_Pos_Boss_Die(type_Boss);
    if (direction_Face == Type_Direction::Left) offset.x = -offset.x;
    m_Delta_Pos_Die = offset;
    const engine::Vec3 position = Get_Object().Get_Position();
    Get_Object().Set_Position(engine::Vec3{pos_Target.x + offset.x, pos_Target.y + offset.y, position.z});
    if (done) done();
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    m_Tween_Zoom.Kill();
    zoom_Cam = camera->Get_Orthographic_Size();
    engine::Handle<engine::Camera> target = camera;
    m_Tween_Zoom = engine::Engine::Get().Get_Tweens().To(*this, zoom_Cam, k_Size_Close_Up, k_Time_Close_Up,
                                                         [this, target](float size) {
                                                             zoom_Cam = size;
                                                             if (engine::Camera* view = target.Get())
                                                                 view->Set_Orthographic_Size(size);
                                                         });
}
