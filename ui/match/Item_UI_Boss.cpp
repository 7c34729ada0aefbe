// Item_UI_Boss: building a monster kind's row and counting its deaths.
#include "ui/match/Item_UI_Boss.h"

#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_In_Game.h"
#include "monsters/Boss_Manager.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

// Shows how many monsters of one kind remain out of the level's number, and counts down as they
// die. Create takes both numbers from the model and subscribes to that kind's death signal;
// On_Boss_Die lowers the remaining count and Show redraws from the two members. The subscription
// is dropped on destruction and not on disabling, so hiding the row does not end it.
Item_UI_Boss& Item_UI_Boss::Create(engine::Scene_Object& parent, const Model_Info_Level_Boss& model)
{
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "Item_UI_Boss_" + std::string(Enum_Name(model.type_Boss)), {1.0f, 1.0f}, {},
                                                {k_Width, k_Height});
    Screen_Kit::Image(rect, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::Scene_Object& self = rect.Get_Object();
    self.Set_Active(false);
    Item_UI_Boss& row = self.Add_Component<Item_UI_Boss>();
    row.m_Model_Boss = model;
    // A negative amount counts as none, and the row then reads "0/0" with the skull showing.
    row.m_Max_Amount = std::max(model.amount, 0);
    row.m_Curr_Amount = row.m_Max_Amount;
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.0f, 0.5f}, {4.0f, 0.0f}, {38.0f, 38.0f});
    std::string sprite;
    if (const Data_In_Game* data = Data_In_Game::Instance()) sprite = data->Get_Content().Get_Icon_Boss_Small(model.type_Boss);
    engine::UI_Image& picture = Screen_Kit::Image(icon, sprite);
    picture.Set_Raycast_Target(false);
    picture.Set_Preserve_Aspect(true);
    engine::UI_Rect& died = Screen_Kit::Element(icon.Get_Object(), "Died", {0.5f, 0.5f}, {}, {30.0f, 30.0f});
    Screen_Kit::Image(died, "icon/skull").Set_Raycast_Target(false);
    died.Get_Object().Set_Active(false);
    row.m_Obj_Died = &died.Get_Object();
    engine::UI_Rect& amount = Screen_Kit::Element(self, "Amount", {1.0f, 0.5f}, {-8.0f, 0.0f}, {66.0f, 36.0f});
    engine::UI_Text& text = Screen_Kit::Text(amount, "", 24.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    text.Set_Bold(true);
    text.Set_Wrapping(false);
    row.m_Txt_Amount = &text;
    // Without a roster or a record for this kind nothing is subscribed, and the row keeps its full
    // count.
    if (Boss_Manager* roster = Boss_Manager::Instance())
        if (const Data_Boss* kind = roster->Get_Data_Boss(model.type_Boss))
            row.m_Live_Data_Boss_Die.Listen(row, kind->Get_Live_Data_Boss_Die(), [&row] { row.On_Boss_Die(); });
    row.Show();
    self.Set_Active(true);
    return row;
}

const std::string& Item_UI_Boss::Get_Txt_Amount() const { return Screen_Kit::Text_Of(m_Txt_Amount); }
bool Item_UI_Boss::Get_Is_Died_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Died); }

void Item_UI_Boss::On_Boss_Die()
{
    // Only a true value counts as a death, so a signal raised and then lowered again takes one
    // off, not two.
    if (!m_Live_Data_Boss_Die.Value()) return;
    // Held at zero, so if more of the kind die than the model announced, a row of 3 stays at "0/3"
    // after the fourth death.
    m_Curr_Amount = std::max(0, m_Curr_Amount - 1);
    Show();
}

void Item_UI_Boss::Show()
{
    Screen_Kit::Set_Text(m_Txt_Amount, std::to_string(m_Curr_Amount) + "/" + std::to_string(m_Max_Amount));
    Screen_Kit::Set_Shown(m_Obj_Died, m_Curr_Amount <= 0);
}

void Item_UI_Boss::On_Destroy() { m_Live_Data_Boss_Die.Drop(); }
