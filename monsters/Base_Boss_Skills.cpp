// Base_Boss: growth and skills — stats, experience, level-ups and the catch-up, the skill draw, the fourteen skills and the skill lock.
#include "monsters/Base_Boss.h"

#include "core/Enum_Names.h"
#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particle_Effect.h"
#include "engine/Trigger_System.h"
#include "engine/World_Text.h"
#include "match/Game_Controller.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Health_Bar.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/SoundController.h"

#include <algorithm>
#include <string>

namespace {

using Skill = Type_Skill_Boss;

constexpr const char* k_Call_Reset_Lock_Use_Skill = "Reset_Lock_Use_Skill";
constexpr const char* k_Call_Increase_Health_Skill_D = "Increase_Health_Skill_D";
constexpr const char* k_Call_Restore_Health_By_Skill_M = "Restore_Health_By_Skill_M";

// The named calls of a timed skill's cycle: "Start_CD_Skill_A", "Set_Skill_A_Is_Ready".
std::string Call_Start_CD(Skill type_Skill) { return "Start_CD_" + std::string(Enum_Name(type_Skill)); }
std::string Call_Is_Ready(Skill type_Skill) { return "Set_" + std::string(Enum_Name(type_Skill)) + "_Is_Ready"; }

bool Is_Story() { return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story; }

} // namespace

// ---- Stats and growth ----

void Base_Boss::Update_Data_Boss()
{
    const Game_Content* content = Utils::Get_Content();
    const std::optional<Model_Info_Boss> info =
        content ? content->Get_Data_Info_Boss(m_Type_Boss, m_Type_Level, RootManager::Get_Type_AI_Boss()) : std::nullopt;
    if (info) {
        model_Info_Boss_Curr = *info;
        attack_Speed = info->speed_Attack;
        damage = info->stat_Boss.damage;
        max_Health = info->stat_Boss.HP;
        max_Exp = static_cast<float>(info->XP);
    }
    curr_attack_Speed = attack_Speed;
    if (Health_Bar* bar = m_Health_Bar.Get()) bar->Increae_Max_Health(max_Health, true);
    Update_Label_Level();
}

void Base_Boss::Update_Label_Level()
{
    if (engine::World_Text* label = m_Txt_Level.Get()) label->Set_Text("Lv " + std::to_string(level_Curr + 1));
}

void Base_Boss::InCrease_Level(bool from_Auto)
{
    if (Game_Controller::Get_Is_End_Level()) return;
    ++level_Curr;
    if (Game_Controller* controller = Game_Controller::Instance()) controller->Set_Max_Level_Boss(level_Curr);
    damage *= k_Ratio_Damage_Level_Up;
    max_Health *= k_Ratio_Health_Level_Up;
    max_Exp += k_Exp_Level_Up;
    Update_Label_Level();
    Increase_Skill();
    // The fraction of health is kept while the maximum grows (read after the skill, whose healing counts).
    if (Health_Bar* bar = m_Health_Bar.Get()) {
        const float fraction = bar->Get_Percent_Curr_Health();
        bar->Increae_Max_Health(max_Health, false);
        bar->Set_Percent_Curr_Health(fraction);
    }
    if (Boss_Manager* roster = Boss_Manager::Instance())
        roster->Set_Max_Level_Boss(model_Info_Boss_Curr.name_Boss, level_Curr, from_Auto);
    Update_Report();
}

void Base_Boss::Increase_Level_Auto()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    if (level_Curr < m_Target_Level) {
        m_Is_Increasing_Level_Auto = true;
        InCrease_Level(true);
        Schedule_Call(k_Call_Increase_Level_Auto, k_Time_Step_Level_Auto, [this] { Increase_Level_Auto(); });
        return;
    }
    m_Is_Increasing_Level_Auto = false;
    if (Boss_Manager* roster = Boss_Manager::Instance())
        roster->Show_Alerts_Vampire_Level_Up(model_Info_Boss_Curr.name_Boss, level_Curr);
    const double delay = engine::Engine::Get().Get_Random().Range(0.1f, 0.3f);
    Schedule_Call(k_Call_Start_Move_To_Door, delay, [this] { Start_Move_To_Door(); });
}

// Challenge levels give no experience: their monsters keep the level they came with.
void Base_Boss::Increase_Exp()
{
    if (Game_Controller::Get_Is_End_Level() || !Is_Story()) return;
    ++curr_Exp;
    if (max_Exp > static_cast<float>(curr_Exp)) return;
    curr_Exp = 0;
    InCrease_Level(false);
}

// ---- Learning ----

bool Base_Boss::Check_Has_Skill(Type_Skill_Boss type_Skill) const { return Get_Level_Skill(type_Skill) > 0; }

int Base_Boss::Get_Level_Skill(Type_Skill_Boss type_Skill) const
{
    const Skill_Boss_Controller* skills = m_Skill_Boss_Controller.Get();
    return skills ? skills->Get_Level_Skill(type_Skill) : 0;
}

int Base_Boss::Get_Level_Skill_Capped(Type_Skill_Boss type_Skill) const
{
    return std::min(Get_Level_Skill(type_Skill), k_Max_Level_Skill);
}

bool Base_Boss::Get_Is_Active_Skill(Type_Skill_Boss type_Skill) const
{
    return static_cast<std::size_t>(type_Skill) < m_Skill_States.size() && State(type_Skill).m_Is_Active;
}

bool Base_Boss::Get_Is_CD_Skill(Type_Skill_Boss type_Skill) const
{
    return static_cast<std::size_t>(type_Skill) < m_Skill_States.size() && State(type_Skill).m_Is_CD;
}

void Base_Boss::Increase_Skill()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    const Game_Content* content = Utils::Get_Content();
    Skill_Boss_Controller* skills = m_Skill_Boss_Controller.Get();
    if (!content || !skills) return;
    std::vector<Type_Skill_Boss> real_Pool;
    for (Type_Skill_Boss type_Skill : m_Pool_Random_Skill) {
        // The table wraps its index: an entry of another skill there means this one has none.
        const Data_Skill_Boss& data = content->Get_Data_Skill_Boss(type_Skill);
        if (content->m_All_Data_Skill_Boss.empty() || data.type_Skill_Boss != type_Skill) continue;
        if (level_Curr < data.min_Level_Boss) continue;
        if (data.max_Number_Upgrade > 0 && skills->Get_Total_Upgrade_Skill(type_Skill) >= data.max_Number_Upgrade) continue;
        real_Pool.push_back(type_Skill);
    }
    if (real_Pool.empty()) return;
    MyExtensions::Shuffle(real_Pool);
    const Type_Skill_Boss learnt = real_Pool.front();
    skills->Increase_Skill(learnt);
    Report_Skill(learnt, true);
    On_Learn_Skill(learnt, content->Get_Data_Skill_Boss(learnt));
}

void Base_Boss::On_Learn_Skill(Type_Skill_Boss type_Skill, const Data_Skill_Boss& data)
{
    switch (type_Skill) {
    case Skill::Skill_A:
    case Skill::Skill_B:
    case Skill::Skill_C:
    case Skill::Skill_K:
    case Skill::Skill_M:
    case Skill::Skill_N: State(type_Skill).m_Model_Info_Skill = Model_Info_Skill::From(data); break;
    case Skill::Skill_D:
        // Learnt again, the cycle starts afresh with the new period.
        m_CD_Skill_D = data.time_CD;
        Cancel_Invoke(k_Call_Increase_Health_Skill_D);
        Increase_Health_Skill_D();
        break;
    case Skill::Skill_E: damage *= k_Ratio_Skill_E; break;
    // Set, not multiplied: whatever the kind's interval was.
    case Skill::Skill_F: attack_Speed = k_Speed_Attack_Skill_F; break;
    case Skill::Skill_G: max_Exp *= k_Ratio_Skill_G; break;
    case Skill::Skill_J:
        m_CD_Skill_J = data.time_CD > 0.0f ? data.time_CD : k_CD_Skill_J_Default;
        m_Has_Skill_J = true;
        break;
    case Skill::Skill_L: Set_Active_Skill_L(); break;
    // H and I act through the level of the skill alone.
    case Skill::Skill_H:
    case Skill::Skill_I: break;
    }
}

// ---- The lock, the alerts and the mirror ----

void Base_Boss::Lock_Use_Skill()
{
    m_Lock_Use_Skill = true;
    Schedule_Call(k_Call_Reset_Lock_Use_Skill, k_Time_Lock_Use_Skill, [this] { m_Lock_Use_Skill = false; });
}

bool Base_Boss::Use_Skill(Type_Skill_Boss type_Skill, Type_Alert type_Alert, bool is_Mirror_Check)
{
    if (Boss_Manager* roster = Boss_Manager::Instance()) roster->Show_Alerts(model_Info_Boss_Curr.name_Boss, type_Alert);
    Report_Skill(type_Skill, false);
    return !is_Mirror_Check || Check_Can_Active_Skill();
}

void Base_Boss::Report_Skill(Type_Skill_Boss type_Skill, bool is_Learnt) const
{
    Boss_Manager* roster = Boss_Manager::Instance();
    Boss_Report* report = roster ? roster->Get_Report(m_Id_Report) : nullptr;
    if (!report) return;
    if (is_Learnt) {
        report->m_Skills_Learnt.push_back(type_Skill);
    } else {
        ++report->m_Skills_Used[type_Skill];
    }
}

void Base_Boss::Play_Glow(const engine::Handle<engine::Scene_Object>& anchor)
{
    const Game_Content* content = Utils::Get_Content();
    engine::Scene_Object* at = anchor.Get();
    if (content && at) Utils::Play_Pref_Effect_In_Parent(content->m_Data_Effect.m_Pref_Effect_Toa_Sang, at, false);
}

// ---- The timed cycle of A, B, C, K and N ----

void Base_Boss::Arm_Start_CD_Skill(Type_Skill_Boss type_Skill, float seconds)
{
    Skill_State& state = State(type_Skill);
    if (seconds < 0.0f) {
        if (state.m_Time_Active < 0.0f) state.m_Time_Active = state.m_Model_Info_Skill.time_Exist;
        seconds = state.m_Time_Active;
    }
    Schedule_Call(Call_Start_CD(type_Skill), seconds, [this, type_Skill] { Start_CD_Skill(type_Skill); });
}

void Base_Boss::Start_CD_Skill(Type_Skill_Boss type_Skill)
{
    Skill_State& state = State(type_Skill);
    state.m_Is_CD = true;
    Release_Turret_Effect(type_Skill);
    if (state.m_CD < 0.0f) state.m_CD = state.m_Model_Info_Skill.time_CD;
    // Deliberate: K alone reads its cooldown from its latest timing copy every time.
    const float cooldown = type_Skill == Skill::Skill_K ? state.m_Model_Info_Skill.time_CD : state.m_CD;
    Schedule_Call(Call_Is_Ready(type_Skill), cooldown, [this, type_Skill] { Set_Skill_Is_Ready(type_Skill); });
}

void Base_Boss::Set_Skill_Is_Ready(Type_Skill_Boss type_Skill)
{
    Skill_State& state = State(type_Skill);
    state.m_Is_Active = false;
    state.m_Is_CD = false;
}

void Base_Boss::Release_Turret_Effect(Type_Skill_Boss type_Skill)
{
    Skill_State& state = State(type_Skill);
    // Taken out first: a turret's answer must not find the list it is being released from.
    const std::vector<engine::Handle<Base_Turret>> held = std::move(state.m_All_Turret_Effect);
    state.m_All_Turret_Effect.clear();
    const engine::Vec3 from = Get_Object().Get_Position();
    for (const auto& handle : held) {
        Base_Turret* turret = handle.Get();
        if (!turret) continue;
        if (type_Skill == Skill::Skill_A) turret->Set_Stun(false);
        if (type_Skill == Skill::Skill_K) turret->Set_Scare(false);
        if (type_Skill == Skill::Skill_N) turret->Set_Charm(from, false);
    }
}

std::vector<Base_Turret*> Base_Boss::Get_All_Turret_Effect_By_Skill(Type_Skill_Boss type_Skill) const
{
    std::vector<Base_Turret*> turrets;
    if (static_cast<std::size_t>(type_Skill) >= m_Skill_States.size()) return turrets;
    for (const auto& handle : State(type_Skill).m_All_Turret_Effect)
        if (Base_Turret* turret = handle.Get()) turrets.push_back(turret);
    return turrets;
}

// ---- Before each strike: I, A, K, N ----

// Deliberate: each of A, K and N takes the lock before it tries, whether or not it can act, so a monster
// that has learnt A holds the lock at every strike that finds it free and never starts K or N there.
void Base_Boss::Try_Skills_Before_Strike()
{
    // A charm still pending never landed (the strike was cut short): skill N is ready to try again
    // instead of staying active, unused, for the rest of the monster's life.
    if (m_Is_Play_Anim_Skill) State(Skill::Skill_N).m_Is_Active = false;
    m_Is_Play_Anim_Skill = false;
    if (Check_Has_Skill(Skill::Skill_I)) Set_Active_Skill_I();
    const std::pair<Type_Skill_Boss, void (Base_Boss::*)()> tries[] = {
        {Skill::Skill_A, &Base_Boss::Set_Active_Skill_A},
        {Skill::Skill_K, &Base_Boss::Set_Active_Skill_K},
        {Skill::Skill_N, &Base_Boss::Set_Active_Skill_N}};
    for (const auto& [type_Skill, try_Skill] : tries) {
        if (m_Is_Stun || !m_Is_Live || m_Lock_Use_Skill || !Check_Has_Skill(type_Skill)) continue;
        Lock_Use_Skill();
        (this->*try_Skill)();
    }
}

void Base_Boss::Set_Active_Skill_I()
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    if (engine::Particle_Effect* effect = m_Effect_Skill_I.Get()) {
        effect->Get_Object().Set_Active(true);
        effect->Play();
    }
    Heal(damage * k_Ratio_Skill_I * static_cast<float>(Get_Level_Skill_Capped(Skill::Skill_I)));
    Report_Skill(Skill::Skill_I, false);
}

void Base_Boss::Set_Active_Skill_A()
{
    Skill_State& state = State(Skill::Skill_A);
    if (!m_Is_Live || state.m_Is_CD || state.m_Is_Active) return;
    state.m_Is_Active = true;
    Play_Glow(m_Pos_Effect_Skill_A);
    SoundController::Play_Sounds(Type_Sound::Vampire_Use_Skill_A);
    // Every shooting turret within reach, whoever owns it and whatever wall stands between.
    std::vector<Base_Turret*> found;
    if (auto* triggers = engine::Engine::Get().Get_System<engine::Trigger_System>())
        triggers->Overlap_Circle_Components(Get_Object().Get_Position_2D(), k_Radius_Skill_A,
                                            engine::Trigger_System::Layer_Bit(m_Stun_Layer), found);
    for (Base_Turret* turret : found) {
        if (turret->Get_Type_Turret() != Type_Turret::Turret) continue;
        turret->Set_Stun(true);
        state.m_All_Turret_Effect.emplace_back(turret);
    }
    Arm_Start_CD_Skill(Skill::Skill_A, -1.0f);
    Use_Skill(Skill::Skill_A, Type_Alert::Vampire_Use_Skill_A);
}

Room_Controller* Base_Boss::Get_Room_For_Turret_Skill(const Skill_State& state) const
{
    Room_Controller* room = m_Room_Attacking.Get();
    if (!m_Is_Live || state.m_Is_CD || state.m_Is_Active || !room || room->Get_Sum_Turret_In_Room() <= 0) return nullptr;
    return room;
}

void Base_Boss::Set_Active_Skill_K()
{
    Skill_State& state = State(Skill::Skill_K);
    Room_Controller* room = Get_Room_For_Turret_Skill(state);
    if (!room) return;
    state.m_Is_Active = true;
    for (const auto& handle : room->Get_Random_Turret(Get_Level_Skill_Capped(Skill::Skill_K)))
        if (Base_Turret* turret = handle.Get()) {
            turret->Set_Scare(true);
            state.m_All_Turret_Effect.push_back(handle);
        }
    Arm_Start_CD_Skill(Skill::Skill_K, -1.0f);
    Use_Skill(Skill::Skill_K, Type_Alert::Vampire_Use_Skill_K);
}

// Only marks the strike: the charm itself comes with its blow (On_Ready_Play_Skill_N).
void Base_Boss::Set_Active_Skill_N()
{
    Skill_State& state = State(Skill::Skill_N);
    Room_Controller* room = Get_Room_For_Turret_Skill(state);
    if (!room) return;
    state.m_Is_Active = true;
    m_Is_Play_Anim_Skill = true;
}

void Base_Boss::On_Ready_Play_Skill_N()
{
    Skill_State& state = State(Skill::Skill_N);
    Room_Controller* room = m_Room_Attacking.Get();
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || !room) {
        state.m_Is_Active = false;
        return;
    }
    const engine::Scene_Object* start = m_Pos_Start_Skill_N.Get();
    const engine::Vec3 from = start ? start->Get_Position() : Get_Object().Get_Position();
    for (Base_Turret* turret : room->Get_All_Turret_In_Room()) {
        if (!turret) continue;
        turret->Set_Charm(from, true);
        state.m_All_Turret_Effect.emplace_back(turret);
    }
    Play_Glow(m_Pos_Effect_Skill_N);
    state.m_Time_Active = Get_Level_Skill(Skill::Skill_N) >= 2 ? k_Time_Active_Skill_N_Level_2 : k_Time_Active_Skill_N;
    Arm_Start_CD_Skill(Skill::Skill_N, state.m_Time_Active);
    Use_Skill(Skill::Skill_N, Type_Alert::Vampire_Use_Skill_N);
}

// ---- The strike interval (B, L, the air conditioner) and the blow (C) ----

float Base_Boss::Get_Speed_Attack()
{
    float interval = attack_Speed;
    Skill_State& frenzy = State(Skill::Skill_B);
    if (!m_Is_Stun && !frenzy.m_Is_CD && Check_Has_Skill(Skill::Skill_B)) {
        if (!frenzy.m_Is_Active && !m_Lock_Use_Skill) {
            Lock_Use_Skill();
            frenzy.m_Is_Active = true;
            Arm_Start_CD_Skill(Skill::Skill_B, -1.0f);
            Use_Skill(Skill::Skill_B, Type_Alert::Vampire_Use_Skill_B);
        }
        if (frenzy.m_Is_Active) interval *= 0.5f;
    }
    if (Check_Has_Skill(Skill::Skill_L)) {
        const Health_Bar* bar = m_Health_Bar.Get();
        const float lost = bar ? 1.0f - bar->Get_Percent_Curr_Health() : 0.0f;
        interval /= 1.0f + lost * static_cast<float>(Get_Level_Skill_Capped(Skill::Skill_L));
    }
    if (const Room_Controller* room = m_Room_Attacking.Get())
        interval *= room->Get_Ratio_Attack_Interval_Air_Conditioner(Check_Has_Skill(Skill::Skill_H), Get_Level_Skill(Skill::Skill_H));
    return interval;
}

// Deliberate: the doubling needs the lock free, and C's own start takes it, so C doubles the blow that
// starts it and then only the blows after the lock's 3 s while it is still active.
float Base_Boss::Get_Damage_Attack()
{
    float blow = damage;
    Skill_State& crush = State(Skill::Skill_C);
    if (!m_Is_Stun && !crush.m_Is_CD && Check_Has_Skill(Skill::Skill_C) && !m_Lock_Use_Skill) {
        if (!crush.m_Is_Active) {
            crush.m_Is_Active = true;
            crush.m_Is_CD = false;
            Lock_Use_Skill();
            Arm_Start_CD_Skill(Skill::Skill_C, -1.0f);
            Use_Skill(Skill::Skill_C, Type_Alert::Vampire_Use_Skill_C);
        }
        blow *= 2.0f;
    }
    return blow;
}

bool Base_Boss::Get_Is_Skill_C_Strike() const
{
    const Skill_State& crush = State(Skill::Skill_C);
    return crush.m_Is_Active && !crush.m_Is_CD;
}

// ---- Healing: D, I, M ----

void Base_Boss::Heal(float amount)
{
    Health_Bar* bar = m_Health_Bar.Get();
    if (!bar || !m_Is_Live || bar->Check_Is_Full_Health() || amount <= 0.0f) return;
    bar->Increase_Curr_Health_By_Number(amount, [this] {
        if (m_Is_Moving_To_Health_Point) Restore_Full_Health();
    });
}

void Base_Boss::Increase_Health_Skill_D()
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    if (const Health_Bar* bar = m_Health_Bar.Get(); bar && !bar->Check_Is_Full_Health()) {
        Heal(k_Percent_Skill_D * bar->Get_Max_Health());
        Report_Skill(Skill::Skill_D, false);
    }
    // A period of 0 or less would repeat without end in one frame; the loader refuses it, and this
    // keeps a monster made from other tables to its one heal.
    if (m_CD_Skill_D <= 0.0f) {
        engine::Log::Warning_Once("Skill_D period", "Base_Boss: skill D has no period (time_CD ", m_CD_Skill_D,
                                  "); it heals once and does not repeat");
        return;
    }
    Schedule_Call(k_Call_Increase_Health_Skill_D, m_CD_Skill_D, [this] { Increase_Health_Skill_D(); });
}

void Base_Boss::Check_Skill_M()
{
    const Health_Bar* bar = m_Health_Bar.Get();
    Skill_State& state = State(Skill::Skill_M);
    if (!bar || !m_Is_Live || Game_Controller::Get_Is_End_Level() || m_Is_Stun || m_Is_Moving_To_Health_Point) return;
    if (bar->Get_Percent_Curr_Health() >= k_Percent_Health_Skill_M || !Check_Has_Skill(Skill::Skill_M)) return;
    if (state.m_Is_Active || m_Lock_Use_Skill) return;
    Lock_Use_Skill();
    state.m_Is_Active = true;
    if (state.m_CD < 0.0f) state.m_CD = state.m_Model_Info_Skill.time_CD;
    const float total = Get_Level_Skill(Skill::Skill_M) >= 2 ? k_Percent_Skill_M_Level_2 : k_Percent_Skill_M;
    m_Delta_Health_Restore = total * bar->Get_Max_Health() / static_cast<float>(k_Steps_Skill_M);
    if (engine::Particle_Effect* effect = m_Effect_Skill_M.Get()) {
        effect->Get_Object().Set_Active(true);
        effect->Play();
    }
    Restore_Health_By_Skill_M(k_Steps_Skill_M);
    // Usable again its cooldown after it started, not after the healing ends.
    Schedule_Call(Call_Is_Ready(Skill::Skill_M), state.m_CD, [this] { Set_Skill_Is_Ready(Skill::Skill_M); });
    // The one skill no mirror answers.
    Use_Skill(Skill::Skill_M, Type_Alert::Vampire_Use_Skill_M, false);
}

// The steps still to come, 0.1 s apart; the healing picture shows until the last.
void Base_Boss::Restore_Health_By_Skill_M(int steps_Left)
{
    if (steps_Left <= 0 || !m_Is_Live || Game_Controller::Get_Is_End_Level()) {
        if (engine::Particle_Effect* effect = m_Effect_Skill_M.Get()) effect->Stop();
        return;
    }
    Schedule_Call(k_Call_Restore_Health_By_Skill_M, k_Time_Step_Skill_M, [this, steps_Left] {
        Heal(m_Delta_Health_Restore);
        Restore_Health_By_Skill_M(steps_Left - 1);
    });
}

// ---- The clock tick: J ----

void Base_Boss::Update_Skil_J()
{
    if (!m_Has_Skill_J || Game_Controller::Get_Is_End_Level() || !m_Is_Live || m_Is_Stun) return;
    Room_Controller* room = m_Room_Attacking.Get();
    Skill_State& state = State(Skill::Skill_J);
    if (!room || !m_Is_Take_Damaged_To_Room || state.m_Is_Active || m_Lock_Use_Skill) return;
    if (room->Get_Sum_Turret_In_Room() <= 0) return;
    state.m_Is_Active = true;
    room->Remove_Random_Turret_In_Room(Get_Level_Skill_Capped(Skill::Skill_J));
    Lock_Use_Skill();
    Schedule_Call(Call_Is_Ready(Skill::Skill_J), m_CD_Skill_J, [this] { Set_Skill_Is_Ready(Skill::Skill_J); });
    Use_Skill(Skill::Skill_J, Type_Alert::Vampire_Use_Skill_J);
}
