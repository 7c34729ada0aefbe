// The display's second-skill button: who gets it, what a tap does to the Student's bed, its cooldown.
#include "ui/match/Layout_Btn_Skill_2.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"

namespace {

using Layout_Btn_Skill_2_Test = ui_test::Match_UI_Fixture;

// What is tested: the human plays the Student (slot 1 of the record) and lies in its bed, with and
// without the Student's perk. Expected: no button without the perk; with it a tap doubles the bed's
// pay for a while and cools the button down for 150 s of game time, during which taps do nothing.
TEST_F(Layout_Btn_Skill_2_Test, a_student_with_the_perk_doubles_the_beds_pay_at_a_tap)
{
    for (const bool is_Perk : {false, true}) {
        SCOPED_TRACE(is_Perk ? "with the perk" : "without the perk");
        DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_15_Skill_2_Student, is_Perk);
        Set_Record(3, 600);
        Room_Controller* room = Start_And_Sleep();
        ASSERT_NE(room, nullptr);
        Run_Frames(1);
        Layout_Btn_Skill_2& button = *Canvas().Get_Btn_Skill_2();
        EXPECT_EQ(button.Get_Is_Shown(), is_Perk);
        if (!is_Perk) continue;
        Bed_Controller& bed = *room->Get_Bed_Controller();
        const int pay = bed.Get_Coin_Per_Payment();
        m_Sounds.clear();
        Tap(*button.Get_Button());
        EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
        EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
        EXPECT_EQ(bed.Get_Coin_Per_Payment(), 2 * pay);
        EXPECT_TRUE(button.Get_Is_Cooling());
        EXPECT_GT(button.Get_Fill_Cooldown(), 0.99f);
        Run_Seconds(6.0);
        EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student());
        EXPECT_TRUE(button.Get_Is_Cooling());
        EXPECT_NEAR(button.Get_Fill_Cooldown(), 144.0f / 150.0f, 0.01f);
        button._Btn_Skill_2_On_Click();
        EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student()) << "cooling";
        const double cooled_At = Game_Time() + 144.0;
        ASSERT_TRUE(Run_Until([&] { return !button.Get_Is_Cooling(); }, 160.0));
        EXPECT_NEAR(Game_Time(), cooled_At, 0.05);
        button._Btn_Skill_2_On_Click();
        EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
    }
}

} // namespace
