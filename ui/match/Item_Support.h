// Item_Support: one of the display's five support-item buttons — stock, use, cooldown and when it can be used.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/match/Skill_Cooldown.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Image;
class UI_Text;
}
struct Data_Item_Support;
class Room_Controller;
class UI_GamePlay;

// The items are owned in the save. A use switches the item's effect on through the human's signal of
// that item (the door, the turrets, the monsters and the bed carry the effects out) for the item's
// table time, takes one from the save and blocks the button for that time; its end switches the
// effect off. The end is a named call of the button on game time, so it comes at the same frame in a
// window and in a headless replay, and a pause holds it.
//
// With none owned a tap opens the purchase panel instead. While the item cannot help (no monster to
// stun, no turret shooting to speed up, none at the door to keep off) the button is greyed and taps
// do nothing; that is tested on every clock tick and whenever the human's turrets change.
class Item_Support final : public engine::Component {
public:
    static Item_Support& Create(UI_GamePlay& display, engine::Scene_Object& parent, Type_Item_Support type_Item_Support);

    Type_Item_Support Get_Type_Item_Support() const { return m_Type_Item_Support; }
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Cooling() const { return m_Cooldown.Is_Cooling(); }
    float Get_Fill_Cooldown() const { return m_Cooldown.Get_Fraction_Left(); }
    bool Get_Is_Overlay_Shown() const;
    bool Get_Is_Plus_Shown() const;
    const std::string& Get_Txt_Value() const;
    // The item's table entry (none without content).
    const Data_Item_Support* Get_Data_Item_Support() const;

    void _Btn_Item_OnClick();
    // Whether the item can help now.
    bool Check_Can_Click();
    // The overlay follows Check_Can_Click.
    void Loop_Time();
    // The count from the save.
    void Update_UI();
    // The use's time is over: the effect ends and the button takes taps again.
    void On_Ready_Actice_Skill();
    // A new match: no use running, nothing greyed.
    void On_Restart();

    void On_Enable() override;
    void On_Disable() override;

private:
    void Write_Signal(bool value);

    engine::Handle<UI_GamePlay> m_Display;
    Type_Item_Support m_Type_Item_Support = Type_Item_Support::Door_Protect;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Progress;
    engine::Handle<engine::Scene_Object> m_Layout_Number;
    engine::Handle<engine::UI_Text> m_Txt_Value;
    engine::Handle<engine::Scene_Object> m_Layout_Plus;
    engine::Handle<engine::Scene_Object> m_Bg_Not_Click;
    engine::Handle<Room_Controller> m_Room_Player;
    Signal_Subscription m_Live_Data_Sum_Turret_Change;
    Signal_Subscription m_Live_Data_Loop_Time;
    Skill_Cooldown m_Cooldown;
};
