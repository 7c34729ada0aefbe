// Canvas_In_Game: building the match scene's interface and opening its panels for the rooms' items.
#include "ui/match/Canvas_In_Game.h"

#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "data/Hud_Records_type.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "ui/match/Character_Screens_In_Game.h"
#include "ui/match/CoinEffect.h"
#include "ui/match/Layout_Btn_Daily_Quest.h"
#include "ui/match/Layout_Btn_Skill_2.h"
#include "ui/match/Layout_Challenge_Wave.h"
#include "ui/match/Screen_Kit.h"
#include "data/Game_Content.h"
#include "ui/match/UI_Build.h"
#include "ui/match/UI_Buy_Item_Support.h"
#include "ui/match/UI_Daily_Quest_InGame.h"
#include "ui/match/UI_Fix_Door_Now.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"
#include "ui/match/UI_Notice_InGame.h"
#include "ui/match/UI_Packback.h"
#include "ui/match/UI_Pause.h"
#include "ui/match/UI_Select_Turret.h"
#include "ui/match/UI_Upgrade.h"
#include "ui/match/UI_Win_Lose.h"

#include <algorithm>
#include <memory>
#include <utility>

// Builds the match's panels under one canvas and then decides which of them may open. Create makes
// them in an order that lets later ones take references to earlier ones, and keeps handles that
// the other methods test before use. Calls to open the build, upgrade or pick panel are refused
// once the result shows or the level has ended, and otherwise close the build panels first so that
// they do not pile up. Update turns keys into the same calls as the buttons, while On_Restart and
// Hide_For_Result clear the screen.
Canvas_In_Game& Canvas_In_Game::Create(engine::Scene& scene, const Game_Content& content)
{
    engine::Scene_Object& root = scene.Create_Object("Canvas_In_Game");
    engine::UI_Canvas& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    // Halfway between 0 and 1, so width and height weigh equally when the canvas is scaled from
    // its 1280 by 720 reference.
    canvas.Set_Match_Width_Or_Height(0.5f);
    Canvas_In_Game& screens = root.Add_Component<Canvas_In_Game>();
    screens.m_Canvas = &canvas;
    screens.m_UI_GamePlay = &UI_GamePlay::Create(root);
    // The red edge while the human's door is under attack: over the world, under every button.
    engine::UI_Rect& warning = Screen_Kit::Stretch(root, "Warning");
    // The picture is stretched over the canvas, so as a raycast target it would catch taps meant
    // for what lies beneath it.
    Screen_Kit::Image(warning, "ui/warning_edge", true).Set_Raycast_Target(false);
    warning.Get_Object().Set_Active(false);
    screens.m_Obj_Warning = &warning.Get_Object();
    screens.m_Layout_Challenge_Wave = &Layout_Challenge_Wave::Create(root);
    UI_Notice_InGame& notices = scene.Create_Object("UI_Notice_InGame", &root).Add_Component<UI_Notice_InGame>();
    screens.m_UI_Notice_InGame = &notices;
    screens.m_UI_Count_Down = &UI_Notice_Count_Down_Start_Game::Create(root);
    // The countdown is made after the notices, so the link between them can only be set here.
    notices.m_UI_Notice_Count_Down_Start_Game = screens.m_UI_Count_Down;
    UI_Build& build = UI_Build::Create(root, content);
    // The backpack lists at most one entry for each item of the shop, so the number of shop items
    // is the most it can have to show.
    UI_Packback& packback = UI_Packback::Create(root, static_cast<int>(content.m_All_Item_Shop_Turrets.size()));
    // The two panels refer to each other, so both have to exist before either link is set.
    build.Set_UI_Packback(&packback);
    packback.Set_UI_Build(&build);
    screens.m_UI_Build = &build;
    screens.m_UI_Packback = &packback;
    screens.m_UI_Upgrade = &UI_Upgrade::Create(root);
    screens.m_UI_Select_Turret = &UI_Select_Turret::Create(root, content);
    screens.m_UI_Daily_Quest_InGame = &UI_Daily_Quest_InGame::Create(root, content);
    // The button takes both panels by reference, so it must come after the display and the quest
    // panel. The coin effect below needs the display in the same way for its coin rectangle.
    screens.m_Btn_Daily_Quest = &Layout_Btn_Daily_Quest::Create(*screens.m_UI_GamePlay, *screens.m_UI_Daily_Quest_InGame);
    screens.m_UI_Buy_Item_Support = &UI_Buy_Item_Support::Create(root);
    screens.m_UI_Fix_Door_Now = &UI_Fix_Door_Now::Create(root);
    screens.m_CoinEffect = &CoinEffect::Create(root, screens.m_UI_GamePlay->Get_Rect_Coin(), nullptr);
    screens.m_UI_Pause = &UI_Pause::Create(root);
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

// Gives nullptr when there are no screens or when the current ones are of another type, so callers
// must test the result.
Canvas_In_Game* Canvas_In_Game::Instance() { return dynamic_cast<Canvas_In_Game*>(Defence_Screens::Instance()); }

Layout_Btn_Skill_2* Canvas_In_Game::Get_Btn_Skill_2() const
{
    const UI_GamePlay* display = m_UI_GamePlay.Get();
    return display ? display->Get_Btn_Skill_2() : nullptr;
}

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
    // Goes by how often the panel was opened, not by whether it is active, which is how the other
    // panels are judged here.
    return result && result->Get_Count_Open() > 0;
}

void Canvas_In_Game::Close_Build_Panels()
{
    // Only an active panel is closed, so calling this with nothing open does not run a panel's
    // closing steps again.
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
    // A pick asked for after the end is dropped, not kept for later.
    if (Is_Result_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Select_Turret* pick = m_UI_Select_Turret.Get();
    if (!pick) return;
    // While the pick is up, Open_UI_Build and Open_UI_Upgrade refuse to open, so clearing the
    // panels once here is enough.
    Close_Build_Panels();
    pick->Open_UI(count_Pick);
}

void Canvas_In_Game::Show_Notice_No_Internet()
{
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Show_Notice(Screen_Kit::Get_Text("No_Internet"));
}

void Canvas_In_Game::Show_Notice_Not_Enough_Gem()
{
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Show_Notice(Screen_Kit::Get_Text("Not_Enough_Gem"));
}

bool Canvas_In_Game::Is_Human_Unattended()
{
    const Data_Player* human = Screen_Kit::Get_Human();
    // False when there is no human, so a missing player does not by itself divert the door offer.
    return human && human->Get_Builds_By_Plan();
}

void Canvas_In_Game::Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done)
{
    UI_Fix_Door_Now* panel = m_UI_Fix_Door_Now.Get();
    if (!panel || Is_Human_Unattended() || Is_Result_Shown() || Game_Controller::Get_Is_End_Level()) {
        // When the panel cannot or should not show, the offer goes to the base class together with
        // its callback. Dropping the callback here would leave the caller without an answer.
        Defence_Screens::Open_UI_Fix_Door_Now(saves_Left, std::move(done));
        return;
    }
    Close_Build_Panels();
    Close_UI_Buy_Item_Support();
    // Both answers go through one holder, so whichever the panel gives reaches the door once.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    // The exchange empties the holder before the callback runs, so a second answer, even one
    // caused by the callback itself, finds nothing to call. The holder is shared because
    // std::function copies its lambdas: with a copy of the callback in each, yes and no could both
    // be delivered.
    panel->Open_UI([answer] { if (*answer) std::exchange(*answer, nullptr)(true); },
                   [answer] { if (*answer) std::exchange(*answer, nullptr)(false); }, saves_Left);
}

void Canvas_In_Game::Hide_Layout_Item_Support()
{
    Defence_Screens::Hide_Layout_Item_Support();
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->Hide_Layout_Item_Support();
}

void Canvas_In_Game::Open_UI_Pause()
{
    if (Is_Result_Shown() || Game_Controller::Get_Is_End_Level()) return;
    if (UI_Pause* pause = m_UI_Pause.Get()) pause->Open_Pause();
}

void Canvas_In_Game::Close_UI_Buy_Item_Support()
{
    if (UI_Buy_Item_Support* shop = m_UI_Buy_Item_Support.Get(); shop && shop->Get_Object().Is_Active_Self()) shop->Close_UI();
}

// An attack reported while the result is up does not bring the edge back, and passing false hides
// it in any case.
void Canvas_In_Game::Check_Show_Warning(bool is_Attacked) { Screen_Kit::Set_Shown(m_Obj_Warning, is_Attacked && !Is_Result_Shown()); }

bool Canvas_In_Game::Get_Is_Warning_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Warning); }

void Canvas_In_Game::Update()
{
    engine::Engine* engine = engine::Engine::Get_If_Exists();
    engine::Input_System* input = engine ? engine->Get_System<engine::Input_System>() : nullptr;
    // Without an engine or an input system there are no keys to read, and the rest of the method
    // does nothing but read keys.
    if (!input) return;
    if (input->Was_Key_Pressed(engine::Key::Escape)) {
        // The fix-door offer is the back button's first: Esc declines it, as its close button does.
        UI_Fix_Door_Now* offer = m_UI_Fix_Door_Now.Get();
        UI_Pause* pause = m_UI_Pause.Get();
        // One press does one thing. With offer and pause both open, the first press declines the
        // offer and a later one continues the match; with neither open, Open_UI_Pause applies its
        // own checks.
        if (offer && offer->Get_Object().Is_Active_Self()) offer->_Btn_Close_OnClick();
        else if (pause && pause->Get_Object().Is_Active_Self()) pause->_Btn_Continue_OnClick();
        else Open_UI_Pause();
    }
    // Lying in its bed the human walks no more: a walking key says why instead of doing nothing.
    constexpr engine::Key k_Walk_Keys[] = {engine::Key::W,  engine::Key::A,    engine::Key::S,    engine::Key::D,
                                           engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right};
    UI_GamePlay* display = m_UI_GamePlay.Get();
    // The notice is held back while the match is paused or over, when walking would not be
    // possible anyway.
    if (display && display->Get_Is_Player_In_Bed() && !Match_Pause::Is_Paused() && !Game_Controller::Get_Is_End_Level())
        for (const engine::Key key : k_Walk_Keys)
            if (input->Was_Key_Pressed(key)) {
                display->Show_Notice(Screen_Kit::Get_Text("Bed_Is_Your_Place"));
                // One notice is enough when two walking keys go down in the same frame, as for a
                // diagonal.
                break;
            }
    // Only the speeds the content offers; a key for another does nothing.
    constexpr std::pair<engine::Key, int> k_Speed_Keys[] = {{engine::Key::Num_1, 1}, {engine::Key::Num_2, 2}, {engine::Key::Num_4, 4}};
    for (const auto& [key, speed] : k_Speed_Keys) {
        if (!input->Was_Key_Pressed(key)) continue;
        const std::vector<int>& speeds = Screen_Kit::Get_HUD().m_Speeds;
        // With offered speeds of 1 and 2, the key for 4 ends here and the current speed stays. The
        // loop then goes on, so if two offered keys are pressed together the later one in the
        // table wins.
        if (std::find(speeds.begin(), speeds.end(), speed) == speeds.end()) continue;
        Match_Pause::Set_Speed(speed);
        // Comes after Set_Speed so that the label is refreshed with the new speed already in
        // force.
        if (display) display->Update_Txt_Speed();
    }
}

void Canvas_In_Game::On_Restart()
{
    Close_Build_Panels();
    Close_UI_Buy_Item_Support();
    Check_Show_Warning(false);
    // Is_Pick_Shown has just found the panel through the same handle, so it can be used without
    // another test.
    if (Is_Pick_Shown()) m_UI_Select_Turret->Close_UI();
    if (UI_GamePlay* display = m_UI_GamePlay.Get()) display->On_Restart();
}

void Canvas_In_Game::Open_UI_Build(Base_Turret& tile, Type_Player owner)
{
    // The base class is told of every request, including those for other owners and those refused
    // below. Moving this under the checks would hide such requests from it.
    Defence_Screens::Open_UI_Build(tile, owner);
    if (!Utils::Is_Human(owner) || Is_Result_Shown() || Is_Pick_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Build* build = m_UI_Build.Get();
    if (!build) return;
    // This also closes the build panel itself when it is open for another tile, so it opens afresh
    // for the new one.
    Close_Build_Panels();
    build->Open_UI(&tile, owner);
}

void Canvas_In_Game::Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                                     const Model_Price& current)
{
    // As with building, the base class hears of the request before the checks decide whether the
    // human sees a panel.
    Defence_Screens::Open_UI_Upgrade(item, owner, next, current);
    if (!Utils::Is_Human(owner) || Is_Result_Shown() || Is_Pick_Shown() || Game_Controller::Get_Is_End_Level()) return;
    UI_Upgrade* upgrade = m_UI_Upgrade.Get();
    if (!upgrade) return;
    // Closes an upgrade panel still open for another item as well, before it opens with this
    // item's next record and price.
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
    Close_UI_Buy_Item_Support();
    // Passing false hides the edge whether or not the result has been opened yet, so this method
    // does not depend on being called before or after that.
    Check_Show_Warning(false);
    if (UI_Pause* pause = m_UI_Pause.Get(); pause && pause->Get_Object().Is_Active_Self()) pause->Close_UI();
    // Closed directly through Close_UI, while Esc goes through the handler of the close button.
    if (UI_Fix_Door_Now* offer = m_UI_Fix_Door_Now.Get(); offer && offer->Get_Object().Is_Active_Self()) offer->Close_UI();
    if (Is_Pick_Shown()) m_UI_Select_Turret->Close_UI();
    if (UI_Daily_Quest_InGame* quests = m_UI_Daily_Quest_InGame.Get(); quests && quests->Get_Object().Is_Active_Self()) quests->Close_UI();
    // The display goes last, after the panels that lie over it. On_Restart is different: it leaves
    // the display open and calls its own restart.
    if (UI_GamePlay* display = m_UI_GamePlay.Get(); display && display->Get_Object().Is_Active_Self()) display->Close_UI();
}
