// In_Game_Scene: the match scene's objects in the order their components need each other.
#include "match/In_Game_Scene.h"

#include "characters/Character_Templates.h"
#include "core/Recycle_Bin.h"
#include "core/Tags.h"
#include "data/Game_Content.h"
#include "defence/Defence_Templates.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "engine/Template_Registry.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Camera_Movement.h"
#include "match/Challenge_Waves.h"
#include "match/Coin_InGame_Controller.h"
#include "match/Data_In_Game.h"
#include "match/Energy_In_Game_Controller.h"
#include "match/Game_Controller.h"
#include "match/Map_Placer.h"
#include "match/Match_Pause.h"
#include "match/Match_Screens.h"
#include "match/Player_Manager.h"
#include "match/Update_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Health_Bar_View.h"
#include "ui/match/Layout_Anim_Boss_Die.h"
#include "ui/match/Layout_Challenge_Wave.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Win_Lose.h"

// Prepares the match scene and builds it anew on each load. Register files the templates at once
// but only stores a closure for the scene, and the scene manager's call to that closure runs
// Build. Build creates objects in dependency order: the holder of shared signals first, then the
// managers, the camera and the canvas, then the player manager with its two counters, and the
// match controller last. References travel the same way, so each later object receives pointers or
// handles to objects that already exist. Moving a creation step therefore means checking who uses
// its result.
void In_Game_Scene::Register(engine::Scene_Manager& scenes, engine::Template_Registry& templates,
                             const Game_Content& content, std::shared_ptr<const Data_Character_Join_Game> record,
                             In_Game_Scene_Settings settings)
{
    Register_Templates(templates, content);
    // The closure keeps the content by reference, a share of the record and its own copy of the
    // settings. Changing the caller's settings after registration has no effect on later loads,
    // while the content object has to stay alive for as long as the scene can be loaded.
    scenes.Register_Scene(k_Scene_Name, [&content, record, settings](engine::Scene& scene) {
        Build(scene, content, record, settings);
    });
}

void In_Game_Scene::Register_Templates(engine::Template_Registry& templates, const Game_Content& content)
{
    // The drawn tiles and items first; placeholders only fill the names still missing.
    Defence_Templates::Register(templates, content);
    Map_Placer::Register_Tile_Templates(templates, content);
    Character_Templates::Register(templates, content);
    // Boss_Manager hands over the finished bar parts and this callback attaches the view, so the
    // choice of Health_Bar_View is made here. The label is passed by address because Attach takes
    // a pointer there.
    Boss_Manager::Register_Templates(templates, content,
                                     [](engine::Scene_Object& bar, engine::Sprite_Renderer& background,
                                        engine::Sprite_Renderer& fill, engine::World_Text& label) {
                                         Health_Bar_View::Attach(bar, background, fill, &label);
                                     });
    Layout_Anim_Boss_Die::Register_Template(templates, content);
}

void In_Game_Scene::Build(engine::Scene& scene, const Game_Content& content,
                          std::shared_ptr<const Data_Character_Join_Game> record, const In_Game_Scene_Settings& settings)
{
    // The holder first: the others take their shared signals from it when they wake.
    scene.Create_Object("Data_In_Game").Add_Component<Data_In_Game>(content);
    scene.Create_Object("Recycle_Bin").Add_Component<Recycle_Bin>();
    scene.Create_Object("Match_Pause").Add_Component<Match_Pause>();
    scene.Create_Object("Boss_Manager").Add_Component<Boss_Manager>();

    // Before the camera: a tap's building is recorded before the camera handles the same release.
    scene.Create_Object("Update_Manager").Add_Component<Update_Manager>();
    engine::Scene_Object& camera_Object = scene.Create_Object("Main Camera");
    camera_Object.Set_Tag(Tags::MainCamera);
    camera_Object.Set_Position(engine::Vec3{0.0f, 0.0f, -10.0f});
    camera_Object.Add_Component<engine::Camera>();
    camera_Object.Add_Component<Camera_Movement>();

    // The interface: the display, the countdown, the panels, the result and loading screens.
    Canvas_In_Game& screens = Canvas_In_Game::Create(scene, content);
    // The monster banner is not drawn yet; its requests are recorded (and logged).
    scene.Create_Object("Match_Screens", &screens.Get_Object()).Add_Component<Match_Screens>();
    engine::Scene_Object& canvas = screens.Get_Object();
    // The panel is dereferenced without a check, so Canvas_In_Game::Create must have built it by
    // the time it returns.
    UI_GamePlay& display = *screens.Get_UI_GamePlay();

    Player_Manager& players = scene.Create_Object("Player_Manager").Add_Component<Player_Manager>();
    Coin_InGame_Controller& coin = scene.Create_Object("Coin_InGame", &canvas).Add_Component<Coin_InGame_Controller>();
    // The signal is assigned after Add_Component has returned, so the display cannot use it while
    // it is being added. Both sides share one signal object: what the manager pulses is what the
    // display hears.
    coin.m_Live_Data_Coin_In_Game = players.m_Live_Data_Coin_UI;
    Energy_In_Game_Controller& energy =
        scene.Create_Object("Energy_In_Game", &canvas).Add_Component<Energy_In_Game_Controller>();
    energy.m_Live_Data_Energy_In_Game = players.m_Live_Data_Energy_UI;
    // The link runs both ways: the displays hold the manager's signals, and the manager points
    // back at the displays.
    players.m_Coin_InGame_Controller = &coin;
    players.m_Energy_In_Game_Controller = &energy;

    // Last, so every singleton it reaches at its start exists.
    scene.Instantiate(
        [&](engine::Scene_Object& object) {
            // The enclosing callback captures by reference, so it must run before Instantiate
            // returns; kept for later, it would read locals of Build that are gone.
            Game_Controller& controller = object.Add_Component<Game_Controller>();
            // The mode comes from the save data at build time, unlike the values below it, which
            // were fixed when the scene was registered. A mode saved between two loads takes
            // effect on the second.
            controller.m_Type_Mode_Play = DataSaved::Get_Type_Mode_Play();
            controller.m_Time_Spawn_Boss_Start_Game = settings.m_Time_Spawn_Boss_Start_Game;
            controller.m_Data_AB_Easy_Count_Down = settings.m_Data_AB_Easy_Count_Down;
            controller.m_Data_AB_Normal_Count_Down = settings.m_Data_AB_Normal_Count_Down;
            controller.m_Data_AB_Hard_Count_Down = settings.m_Data_AB_Hard_Count_Down;
            // Each load shares the same record object instead of copying it, so what the record
            // holds when the scene loads is what this match sees.
            controller.data_Character_Join_Game = record;
            controller.m_UI_Loading = screens.Get_UI_Loading();
            controller.m_UI_Win_Lose = screens.Get_UI_Win_Lose();
            controller.m_Obj_Joystick = screens.Get_Obj_Joystick();
            controller.m_Rect_Layout_Time = display.Get_Rect_Layout_Time();
            controller.m_Point_Center = display.Get_Point_Center();
            controller.m_Point_Layout_Time = display.Get_Point_Layout_Time();
            // Beside the controller, so the waves' timers and tweens end with it.
            Challenge_Waves& waves = object.Add_Component<Challenge_Waves>();
            waves.m_Time_Delay_Each_Wave = settings.m_Time_Delay_Each_Wave;
            // The layout is optional. Without one the waves component is still added and
            // configured, just with no panel attached.
            if (const Layout_Challenge_Wave* layout = screens.Get_Layout_Challenge_Wave()) layout->Attach(waves);
        },
        nullptr, "Game_Controller");
}
