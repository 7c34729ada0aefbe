// Canvas_Home: the home scene's canvas — its panels, the one-second home loop and the reward collection.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Singleton.h"
#include "engine/Handle.h"

#include <memory>

namespace engine {
class Scene;
class UI_Canvas;
}
class Base_UI;
class Data_Character_Join_Game;
class Game_Content;
class Layout_Shop_Character;
class UI_Home;
class UI_Home_Notice_Manager;
class UI_Info_Skin;
class UI_Refill_Energy;
class UI_Select_Level;
class UI_Select_Level_Challenge_Mode;
class Spin_Counter;
class UI_Setting;
class UI_Try_Skin;
class UI_Waiting_Room;

// Made when "Home" loads, with the night background under every panel. At its start the home loop
// rises now and every second after; 0.5 s later the match reward waiting in the save is paid and
// shown (or, with none, the automatic pop-ups are checked at once); the day counter counts the day.
//
// Every home panel is made with the canvas: the character strip and its panels, the perk tree, the
// quest panel, the shop, the not-enough panel, the daily gift and the lucky spin. The home panel shows
// a panel's button only when there is a panel behind it.
class Canvas_Home final : public Singleton<Canvas_Home> {
public:
    static constexpr double k_Delay_Collect_Reward = 0.5;
    // Seconds after the reward notice opens before the pop-up check.
    static constexpr double k_Delay_Popup_After_Reward = 1.5;

    // Builds the canvas and every panel (the home panel open, the others hidden). The waiting room
    // fills `record` for the match.
    static Canvas_Home& Create(engine::Scene& scene, const Game_Content& content,
                               std::shared_ptr<Data_Character_Join_Game> record);

    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time_Update_In_Home =
        std::make_shared<Bool_Global_Variable>("Live_Data_Loop_Time_Update_In_Home");
    int m_Total_Time_Count_Down = 14400;

    // The panels other screens open through the canvas (by origin for the shop and the not-enough panel).
    engine::Handle<Base_UI> m_UI_Info_Skin;
    engine::Handle<Base_UI> m_UI_Skill_Tree;
    engine::Handle<Base_UI> m_UI_Daily_Gift;
    engine::Handle<Base_UI> m_UI_Shop;
    engine::Handle<Base_UI> m_UI_Not_Enough_Gem;
    engine::Handle<Base_UI> m_UI_Spin;
    engine::Handle<Base_UI> m_UI_Daily_Quest;

    engine::UI_Canvas* Get_Canvas() const { return m_Canvas.Get(); }
    UI_Home* Get_UI_Home() const { return m_UI_Home.Get(); }
    UI_Select_Level* Get_UI_Select_Level() const { return m_UI_Select_Level.Get(); }
    UI_Select_Level_Challenge_Mode* Get_UI_Select_Level_Challenge_Mode() const { return m_UI_Select_Level_Challenge_Mode.Get(); }
    UI_Waiting_Room* Get_UI_Waiting_Room() const { return m_UI_Waiting_Room.Get(); }
    UI_Setting* Get_UI_Setting() const { return m_UI_Setting.Get(); }
    UI_Refill_Energy* Get_UI_Refill_Energy() const { return m_UI_Refill_Energy.Get(); }
    UI_Home_Notice_Manager* Get_UI_Home_Notice_Manager() const { return m_UI_Home_Notice_Manager.Get(); }
    Layout_Shop_Character* Get_Layout_Shop_Character() const { return m_Layout_Shop_Character.Get(); }
    UI_Info_Skin* Get_UI_Info_Skin() const { return m_Info_Skin.Get(); }
    UI_Try_Skin* Get_UI_Try_Skin() const { return m_UI_Try_Skin.Get(); }
    const Game_Content& Get_Content() const { return *m_Content; }
    // Whether the reward step of this home start found a reward and showed it.
    bool Get_Is_Reward_Shown() const { return m_Is_Reward_Shown; }

    // The free-turn clock of the lucky wheel and its countdown labels (the home start, and the spin
    // panel opened without a free turn).
    void Check_Time_Spin();
    Spin_Counter* Get_Spin_Counter() const { return m_Spin_Counter.Get(); }

    // The day counter: one more day played on the first home start of each new day (one change of
    // the save), and the first day's marker otherwise.
    static void Count_Day();
    // The reward collection step (0.5 s after the start).
    void Delay_Show_Collect_Reward_Win_Lose();

    // Escape is the back button of the panel on top (the not-enough panel, the spin, the gift, the
    // shop, the skin trial, the character info, the character strip, the refill, the settings, the
    // waiting room, the quests, the perk tree, a level list), and leaves the game from the home panel
    // itself.
    void Update() override;
    void Start() override;

private:
    void Loop_Time_Update_In_Home();
    void Check_Shop_Hint();

    const Game_Content* m_Content = nullptr;
    bool m_Is_Reward_Shown = false;
    engine::Handle<engine::UI_Canvas> m_Canvas;
    engine::Handle<UI_Home> m_UI_Home;
    engine::Handle<UI_Select_Level> m_UI_Select_Level;
    engine::Handle<UI_Select_Level_Challenge_Mode> m_UI_Select_Level_Challenge_Mode;
    engine::Handle<UI_Waiting_Room> m_UI_Waiting_Room;
    engine::Handle<UI_Setting> m_UI_Setting;
    engine::Handle<UI_Refill_Energy> m_UI_Refill_Energy;
    engine::Handle<UI_Home_Notice_Manager> m_UI_Home_Notice_Manager;
    engine::Handle<Layout_Shop_Character> m_Layout_Shop_Character;
    engine::Handle<UI_Info_Skin> m_Info_Skin;
    engine::Handle<UI_Try_Skin> m_UI_Try_Skin;
    engine::Handle<Spin_Counter> m_Spin_Counter;
};
