// The display's lists: a row per occupant with the human's marked, a row per monster kind counting down.
#include "ui/match/Layout_Mode_Defence.h"

#include <gtest/gtest.h>

#include "core/Bool_Global_Variable.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Data_Boss.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Item_UI_Boss.h"
#include "ui/match/Item_UI_Player.h"
#include "ui/match/UI_GamePlay.h"

namespace {

using Layout_Mode_Defence_Test = ui_test::Match_UI_Fixture;

// What is tested: three occupants against two Draculas, and the deaths of the kind. Expected: three
// occupant rows, only the first (the human's) marked; one monster row reading "2/2", then "1/2" and
// "0/2" with the skull; a third death stays at 0; a new match rebuilds the rows with full counts.
TEST_F(Layout_Mode_Defence_Test, the_rows_name_every_occupant_and_count_each_kind_down)
{
    Set_Record(3, 600, {{Type_Player::Boss_Dracula, 2}});
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Run_Frames(1);
    Layout_Mode_Defence& lists = *Display().Get_Layout_Mode_Defence();
    ASSERT_EQ(lists.Get_All_Item_Player().size(), 3u);
    int marked = 0;
    for (const auto& row : lists.Get_All_Item_Player()) marked += row.Get() && row->Get_Is_You() ? 1 : 0;
    EXPECT_EQ(marked, 1);
    ASSERT_EQ(lists.Get_All_Item_Boss().size(), 1u);
    Item_UI_Boss& row = *lists.Get_All_Item_Boss().front().Get();
    EXPECT_EQ(row.Get_Txt_Amount(), "2/2");
    EXPECT_FALSE(row.Get_Is_Died_Shown());
    Data_Boss* kind = Boss_Manager::Instance()->Get_Data_Boss(Type_Player::Boss_Dracula);
    ASSERT_NE(kind, nullptr);
    const char* after[] = {"1/2", "0/2", "0/2"};
    for (const char* text : after) {
        kind->Get_Live_Data_Boss_Die()->Set_Value(true);
        kind->Get_Live_Data_Boss_Die()->Set_Value(false);
        EXPECT_EQ(row.Get_Txt_Amount(), text);
    }
    EXPECT_TRUE(row.Get_Is_Died_Shown());

    Restart_Match();
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Run_Frames(1);
    ASSERT_EQ(Display().Get_Layout_Mode_Defence()->Get_All_Item_Boss().size(), 1u);
    EXPECT_EQ(Display().Get_Layout_Mode_Defence()->Get_All_Item_Boss().front()->Get_Txt_Amount(), "2/2");
}

} // namespace
