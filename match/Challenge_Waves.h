// Challenge_Waves: the waves of a challenge level — countdowns the player may cut short for a bonus, and the door-burn countdown.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"

#include <vector>

namespace engine {
class UI_Animator;
class UI_Image;
class UI_Text;
}

// What the waves show, built by the in-match interface (ui/match/Layout_Challenge_Wave).
struct Challenge_Wave_Display {
    // The next-wave button (shown while a countdown runs), its highlight (an animator on the
    // highlight's own object), its countdown number and its fill bar.
    engine::Handle<engine::Scene_Object> m_Obj_Btn_Spawn_Boss_Challenge;
    engine::Handle<engine::UI_Animator> m_Anim_Btn_Spawn_Boss;
    engine::Handle<engine::UI_Text> m_Txt_Time_Challenge_Count_Down;
    engine::Handle<engine::UI_Image> m_Progress_Challenge_Count_Down;
    // The wave bonus pop-up (an animator on the pop-up's object) and its two numbers.
    engine::Handle<engine::UI_Animator> m_Anim_Bonus_Coin;
    engine::Handle<engine::UI_Text> m_Txt_Value_Coin_Bonus;
    engine::Handle<engine::UI_Text> m_Txt_Value_Energy_Bonus;
    // The door-burn countdown: its layout, its bar and its icon.
    engine::Handle<engine::Scene_Object> m_Layout_Burn;
    engine::Handle<engine::UI_Image> m_Progress_Burn;
    engine::Handle<engine::UI_Image> m_Icon_Burn;
};

// A challenge level has no running clock: each group of monsters arrives when its wave countdown ends
// or when the player presses the next-wave button, which pays a bonus for the seconds left. The next
// countdown starts `m_Time_Delay_Each_Wave` seconds after a wave. Beside the waves a second countdown,
// as long as the level's match length, sets the door-burn signal once when it runs out. Everything
// runs on game time, so the frozen end of a match stops it. Lives on the match controller's object,
// which releases the groups (Game_Controller::Spawn_Boss_Now) and owns the warning banner and sound.
class Challenge_Waves final : public engine::Component {
public:
    // ---- Scene settings ----
    int m_Time_Delay_Each_Wave = 5;
    engine::Color m_Color_Inactive_Burn = engine::Color::From_Bytes(150, 150, 160);
    engine::Color m_Color_Active_Burn = engine::Color::From_Bytes(255, 110, 40);

    // ---- Display objects, handed over by the in-match interface; without them only the timing runs ----
    Challenge_Wave_Display m_Display;

    // The scene start: neither the button nor the burn countdown shows until a challenge clock starts.
    void Hide_Display();
    // The countdowns of this match's waves (one per group after the clock start), from the first.
    void Prepare(const std::vector<int>& all_Time_Count_Down);
    // `is_Start` at clock start (the first countdown); otherwise the current countdown ended or was
    // cut short and the next group is released.
    void Start_Wave(bool is_Start);
    // Starts the door-burn countdown of `seconds`, once per match.
    void Start_Count_Down_Burn_Door(int seconds);
    // The next-wave button; ignored while the button is not shown or the match is over.
    void _Btn_Next_Wave_OnClick();
    void Set_Active_Anim_Btn_Spawn_Boss(bool is_Active);

    // ---- Queries ----
    int Get_Curr_Wave_Challenge() const { return m_Curr_Wave_Challenge; }
    const std::vector<int>& Get_All_Time_Count_Down() const { return m_All_Time_Count_Down; }
    int Get_Curr_Time_Count_Down() const { return m_Curr_Time_Count_Down; }
    int Get_Max_Time_Count_Down() const { return m_Max_Time_Count_Down; }
    float Get_Tmp_Progress_Count_Down() const { return m_Tmp_Progress_Count_Down; }
    bool Get_Is_Btn_Shown() const { return m_Is_Btn_Shown; }
    bool Get_Is_Anim_Btn_Active() const { return m_Is_Anim_Btn_Active; }
    bool Get_Is_Count_Down_Running() const;
    // What the wave bonuses paid the human so far this match.
    int Get_Sum_Energy_Bonus() const { return m_Sum_Energy_Bonus; }
    int Get_Sum_Coin_Bonus() const { return m_Sum_Coin_Bonus; }
    int Get_Count_Bonus() const { return m_Count_Bonus; }
    float Get_Progress_Burn() const { return m_Progress_Burn_Door; }
    bool Get_Is_Burn_Door_Started() const { return m_Is_Burn_Door_Started; }
    bool Get_Is_Burn_Door_Active() const { return m_Is_Burn_Door_Active; }

    // E = L x 100, plus L x the seconds left when the button cut the countdown short; C = 3 x E.
    static int Get_Energy_Bonus(int level_Boss, int seconds_Left, bool is_Click);
    static int Get_Coin_Bonus(int energy_Bonus) { return 3 * energy_Bonus; }

private:
    void Update_Progress_Btn_Challenge_Mode();
    void Run_Count_Down();
    void Start_Fill_Amount();
    void Play_Anim_Add_Coin_Bonus(bool is_Click);
    void Set_Active_Btn(bool is_Active);
    void Set_Count_Down(int seconds);
    void On_Burn_Door_Full();

    std::vector<int> m_All_Time_Count_Down;
    int m_Curr_Wave_Challenge = 0;
    int m_Curr_Time_Count_Down = 0;
    int m_Max_Time_Count_Down = 0;
    float m_Tmp_Progress_Count_Down = 0.0f;
    bool m_Is_Btn_Shown = false;
    bool m_Is_Anim_Btn_Active = false;
    bool m_Is_Last_Wave_Released = false;
    engine::Tween m_Tween_Fill;
    int m_Sum_Energy_Bonus = 0;
    int m_Sum_Coin_Bonus = 0;
    int m_Count_Bonus = 0;
    int m_Time_Count_Down_Burn_Door = 0;
    float m_Progress_Burn_Door = 0.0f;
    bool m_Is_Burn_Door_Started = false;
    bool m_Is_Burn_Door_Active = false;
    engine::Tween m_Tween_Burn;
    engine::Sequence m_Pulse_Burn;
};
