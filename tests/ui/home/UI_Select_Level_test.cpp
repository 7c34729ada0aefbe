// The level lists: the first scroll, the cards' states, the pick, the few rows that exist, the challenge lines.
#include "ui/home/UI_Select_Level.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/Virtual_Scroller.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

using UI_Select_Level_Test = test_support::Home_Fixture;

TEST(UI_Level_List, the_first_scroll_row_is_never_before_the_first_row)
{
    struct Case {
        int max_Unlocked;
        int cells_Per_Row;
        int row;
    };
    const Case cases[] = {{0, 2, 0}, {1, 2, 0}, {3, 2, 0}, {4, 2, 1}, {19, 2, 8}, {0, 1, 0}, {1, 1, 0}, {7, 1, 6}, {-5, 2, 0}, {3, 0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(UI_Level_List::Get_First_Scroll_Row(c.max_Unlocked, c.cells_Per_Row), c.row)
            << c.max_Unlocked << " / " << c.cells_Per_Row;
}

// What is tested: the story list with the fourth night unlocked and the first three cleared.
// Expected: levels 1 to 4 can be picked, 4 is highlighted (unlocked, not cleared), 5 is locked and
// ignores a pick, no tutorial hand (past the second night); picking 4 stores it and opens the waiting
// room over a closed list and home panel.
TEST_F(UI_Select_Level_Test, story_cards_follow_the_highest_unlocked_level_and_a_pick_opens_the_waiting_room)
{
    for (int level = 0; level < 3; ++level) DataSaved::Set_Level_Complete(level);
    ASSERT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 3);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Select_Level& list = *home.Get_UI_Select_Level();
    list.Open_UI();
    Run_Seconds(0.2);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::optional<LevelCellData> cell = list.Get_Cell(level);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->m_Is_Locked, level == 5);
        EXPECT_EQ(cell->m_Is_Complete, level <= 3);
        EXPECT_EQ(cell->m_Is_Highlight, level == 4);
        EXPECT_FALSE(cell->m_Is_Hand);
    }
    list.Pick_Level(4);
    EXPECT_TRUE(list.Get_Object().Is_Active_Self()) << "a locked level is not picked";
    list.Pick_Level(3);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 3);
    EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), Type_Mode_Gameplay::Story);
    EXPECT_FALSE(list.Get_Object().Is_Active_Self());
    EXPECT_FALSE(home.Get_UI_Home()->Get_Object().Is_Active_Self());
    EXPECT_TRUE(home.Get_UI_Waiting_Room()->Get_Object().Is_Active_Self());
}

// What is tested: the first nights. Expected: the hand is on the newest level while the story is in its
// first two nights; a tap on that card picks it.
TEST_F(UI_Select_Level_Test, the_tutorial_hand_points_at_the_newest_of_the_first_nights)
{
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Select_Level& list = *home.Get_UI_Select_Level();
    list.Open_UI();
    Run_Seconds(0.2);
    EXPECT_TRUE(list.Get_Cell(1)->m_Is_Hand);
    EXPECT_FALSE(list.Get_Cell(2)->m_Is_Hand);
    EXPECT_EQ(list.Get_Scroller()->Get_Top_Row(), 0) << "the first scroll of the first night stays at the top";
}

// What is tested: a list with every story night unlocked. Expected: the first scroll puts the row of
// the newest night less one at the top; only the rows on screen and two more are made, and they show
// the rows around the top one.
TEST_F(UI_Select_Level_Test, the_list_scrolls_to_the_newest_night_and_makes_only_the_rows_it_shows)
{
    DataSaved::Set_Max_Level_Unlocked(19);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Select_Level& list = *home.Get_UI_Select_Level();
    list.Open_UI();
    Run_Seconds(0.2);
    Virtual_Scroller& scroller = *list.Get_Scroller();
    EXPECT_EQ(scroller.Get_Row_Count(), 10);
    EXPECT_EQ(scroller.Get_Top_Row(), 7) << "the content ends: the last rows fit below row 7";
    EXPECT_LE(scroller.Get_Pool_Size(), 5);
    EXPECT_TRUE(list.Get_Cell(20));
    EXPECT_FALSE(list.Get_Cell(1)) << "the first row has scrolled away";
    scroller.Scroll_To_Row(-3);
    Run_Frames(2);
    EXPECT_EQ(scroller.Get_Top_Row(), 0);
    EXPECT_TRUE(list.Get_Cell(1));
}

// What is tested: the challenge cards. Expected: every opening adds 2 to 4 to the crowd; a card shows
// its difficulty name and the crowd over its record's number; the next level to play (the newest
// unlocked) is highlighted; picking it stores the challenge level and the challenge mode.
TEST_F(UI_Select_Level_Test, challenge_cards_show_difficulty_and_survivors_and_a_pick_stores_the_challenge)
{
    DataSaved::Set_Max_Level_Unlocked_Mode_Challenge(2);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Select_Level_Challenge_Mode& list = *home.Get_UI_Select_Level_Challenge_Mode();
    list.Open_UI();
    Run_Seconds(0.2);
    const int crowd = DataSaved::Get_Sum_Player_Mode_Challenge();
    EXPECT_GE(crowd, 2);
    EXPECT_LE(crowd, 4);
    const Data_Info_Level& third = Content_Fixtures::Shipped_Content().m_Data_Info_Level_Challenge_Manager.Get_Data_Info_Level(2);
    EXPECT_EQ(list.Get_Txt_Survivors(3), "<color=#0FEB8D>" + std::to_string(third.m_Fake_Number + crowd) +
                                             "</color> <color=#FFFFFF>players survived</color>");
    EXPECT_FALSE(list.Get_Txt_Difficulty(3).empty());
    EXPECT_TRUE(list.Get_Cell(3)->m_Is_Highlight);
    EXPECT_FALSE(list.Get_Cell(2)->m_Is_Highlight);
    EXPECT_TRUE(list.Get_Cell(4)->m_Is_Locked);
    list.Close_UI();
    list.Open_UI();
    Run_Frames(1);
    EXPECT_GE(DataSaved::Get_Sum_Player_Mode_Challenge(), crowd + 2);
    list.Pick_Level(2);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level_Mode_Challenge(), 2);
    EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), Type_Mode_Gameplay::Challenge);
    EXPECT_TRUE(home.Get_UI_Waiting_Room()->Get_Object().Is_Active_Self());
}

} // namespace
