// Layout_Skin: one skin tile of the info panel — the skin's icon, and buying, equipping or wearing it.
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
class UI_Info_Skin;

// The info panel binds both tiles to the character it shows (Set_Data at every refresh), so after
// paging a purchase or an equip always goes to that character. A tile shows its own skin's icon:
// the skin-1 tile skin 1, the skin-2 tile skin 2. Tapping the icon previews that skin in the panel
// (nothing is stored). The buttons show only while the character is owned: the equipped state on
// the skin it wears, buy (coins, the tile's price) on a skin 2 not bought yet, equip otherwise.
// Characters past Scientist have one skin: their tiles read Selected and the skin group is hidden.
class Layout_Skin final : public engine::Component {
public:
    static constexpr float k_Width = 196.0f;
    static constexpr float k_Height = 112.0f;

    static Layout_Skin& Create(engine::Scene_Object& parent, const Game_Content& content, bool is_Skin_2, float x, float y);

    // Whether the character has a second skin at all.
    static bool Has_Skin_2(Type_Character type_Character);

    bool m_Is_Start = false;
    Type_Character m_Type_Character = Type_Character::None;
    bool m_Is_Skin_2 = false;
    Status_Item_Shop_Character m_Status_Item = Status_Item_Shop_Character::Normal;
    int m_Price = 0;

    void Set_Data(UI_Info_Skin* uI_Info_Skin, Type_Character type_Character, bool is_Skin_2, int price_unlock);
    void On_Ready_Update_UI();
    void Update_Status_Item();
    void _Btn_Change_Skin_On_Click();
    void _Btn_Buy_On_Click();
    void _Btn_Equip_On_Click();
    void _Btn_Equipped_OnClick();

    bool Get_Is_Shown() const;
    bool Get_Is_Buttons_Shown() const;
    bool Get_Is_Buy_Shown() const;
    bool Get_Is_Equip_Shown() const;
    bool Get_Is_Equipped_Shown() const;
    bool Get_Is_Buy_Active() const;
    bool Get_Is_Previewed() const;
    const std::string& Get_Sprite_Icon() const;
    const std::string& Get_Txt_Price() const;
    engine::UI_Button* Get_Btn_Buy() const { return m_Obj_Btn_Buy.Get(); }
    engine::UI_Button* Get_Btn_Equip() const { return m_Obj_Btn_Equip.Get(); }
    engine::UI_Button* Get_Btn_Change_Skin() const { return m_Btn_Change_Skin.Get(); }

    void On_Enable() override;

private:
    const Game_Content* m_Content = nullptr;
    engine::Handle<UI_Info_Skin> m_UI_Info_Skin;
    engine::Handle<engine::Scene_Object> m_Layout_Change_Skin;
    engine::Handle<engine::UI_Button> m_Btn_Change_Skin;
    engine::Handle<engine::Scene_Object> m_BG_Previewed;
    engine::Handle<engine::UI_Image> m_Icon_Character;
    engine::Handle<engine::UI_Text> m_Txt_Skin;
    engine::Handle<engine::Scene_Object> m_Layout_Button;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_BG_In_Active_Btn_Buy;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Equip;
    engine::Handle<engine::UI_Text> m_Txt_Equip;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Equipped;
};
