// UI_Waiting_Room: who takes part in the chosen level, joining one by one before the match loads.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "match/Data_Character_Join_Game.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Grid_Layout;
class UI_Image;
class UI_Text;
}
class Game_Content;
class Item_Waiting_Room_Boss;
class Item_Waiting_Room_Player;
struct Data_Info_Level;

// A panel of the home scene. Opening it builds the match set-up record for the level to play, with
// the same builder a match started straight from a level uses (match/Match_Setup: seeded draws in a
// fixed order), and shows one row per monster kind and per occupant. Ready starts one join routine
// per row (monsters after 1 to 4 s, occupants after 2 to 5 s); 1 s after the last one joined,
// "In_Game" loads. Leaving — the back button, or the panel closing any other way — stops every
// routine, the elapsed-time counter and a load not yet done, and goes back to the level list.
class UI_Waiting_Room final : public Base_UI {
public:
    static constexpr const char* k_Scene_Match = "In_Game";
    static constexpr double k_Delay_Load = 1.0;
    static constexpr float k_Min_Join_Boss = 1.0f;
    static constexpr float k_Max_Join_Boss = 4.0f;
    static constexpr float k_Min_Join_Player = 2.0f;
    static constexpr float k_Max_Join_Player = 5.0f;

    static UI_Waiting_Room& Create(engine::Scene_Object& canvas_Root, const Game_Content& content,
                                   std::shared_ptr<Data_Character_Join_Game> record);

    // Two columns for exactly four kinds, three otherwise.
    static int Get_Grid_Columns_Boss(int kinds);

    int level_Selected = 0;
    int m_Count_Time = 0;
    int m_Sum_Player_Ready = 0;

    const Data_Character_Join_Game& Get_Data_Character_Join_Game() const { return *m_Data_Character_Join_Game; }
    const std::vector<engine::Handle<Item_Waiting_Room_Boss>>& Get_All_Item_Boss() const { return m_All_Item_Boss; }
    const std::vector<engine::Handle<Item_Waiting_Room_Player>>& Get_All_Item_Player() const { return m_All_Item_Player; }
    int Get_Grid_Columns() const;
    const std::string& Get_Txt_Title() const;
    const std::string& Get_Txt_Timing() const;
    bool Get_Is_Waiting() const;
    bool Get_Is_Ready_Shown() const;
    bool Get_Is_Tut_Hand_Shown() const;
    bool Get_Is_Load_Armed() const { return m_Is_Load_Armed; }
    engine::UI_Button* Get_Btn_Ready() const { return m_Btn_Ready.Get(); }
    engine::UI_Button* Get_Btn_Back() const { return m_Btn_Back.Get(); }

    // What leaving does after the panel closed: the home canvas reopens the level list of the mode.
    void Set_Action_Leave(std::function<void()> action) { m_Action_Leave = std::move(action); }

    void _Btn_Ready_OnClick();
    // The skin trial's panel (made by the home canvas); without one the trial button stays hidden.
    void Set_UI_Try_Skin(Base_UI* panel) { m_UI_Try_Skin = panel; }
    // Offers a character the player neither owns nor is trying already, when there is one.
    void Check_UI_Try_Skin();
    void _Btn_Try_Skin_On_Click();
    // Lends the offered character for the next match (the human's entry and rows follow); false, and
    // nothing lent, when there is no offer, a monster is played or everyone is joining already.
    bool Watch_Ads_Try_Skin_Success();
    Type_Character Get_Skin_To_Try() const { return m_Skin_To_Try; }
    bool Get_Is_Try_Skin_Shown() const;
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;
    void Update() override;
    void On_Disable() override;

private:
    void Build_Rows();
    void Rebuild_Player_Rows();
    void Refresh_Texts();
    void Place_Sections();
    void Count_Time();
    engine::Routine Join_Row(bool is_Boss, int index, double delay);
    void On_Row_Joined();

    const Game_Content* m_Content = nullptr;
    std::shared_ptr<Data_Character_Join_Game> m_Data_Character_Join_Game;
    const Data_Info_Level* m_Data_Info_Level = nullptr;
    std::vector<engine::Handle<Item_Waiting_Room_Boss>> m_All_Item_Boss;
    std::vector<engine::Handle<Item_Waiting_Room_Player>> m_All_Item_Player;
    std::vector<engine::Routine_Id> m_Join_Routines;
    Type_Character m_Curr_Skin_Player_Selected = Type_Character::Student;
    Type_Character m_Skin_To_Try = Type_Character::None;
    bool m_Is_Load_Armed = false;
    std::function<void()> m_Action_Leave;
    engine::Vec2_Int m_Placed_Screen;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Boss_Header;
    engine::Handle<engine::UI_Text> m_Txt_Player_Header;
    engine::Handle<engine::UI_Text> m_Txt_Timing;
    engine::Handle<engine::UI_Text> m_Txt_Wait;
    engine::Handle<engine::Scene_Object> m_Section_Boss;
    engine::Handle<engine::Scene_Object> m_Section_Player;
    engine::Handle<engine::Scene_Object> m_Parent_Item_Boss;
    engine::Handle<engine::Scene_Object> m_Parent_Item_Player;
    engine::Handle<engine::UI_Grid_Layout> m_Grid_Layout_Boss;
    engine::Handle<engine::UI_Button> m_Btn_Ready;
    engine::Handle<engine::UI_Button> m_Btn_Back;
    engine::Handle<engine::UI_Button> m_Btn_Try_Skin;
    engine::Handle<engine::UI_Image> m_Icon_Skin_Try;
    engine::Handle<Base_UI> m_UI_Try_Skin;
    engine::Handle<engine::Scene_Object> m_Obj_Wait_Other_Player;
    engine::Handle<engine::Scene_Object> m_Obj_Btn_Tut_Hand;
};
