// UI_Notice_Reward_Skin: building the notice, granting the character and closing after its show.
#include "ui/home/UI_Notice_Reward_Skin.h"

#include "data/Game_Content.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

// Builds a full-screen notice that grants a character when it opens and closes itself after a
// short show. Open_UI remembers the character and marks it bought before the base opening starts,
// so ownership does not depend on the show reaching its end. OnReadyOpenUI then fills the title
// and portrait from the remembered character, plays the opening clip and schedules the closing
// call on real time. Create has to run first, because it sets the handles and the content pointer
// the show reads; content is kept by address and must outlive the notice.
UI_Notice_Reward_Skin& UI_Notice_Reward_Skin::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Notice_Reward_Skin");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Notice_Reward_Skin& notice = rect.Get_Object().Add_Component<UI_Notice_Reward_Skin>();
    notice.m_Content = &content;
    engine::UI_Rect& box = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {420.0f, 340.0f});
    Screen_Kit::Image(box, "ui/panel", true);
    // The animator sits on the inner box and not on the root, so the clip belongs to the panel
    // while the backdrop stays outside it. OnReadyOpenUI has to look for it among the children for
    // that reason.
    engine::UI_Animator& animator = box.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    notice.m_Txt_Title = &Screen_Kit::Header(box.Get_Object(), 360.0f);
    engine::UI_Rect& shine = Screen_Kit::Element(box.Get_Object(), "Shine", {0.5f, 0.5f}, {0.0f, -20.0f}, {220.0f, 220.0f});
    Screen_Kit::Image(shine, "ui/shine").Set_Raycast_Target(false);
    engine::UI_Rect& icon = Screen_Kit::Element(shine.Get_Object(), "Icon", {0.5f, 0.5f}, {}, {150.0f, 150.0f});
    notice.m_Icon = &Screen_Kit::Image(icon, "");
    return notice;
}

void UI_Notice_Reward_Skin::Open_UI(Type_Character skin_Character)
{
    // Stored first because OnReadyOpenUI picks the portrait from this member, not from an
    // argument.
    m_Character = skin_Character;
    DataSaved::Set_Skin_Character_Bought(skin_Character, true);
    Base_UI::Open_UI();
}

void UI_Notice_Reward_Skin::OnReadyOpenUI()
{
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Pick("New character!", "Nhân vật mới!"));
    if (engine::UI_Image* icon = m_Icon.Get(); icon && m_Content)
        icon->Set_Sprite(m_Content->Get_Icon_Skin_Small_Character(m_Character, false));
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Open);
    Schedule_Call(
        "Close_Notice", k_Time_Close,
        [this] {
            // Runs before the close, when the character is already marked bought, so the refresh
            // can read the new ownership. The action is optional, and calling an empty
            // std::function would throw. It is not cleared, so it runs again after a later show.
            if (m_Action_Refresh) m_Action_Refresh();
            Close_UI();
        },
        engine::Time_Kind::Real);
}
