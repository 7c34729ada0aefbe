// UI_Notice_Collect_Reward: the pop-up that shows what was just credited and counts the home balances up to it.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"

#include <array>
#include <functional>

namespace engine {
class UI_Animator;
class UI_Text;
}
class Home_Counter;

// It only shows: whoever opens it has already credited the amounts (the match reward is paid, and its
// pending state cleared, in one change of the save before the notice opens), so a notice closed early,
// or a game killed while it counts, never pays anything twice or leaves anything half-paid.
//
// A "+" line for each positive amount; one second later each currency's counter counts from the old
// balance to the new one, and its change signal rises at the end of its count, so balances shown
// elsewhere refresh only then. Once every count has ended the notice closes 0.25 s later and runs its
// close action. Everything runs on real time.
class UI_Notice_Collect_Reward final : public Base_UI {
public:
    static constexpr double k_Delay_Count = 1.0;
    static constexpr double k_Time_Count = 0.8;
    static constexpr double k_Delay_Close = 0.25;

    struct Amounts {
        int m_Coin = 0;
        int m_Money = 0;
        int m_Energy = 0;
    };

    static UI_Notice_Collect_Reward& Create(engine::Scene_Object& parent);

    // The counters the counting effects run on (gems, Money, energy); missing ones are skipped.
    void Set_Counters(Home_Counter* coin, Home_Counter* money, Home_Counter* energy);
    // `credited` is what was added; `before` the balances before the credit.
    void Show_Reward(const Amounts& credited, const Amounts& before, std::function<void()> action_Close);

    const std::string& Get_Txt_Line(int index) const;
    bool Get_Is_Line_Shown(int index) const;
    bool Get_Is_Counting() const { return m_Counts_Running > 0; }

    void OnReadyOpenUI() override;

private:
    void Start_Counts();
    void On_Count_Done();

    Amounts m_Credited;
    Amounts m_Before;
    std::function<void()> m_Action_Close;
    int m_Counts_Running = 0;
    std::array<engine::Handle<engine::UI_Text>, 3> m_Txt_Lines;
    std::array<engine::Handle<Home_Counter>, 3> m_Counters;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Animator> m_Animator;
};
