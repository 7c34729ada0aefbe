// Data_In_Game: the match scene's holder of the loaded content, the map lists and the shared signals.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "data/Game_Content.h"

#include <memory>
#include <vector>

// Match (match/): the match controller, room registry, occupant state, set-up record and the match
// scene. The content is loaded once by the app and handed in when the scene is built; this holder
// gives every match component one place to read it. Each shared signal exists once: the clock tick
// that doors, monsters and items beat on, the human's stun item that monsters listen to, and the two
// tutorial signals of the save store.
class Data_In_Game final : public Singleton<Data_In_Game> {
public:
    explicit Data_In_Game(const Game_Content& content);

    const Game_Content& Get_Content() const { return m_Content; }
    const Data_Prefap_In_Game& Get_Data_Prefap_In_Game() const { return m_Content.m_Data_Prefap_In_Game; }
    const Data_Reward_Gift_in_Game& Get_Data_Random_Turret_AI() const { return m_Content.m_Data_Random_Turret_AI; }
    const std::vector<Data_Map_Layout>& Get_All_Maps() const { return m_Content.m_All_Maps; }
    const std::vector<Data_Map_Layout>& Get_All_Map_Challenges() const { return m_Content.m_All_Map_Challenges; }
    // The challenge list in challenge play, else the story list, at type_Map modulo its length;
    // nothing when that list is empty.
    const Data_Map_Layout* Get_Pref_Map(Type_Map type_Map) const;

    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Loop_Time() const { return m_Live_Data_Loop_Time; }
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Item_SP_Stun() const { return m_Live_Data_Item_SP_Stun; }
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Index_Claimed_Mission_Tutorial() const
    {
        return m_Live_Data_Index_Claimed_Mission_Tutorial;
    }
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Can_Build_Crucific_Tutorial() const
    {
        return m_Live_Data_Can_Build_Crucific_Tutorial;
    }

protected:
    void Awake_Singleton() override;

private:
    const Game_Content& m_Content;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time =
        std::make_shared<Bool_Global_Variable>("Live_Data_Loop_Time");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Item_SP_Stun =
        std::make_shared<Bool_Global_Variable>("Live_Data_Item_SP_Stun");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Index_Claimed_Mission_Tutorial;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Can_Build_Crucific_Tutorial;
};
