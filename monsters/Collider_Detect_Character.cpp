// Collider_Detect_Character: the sensor's pulse and the hand-over of a seen occupant to the brain.
#include "monsters/Collider_Detect_Character.h"

#include "characters/Character_Controller.h"
#include "core/Tags.h"
#include "engine/Trigger_Shape.h"
#include "match/Game_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Movement.h"

namespace {

// Runs the sensor in a repeating off and on cycle and passes a character it can see to the brain.
// Start_Pulse arms the on phase, which in turn arms the next Start_Pulse, so the chain keeps
// itself going from Start onwards.
constexpr const char* k_Call_Pulse_On = "Pulse_On";
constexpr const char* k_Call_Pulse_Next = "Pulse_Next";

} // namespace

void Collider_Detect_Character::Start()
{
    m_Collider = Get_Component<engine::Trigger_Shape>();
    if (!m_Base_Boss) m_Base_Boss = Get_Object().Get_Component_In_Parent<Base_Boss>();
    Start_Pulse();
}

void Collider_Detect_Character::Start_Pulse()
{
    // Returning before anything is scheduled breaks the chain, so the pulse ends with the level.
    if (Game_Controller::Get_Is_End_Level()) return;
    if (engine::Trigger_Shape* collider = m_Collider.Get()) collider->Set_Enabled(false);
    Schedule_Call(k_Call_Pulse_On, k_Time_Off, [this] {
        // Released before the sensor comes on, so the first touch of the new pulse is not refused.
        m_Is_Lock_Character = false;
        if (engine::Trigger_Shape* collider = m_Collider.Get()) collider->Set_Enabled(true);
        Schedule_Call(k_Call_Pulse_Next, k_Time_On, [this] { Start_Pulse(); });
    });
}

void Collider_Detect_Character::On_Trigger_Enter(engine::Trigger_Shape& other)
{
    if (Game_Controller::Get_Is_End_Level() || m_Is_Lock_Character || !other.Get_Object().Compare_Tag(Tags::Character))
        return;
    Base_Boss* brain = m_Base_Boss.Get();
    Character_Controller* character = other.Get_Object().Get_Component<Character_Controller>();
    if (!brain || !brain->Get_Is_Live() || !character) return;
    if (!Boss_Movement::Check_In_Sight(brain->Get_Object().Get_Position_2D(), other.Get_Object().Get_Position_2D())) return;
    // Locked before the call, so that if the brain lets go during it, that release is not
    // overwritten.
    m_Is_Lock_Character = true;
    brain->Set_Target_Character(character);
}
