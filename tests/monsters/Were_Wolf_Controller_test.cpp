// The werewolf's blood rage on the shipped body: hidden until skill L is learnt, kept over the body's drawing order, gone at its death.
#include "monsters/Were_Wolf_Controller.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "engine/Particle_Effect.h"
#include "engine/World_Renderer.h"
#include "monsters/Health_Bar.h"
#include "save/DataSaved.h"
#include "tests/support/Monster_Fixture.h"

namespace {

class Were_Wolf_Test : public test_support::Monster_Fixture {};

// What is tested: a werewolf whose pool holds only skill L, levelled up once, its drawing order then
// changed, then killed. Expected: no rage before L; with L its mist shows and the haze draws one order
// above the body's, following it; at death the mist hides. Other kinds get no such brain.
TEST_F(Were_Wolf_Test, the_blood_rage_shows_with_skill_L_above_the_body_until_death)
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    Set_Record(1, 600);
    for (Data_Info_Boss& table : m_Content.m_All_Info_Boss)
        if (table.type_Boss == Type_Player::Boss_Were_Wolf) table.m_Pool_Skill = {Type_Skill_Boss::Skill_L};
    m_Content.m_All_Data_Skill_Boss[static_cast<std::size_t>(Type_Skill_Boss::Skill_L)].min_Level_Boss = 0;
    Start_Until_Clock();
    Put_Human_To_Bed();
    auto* wolf = dynamic_cast<Were_Wolf_Controller*>(&Spawn(Type_Player::Boss_Were_Wolf));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(dynamic_cast<Were_Wolf_Controller*>(&Spawn(Type_Player::Boss_Dracula)), nullptr);
    Run_Frames(1);
    ASSERT_FALSE(wolf->m_All_Effect_Mui_Mau.empty());
    ASSERT_FALSE(wolf->m_All_Effect_Mui_Mau_2.empty());
    EXPECT_FALSE(wolf->Get_Is_Show_Skill_L());

    wolf->InCrease_Level(false);
    ASSERT_TRUE(wolf->Check_Has_Skill(Type_Skill_Boss::Skill_L));
    EXPECT_TRUE(wolf->Get_Is_Show_Skill_L());
    wolf->Update_Sorting_Order(4321);
    for (const auto& haze : wolf->m_All_Effect_Mui_Mau_2) EXPECT_EQ(haze->Get_Order_In_Layer(), 4322);

    wolf->Take_Damage(wolf->m_Health_Bar->Get_Curr_Health() + 1.0f, false, false);
    ASSERT_FALSE(wolf->Get_Is_Live());
    EXPECT_FALSE(wolf->Get_Is_Show_Skill_L());
}

} // namespace
