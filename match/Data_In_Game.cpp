// Data_In_Game: the second-skill icons, map lookup and the wiring of the shared signals.
#include "match/Data_In_Game.h"

#include "engine/Log.h"
#include "save/DataSaved.h"

namespace {

// The icon classes of the three second skills that have an icon of their own, in m_Icon_Skill_2 order.
constexpr std::array<Type_Icon_Skill_Tree, 3> k_Icon_Class_Skill_2 = {
    Type_Icon_Skill_Tree::Skill_2_Student, Type_Icon_Skill_Tree::Skill_2_Vampire_Hunter,
    Type_Icon_Skill_Tree::Skill_2_Repairer};

} // namespace

// The second-skill icons are the perk icons drawn for those skills (the perk tree itself shows the
// character's picture for them instead).
Data_In_Game::Data_In_Game(const Game_Content& content) : m_Content(content)
{
    const std::vector<std::string>& icons = m_Content.m_Data_Sprite_Home.m_All_Icon_Skill_Tree;
    for (std::size_t i = 0; i < k_Icon_Class_Skill_2.size(); ++i) {
        const auto index = static_cast<std::size_t>(k_Icon_Class_Skill_2[i]);
        if (index < icons.size()) {
            m_Icon_Skill_2[i] = icons[index];
        } else {
            engine::Log::Warning_Once("Data_In_Game:no second-skill icon " + std::to_string(index),
                                      "Data_In_Game: the content has no perk icon for icon class ", index,
                                      "; that second skill is shown without an icon");
        }
    }
}

Colour_RGBA Data_In_Game::Get_Color_Boss_Normal() const
{
    return m_Content.m_Color_Model_Boss.empty() ? Colour_RGBA{} : m_Content.m_Color_Model_Boss[0];
}

Colour_RGBA Data_In_Game::Get_Color_Boss_Skill_C() const
{
    return m_Content.m_Color_Model_Boss.size() < 2 ? Colour_RGBA{} : m_Content.m_Color_Model_Boss[1];
}

const std::string* Data_In_Game::Get_Icon_Skill_2(Type_Icon_Skill_Tree type_Icon) const
{
    for (std::size_t i = 0; i < k_Icon_Class_Skill_2.size(); ++i)
        if (k_Icon_Class_Skill_2[i] == type_Icon) return &m_Icon_Skill_2[i];
    return nullptr;
}

void Data_In_Game::Awake_Singleton()
{
    // The tutorial signals belong to the save store when it lives, so the home and match scenes share
    // them; a match run without it (tests, tools) gets its own.
    if (DataSaved* saved = DataSaved::Instance()) {
        m_Live_Data_Index_Claimed_Mission_Tutorial = saved->m_Live_Data_Index_Claimed_Mission_Tutorial;
        m_Live_Data_Can_Build_Crucific_Tutorial = saved->m_Live_Data_Can_Build_Crucific_Tutorial;
    } else {
        m_Live_Data_Index_Claimed_Mission_Tutorial =
            std::make_shared<Bool_Global_Variable>("Live_Data_Index_Claimed_Mission_Tutorial");
        m_Live_Data_Can_Build_Crucific_Tutorial =
            std::make_shared<Bool_Global_Variable>("Live_Data_Can_Build_Crucific_Tutorial");
    }
}

const Data_Map_Layout* Data_In_Game::Get_Pref_Map(Type_Map type_Map) const
{
    const bool is_Challenge = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
    const std::vector<Data_Map_Layout>& list = is_Challenge ? m_Content.m_All_Map_Challenges : m_Content.m_All_Maps;
    if (list.empty()) return nullptr;
    return &m_Content.Get_Pref_Map(type_Map, is_Challenge);
}
