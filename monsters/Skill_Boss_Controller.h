// Skill_Boss_Controller: how often a monster has learnt each of its fourteen skills, and the timing copy a skill is learnt with.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"

#include <array>

struct Data_Skill_Boss;

// The timing of one learnt skill, copied from its table entry when it is learnt.
struct Model_Info_Skill {
    float time_Exist = 0.0f;
    float time_CD = 0.0f;
    int min_Level_Boss = 0;
    int max_Number_Upgrade = 0;
    float ratio = 0.0f;

    static Model_Info_Skill From(const Data_Skill_Boss& data);
};

// A skill's level is how often the monster has learnt it; 0 means not learnt. Every counter starts at 0
// when the monster is made; the brain adds to them at its level-ups.
class Skill_Boss_Controller final : public engine::Component {
public:
    static constexpr std::size_t k_Count_Skill = static_cast<std::size_t>(Type_Skill_Boss::Skill_N) + 1;

    bool Check_Has_Skill(Type_Skill_Boss type_Skill) const { return Get_Level_Skill(type_Skill) > 0; }
    // 0 for a value outside the fourteen skills.
    int Get_Level_Skill(Type_Skill_Boss type_Skill) const;
    int Get_Total_Upgrade_Skill(Type_Skill_Boss type_Skill) const { return Get_Level_Skill(type_Skill); }
    void Increase_Skill(Type_Skill_Boss type_Skill);
    void Reset_Skill() { total_Skill_Upgraded.fill(0); }

private:
    std::array<int, k_Count_Skill> total_Skill_Upgraded{};
};
