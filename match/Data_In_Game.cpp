// Data_In_Game: map lookup and the wiring of the shared signals.
#include "match/Data_In_Game.h"

#include "save/DataSaved.h"

Data_In_Game::Data_In_Game(const Game_Content& content) : m_Content(content) {}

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
