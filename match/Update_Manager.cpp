// Update_Manager: the 0.25 s detection beat and turning a released tap into the building under it.
#include "match/Update_Manager.h"

#include "core/MyExtensions.h"
#include "defence/Base_Turret.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Trigger_System.h"
#include "match/Camera_Movement.h"
#include "match/Game_Controller.h"

#include <vector>

namespace {
// Start registers the repeating call under this name and Update_Detect_Target cancels it by the
// same name, so the two must share one text.
constexpr const char* k_Call_Detect_Target = "Update_Detect_Target";
}

void Update_Manager::Start()
{
    Invoke_Repeating(k_Call_Detect_Target, k_Time_Detect_Target, k_Time_Detect_Target, [this] { Update_Detect_Target(); });
}

void Update_Manager::Update_Detect_Target()
{
    // The beat stops itself here: the first one after the match ends cancels the chain without
    // pulsing the signal, and only Start sets it going again.
    if (Game_Controller::Get_Is_End_Level()) {
        Cancel_Invoke(k_Call_Detect_Target);
        return;
    }
    m_Live_Data_Turret_Detect_Target->Set_Value(true);
}

void Update_Manager::Update()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    engine::Input_System* input = engine::Input_System::Find();
    if (!input || !input->Was_Pointer_Released()) return;
    if (input->Is_Pointer_Over_UI() || MyExtensions::Is_Pointer_Over_UI_Object()) return;
    // A missing controller counts as not timed out, so the tap goes on.
    if (Game_Controller* controller = Game_Controller::Instance(); controller && controller->Get_Is_Time_Out()) return;
    engine::Camera* camera = engine::Camera::Get_Main();
    if (!camera) return;
    // The tap is counted and its point stored before the search, so a release over empty ground
    // still counts and sets the last hit to none.
    ++m_Count_Tap;
    m_Last_Tap_Point = camera->Screen_To_World(input->Get_Pointer_Position());
    Base_Turret* building = Find_Building_At(m_Last_Tap_Point, m_Layer_Mask);
    m_Last_Hit = building;
    if (!building) return;
    if (Camera_Movement* camera_Movement = Camera_Movement::Instance()) {
        camera_Movement->Wait_Event_Move_Cam(building);
    } else {
        building->On_Ready_Click_Turret();
    }
}

Base_Turret* Update_Manager::Find_Building_At(engine::Vec2 point, std::uint32_t layer_Mask)
{
    engine::Engine* engine = engine::Engine::Get_If_Exists();
    engine::Trigger_System* triggers = engine ? engine->Get_System<engine::Trigger_System>() : nullptr;
    // Without an engine or its trigger system, the answer is the same as for a point over nothing.
    if (!triggers) return nullptr;
    std::vector<engine::Trigger_Shape*> shapes;
    triggers->Overlap_Point(point, layer_Mask, shapes);
    Base_Turret* best = nullptr;
    float best_Area = 0.0f;
    float best_Distance = 0.0f;
    // Shapes come in creation order, so on a full tie the earlier one stays.
    for (engine::Trigger_Shape* shape : shapes) {
        Base_Turret* building = shape->Get_Object().Get_Component<Base_Turret>();
        if (!building) continue;
        const engine::Trigger_Shape::Geometry geometry = shape->Get_World_Geometry();
        const float area = geometry.Get_Area();
        const float distance = engine::Distance_Squared(geometry.m_Center, point);
        // Distance decides only when two areas are exactly equal. With areas 4 and 1 both holding
        // the point, the one of area 1 wins even if its centre is farther away. Squared distances
        // order the same way as real ones, so no root is needed.
        if (!best || area < best_Area || (area == best_Area && distance < best_Distance)) {
            best = building;
            best_Area = area;
            best_Distance = distance;
        }
    }
    return best;
}
