// UI_Home_Notice_Manager: building the notices and the collections that open them.
#include "ui/home/UI_Home_Notice_Manager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/UI_Notice_Collect_Reward.h"
#include "ui/home/UI_Notice_Reward_Item_Support.h"
#include "ui/home/UI_Notice_Reward_Skin.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Builds the home scene's reward notices under one canvas and routes each collection to the notice
// that shows it. Collections paid here keep one order: read the balances, let DataSaved credit the
// reward, then hand the notice the gain together with the balances from before. Skins and support
// items are only passed on to their notices. The notices are reached through handles at each use,
// so a missing one is skipped while the credit still stands. The unlock line is separate: it is
// shown on request and hidden again by a timer.
const std::string k_No_Text;

// The braces fill Amounts by position (coins, Money, energy), so this order must follow the order
// of its members.
UI_Notice_Collect_Reward::Amounts Balances()
{
    return {DataSaved::Get_Sum_Coin(), DataSaved::Get_Sum_Money(), DataSaved::Get_Sum_Energy()};
}

} // namespace

UI_Home_Notice_Manager& UI_Home_Notice_Manager::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::Scene_Object& object = canvas_Root.Get_Scene().Create_Object("UI_Home_Notice_Manager", &canvas_Root);
    UI_Home_Notice_Manager& manager = object.Add_Component<UI_Home_Notice_Manager>();
    engine::UI_Rect& line = Screen_Kit::Element(canvas_Root, "Anim_Unlock_At_Night_3", {0.5f, 0.0f}, {150.0f, 150.0f}, {300.0f, 54.0f});
    Screen_Kit::Image(line, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& label = Screen_Kit::Stretch(line.Get_Object(), "Label");
    manager.m_Txt_Unlock_Line = &Screen_Kit::Text(label, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    manager.m_Txt_Unlock_Line->Set_Bold(true);
    engine::UI_Animator& animator = line.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    // Real time, like the call that hides the line, so the animation and the timer run on the same
    // clock.
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    line.Get_Object().Set_Active(false);
    manager.m_Anim_Unlock_At_Night_3 = &line.Get_Object();
    manager.m_UI_Notice_Reward_Item_Support = &UI_Notice_Reward_Item_Support::Create(canvas_Root, content);
    manager.m_UI_Notice_Reward_Skin = &UI_Notice_Reward_Skin::Create(canvas_Root, content);
    manager.m_UI_Notice_Collect_Reward = &UI_Notice_Collect_Reward::Create(canvas_Root);
    return manager;
}

void UI_Home_Notice_Manager::Set_Counters(Home_Counter* coin, Home_Counter* money, Home_Counter* energy)
{
    if (UI_Notice_Collect_Reward* notice = m_UI_Notice_Collect_Reward.Get()) notice->Set_Counters(coin, money, energy);
}

bool UI_Home_Notice_Manager::Open_UI_Collect_Reward_Win_Lose(std::function<void()> action_Close)
{
    // Has to be read before the payment: the notice gets these old balances, and the energy gain
    // is the difference. With 4 before and 5 after it shows 1; with 5 on both sides it shows 0.
    const UI_Notice_Collect_Reward::Amounts before = Balances();
    std::optional<DataSaved::Collected_Reward> paid = DataSaved::Collect_Pending_Reward();
    if (!paid) {
        // No payment has two causes. If the save still reports a reward being collected, the
        // payment was refused and that is logged; otherwise nothing was waiting and the method
        // leaves quietly.
        if (DataSaved::Get_Is_Collecting_Reward())
            engine::Log::Warning("UI_Home_Notice_Manager: the save did not take the match reward; it stays for the next start");
        return false;
    }
    // What the capped energy increase really added (nothing at the cap).
    const int energy = DataSaved::Get_Sum_Energy() - before.m_Energy;
    // The reward is already in the save here, so a missing notice must not hold up the caller: the
    // close action then runs at once, and the answer is true either way.
    if (UI_Notice_Collect_Reward* notice = m_UI_Notice_Collect_Reward.Get())
        notice->Show_Reward({paid->m_Coin, paid->m_Money, energy}, before, std::move(action_Close));
    else if (action_Close)
        action_Close();
    return true;
}

void UI_Home_Notice_Manager::Open_UI_Collect_Gem(int number)
{
    // Zero and negative amounts stop here, before any credit or notice.
    if (number <= 0) return;
    const UI_Notice_Collect_Reward::Amounts before = Balances();
    DataSaved::Increase_Coin(number, false);
    if (UI_Notice_Collect_Reward* notice = m_UI_Notice_Collect_Reward.Get()) notice->Show_Reward({number, 0, 0}, before, {});
}

void UI_Home_Notice_Manager::Open_UI_Collect_Energy(int number)
{
    if (number <= 0) return;
    // Taken before the credit, as for gems. The full number is shown instead of a measured
    // difference, because the forced increase is not cut at the cap.
    const UI_Notice_Collect_Reward::Amounts before = Balances();
    DataSaved::Force_Increase_Energy(number, false);
    if (UI_Notice_Collect_Reward* notice = m_UI_Notice_Collect_Reward.Get()) notice->Show_Reward({0, 0, number}, before, {});
}

void UI_Home_Notice_Manager::Open_UI_Collect_Reward_Skin(Type_Character character)
{
    // Stores nothing here; without the notice the call has no effect.
    if (UI_Notice_Reward_Skin* notice = m_UI_Notice_Reward_Skin.Get()) notice->Open_UI(character);
}

void UI_Home_Notice_Manager::Open_UI_Collect_Reward_Item_Support(Type_Item_Support item, int amount)
{
    if (UI_Notice_Reward_Item_Support* notice = m_UI_Notice_Reward_Item_Support.Get()) notice->Open_UI(item, amount);
}

void UI_Home_Notice_Manager::Play_Anim_Unlock_At_Night_3()
{
    engine::Scene_Object* line = m_Anim_Unlock_At_Night_3.Get();
    if (!line) return;
    // Picked at each play and set before the line is activated, so the line appears with its
    // current wording.
    if (engine::UI_Text* label = m_Txt_Unlock_Line.Get()) label->Set_Text(Screen_Kit::Pick("Unlocks at night 3", "Mở khóa ở đêm 3"));
    line->Set_Active(true);
    if (auto* animator = line->Get_Component<engine::UI_Animator>()) animator->Play(engine::UI_Animator::k_Open);
    Schedule_Call(
        "Hide_Unlock_Line", k_Time_Unlock_Line,
        [this] {
            // Looked up again through the handle, since the line may be gone when the call fires.
            if (engine::Scene_Object* shown = m_Anim_Unlock_At_Night_3.Get()) shown->Set_Active(false);
        },
        engine::Time_Kind::Real);
}

bool UI_Home_Notice_Manager::Get_Is_Unlock_Line_Shown() const
{
    return Screen_Kit::Is_Shown(m_Anim_Unlock_At_Night_3);
}

const std::string& UI_Home_Notice_Manager::Get_Txt_Unlock_Line() const
{
    // The result is a reference, so the fallback has to be a constant that outlives the call, not
    // a temporary.
    const engine::UI_Text* label = m_Txt_Unlock_Line.Get();
    return label ? label->Get_Text() : k_No_Text;
}
