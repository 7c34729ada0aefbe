// UI_Info_Skin: the info panel of a character or monster — paging, buying, equipping, the second skill and skins.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Handle.h"
#include "ui/home/Character_Card.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Text;
}
class Game_Content;
class Layout_Shop_Character;
class Layout_Skin;

// Opened from a strip tile. The preview flag (which skin the large icon shows) is read from the save
// at every opening, paging and equip; only the skin tiles' preview departs from it, and nothing of
// the preview is stored. Every coin or Money change refreshes the panel while it lives.
//
// Buying is one change of the save: the price and the entry, owned and equipped, land together or
// not at all. Too few gems open the home's not-enough-gems panel (or say so on the panel while the
// home has none); too little Money only says so; a daily-gift entry cannot be bought.
class UI_Info_Skin final : public Base_UI {
public:
    // Real seconds a refusal stays written on the panel.
    static constexpr double k_Time_Notice = 2.0;

    static UI_Info_Skin& Create(engine::Scene_Object& canvas_Root, const Game_Content& content, Layout_Shop_Character* strip);

    bool m_Is_Character = true;
    Type_Character m_Type_Character = Type_Character::Student;
    Type_Player m_Type_Boss = Type_Player::Boss_Dracula;
    int m_Price = 0;
    Type_Money m_Type_Money = Type_Money::Coin;
    int m_Max_Item_Boss = 4;
    int id_Boss = 0;
    bool m_Is_Using_Skin_2 = false;
    bool is_Can_Buy = false;

    using Base_UI::Open_UI;
    void Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character) override;
    void OnReadyOpenUI() override;
    // The ready step without the opening animation (a skin tile's equip runs it again): the preview
    // flag read from the save, the content, the balance signals.
    void On_Ready_Content();

    void Update_Content();
    void Update_Content_Character();
    void Update_Content_Boss();
    // Pages to the next or the previous entry of the strip's list (or of the monster kinds).
    void Update_Type(bool is_Next);
    void Update_UI_Layout_Price(Status_Item_Shop_Character status_Item, Type_Money type_Money, int price);
    void Show_Label_Daily_Gift(bool is_Show);
    void Update_Layout_Skill_2();
    // Flips the preview between the two skins of the shown character.
    void Swap_Skin();
    void On_Buy_Item_Success();
    void Init_Check_Using_Skill_2();
    // The home strip and the home figure, after an entry or a skin changed.
    void Refresh_Home();
    // Too few gems for a purchase of the panel: the home's not-enough-gems panel when there is one.
    void Show_Notice_Not_Enough_Gems();
    // A refusal written on the panel for a few seconds (the skin tiles' too-few-gems notice).
    void Show_Notice(const std::string& text);

    void _Btn_Next_OnClick();
    void _Btn_Prev_On_Click();
    void _Btn_Buy_On_Click();
    void _Btn_Pick_On_Click();
    void _Btn_Buy_Skill_2_On_Click();

    bool Get_Is_Buy_Shown() const;
    bool Get_Is_Pick_Shown() const;
    bool Get_Is_Picked_Shown() const;
    bool Get_Is_Buy_Active() const;
    bool Get_Is_Daily_Gift_Shown() const;
    const std::string& Get_Txt_Price() const;
    const std::string& Get_Txt_Notice() const;
    const std::string& Get_Txt_Name() const;
    const std::string& Get_Sprite_Icon() const;
    bool Get_Is_Skill_2_Shown() const;
    bool Get_Is_Lock_Skill_2_Shown() const;
    bool Get_Is_Buy_Skill_2_Shown() const;
    bool Get_Is_Buy_Skill_2_Active() const;
    Layout_Skin* Get_Layout_Skin(bool is_Skin_2) const;
    const Character_Card& Get_Card() const { return m_Card; }
    engine::UI_Button* Get_Btn_Buy() const { return m_Obj_Btn_Btn_Buy.Get(); }
    engine::UI_Button* Get_Btn_Pick() const { return m_Obj_Btn_Btn_Pick.Get(); }
    engine::UI_Button* Get_Btn_Next() const { return m_Btn_Next.Get(); }
    engine::UI_Button* Get_Btn_Prev() const { return m_Btn_Prev.Get(); }

private:
    void Listen_Balances();

    const Game_Content* m_Content = nullptr;
    engine::Handle<Layout_Shop_Character> m_Layout_Shop_Character;
    Character_Card m_Card;
    Signal_Subscription m_Live_Data_Coin_Change;
    Signal_Subscription m_Live_Data_Money_Change;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_BG_Buy_Inactive;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::UI_Text> m_Label_Daily_Gift;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Btn_Pick;
    engine::Handle<engine::UI_Text> m_Txt_Pick;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Btn_Picked;
    engine::Handle<engine::UI_Text> m_Txt_Picked;
    engine::Handle<Layout_Skin> m_Layout_Skin_1;
    engine::Handle<Layout_Skin> m_Layout_Skin_2;
    engine::Handle<engine::UI_Button> m_Btn_Next;
    engine::Handle<engine::UI_Button> m_Btn_Prev;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
};
