// Data_In_Game: the match scene's holder of the loaded content, the map lists and the shared signals.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "data/Game_Content.h"

#include <array>
#include <memory>
#include <string>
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

    // ---- The shared tables (the lookups with their index rules are the content's own) ----
    const std::vector<Data_Info_Character>& Get_Data_Info_Character_Manager() const { return m_Content.m_All_Data_Player; }
    const Data_Skeleton_Asset& Get_Data_Skeleton_Asset() const { return m_Content.m_Data_Skeleton_Asset; }
    const Data_Prefap_In_Game& Get_Data_Prefap_In_Game() const { return m_Content.m_Data_Prefap_In_Game; }
    const std::vector<Data_Info_Turret>& Get_Data_Info_Turret_Manager() const { return m_Content.m_All_Info_Turrets; }
    const std::vector<Data_Tab_Buy_Turret>& Get_Data_Tab_Buy_Turret_Manager() const { return m_Content.m_All_Tab; }
    const Data_Sprite_In_Game& Get_Data_Sprite_In_Game() const { return m_Content.m_Data_Sprite_In_Game; }
    const Data_Sprite_Home& Get_Data_Sprite_Character() const { return m_Content.m_Data_Sprite_Home; }
    const std::vector<Data_AI_Character>& Get_Data_AI_Character_Manager() const { return m_Content.m_All_AI_Character; }
    const std::vector<Model_Name>& Get_Data_Mission_Tut() const { return m_Content.m_All_Des_Missions; }
    const std::vector<Model_Name>& Get_Data_Alert() const { return m_Content.m_All_Des_Alert; }
    const std::vector<Data_Info_Boss>& Get_Data_Info_Boss_Manager() const { return m_Content.m_All_Info_Boss; }
    const std::vector<Data_Skill_Boss>& Get_Data_Skill_Boss_Manager() const { return m_Content.m_All_Data_Skill_Boss; }
    const Data_Reward_Gift_in_Game& Get_Data_Random_Turret_AI() const { return m_Content.m_Data_Random_Turret_AI; }
    const std::vector<std::string>& Get_Data_Anim_Energy_Tower() const { return m_Content.m_Anim_Energy_Tower; }
    const Data_Effect& Get_Data_Effect() const { return m_Content.m_Data_Effect; }
    const std::vector<Data_Item_Support>& Get_Data_Item_Support_Manager() const { return m_Content.m_All_Item_Supports; }

    // The second-skill icons of Student, Vampire_Hunter and Repairer, in that order; none for any
    // other icon class. An icon the content lacks is an empty name.
    const std::string* Get_Icon_Skill_2(Type_Icon_Skill_Tree type_Icon) const;
    // A monster's normal tint (colour 0) and its tint under skill C (colour 1); white where the content
    // has none.
    Colour_RGBA Get_Color_Boss_Normal() const;
    Colour_RGBA Get_Color_Boss_Skill_C() const;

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
    std::array<std::string, 3> m_Icon_Skill_2;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time =
        std::make_shared<Bool_Global_Variable>("Live_Data_Loop_Time");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Item_SP_Stun =
        std::make_shared<Bool_Global_Variable>("Live_Data_Item_SP_Stun");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Index_Claimed_Mission_Tutorial;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Can_Build_Crucific_Tutorial;
};
