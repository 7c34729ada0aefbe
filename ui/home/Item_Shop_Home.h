// Item_Shop_Home: one tile of the character strip — a character or a monster kind with its state and price.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Image;
class UI_Text;
}
class Game_Content;

// The tile shows the small icon (a character in the skin it wears), the highlight when the entry is
// the equipped one, and the price only while the entry is not owned: the price with the gem or the
// Money picture, or the daily-gift label for a character only the daily gift gives. A tile refreshes
// only once it has been shown, and then on every refresh. A tap opens the info panel on its entry.
class Item_Shop_Home final : public engine::Component {
public:
    static constexpr float k_Width = 112.0f;
    static constexpr float k_Height = 146.0f;

    static Item_Shop_Home& Create(engine::Scene_Object& parent, const Game_Content& content, bool is_Character);

    bool is_Start = false;
    bool m_Is_Character = true;
    Type_Character m_Type_Character = Type_Character::None;
    Type_Player m_Type_Boss = Type_Player::None;
    Type_Money m_Type_Money = Type_Money::Coin;
    Status_Item_Shop_Character status_Item = Status_Item_Shop_Character::Normal;

    void Set_Type_Character(Type_Character type_Character);
    void Set_Type_Boss(Type_Player type_Boss);
    void Update_State_Data();
    void On_Ready_Update_UI();
    void Update_UI_Character();
    void Update_UI_Boss();
    void _On_Item_Click();

    bool Get_Is_Highlight() const;
    bool Get_Is_Price_Shown() const;
    bool Get_Is_Daily_Gift_Shown() const;
    bool Get_Is_Gem_Shown() const;
    bool Get_Is_Money_Shown() const;
    const std::string& Get_Txt_Price() const;
    const std::string& Get_Sprite_Icon() const;
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }

    void On_Enable() override;

private:
    void Show_State(const std::string& icon_Sprite, Status_Item_Shop_Character status, Type_Money type_Money, int price);

    const Game_Content* m_Content = nullptr;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::Scene_Object> m_BG_Highlight;
    engine::Handle<engine::Scene_Object> m_Layout_Price;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Obj_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Icon_Gem;
    engine::Handle<engine::Scene_Object> m_Icon_Money;
    engine::Handle<engine::UI_Text> m_Label_Daily_Gift;
    engine::Handle<engine::Scene_Object> m_Obj_Label_Daily_Gift;
};
