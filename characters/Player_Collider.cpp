// Player_Collider: the human lies down in the first free bed it touches.
#include "characters/Player_Collider.h"

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "engine/Trigger_Shape.h"
#include "match/Game_Controller.h"

// Offers a touched, ownerless bed to the body and remembers it once the body has accepted, after
// which further contacts are ignored.
void Player_Collider::On_Trigger_Enter(engine::Trigger_Shape& other)
{
    if (is_Go_To_Bed || Game_Controller::Get_Is_End_Level()) return;
    Bed_Controller* bed = other.Get_Object().Get_Component<Bed_Controller>();
    Character_Controller* character = m_Character_Controller.Get();
    if (!bed || !character || bed->Get_Type_Player() != Type_Player::None) return;
    if (!character->End_Move_To_Bed(*bed)) return;
    // Set only after success, so a refused bed leaves the sensor ready for another.
    is_Go_To_Bed = true;
    bed_Controller = bed;
}
