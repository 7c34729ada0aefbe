// UI_Home_Notice_Manager: the home scene's reward notices and the "unlocks at night 3" line.
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"

#include <functional>

namespace engine {
class Scene_Object;
class UI_Text;
}
class Game_Content;
class Home_Counter;
class UI_Notice_Collect_Reward;
class UI_Notice_Reward_Item_Support;
class UI_Notice_Reward_Skin;

class UI_Home_Notice_Manager final : public Singleton<UI_Home_Notice_Manager> {
public:
    // Real seconds the unlock line stays up.
    static constexpr double k_Time_Unlock_Line = 2.0;

    static UI_Home_Notice_Manager& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    void Set_Counters(Home_Counter* coin, Home_Counter* money, Home_Counter* energy);

    // Pays the match reward waiting in the save — its coins, its Money and, after a win, one energy
    // (capped), with the waiting state cleared, all in one change — and shows it; `action_Close` runs
    // when the notice has closed. Answers false (nothing shown, nothing run) when no reward waits or
    // the save refused the payment, which then stays waiting for the next start.
    bool Open_UI_Collect_Reward_Win_Lose(std::function<void()> action_Close);
    // A gems-only collection: credits them and shows them.
    void Open_UI_Collect_Gem(int number);
    // A forced energy collection: credits past the cap and shows it.
    void Open_UI_Collect_Energy(int number);
    void Open_UI_Collect_Reward_Skin(Type_Character character);
    void Open_UI_Collect_Reward_Item_Support(Type_Item_Support item, int amount);
    void Play_Anim_Unlock_At_Night_3();

    UI_Notice_Collect_Reward* Get_UI_Notice_Collect_Reward() const { return m_UI_Notice_Collect_Reward.Get(); }
    UI_Notice_Reward_Skin* Get_UI_Notice_Reward_Skin() const { return m_UI_Notice_Reward_Skin.Get(); }
    UI_Notice_Reward_Item_Support* Get_UI_Notice_Reward_Item_Support() const { return m_UI_Notice_Reward_Item_Support.Get(); }
    bool Get_Is_Unlock_Line_Shown() const;
    const std::string& Get_Txt_Unlock_Line() const;

private:
    engine::Handle<UI_Notice_Collect_Reward> m_UI_Notice_Collect_Reward;
    engine::Handle<UI_Notice_Reward_Skin> m_UI_Notice_Reward_Skin;
    engine::Handle<UI_Notice_Reward_Item_Support> m_UI_Notice_Reward_Item_Support;
    engine::Handle<engine::Scene_Object> m_Anim_Unlock_At_Night_3;
    engine::Handle<engine::UI_Text> m_Txt_Unlock_Line;
};
