// Look_At_Target: turning the head toward the target on every physics step.
#include "defence/Look_At_Target.h"

#include "match/Game_Controller.h"
#include "match/Match_Boss.h"

#include <cmath>

// On each physics step the object turns to face its target's hit point in the XY plane, keeping
// its last angle once the target is gone or the level has ended.
void Look_At_Target::Set_Target(Match_Boss* boss) { m_Target = boss; }

void Look_At_Target::Fixed_Update()
{
    const Match_Boss* boss = m_Target.Get();
    if (!boss || Game_Controller::Get_Is_End_Level()) return;
    const engine::Vec3 from = Get_Object().Get_Position();
    const engine::Vec3 to = boss->Get_Pos_Take_Damage();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (dx == 0.0f && dy == 0.0f) return;
    // Converts radians to degrees: dx = 0 with dy = 1 gives 90.
    Get_Object().Set_Rotation(std::atan2(dy, dx) * 57.29577951308232f);
}
