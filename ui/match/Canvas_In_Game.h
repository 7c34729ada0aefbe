// Canvas_In_Game: the interface of the match scene — its canvas, heads-up display and in-match panels.
#pragma once

#include "defence/Defence_Screens.h"
#include "engine/Handle.h"

namespace engine {
class Scene;
class Scene_Object;
class UI_Canvas;
class Virtual_Joystick;
}
class Character_Screens_In_Game;
class CoinEffect;
class Game_Content;
class Layout_Challenge_Wave;
class Layout_Btn_Daily_Quest;
class Layout_Btn_Skill_2;
class UI_Build;
class UI_Buy_Item_Support;
class UI_Daily_Quest_InGame;
class UI_Fix_Door_Now;
class UI_GamePlay;
class UI_Loading;
class UI_Notice_Count_Down_Start_Game;
class UI_Notice_InGame;
class UI_Packback;
class UI_Pause;
class UI_Select_Turret;
class UI_Upgrade;
class UI_Win_Lose;

// In-match screens (ui/match/). One canvas, scaled from 1280 x 720 keeping a blend of width and height,
// so a wide desktop window and a tall phone both keep the layout; under it, in drawing order: the
// heads-up display, the challenge display (next wave, bonus, door burn), the start countdown, the
// build, backpack and upgrade panels, the free building pick, the support-item purchase, the fix-door
// offer, the coin flight, the pause menu, the result screen and the loading screen on top.
//
// It is the match scene's screens component (Defence_Screens): the rooms' items ask it for the build
// and upgrade panels, the maximum-level notice, the fix-door offer and the end of the support items;
// the alerts and the door's tutorial requests keep the recording defaults for now (a tutorial frame
// holds the match until the player presses what it points at, so it waits for the first-night
// tutorial that scripts it). A human on autopilot (a headless match) has nobody to answer a panel:
// the fix-door offer is declined at once.
//
// Esc opens the pause menu and closes it again (over the fix-door offer it declines the offer); the
// keys 1, 2 and 4 choose the match's speed; a walking key while the human lies in its bed says, under
// the clock, that the bed is its place for the night. The bodies' requests (lying positions,
// the bed, the follow-me prompt, the free building pick) reach the display and the pick through a
// Character_Screens_In_Game on an object of its own under the canvas. The match controller is handed the loading screen, the result screen, the
// joystick and the clock panel when the scene is built.
class Canvas_In_Game final : public Defence_Screens {
public:
    // Builds the canvas and every screen under it; the panels start hidden.
    static Canvas_In_Game& Create(engine::Scene& scene, const Game_Content& content);
    // The match scene's canvas, or nullptr (no match scene, or another screens component).
    static Canvas_In_Game* Instance();

    engine::UI_Canvas* Get_Canvas() const { return m_Canvas.Get(); }
    UI_GamePlay* Get_UI_GamePlay() const { return m_UI_GamePlay.Get(); }
    UI_Build* Get_UI_Build() const { return m_UI_Build.Get(); }
    UI_Upgrade* Get_UI_Upgrade() const { return m_UI_Upgrade.Get(); }
    UI_Packback* Get_UI_Packback() const { return m_UI_Packback.Get(); }
    UI_Select_Turret* Get_UI_Select_Turret() const { return m_UI_Select_Turret.Get(); }
    UI_Win_Lose* Get_UI_Win_Lose() const { return m_UI_Win_Lose.Get(); }
    UI_Loading* Get_UI_Loading() const { return m_UI_Loading.Get(); }
    UI_Notice_InGame* Get_UI_Notice_InGame() const { return m_UI_Notice_InGame.Get(); }
    UI_Notice_Count_Down_Start_Game* Get_UI_Count_Down() const { return m_UI_Count_Down.Get(); }
    Character_Screens_In_Game* Get_Character_Screens() const { return m_Character_Screens.Get(); }
    Layout_Challenge_Wave* Get_Layout_Challenge_Wave() const { return m_Layout_Challenge_Wave.Get(); }
    UI_Daily_Quest_InGame* Get_UI_Daily_Quest_InGame() const { return m_UI_Daily_Quest_InGame.Get(); }
    Layout_Btn_Daily_Quest* Get_Btn_Daily_Quest() const { return m_Btn_Daily_Quest.Get(); }
    Layout_Btn_Skill_2* Get_Btn_Skill_2() const;
    UI_Pause* Get_UI_Pause() const { return m_UI_Pause.Get(); }
    UI_Fix_Door_Now* Get_UI_Fix_Door_Now() const { return m_UI_Fix_Door_Now.Get(); }
    UI_Buy_Item_Support* Get_UI_Buy_Item_Support() const { return m_UI_Buy_Item_Support.Get(); }
    CoinEffect* Get_CoinEffect() const { return m_CoinEffect.Get(); }
    // The on-screen joystick (its move events are for the human's body) and its object, which the
    // match controller shows and hides.
    engine::Virtual_Joystick* Get_Joystick() const;
    engine::Scene_Object* Get_Obj_Joystick() const;

    // Only the human's own tiles and items open panels, one panel at a time, never over the result.
    void Open_UI_Build(Base_Turret& tile, Type_Player owner) override;
    void Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                         const Model_Price& current) override;
    void Play_Anim_Max_Level() override;
    void Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done) override;
    void Hide_Layout_Item_Support() override;

    // The pause menu (never over the result or before the match has a display).
    void Open_UI_Pause();
    void Close_UI_Buy_Item_Support();
    // The red screen edge while the human's own door is under attack.
    void Check_Show_Warning(bool is_Attacked);
    bool Get_Is_Warning_Shown() const;
    // Esc and the speed keys.
    void Update() override;

    // The free building pick (it pauses the match); the build panels close first.
    void Open_UI_Select_Turret(int count_Pick);
    // "No internet connection" under the clock, for an offer by video without a video to show.
    void Show_Notice_No_Internet();
    // "Not enough gems" under the clock, for an offer the save cannot pay.
    void Show_Notice_Not_Enough_Gem();

    // The result takes the screen: the display (with its joystick), the build panels and the pick close.
    void Hide_For_Result();
    // Closes whichever of the build, backpack and upgrade panels is open.
    void Close_Build_Panels();
    // A match (re)starts in this scene, once its occupants stand on the map: the panels close and
    // the display goes back to the joystick phase. The joystick, the loading screen and the clock are
    // the match controller's and are left as they are.
    void On_Restart();

private:
    bool Is_Result_Shown() const;
    bool Is_Pick_Shown() const;
    // Whether nobody plays the human (an autopilot answers nothing on screen).
    static bool Is_Human_Unattended();

    engine::Handle<engine::UI_Canvas> m_Canvas;
    engine::Handle<UI_GamePlay> m_UI_GamePlay;
    engine::Handle<UI_Build> m_UI_Build;
    engine::Handle<UI_Upgrade> m_UI_Upgrade;
    engine::Handle<UI_Packback> m_UI_Packback;
    engine::Handle<UI_Select_Turret> m_UI_Select_Turret;
    engine::Handle<UI_Win_Lose> m_UI_Win_Lose;
    engine::Handle<UI_Loading> m_UI_Loading;
    engine::Handle<UI_Notice_InGame> m_UI_Notice_InGame;
    engine::Handle<UI_Notice_Count_Down_Start_Game> m_UI_Count_Down;
    engine::Handle<Character_Screens_In_Game> m_Character_Screens;
    engine::Handle<Layout_Challenge_Wave> m_Layout_Challenge_Wave;
    engine::Handle<UI_Daily_Quest_InGame> m_UI_Daily_Quest_InGame;
    engine::Handle<Layout_Btn_Daily_Quest> m_Btn_Daily_Quest;
    engine::Handle<UI_Pause> m_UI_Pause;
    engine::Handle<UI_Fix_Door_Now> m_UI_Fix_Door_Now;
    engine::Handle<UI_Buy_Item_Support> m_UI_Buy_Item_Support;
    engine::Handle<CoinEffect> m_CoinEffect;
    engine::Handle<engine::Scene_Object> m_Obj_Warning;
};
