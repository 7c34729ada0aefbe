// Item_Waiting_Room_Boss: one monster kind of the waiting room — its picture, name and count.
#pragma once

#include "core/Enums_type.h"
#include "data/Level_Records_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Image;
class UI_Text;
}
class Game_Content;

// A row starts hidden (State_Item_Waiting_Room Hide: dimmed behind the not-joined cover) and shows
// when its kind joins. The human's own monster in monster mode is a row of its own kind: a bigger
// picture and nothing else, and it joins without a show.
class Item_Waiting_Room_Boss final : public engine::Component {
public:
    static Item_Waiting_Room_Boss& Create(engine::Scene_Object& parent, const Game_Content& content);

    void Set_Data(bool is_Player_Control, State_Item_Waiting_Room state, const Model_Info_Level_Boss& info);
    void Play_Anim_Show();

    bool Get_Is_Player_Control() const { return m_Is_Player_Control; }
    State_Item_Waiting_Room Get_State() const { return m_State_Item; }
    const Model_Info_Level_Boss& Get_Info() const { return m_Info_Boss; }
    const std::string& Get_Txt_Name() const;
    const std::string& Get_Txt_Amount() const;
    void Refresh_Texts();

private:
    const Game_Content* m_Content = nullptr;
    bool m_Is_Player_Control = false;
    State_Item_Waiting_Room m_State_Item = State_Item_Waiting_Room::Hide;
    Model_Info_Level_Boss m_Info_Boss;
    engine::Handle<engine::Scene_Object> m_Obj_Bg_Not_Player;
    engine::Handle<engine::Scene_Object> m_Cursor_Player;
    engine::Handle<engine::Scene_Object> m_Label_Hide;
    engine::Handle<engine::Scene_Object> m_Layout_Amount;
    engine::Handle<engine::UI_Animator> m_Anim;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
};
