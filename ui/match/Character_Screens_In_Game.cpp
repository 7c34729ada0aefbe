// Character_Screens_In_Game: recording each body request, then handing it to the heads-up display.
#include "ui/match/Character_Screens_In_Game.h"

#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

// Passes the bodies' requests on in two steps: the base class takes each one first, then the
// display or the canvas gets the same arguments. The two setters supply those targets, so they
// must run before a request can reach the screen. While a handle is empty, the request simply ends
// at the base.
void Character_Screens_In_Game::Set_UI_GamePlay(UI_GamePlay* display) { m_UI_GamePlay = display; }

void Character_Screens_In_Game::Set_Canvas(Canvas_In_Game* canvas) { m_Canvas = canvas; }

void Character_Screens_In_Game::Open_UI_Select_Turret(int count_Pick)
{
    Character_Screens::Open_UI_Select_Turret(count_Pick);
    // The canvas owns the build panels that close before the pick opens, so this request goes
    // there.
    if (Canvas_In_Game* canvas = m_Canvas.Get()) canvas->Open_UI_Select_Turret(count_Pick);
}

void Character_Screens_In_Game::Register_Postion_Player(Type_Player type_Player, engine::Vec3 position)
{
    Character_Screens::Register_Postion_Player(type_Player, position);
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Register_Postion_Player(type_Player, position);
}

void Character_Screens_In_Game::Player_Go_To_Bed_Done()
{
    Character_Screens::Player_Go_To_Bed_Done();
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Player_Go_To_Bed_Done();
}

void Character_Screens_In_Game::Set_Active_Follow_Me(bool is_Active)
{
    Character_Screens::Set_Active_Follow_Me(is_Active);
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Set_Active_Follow_Me(is_Active);
}
