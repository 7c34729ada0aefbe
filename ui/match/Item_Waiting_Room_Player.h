// Item_Waiting_Room_Player: one occupant of the waiting room — its character and name.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/Data_Character_Join_Game.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Image;
class UI_Text;
}
class Game_Content;

// A computer occupant's row waits behind the not-joined cover until it joins (show animation and the
// pop-up sound); the human's row carries the "you" cursor, no name, and joins without a show.
class Item_Waiting_Room_Player final : public engine::Component {
public:
    static Item_Waiting_Room_Player& Create(engine::Scene_Object& parent, const Game_Content& content);

    void Set_Data(bool is_Player_Control, const Model_Player_Join_Game& info, bool is_Using_Skin_2);
    void Play_Anim_Show();

    bool Get_Is_Player_Control() const { return m_Is_Player_Control; }
    bool Get_Is_Joined() const;
    const Model_Player_Join_Game& Get_Info() const { return m_Info_Player; }
    const std::string& Get_Txt_Name() const;
    const std::string& Get_Sprite_Icon() const;
    void Refresh_Texts();

private:
    const Game_Content* m_Content = nullptr;
    bool m_Is_Player_Control = false;
    bool m_Is_Using_Skin_2 = false;
    Model_Player_Join_Game m_Info_Player;
    engine::Handle<engine::Scene_Object> m_Obj_Bg_Not_Player;
    engine::Handle<engine::Scene_Object> m_Cursor_Player;
    engine::Handle<engine::Scene_Object> m_Label_Hide;
    engine::Handle<engine::Scene_Object> m_Obj_Name;
    engine::Handle<engine::UI_Animator> m_Anim;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name;
};
