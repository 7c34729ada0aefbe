// UI_Buy_Item_Support: the match's panel that sells one more support item, for gems or a video.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}
class Item_Support;

// Opened by an item button whose stock is empty (the match runs on meanwhile). It shows the item,
// its price in gems, what it does and how many are owned. Paying takes the gems and adds the item in
// one change of the save, so a kill in between can neither take the gems without the item nor give
// the item for nothing. The video offer asks the advertisement layer; while the video plays the
// match holds its own pause reason. Without a video, or without the gems, a tap only says so.
class UI_Buy_Item_Support final : public Base_UI {
public:
    static UI_Buy_Item_Support& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    // Closes at once without a button to sell for.
    void Open_UI(Item_Support* item_Support) override;

    Type_Item_Support Get_Type_Item_Support() const { return m_Type_Item_Support; }
    int Get_Price() const { return m_Price; }
    engine::UI_Button* Get_Btn_Buy() const { return m_Btn_Buy.Get(); }
    engine::UI_Button* Get_Btn_Ads() const { return m_Btn_Ads.Get(); }
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    bool Get_Is_Not_Enough_Shown() const;
    bool Get_Is_No_Ads_Shown() const;
    const std::string& Get_Txt_Description() const;
    const std::string& Get_Txt_Owned() const;
    const std::string& Get_Txt_Price() const;

    void _Btn_Buy_OnClick();
    void _Btn_Ads_OnClick();
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    void Refresh();
    void Add_Item();

    engine::Handle<Item_Support> m_Item_Support;
    Type_Item_Support m_Type_Item_Support = Type_Item_Support::Door_Protect;
    int m_Price = 0;
    bool m_Is_Waiting_Video = false;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::UI_Button> m_Btn_Ads;
    engine::Handle<engine::UI_Text> m_Txt_Ads;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    engine::Handle<engine::Scene_Object> m_BG_Not_Enough_Gem;
    engine::Handle<engine::Scene_Object> m_BG_No_Ads;
};
