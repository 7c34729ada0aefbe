// Item_UI_Player: one occupant's row in the display's list — portrait, you, attacked and died marks, and the camera jump.
#pragma once

#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/Data_Character_Join_Game.h"

namespace engine {
class UI_Button;
class UI_Image;
}
class UI_GamePlay;

// The row follows the occupant's signals: attacked shows its claw mark (and, on the human's own row,
// the red screen edge), no longer attacked hides both, died shows the skull and greys the portrait for
// good, and entering a room makes the row clickable. A tap in occupant play, with both this occupant
// and the human in their rooms, moves the camera to where this occupant lies.
class Item_UI_Player final : public engine::Component {
public:
    static constexpr float k_Height = 46.0f;
    static constexpr float k_Width = 62.0f;

    static Item_UI_Player& Create(UI_GamePlay& display, engine::Scene_Object& parent, const Model_Player_Join_Game& model,
                                  bool is_You);

    const Model_Player_Join_Game& Get_Model_Player() const { return m_Model_Player; }
    bool Get_Is_Live() const { return m_Is_Live; }
    bool Get_Is_Can_Click() const { return is_Can_Click; }
    bool Get_Is_You() const;
    bool Get_Is_Attacking_Shown() const;
    bool Get_Is_Died_Shown() const;
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }

    void _Btn_Item_OnClick();

    void On_Destroy() override;

private:
    void On_Attacking();
    void On_Die();
    void On_Enter_Room();

    engine::Handle<UI_GamePlay> m_Display;
    Model_Player_Join_Game m_Model_Player;
    bool m_Is_You = false;
    bool m_Is_Live = true;
    bool is_Can_Click = false;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::Scene_Object> m_Obj_You;
    engine::Handle<engine::Scene_Object> m_Obj_Attacking;
    engine::Handle<engine::Scene_Object> m_Obj_Died;
    Signal_Subscription m_Live_Data_Attacking;
    Signal_Subscription m_Live_Data_Player_Die;
    Signal_Subscription m_Live_Data_Enter_Room;
};
