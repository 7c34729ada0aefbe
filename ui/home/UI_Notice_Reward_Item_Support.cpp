// UI_Notice_Reward_Item_Support: building the notice and its short show.
#include "ui/home/UI_Notice_Reward_Item_Support.h"

#include "data/Game_Content.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Get_Txt_Amount returns a reference, so its fallback has to be an object that outlives the call;
// returning a temporary empty string there would dangle.
const std::string k_No_Text;
}

// Keeps the address of content, not a copy, so content must outlive the notice. The picture and
// the amount start empty; OnReadyOpenUI fills them from the values that Open_UI stored.
UI_Notice_Reward_Item_Support& UI_Notice_Reward_Item_Support::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "UI_Notice_Reward_Item_Support", {0.5f, 0.5f}, {}, {300.0f, 220.0f});
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Image(rect, "ui/panel", true);
    UI_Notice_Reward_Item_Support& notice = rect.Get_Object().Add_Component<UI_Notice_Reward_Item_Support>();
    notice.m_Content = &content;
    engine::UI_Animator& animator = rect.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    // The same clock as the closing call in OnReadyOpenUI, so the opening clip and the wait stay
    // in step even when game time does not run at normal speed.
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    engine::UI_Rect& icon = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 24.0f}, {110.0f, 110.0f});
    notice.m_Icon = &Screen_Kit::Image(icon, "");
    engine::UI_Rect& amount = Screen_Kit::Element(rect.Get_Object(), "Amount", {0.5f, 0.0f}, {0.0f, 22.0f}, {240.0f, 48.0f});
    notice.m_Txt_Amount = &Screen_Kit::Text(amount, "", 36.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    return notice;
}

const std::string& UI_Notice_Reward_Item_Support::Get_Txt_Amount() const
{
    const engine::UI_Text* text = m_Txt_Amount.Get();
    return text ? text->Get_Text() : k_No_Text;
}

// Both values are stored before the base opening starts, because OnReadyOpenUI reads them from the
// members; storing them afterwards could show the item and amount of the previous reward.
void UI_Notice_Reward_Item_Support::Open_UI(Type_Item_Support type_Item_Support, int amount)
{
    m_Item = type_Item_Support;
    m_Amount = amount;
    Base_UI::Open_UI();
}

void UI_Notice_Reward_Item_Support::OnReadyOpenUI()
{
    if (engine::UI_Image* icon = m_Icon.Get(); icon && m_Content) icon->Set_Sprite(m_Content->Get_Icon_Item_Support_Home(m_Item));
    // The plus sign is fixed text, so the amount is meant to be positive: 3 reads "+3".
    if (engine::UI_Text* text = m_Txt_Amount.Get()) text->Set_Text("+" + std::to_string(m_Amount));
    if (auto* animator = Get_Object().Get_Component<engine::UI_Animator>()) animator->Play(engine::UI_Animator::k_Open);
    // The two seconds count from this point, once the notice is filled, and not from the call to
    // Open_UI.
    Schedule_Call("Close_Notice", k_Time_Close, [this] { Close_UI(); }, engine::Time_Kind::Real);
}
