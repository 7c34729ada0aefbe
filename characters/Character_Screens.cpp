// Character_Screens: the recording defaults of the bodies' screen requests.
#include "characters/Character_Screens.h"

// Keeps what it is asked in members and draws nothing: positions and turret picks are appended in
// order, two requests are counted, and the prompt keeps just its latest state, so the getters can
// report them.
void Character_Screens::Register_Postion_Player(Type_Player type_Player, engine::Vec3 position)
{
    m_Positions.emplace_back(type_Player, position);
}

void Character_Screens::Player_Go_To_Bed_Done() { ++m_Count_Go_To_Bed_Done; }

void Character_Screens::Set_Active_Follow_Me(bool is_Active) { m_Is_Follow_Me_Shown = is_Active; }

void Character_Screens::Hide_Tut_Hand() { ++m_Count_Hide_Tut_Hand; }

void Character_Screens::Open_UI_Select_Turret(int count_Pick) { m_Select_Turret_Picks.push_back(count_Pick); }
