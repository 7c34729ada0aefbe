// UI_Not_Enough_Gem: building the panel, showing the currency that is short and the way to the shop.
#include "ui/home/UI_Not_Enough_Gem.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Shop_Kit.h"
#include "ui/match/Screen_Kit.h"

// Builds and runs a panel that tells the player which of two currencies is short and offers a way
// to the shop. Create wires one set of widgets for both cases, with the two icons on the same
// spot. Open_UI records the currency and the two origins before the base opening runs, because
// OnReadyOpenUI picks the title and icon from them. The "get more" button later hands those same
// values to the shop. A language change while the panel is visible runs OnReadyOpenUI again, which
// also replays the opening animation.
UI_Not_Enough_Gem& UI_Not_Enough_Gem::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Not_Enough_Gem");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Not_Enough_Gem& panel = rect.Get_Object().Add_Component<UI_Not_Enough_Gem>();
    panel.m_Content = &content;
    const Home_Kit::Panel_Box box = Home_Kit::Build_Panel_Box(rect.Get_Object(), {500.0f, 380.0f}, 460.0f);
    engine::Scene_Object& body = *box.m_Body;
    panel.m_Txt_Title = box.m_Title;
    panel.m_Txt_Title->Set_Font_Size(30.0f);
    // The header's close button goes through the panel's own close handler, so it takes no path to
    // the shop.
    box.m_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    engine::UI_Rect& shine = Screen_Kit::Element(body, "Shine", {0.5f, 1.0f}, {0.0f, -50.0f}, {170.0f, 170.0f});
    Screen_Kit::Image(shine, "ui/shine").Set_Raycast_Target(false);
    // Both icons are built here and OnReadyOpenUI shows one of them. The name is compared as a
    // string_view so that the characters decide which handle is filled, not the pointer values.
    for (const auto& [name, sprite] : {std::pair{"Icon_Gem", "shop/gem_pile"}, std::pair{"Icon_Money", "shop/money_pile"}}) {
        engine::UI_Rect& icon = Screen_Kit::Element(shine.Get_Object(), name, {0.5f, 0.5f}, {}, {120.0f, 120.0f});
        Screen_Kit::Image(icon, sprite).Set_Raycast_Target(false);
        (std::string_view(name) == "Icon_Gem" ? panel.m_Icon_Gem : panel.m_Icon_Money) = &icon.Get_Object();
    }
    engine::UI_Rect& line = Screen_Kit::Element(body, "Line", {0.5f, 0.0f}, {0.0f, 112.0f}, {440.0f, 60.0f});
    panel.m_Txt_Line = &Screen_Kit::Text(line, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    panel.m_Txt_Line->Set_Wrapping(true);
    // The blank label is filled in by OnReadyOpenUI, as are the title and the line, so all texts
    // follow the language at opening.
    engine::UI_Button& more = Screen_Kit::Button(body, "Btn_Get_More", {0.5f, 0.0f}, {0.0f, 24.0f}, {260.0f, 80.0f},
                                                 "ui/button_green", " ", 32.0f);
    more.Add_On_Click(panel, [&panel] { panel._Btn_Get_More_OnClick(); });
    panel.m_Btn_Get_More = &more;
    engine::Localization::Add_Listener(panel, [&panel] {
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.OnReadyOpenUI();
    });
    return panel;
}

const std::string& UI_Not_Enough_Gem::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }

// With only one origin given, there is no earlier one and the short currency is taken to be Coin.
void UI_Not_Enough_Gem::Open_UI(From_UI from_UI) { Open_UI(From_UI::None, from_UI, Type_Money::Coin); }

void UI_Not_Enough_Gem::Open_UI(From_UI prev_UI, From_UI from_UI, Type_Money type_Money)
{
    m_Prev_UI = prev_UI;
    m_From_UI = from_UI;
    // Anything other than Money is stored as Coin, so the rest of the panel has just two cases to
    // handle.
    m_Type_Money = type_Money == Type_Money::Money ? Type_Money::Money : Type_Money::Coin;
    Base_UI::Open_UI();
}

// Needs m_Content, which Create sets while the panel is still inactive. The two icons get opposite
// states on every opening, so nothing is left over from an earlier one for the other currency.
void UI_Not_Enough_Gem::OnReadyOpenUI()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    const bool is_Money = m_Type_Money == Type_Money::Money;
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(is_Money ? texts.m_Not_Enough_Money : texts.m_Not_Enough_Gem));
    Screen_Kit::Set_Text(m_Txt_Line, Screen_Kit::Pick(texts.m_Get_More_Line));
    Home_Kit::Set_Label(m_Btn_Get_More.Get(), Screen_Kit::Pick(texts.m_Get_More));
    Screen_Kit::Set_Shown(m_Icon_Gem, !is_Money);
    Screen_Kit::Set_Shown(m_Icon_Money, is_Money);
    // The true argument matters if the animated child is inactive at this point; a panel without
    // an animator simply appears.
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Open);
}

void UI_Not_Enough_Gem::_Btn_Get_More_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Closed before the shop opens, so the two are not stacked. With no canvas or no shop, the
    // click still closes the panel.
    Close_UI();
    Canvas_Home* canvas = Canvas_Home::Instance();
    // The tab is the same for both currencies; m_Type_Money is what tells the shop which one was
    // short.
    if (Base_UI* shop = canvas ? canvas->m_UI_Shop.Get() : nullptr) shop->Open_UI(m_Prev_UI, m_From_UI, Type_Tab_Shop::Coin, m_Type_Money);
}
