// UI_Reward_Mission_Complete: the reward for finishing the first night's tutorial, shown over the result.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Text;
}

// Opened by the result screen after the first story win while the tutorial is not complete. The
// claim pays its coins and marks the tutorial complete as one change of the save, so a kill can
// neither pay it without ending the tutorial (and pay it again next time) nor end it unpaid.
class UI_Reward_Mission_Complete final : public Base_UI {
public:
    // Real seconds between the hide animation's start and the panel closing.
    static constexpr double k_Time_Close = 0.25;

    static UI_Reward_Mission_Complete& Create(engine::Scene_Object& parent, int coin_Reward);

    int Get_Coin_Reward() const { return m_Coin_Reward; }
    bool Get_Is_Claimed() const { return m_Is_Claimed; }
    engine::UI_Button* Get_Btn_Claim() const { return m_Btn_Claim.Get(); }

    void _Btn_Claim_On_Click();

    void OnReadyOpenUI() override;

private:
    int m_Coin_Reward = 10;
    bool m_Is_Claimed = false;
    bool m_Is_Waiting_Close_UI = false;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Button> m_Btn_Claim;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Description;
};
