// The match's quest button and panel: when the button shows, its badge, and the rows it opens on.
#include "ui/match/UI_Daily_Quest_InGame.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "engine/UI_Button.h"
#include "match/Game_Controller.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Quest_Support.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Daily_Quest_InGame.h"
#include "ui/match/Layout_Btn_Daily_Quest.h"
#include "ui/match/UI_GamePlay.h"

namespace {

using UI_Daily_Quest_InGame_Test = ui_test::Match_UI_Fixture;
using M = Type_Mission_Daily;
using Q = Type_Quest_Daily;

// What is tested: a story night with the day's second quest complete. Expected: no quest button while
// the human walks to its room; once it lies in bed the button shows with its badge; a tap opens the
// panel over the running match with each row's description, progress and state; with every quest
// claimed the badge goes; in a challenge level the button hides.
TEST_F(UI_Daily_Quest_InGame_Test, the_quest_button_shows_once_the_human_is_in_bed_and_opens_the_days_quests)
{
    m_Content.m_Data_Texts_Perk_Quest = Content_Fixtures::Shipped_Content().m_Data_Texts_Perk_Quest;
    Daily_Quest_Manager& manager = test_support::Make_Daily_Quest_Manager(Get_Scene());
    test_support::Set_Quest_Day({Q::Kill_2_Monster, Q::Survive_1_Night, Q::Upgrade_Door_LV_8});
    DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_2, true);
    Set_Record(3, 600);
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Run_Frames(1);
    Layout_Btn_Daily_Quest& button = *Canvas().Get_Btn_Daily_Quest();
    ASSERT_TRUE(button.Get_Is_Shown());
    EXPECT_TRUE(button.Get_Is_Alert_Shown());
    // Back to the walk to a room, as a new match in the scene has it: no button until the bed.
    Display().On_Restart();
    Run_Frames(1);
    EXPECT_FALSE(button.Get_Is_Shown());
    Display().Player_Go_To_Bed_Done();
    Run_Frames(1);
    ASSERT_TRUE(button.Get_Is_Shown());

    m_Sounds.clear();
    Tap(*button.Get_Button());
    Run_Frames(1);
    UI_Daily_Quest_InGame& panel = *Canvas().Get_UI_Daily_Quest_InGame();
    ASSERT_TRUE(panel.Get_Object().Is_Active_Self());
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f);
    EXPECT_EQ(panel.Get_Txt_Time().rfind("New quests in ", 0), 0u);
    EXPECT_EQ(panel.Get_Item(0)->Get_Txt_Des(), "Kill 2 monsters from night 1 on");
    EXPECT_EQ(panel.Get_Item(0)->Get_Txt_Progress(), "0/2");
    EXPECT_EQ(panel.Get_Item(0)->Get_Txt_State(), "In progress");
    EXPECT_EQ(panel.Get_Item(1)->Get_Txt_State(), "Completed");
    EXPECT_EQ(panel.Get_Item(2)->Get_Txt_Progress(), "0/1");

    Daily_Quest_Manager::Report_Monster_Kill();
    EXPECT_EQ(panel.Get_Item(0)->Get_Txt_Progress(), "1/2") << "rows follow the manager's signal";
    panel._Btn_Close_OnClick();
    for (M slot : {M::Mission_1, M::Mission_2, M::Mission_3}) DataSaved::Set_Is_Claimed_Mission_Daily(slot, true);
    manager.Notify_Data_Quest_Change();
    EXPECT_FALSE(button.Get_Is_Alert_Shown());
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Run_Frames(1);
    EXPECT_FALSE(button.Get_Is_Shown());
}

} // namespace
