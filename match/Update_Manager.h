// Update_Manager: the match's turret detection pulse and the tap driver that finds the tapped building.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <cstdint>
#include <memory>

class Base_Turret;

// One per match scene. From its start, every 0.25 s of game time while the match has not ended, it
// pulses the detection signal that turrets search for targets on; the chain ends at the first beat
// after the end. On every release of the primary pointer outside the interface (match running, not
// timed out) it looks for a building under the pointer and hands it to the camera, which clicks it if
// the press was a tap; without a camera controller the building is clicked at once.
//
// It must run before the camera's per-frame step, so that the camera clicks the building of this very
// release: the match scene creates it before the camera.
class Update_Manager final : public Singleton<Update_Manager> {
public:
    static constexpr double k_Time_Detect_Target = 0.25;

    // ---- Scene settings ----
    // Layers whose colliders can be tapped.
    std::uint32_t m_Layer_Mask = 0xFFFFFFFFu;

    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Turret_Detect_Target() const
    {
        return m_Live_Data_Turret_Detect_Target;
    }
    // The last handled tap: where it landed in the world and the building it found, if any.
    engine::Vec2 Get_Last_Tap_Point() const { return m_Last_Tap_Point; }
    Base_Turret* Get_Last_Hit() const { return m_Last_Hit.Get(); }
    int Get_Count_Tap() const { return m_Count_Tap; }

    // The building whose collider holds the point: of several, the smallest collider, then the one
    // whose centre is nearest, then the earlier one. Colliders that carry no building (bodies,
    // sensors) never hide one.
    static Base_Turret* Find_Building_At(engine::Vec2 point, std::uint32_t layer_Mask);

    void Start() override;
    void Update() override;

private:
    void Update_Detect_Target();

    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Turret_Detect_Target =
        std::make_shared<Bool_Global_Variable>("Live_Data_Turret_Detect_Target");
    engine::Vec2 m_Last_Tap_Point;
    engine::Handle<Base_Turret> m_Last_Hit;
    int m_Count_Tap = 0;
};
