// The free building pick: rounds under one pause, the real-time gates, video offers, and a building kept for a full room.
#include "ui/match/UI_Select_Turret.h"

#include <gtest/gtest.h>

#include "defence/Base_Turret.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "tests/support/Fake_Ads.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

class UI_Select_Turret_Test : public ui_test::Match_UI_Fixture {
protected:
    float Scale() { return Get_Engine().Get_Time().Get_Time_Scale(); }

    // The fixture's pick always offers an energy tower at level 2 for free, and a turret at level 3
    // and a garlic for a video.
    int Index_Of(Type_Item_Select_Turret type, Type_Turret kind = Type_Turret::None)
    {
        const auto& offers = Pick().Get_Offers();
        for (std::size_t i = 0; i < offers.size(); ++i)
            if (offers[i].m_Type_Item == type && (kind == Type_Turret::None || offers[i].m_Type_Turret == kind))
                return static_cast<int>(i);
        return -1;
    }

    int Towers_At(Room_Controller& room, int level)
    {
        int count = 0;
        for (Base_Turret* tower : room.Get_All_Energy_Tower_In_Room()) count += tower->Get_Level_Curr() == level ? 1 : 0;
        return count;
    }
};

// What is tested: the human lies down with the two-building perk and takes the free offer twice.
// Expected: the pick opens at once with two rounds and pauses the match; taps count only from 0.5 s
// (real time) after each round opens and stop once an offer is taken; a round closes 0.455 s later
// and the second draws its offers afresh; each free building stands at its level in the human's room,
// and the match runs again only when the last round has closed.
TEST_F(UI_Select_Turret_Test, two_rounds_under_one_pause_each_gated_on_real_time)
{
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_24_Get_2_Random_Turret, true);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Pick().Get_Object().Is_Active_Self());
    EXPECT_EQ(Pick().Get_Total_Open(), 2);
    EXPECT_EQ(Pick().Get_Offers().size(), 3u);
    EXPECT_EQ(Scale(), 0.0f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int free = Index_Of(Type_Item_Select_Turret::Free);
        ASSERT_GE(free, 0);
        Run_Seconds(0.4);
        EXPECT_FALSE(Pick()._Btn_Item_On_Click(free));
        Run_Seconds(0.15);
        ASSERT_TRUE(Pick()._Btn_Item_On_Click(free));
        EXPECT_TRUE(Pick().Get_Is_Lock_Click());
        EXPECT_FALSE(Pick()._Btn_Item_On_Click(free));
        EXPECT_EQ(Towers_At(*room, 1), round + 1);
        Run_Seconds(0.4);
        EXPECT_TRUE(Pick().Get_Object().Is_Active_Self());
        EXPECT_EQ(Scale(), 0.0f);
        Run_Seconds(0.1);
    }
    EXPECT_FALSE(Pick().Get_Object().Is_Active_Self());
    EXPECT_EQ(Pick().Get_Total_Open(), 0);
    EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Turret_Pick));
    EXPECT_EQ(Scale(), 1.0f);
}

// What is tested: a video offer without a video, then with one that is closed early, then earned.
// Expected: no video: the notice and the round stays open; closed early: nothing is built and the
// round stays open; earned: the turret stands at its level and the round closes.
TEST_F(UI_Select_Turret_Test, a_video_offer_is_taken_only_when_its_video_is_earned)
{
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_9_Get_1_Random_Turret, true);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Pick().Get_Object().Is_Active_Self());
    Run_Seconds(0.55);
    const int video = Index_Of(Type_Item_Select_Turret::Ads, Type_Turret::Turret);
    ASSERT_GE(video, 0);
    EXPECT_FALSE(Pick()._Btn_Item_On_Click(video));
    EXPECT_EQ(Display().Get_Txt_Notice(), "No internet connection");
    EXPECT_FALSE(Pick().Get_Is_Lock_Click());

    test_support::Fake_Ads ads;
    ASSERT_TRUE(Pick()._Btn_Item_On_Click(video));
    EXPECT_FALSE(Pick()._Btn_Item_On_Click(video));   // one video at a time
    ads.Finish(false);
    Run_Seconds(0.6);
    EXPECT_TRUE(Pick().Get_Object().Is_Active_Self());
    EXPECT_EQ(room->Get_Sum_Turret_In_Room(), 0);
    ASSERT_TRUE(Pick()._Btn_Item_On_Click(video));
    ads.Finish(true);
    ASSERT_EQ(room->Get_All_Turret_In_Room().size(), 1u);
    EXPECT_EQ(room->Get_All_Turret_In_Room()[0]->Get_Level_Curr(), 2);
    Run_Seconds(0.5);
    EXPECT_FALSE(Pick().Get_Object().Is_Active_Self());
    EXPECT_EQ(Scale(), 1.0f);
}

// A pick taken with no free tile used to be lost while the panel closed as if it had been built.
TEST_F(UI_Select_Turret_Test, a_pick_for_a_full_room_is_kept_and_built_on_the_next_free_tile)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Base_Turret* garlic = nullptr;
    while (Base_Turret* built = room->Build_Turret_From_Gift(Type_Turret::Garlic, 1, false)) garlic = built;
    ASSERT_NE(garlic, nullptr);
    ASSERT_FALSE(room->Check_Is_Empty_Slot_To_Build());
    Canvas().Open_UI_Select_Turret(1);
    Run_Seconds(0.55);
    ASSERT_TRUE(Pick()._Btn_Item_On_Click(Index_Of(Type_Item_Select_Turret::Free)));
    EXPECT_EQ(Pick().Get_Kept().size(), 1u);
    EXPECT_EQ(Display().Get_Txt_Notice(), "Your room is full: it will be built on the next free tile");
    Run_Seconds(0.5);
    EXPECT_EQ(Scale(), 1.0f);
    Run_Seconds(2.0);
    EXPECT_EQ(Towers_At(*room, 1), 0);
    garlic->Remove_Item_By_Boss();
    Run_Seconds(1.1);
    EXPECT_TRUE(Pick().Get_Kept().empty());
    EXPECT_EQ(Towers_At(*room, 1), 1);
}

TEST_F(UI_Select_Turret_Test, the_result_closes_the_pick_and_its_pause_goes_with_it)
{
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_24_Get_2_Random_Turret, true);
    ASSERT_NE(Start_And_Sleep(), nullptr);
    ASSERT_TRUE(Match_Pause::Is_Held(Pause_Reason::Turret_Pick));
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
    Run_Frames(2);
    EXPECT_FALSE(Pick().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Turret_Pick));
    EXPECT_EQ(Pick().Get_Total_Open(), 0);
    EXPECT_EQ(Scale(), 0.0f);   // the result's own pause
    // Nothing opens over the result.
    Canvas().Open_UI_Select_Turret(1);
    EXPECT_FALSE(Pick().Get_Object().Is_Active_Self());
}

} // namespace
