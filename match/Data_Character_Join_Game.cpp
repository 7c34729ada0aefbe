// Data_Character_Join_Game: copying the occupant and monster lists into the set-up record.
#include "match/Data_Character_Join_Game.h"

#include "save/DataSaved.h"

void Data_Character_Join_Game::Set_Data_Player_Join_Game(const std::vector<Model_Player_Join_Game>& list)
{
    // The record outlives a match, so assign replaces the whole list and nothing of the last
    // match's occupants stays.
    m_All_Player_Join_Game.assign(list.begin(), list.end());
}

void Data_Character_Join_Game::Set_Data_Boss_Join_Game(const std::vector<Model_Boss>& list)
{
    m_All_Boss_Join_Game.assign(list.begin(), list.end());
}

void Data_Character_Join_Game::Set_Data_Boss_By_Type(const std::vector<Model_Info_Level_Boss>& list)
{
    m_Is_Player_Mode = DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Player;
    const Type_Player equipped = DataSaved::Get_Skin_Boss_Equipped();
    // Cleared first so that a second call replaces the kinds instead of adding to them; the list
    // passed in must therefore not be this vector itself.
    m_All_Boss_By_Type.clear();
    for (const Model_Info_Level_Boss& entry : list) {
        Model_Info_Level_Boss copy{entry.type_Boss, entry.amount};
        // The amount is overwritten, not limited: the equipped kind listed with 3, or with 0,
        // becomes 1.
        if (!m_Is_Player_Mode && entry.type_Boss == equipped) copy.amount = 1;
        m_All_Boss_By_Type.push_back(copy);
    }
}
