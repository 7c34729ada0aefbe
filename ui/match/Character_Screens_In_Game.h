// Character_Screens_In_Game: the match scene's answer to the bodies' screen requests, shown on the heads-up display.
#pragma once

#include "characters/Character_Screens.h"
#include "engine/Handle.h"

class Canvas_In_Game;
class UI_GamePlay;

// Every request is still recorded by the base first, so a match reads the same headless and on
// screen. What the display can show goes to it: the lying positions, the start of the defence phase
// and the follow-me prompt; the free building pick goes to the canvas. The tutorial hand has no
// screen yet and stays a recorded request only.
class Character_Screens_In_Game final : public Character_Screens {
public:
    void Set_UI_GamePlay(UI_GamePlay* display);
    void Set_Canvas(Canvas_In_Game* canvas);

    void Register_Postion_Player(Type_Player type_Player, engine::Vec3 position) override;
    void Player_Go_To_Bed_Done() override;
    void Set_Active_Follow_Me(bool is_Active) override;
    void Open_UI_Select_Turret(int count_Pick) override;

private:
    engine::Handle<UI_GamePlay> m_UI_GamePlay;
    engine::Handle<Canvas_In_Game> m_Canvas;
};
