// Item_Daily_Quest: one daily quest's row on the home quest panel — go to the match, claim, or done.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "ui/match/Quest_Row_Kit.h"

#include <string>

class Game_Content;
class UI_Daily_Quest;

// Shows the completed label once claimed, the claim button while complete, the go button otherwise.
// A claim pays at once, whole (Daily_Quest_Manager::Claim_Quest), and only then runs the coin counter
// from the old balance to the new one; the coin signal and the badges follow when it ends. Taps are
// ignored while a claim is counting.
class Item_Daily_Quest final : public engine::Component {
public:
    // Real seconds the coin counter takes to count a claim up.
    static constexpr double k_Time_Count_Coin = 1.0;

    static Item_Daily_Quest& Create(engine::Scene_Object& rows, Type_Mission_Daily slot, const Game_Content& content,
                                    UI_Daily_Quest& panel);

    Type_Mission_Daily Get_Type_Mission_Daily() const { return m_Type_Mission_Daily; }
    const std::string& Get_Txt_Des() const;
    const std::string& Get_Txt_Reward() const;
    const std::string& Get_Txt_Progress() const;
    engine::UI_Button* Get_Btn_Go() const { return m_Btn_Go.Get(); }
    engine::UI_Button* Get_Btn_Claim() const { return m_Btn_Claim.Get(); }
    bool Get_Is_Go_Shown() const;
    bool Get_Is_Claim_Shown() const;
    bool Get_Is_Completed_Shown() const;
    bool Get_Is_Claiming() const { return m_Is_Claiming; }

    void _Btn_Go_OnClick();
    void _Btn_Claim_OnClick();

    void Refresh();
    void On_Enable() override;
    void On_Disable() override;

private:
    void End_Claim();

    Type_Mission_Daily m_Type_Mission_Daily = Type_Mission_Daily::Mission_1;
    const Game_Content* m_Content = nullptr;
    engine::Handle<UI_Daily_Quest> m_Panel;
    Quest_Row_Kit::Row m_Row;
    engine::Handle<engine::UI_Button> m_Btn_Go;
    engine::Handle<engine::UI_Button> m_Btn_Claim;
    engine::Handle<engine::UI_Text> m_Txt_Completed;
    bool m_Is_Claiming = false;
    Signal_Subscription m_Live_Data_Quest_Daily_Change;
};
