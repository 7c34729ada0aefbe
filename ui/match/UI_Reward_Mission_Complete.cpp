// UI_Reward_Mission_Complete: building the panel and paying the tutorial's reward once.
#include "ui/match/UI_Reward_Mission_Complete.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Log.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "ui/match/Screen_Kit.h"

// Builds the tutorial reward panel, fills in its words when it opens, and pays the reward when it
// is claimed. Create wires an inactive panel and stores the coin amount; OnReadyOpenUI then sets
// the texts and plays the opening clip. A claim writes the coins and the tutorial flag through one
// Save_Batch, and only a successful commit leads on to the closing clip and the delayed Close_UI.
// Two flags carry the state between taps: one says the reward was paid, the other that the panel
// is on its way out.
UI_Reward_Mission_Complete& UI_Reward_Mission_Complete::Create(engine::Scene_Object& parent, int coin_Reward)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Reward_Mission_Complete");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Reward_Mission_Complete& panel = rect.Get_Object().Add_Component<UI_Reward_Mission_Complete>();
    // This is the amount the claim pays. The label below is drawn once from the same argument, so
    // 10 shows as "+10"; changing the member later would not change the label.
    panel.m_Coin_Reward = coin_Reward;
    engine::UI_Rect& box = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {520.0f, 380.0f});
    Screen_Kit::Image(box, "ui/panel", true);
    engine::UI_Animator& animator = box.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    // Real time lets the opening and closing clips run even while game time stands still.
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    panel.m_Animator = &animator;
    panel.m_Txt_Title = &Screen_Kit::Header(box.Get_Object(), 500.0f, 24.0f);
    panel.m_Txt_Title->Set_Font_Size(28.0f);
    engine::UI_Rect& line = Screen_Kit::Element(box.Get_Object(), "Description", {0.5f, 1.0f}, {0.0f, -110.0f}, {460.0f, 70.0f});
    panel.m_Txt_Description = &Screen_Kit::Text(line, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    engine::UI_Rect& shine = Screen_Kit::Element(box.Get_Object(), "Shine", {0.5f, 0.5f}, {-50.0f, -36.0f}, {120.0f, 120.0f});
    Screen_Kit::Image(shine, "ui/shine").Set_Raycast_Target(false);
    engine::UI_Rect& gem = Screen_Kit::Element(shine.Get_Object(), "Icon", {0.5f, 0.5f}, {}, {72.0f, 72.0f});
    Screen_Kit::Image(gem, "icon/gem").Set_Raycast_Target(false);
    engine::UI_Rect& amount = Screen_Kit::Element(box.Get_Object(), "Amount", {0.5f, 0.5f}, {50.0f, -36.0f}, {120.0f, 60.0f});
    Screen_Kit::Text(amount, "+" + std::to_string(coin_Reward), 40.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold).Set_Bold(true);
    engine::UI_Button& claim = Screen_Kit::Button(box.Get_Object(), "Btn_Claim", {0.5f, 0.0f}, {0.0f, 28.0f}, {240.0f, 80.0f},
                                                  "ui/button_green", "Claim", 32.0f);
    claim.Add_On_Click(panel, [&panel] { panel._Btn_Claim_On_Click(); });
    panel.m_Btn_Claim = &claim;
    return panel;
}

// The words are set at each opening rather than in Create, so they follow the language in use at
// that moment and replace the "Claim" the button was built with.
void UI_Reward_Mission_Complete::OnReadyOpenUI()
{
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Pick("Tutorial complete!", "Hoàn thành hướng dẫn!"));
    if (engine::UI_Text* line = m_Txt_Description.Get())
        line->Set_Text(Screen_Kit::Pick("You survived your first night. Here is a gift for the nights to come.",
                                        "Bạn đã sống sót qua đêm đầu tiên. Đây là quà cho những đêm sắp tới."));
    if (engine::UI_Button* claim = m_Btn_Claim.Get())
        if (auto* label = claim->Get_Object().Get_Component_In_Children<engine::UI_Text>(true))
            label->Set_Text(Screen_Kit::Pick("Claim", "Nhận"));
    // m_Is_Claimed is deliberately not reset here: a panel opened again after a paid claim must
    // not pay twice.
    m_Is_Waiting_Close_UI = false;
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
}

void UI_Reward_Mission_Complete::_Btn_Claim_On_Click()
{
    if (m_Is_Claimed || m_Is_Waiting_Close_UI) return;
    Ui_Sound_Hook::Play_Click();
    // The batch has to exist before the two writes and be committed after both, otherwise the
    // coins and the tutorial flag could be saved apart.
    Save_Batch batch;
    DataSaved::Increase_Coin(m_Coin_Reward, true);
    DataSaved::Set_Is_Complete_Tutorial(true);
    if (!batch.Commit()) {
        // Nothing was paid and the tutorial stays open; the claim can be tried again.
        engine::Log::Error("UI_Reward_Mission_Complete: the save did not take the tutorial reward");
        return;
    }
    // Raised only after the commit, so a failed save leaves the button working, while a second tap
    // during the closing clip stops at the check on top.
    m_Is_Claimed = true;
    m_Is_Waiting_Close_UI = true;
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Close);
    // The close waits 0.25 real seconds so that the clip can be seen before the panel goes.
    Schedule_Call("Close_UI", k_Time_Close, [this] { Close_UI(); }, engine::Time_Kind::Real);
}
