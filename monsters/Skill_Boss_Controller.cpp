// Skill_Boss_Controller: the learnt counters and the timing copy.
#include "monsters/Skill_Boss_Controller.h"

#include "data/Table_Records_type.h"

// Copies a skill's timing out of its table record and counts learnt skills in an array indexed by
// the skill's enum value. The braces fill the fields in declaration order, so both orders must
// match.
Model_Info_Skill Model_Info_Skill::From(const Data_Skill_Boss& data)
{
    return {data.time_Exist, data.time_CD, data.min_Level_Boss, data.max_Number_Upgrade, data.ratio};
}

int Skill_Boss_Controller::Get_Level_Skill(Type_Skill_Boss type_Skill) const
{
    const auto index = static_cast<std::size_t>(type_Skill);
    return index < total_Skill_Upgraded.size() ? total_Skill_Upgraded[index] : 0;
}

void Skill_Boss_Controller::Increase_Skill(Type_Skill_Boss type_Skill)
{
    const auto index = static_cast<std::size_t>(type_Skill);
    // A value beyond the array is ignored.
    if (index < total_Skill_Upgraded.size()) ++total_Skill_Upgraded[index];
}
