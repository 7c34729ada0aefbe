// The trial panel: the waiting room's offer, the free first trial, trials by video, real time and the pause hold.
#include "ui/home/UI_Try_Skin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/UI_Button.h"
#include "match/Data_Character_Join_Game.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Service.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

class UI_Try_Skin_Test : public test_support::Home_Fixture {
protected:
    UI_Try_Skin_Test()
    {
        Analytics_Service::Use_Memory_Sink();
        Analytics_Service::Set_Analytics_Collection_Enabled(true);
    }
    ~UI_Try_Skin_Test() override { Analytics_Service::Shutdown(); }

    // The waiting room of the first night, with its trial offer opened.
    UI_Try_Skin& Open_Trial()
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.2);
        UI_Waiting_Room& room = *home.Get_UI_Waiting_Room();
        room.Open_UI();
        Run_Frames(1);
        EXPECT_TRUE(room.Get_Is_Try_Skin_Shown());
        m_Offered = room.Get_Skin_To_Try();
        room._Btn_Try_Skin_On_Click();
        Run_Frames(1);
        UI_Try_Skin& trial = *home.Get_UI_Try_Skin();
        EXPECT_TRUE(trial.Get_Object().Is_Active_Self());
        EXPECT_EQ(trial.m_Type_Character, m_Offered);
        return trial;
    }
    Type_Character Human_Character() const
    {
        const auto& players = m_Record->Get_All_Player_Join_Game();
        return players.empty() ? Type_Character::None : players.front().type_Character;
    }
    static int Count_Logged(const std::string& event)
    {
        const std::vector<std::string>& lines = Analytics_Service::Get_Memory_Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("\"" + event + "\"") != std::string::npos;
        }));
    }

    Type_Character m_Offered = Type_Character::None;
};

// What is tested: the waiting room's offer. Expected: it offers a character the player does not
// own, with its portrait on the button; nothing is offered while a trial is pending, when every
// character is owned, or in monster mode.
TEST_F(UI_Try_Skin_Test, the_waiting_room_offers_only_a_character_not_owned_and_not_being_tried)
{
    Canvas_Home& home = Load_Home();
    UI_Waiting_Room& room = *home.Get_UI_Waiting_Room();
    struct Case {
        const char* what;
        void (*prepare)();
        bool offered;
    };
    const Case cases[] = {
        {"fresh save", [] {}, true},
        {"a trial pending", [] { DataSaved::Set_Skin_Trying(Type_Character::Witch); }, false},
        {"everyone owned",
         [] {
             for (int c = 0; c <= static_cast<int>(Type_Character::Witch); ++c) DataSaved::Set_Skin_Character_Bought(static_cast<Type_Character>(c), true);
         },
         false},
        {"monster mode", [] { DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Skin_Character_Bought(Type_Character::Student, true);
        c.prepare();
        room.Open_UI();
        Run_Frames(1);
        EXPECT_EQ(room.Get_Is_Try_Skin_Shown(), c.offered);
        if (c.offered) {
            EXPECT_NE(room.Get_Skin_To_Try(), Type_Character::None);
            EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(room.Get_Skin_To_Try()));
        }
        room._Btn_Close_OnClick();
    }
}

// What is tested: the first trial of an install. Expected: the button is active with the caption
// "Free" and no video mark; a tap lends the offered character for the next match (the save and the
// human's entry of the set-up record), spends the free trial, shows no video, and closes the panel
// on real time even with game time frozen.
TEST_F(UI_Try_Skin_Test, the_first_trial_is_free_and_lends_the_character_for_the_next_match)
{
    UI_Try_Skin& trial = Open_Trial();
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    EXPECT_TRUE(trial.m_Is_Free);
    EXPECT_EQ(trial.Get_Txt_Caption(), "Free");
    EXPECT_FALSE(trial.Get_Is_Video_Icon_Shown());
    EXPECT_TRUE(trial.Get_Is_Button_Active());
    Tap(*trial.Get_Btn_Try());
    Run_Seconds(0.5);
    EXPECT_FALSE(trial.Get_Object().Is_Active_Self());
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), m_Offered);
    EXPECT_FALSE(DataSaved::Get_Is_Trying_Skin_2());
    EXPECT_FALSE(DataSaved::Get_Is_Free_First_Try_Skin());
    EXPECT_EQ(Human_Character(), m_Offered);
    EXPECT_EQ(Ads_Controller::Get_Count_Video_Requests(), 0);
    EXPECT_FALSE(Home().Get_UI_Waiting_Room()->Get_Is_Try_Skin_Shown());
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
}

// What is tested: a later trial, by rewarded video. Expected: the caption is "Try" with the video
// mark; with no video the button looks inactive and a tap only says so; the looks follow the
// video's availability every 0.25 s of real time (with game time frozen); a failed video changes
// nothing; an earned one lends the character, logs the trial and closes the panel.
TEST_F(UI_Try_Skin_Test, later_trials_need_a_rewarded_video_and_the_looks_follow_it_on_real_time)
{
    DataSaved::Set_Is_Free_First_Try_Skin(false);
    UI_Try_Skin& trial = Open_Trial();
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    EXPECT_EQ(trial.Get_Txt_Caption(), "Try");
    EXPECT_TRUE(trial.Get_Is_Video_Icon_Shown());
    EXPECT_FALSE(trial.Get_Is_Button_Active());
    Tap(*trial.Get_Btn_Try());
    EXPECT_EQ(trial.Get_Txt_Notice(), "No video available right now");
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), Type_Character::None);

    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Failed);
    Run_Seconds(0.3);
    EXPECT_TRUE(trial.Get_Is_Button_Active());
    Tap(*trial.Get_Btn_Try());
    EXPECT_TRUE(trial.Get_Object().Is_Active_Self());
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), Type_Character::None);
    EXPECT_EQ(Human_Character(), Type_Character::Student);

    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    Tap(*trial.Get_Btn_Try());
    Run_Seconds(0.5);
    EXPECT_FALSE(trial.Get_Object().Is_Active_Self());
    EXPECT_EQ(DataSaved::Get_Skin_Trying(), m_Offered);
    EXPECT_EQ(Human_Character(), m_Offered);
    EXPECT_EQ(Count_Logged("ADS_TRY_CHARACTER"), 1);
    EXPECT_EQ(Count_Logged("AD_VIDEO_REWARD"), 1);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
}

// What is tested: the pause hold a match hands the panel. Expected: the panel takes it when it
// opens and gives it back exactly once, whether it closes by its button or its scene goes away
// while it is open.
TEST_F(UI_Try_Skin_Test, a_pause_hold_is_taken_while_open_and_given_back_once)
{
    std::vector<bool> calls;
    UI_Try_Skin& trial = *Load_Home().Get_UI_Try_Skin();
    trial.Set_Pause_Hold([&calls](bool is_Paused) { calls.push_back(is_Paused); });
    trial.Open_UI(true, Type_Player::None, Type_Character::Witch, false);
    Run_Frames(1);
    EXPECT_TRUE(trial.Get_Is_Holding_Pause());
    trial._Btn_Close_OnClick();
    Run_Seconds(0.5);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    calls.clear();
    trial.Open_UI(true, Type_Player::None, Type_Character::Witch, false);
    Run_Frames(1);
    Load_Home();
    Run_Frames(2);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

} // namespace
