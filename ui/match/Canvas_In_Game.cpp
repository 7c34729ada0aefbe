// Canvas_In_Game: building the match scene's interface and opening its panels for the rooms' items.
#include "ui/match/Canvas_In_Game.h"

#include "defence/Utils.h"
#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Game_Controller.h"
#include "ui/match/Character_Screens_In_Game.h"
#include "ui/match/Layout_Btn_Daily_Quest.h"
#include "ui/match/Layout_Btn_Skill_2.h"
#include "ui/match/Layout_Challenge_Wave.h"
#include "ui/match/Screen_Kit.h"
#include "data/Game_Content.h"
#include "ui/match/UI_Build.h"
#include "ui/match/UI_Daily_Quest_InGame.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"
#include "ui/match/UI_Notice_InGame.h"
#include "ui/match/UI_Packback.h"
#include "ui/match/UI_Select_Turret.h"
#include "ui/match/UI_Upgrade.h"
#include "ui/match/UI_Win_Lose.h"

Canvas_In_Game& Canvas_In_Game::Create(engine::Scene& scene, const Game_Content& content)
{
    engine::Scene_Object& root = scene.Create_Object("Canvas_In_Game");
    engine::UI_Canvas& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    canvas.Set_Match_Width_Or_Height(0.5f);
    Canvas_In_Game& screens = root.Add_Component<Canvas_In_Game>();
    screens.m_Canvas = &canvas;
    screens.m_UI_GamePlay = &UI_GamePlay::Create(root);
    screens.m_Layout_Challenge_Wave = &Layout_Challenge_Wave::Create(root);
    UI_Notice_InGame& notices = scene.Create_Object("UI_Notice_InGame", &root).Add_Component<UI_Notice_InGame>();
    screens.m_UI_Notice_InGame = &notices;
    screens.m_UI_Count_Down = &UI_Notice_Count_Down_Start_Game::Create(root);
    notices.m_UI_Notice_Count_Down_Start_Game = screens.m_UI_Count_Down;
    UI_Build& build = UI_Build::Create(root, content);
    UI_Packback& packback = UI_Packback::Create(root, static_cast<int>(content.m_All_Item_Shop_Turrets.size()));
    build.Set_UI_Packback(&packback);
    packback.Set_UI_Build(&build);
    screens.m_UI_Build = &build;
    screens.m_UI_Packback = &packback;
    screens.m_UI_Upgrade = &UI_Upgrade::Create(root);
    screens.m_UI_Select_Turret = &UI_Select_Turret::Create(root, content);
    screens.m_UI_Daily_Quest_InGame = &UI_Daily_Quest_InGame::Create(root, content);
    screens.m_Btn_Daily_Quest = &Layout_Btn_Daily_Quest::Create(*screens.m_UI_GamePlay, *screens.m_UI_Daily_Quest_InGame);
    screens.m_Btn_Skill_2 = &Layout_Btn_Skill_2::Create(*screens.m_UI_GamePlay);
    screens.m_UI_Win_Lose = &UI_Win_Lose::Create(root, content);
    screens.m_UI_Loading = &UI_Loading::Create(root);
    // On its own object: a second bodies' screens component would destroy its object, which must not
    // be the canvas.
    Character_Screens_In_Game& bodies =
        scene.Create_Object("Character_Screens_In_Game", &root).Add_Component<Character_Screens_In_Game>();
    bodies.Set_UI_GamePlay(screens.m_UI_GamePlay.Get());
    bodies.Set_Canvas(&screens);
    screens.m_Character_Screens = &bodies;
    return screens;
}

Canvas_In_Game* Canvas_In_Game::Instance() { return dynamic_cast<Canvas_In_Game*>(Defence_Screens::Instance()); }

engine::Virtual_Joystick* Canvas_In_Game::Get_Joystick() const
{
    const UI_GamePlay* display = m_UI_GamePlay.Get();
    return display ? display->Get_Joystick() : nullptr;
}

engine::Scene_Object* Canvas_In_Game::Get_Obj_Joystick() const
{
    engine::Virtual_Joystick* joystick = Get_Joystick();
    return joystick ? &joystick->Get_Object() : nullptr;
}

bool Canvas_In_Game::Is_Result_Shown() const
{
    const UI_Win_Lose* result = m_UI_Win_Lose.Get();
    return result && result->Get_Count_Open() > 0;
}

void Canvas_In_Game::Close_Build_Panels()
{
    if (UI_Build* build = m_UI_Build.Get(); build && build->Get_Object().Is_Active_Self()) build->Close_UI();
    if (UI_Packback* packback = m_UI_Packback.Get(); packback && packback->Get_Object().Is_Active_Self()) packback->Close_UI();
    if (UI_Upgrade* upgrade = m_UI_Upgrade.Get(); upgrade && upgrade->Get_Object().Is_Active_Self()) upgrade->Close_UI();
}

bool Canvas_In_Game::Is_Pick_Shown() const
{
    const UI_Select_Turret* pick = m_UI_Select_Turret.Get();
    return pick && pick->Get_Object().Is_Active_Self();
}

void Canvas_In_Game::Open_UI_Select_Turret(int count_Pick)
{
    if (Is_Result_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Select_Turret* pick = m_UI_Select_Turret.Get();
    if (!pick) return;
    Close_Build_Panels();
    pick->Open_UI(count_Pick);
}

void Canvas_In_Game::Show_Notice_No_Internet()
{
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Show_Notice(Screen_Kit::Get_Text("No_Internet"));
}

void Canvas_In_Game::On_Restart()
{
    Close_Build_Panels();
    if (Is_Pick_Shown()) m_UI_Select_Turret->Close_UI();
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->On_Restart();
}

void Canvas_In_Game::Open_UI_Build(Base_Turret& tile, Type_Player owner)
{
    Defence_Screens::Open_UI_Build(tile, owner);
    if (!Utils::Is_Human(owner) || Is_Result_Shown() || Is_Pick_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Build* build = m_UI_Build.Get();
    if (!build) return;
    Close_Build_Panels();
    build->Open_UI(&tile, owner);
}

void Canvas_In_Game::Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                                     const Model_Price& current)
{
    Defence_Screens::Open_UI_Upgrade(item, owner, next, current);
    if (!Utils::Is_Human(owner) || Is_Result_Shown() || Is_Pick_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Upgrade* upgrade = m_UI_Upgrade.Get();
    if (!upgrade) return;
    Close_Build_Panels();
    upgrade->Open_UI(&item, owner, next, current);
}

void Canvas_In_Game::Play_Anim_Max_Level()
{
    Defence_Screens::Play_Anim_Max_Level();
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Show_Notice(Screen_Kit::Get_Text("Max_Level"));
}

void Canvas_In_Game::Hide_For_Result()
{
    Close_Build_Panels();
    if (Is_Pick_Shown()) m_UI_Select_Turret->Close_UI();
    if (UI_Daily_Quest_InGame* quests = m_UI_Daily_Quest_InGame.Get(); quests && quests->Get_Object().Is_Active_Self()) quests->Close_UI();
    if (UI_GamePlay* display = m_UI_GamePlay.Get(); display && display->Get_Object().Is_Active_Self()) display->Close_UI();
}
