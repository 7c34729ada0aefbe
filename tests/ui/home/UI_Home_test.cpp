// The home panel: the challenge and energy gates, the mode switch and figure, badges, pop-ups, the language.
#include "ui/home/UI_Home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Home_Fixture.h"
#include "tests/support/Quest_Support.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Select_Level_Challenge_Mode.h"
#include "ui/home/UI_Setting.h"

namespace {

using UI_Home_Test = test_support::Home_Fixture;

// Where an element is drawn, in canvas units: its own transform and its parents' included.
engine::Rect Drawn_Rect(const engine::Component& element)
{
    const engine::UI_Rect* rect = element.Get_Object().Get_Component<engine::UI_Rect>();
    if (!rect) return {};
    rect->Get_Rect();
    const engine::Rect local = rect->Get_Local_Rect();
    const engine::Vec2 a = rect->Get_Transform().Apply({local.x, local.y});
    const engine::Vec2 b = rect->Get_Transform().Apply({local.Right(), local.Top()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What is tested: play and challenge from the home panel, for the story reached and the energy left.
// Expected: the challenge only shows its unlock line before the third night; without energy (and
// without unlimited energy) the refill panel opens instead of a list; otherwise the mode's list opens
// over a closed home panel, with the mode of play stored.
TEST_F(UI_Home_Test, play_and_challenge_pass_the_story_and_energy_gates)
{
    struct Case {
        const char* what;
        bool is_Challenge;
        int max_Unlocked;
        int energy;
        bool is_Infinity;
        bool list_Opens;
        bool refill_Opens;
        bool unlock_Line;
    };
    const Case cases[] = {
        {"play with energy", false, 0, 5, false, true, false, false},
        {"play without energy", false, 0, 0, false, false, true, false},
        {"play with unlimited energy", false, 0, 0, true, true, false, false},
        {"challenge before night 3", true, 1, 5, false, false, false, true},
        {"challenge from night 3", true, 2, 5, false, true, false, false},
        {"challenge without energy", true, 4, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Max_Level_Unlocked(c.max_Unlocked);
        DataSaved::Set_Energy(c.energy, false);
        DataSaved::Set_Is_Full_Energy(c.energy >= 10);
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
        DataSaved::Set_Is_Energy_Infinity(c.is_Infinity);
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.2);
        UI_Home& panel = *home.Get_UI_Home();
        EXPECT_EQ(panel.Get_Is_Challenge_Locked(), c.max_Unlocked < 2);
        Tap(c.is_Challenge ? *panel.Get_Btn_Challenge() : *panel.Get_Btn_Play());
        const bool list_Open = c.is_Challenge ? home.Get_UI_Select_Level_Challenge_Mode()->Get_Object().Is_Active_Self()
                                              : home.Get_UI_Select_Level()->Get_Object().Is_Active_Self();
        EXPECT_EQ(list_Open, c.list_Opens);
        EXPECT_EQ(panel.Get_Object().Is_Active_Self(), !c.list_Opens);
        EXPECT_EQ(home.Get_UI_Refill_Energy()->Get_Object().Is_Active_Self(), c.refill_Opens);
        EXPECT_EQ(home.Get_UI_Home_Notice_Manager()->Get_Is_Unlock_Line_Shown(), c.unlock_Line);
        if (c.list_Opens) {
            EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), c.is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
        }
        if (c.unlock_Line) {
            EXPECT_EQ(home.Get_UI_Home_Notice_Manager()->Get_Txt_Unlock_Line(), "Unlocks at night 3");
            Run_Seconds(2.1);
            EXPECT_FALSE(home.Get_UI_Home_Notice_Manager()->Get_Is_Unlock_Line_Shown());
        }
    }
}

// What is tested: the energy gate's continuation. Expected: with no video the refill panel only says
// so; gems buy back a full bar and close the panel without going on; a refill by video adds one energy
// and goes on to the story list the player asked for.
TEST_F(UI_Home_Test, a_refill_by_video_carries_on_with_the_play_that_was_waiting)
{
    DataSaved::Set_Energy(0, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
    DataSaved::Set_Coin(25, false);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Refill_Energy& refill = *home.Get_UI_Refill_Energy();
    home.Get_UI_Home()->_Btn_Play_OnCLick();
    refill._Btn_Refill_By_Ads_OnClick();
    EXPECT_EQ(refill.Get_Txt_Notice(), "No video available right now");
    refill._Btn_Refill_By_Coin_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5);
    EXPECT_FALSE(refill.Get_Object().Is_Active_Self());
    EXPECT_FALSE(home.Get_UI_Select_Level()->Get_Object().Is_Active_Self());

    DataSaved::Set_Energy(0, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    home.Get_UI_Home()->_Btn_Play_OnCLick();
    refill._Btn_Refill_By_Coin_OnClick();
    EXPECT_TRUE(refill.Get_Object().Is_Active_Self()) << "5 gems do not buy a refill";
    EXPECT_EQ(refill.Get_Txt_Notice(), "Not enough gems");
    refill._Btn_Refill_By_Ads_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 1);
    EXPECT_FALSE(refill.Get_Object().Is_Active_Self());
    EXPECT_TRUE(home.Get_UI_Select_Level()->Get_Object().Is_Active_Self());
}

// What is tested: the panel's own lines and the mode switch. Expected: the night is the newest story
// night; the tutorial hand shows on play in the first two nights; the switch flips the saved mode and
// the figure between the equipped character and the equipped monster.
TEST_F(UI_Home_Test, the_night_the_hand_and_the_mode_switch_follow_the_save)
{
    DataSaved::Set_Max_Level_Unlocked(4);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Home& panel = *home.Get_UI_Home();
    EXPECT_EQ(panel.Get_Txt_Night(), "Night 5");
    EXPECT_FALSE(panel.Get_Is_Hand_Play_Shown());
    EXPECT_EQ(panel.Get_Txt_Challenge(), "Challenge\nNight 1");
    EXPECT_EQ(panel.Get_Sprite_Figure(), "home/figure/character/student/skin_1");
    EXPECT_EQ(panel.Get_Txt_Mode(), "Player");
    Tap(*panel.Get_Btn_Change_Mode());
    EXPECT_EQ(DataSaved::Get_Type_Mode_Play(), Type_Mode_Play::Boss);
    EXPECT_EQ(panel.Get_Sprite_Figure(), "home/figure/monster/dracula");
    EXPECT_EQ(panel.Get_Txt_Mode(), "Monster");
    Tap(*panel.Get_Btn_Change_Mode());
    EXPECT_EQ(DataSaved::Get_Type_Mode_Play(), Type_Mode_Play::Player);

    m_Contents->values.clear();
    Canvas_Home& fresh = Load_Home();
    Run_Seconds(0.2);
    EXPECT_EQ(fresh.Get_UI_Home()->Get_Txt_Night(), "Night 1");
    EXPECT_TRUE(fresh.Get_UI_Home()->Get_Is_Hand_Play_Shown());
}

// What is tested: the language chosen in the settings. Expected: the home panel behind the settings,
// the settings themselves and the lists read Vietnamese at once, and the choice is saved.
TEST_F(UI_Home_Test, the_language_chosen_in_the_settings_turns_every_panel_at_once)
{
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Home& panel = *home.Get_UI_Home();
    Tap(*panel.Get_Btn_Setting());
    UI_Setting& setting = *home.Get_UI_Setting();
    ASSERT_TRUE(setting.Get_Object().Is_Active_Self());
    EXPECT_EQ(setting.Get_Txt_Language(), "English");
    setting._Btn_Language_OnClick();
    EXPECT_TRUE(setting.Get_Is_Language_List_Shown());
    setting._Btn_Vietnamese_OnClick();
    EXPECT_FALSE(setting.Get_Is_Language_List_Shown());
    EXPECT_EQ(setting.Get_Txt_Language(), "Tiếng Việt");
    EXPECT_EQ(DataSaved::Get_Current_Language(), "Vietnamese");
    EXPECT_EQ(panel.Get_Txt_Night(), "Đêm 1");
    EXPECT_EQ(panel.Get_Txt_Mode(), "Người chơi");
    EXPECT_EQ(panel.Get_Txt_Challenge(), "Mở khóa ở\nđêm 3");
    setting._Btn_Close_OnClick();
    Run_Seconds(0.3);
    EXPECT_FALSE(setting.Get_Object().Is_Active_Self());
    panel._Btn_Play_OnCLick();
    Run_Frames(1);
    EXPECT_EQ(home.Get_UI_Select_Level()->Get_Txt_Title(), "Cốt truyện");
}

// What is tested: the switches of the settings. Expected: each tap stores the flipped switch and the
// row's picture follows it; closing counts one more home opening.
TEST_F(UI_Home_Test, the_settings_switches_are_stored_at_once)
{
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Setting& setting = *home.Get_UI_Setting();
    setting.Open_UI();
    Run_Frames(1);
    setting._Btn_Sound_OnClick();
    setting._Btn_Music_OnClick();
    setting._Btn_Vibration_OnClick();
    EXPECT_FALSE(DataSaved::Get_Status_Sound());
    EXPECT_FALSE(DataSaved::Get_Status_Music());
    EXPECT_FALSE(DataSaved::Get_Status_Vibration());
    EXPECT_EQ(setting.Get_Sprite_Sound(), "icon/sound_off");
    EXPECT_EQ(setting.Get_Sprite_Music(), "icon/music_off");
    EXPECT_EQ(setting.Get_Sprite_Vibration(), "icon/vibration_off");
    setting._Btn_Music_OnClick();
    EXPECT_TRUE(DataSaved::Get_Status_Music());
    const int openings = DataSaved::Get_Count_Open_UI_Home();
    setting._Btn_Close_OnClick();
    setting._Btn_Close_OnClick();
    EXPECT_EQ(DataSaved::Get_Count_Open_UI_Home(), openings + 1);
    EXPECT_EQ(m_Sounds.back(), "back");
}

// The automatic pop-ups: which one the save calls for, and that the start check needs a second opening.
TEST_F(UI_Home_Test, the_automatic_pop_up_follows_the_gift_and_the_spin)
{
    struct Case {
        bool shown_This_Run;
        bool claimed_Today;
        bool free_Spin;
        UI_Home::Popup expected;
    };
    const Case cases[] = {
        {false, false, true, UI_Home::Popup::Daily_Gift},
        {true, false, true, UI_Home::Popup::Spin},
        {false, true, true, UI_Home::Popup::Spin},
        {false, true, false, UI_Home::Popup::None},
    };
    for (const Case& c : cases) {
        DataSaved::Set_Is_Show_UI_Daily_Gift(c.shown_This_Run);
        DataSaved::Set_Claimed_Gift_Today(c.claimed_Today);
        DataSaved::Set_Is_Free_Spin(c.free_Spin);
        EXPECT_EQ(UI_Home::Choose_Popup(), c.expected);
    }
    m_Contents->values.clear();
    Canvas_Home& first = Load_Home();
    Run_Seconds(1.0);
    EXPECT_TRUE(first.Get_UI_Home()->Get_Is_Ready_Check_Popup());
    EXPECT_EQ(first.Get_UI_Home()->Get_Last_Popup(), UI_Home::Popup::None) << "the first opening of all opens nothing";
    EXPECT_TRUE(first.Get_UI_Home()->Get_Is_Gift_Badge());
    EXPECT_TRUE(first.Get_UI_Home()->Get_Is_Spin_Free());
    Canvas_Home& second = Load_Home();
    Run_Seconds(1.0);
    EXPECT_EQ(second.Get_UI_Home()->Get_Last_Popup(), UI_Home::Popup::Daily_Gift);
}

// What is tested: Home at a desktop, a tall phone, a short wide window and a large screen, in English
// and Vietnamese, with every side button shown. Expected: every button (the two side columns, the
// settings, the balances, play and challenge) lies on the screen with its caption, no two buttons
// overlap, no caption runs into another button or caption or past its box.
TEST_F(UI_Home_Test, every_home_button_and_caption_stays_on_screen_and_clear_of_the_others)
{
    test_support::Make_Daily_Quest_Manager(Get_Scene());
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Home& panel = *home.Get_UI_Home();
    const std::vector<const engine::UI_Button*> side = {panel.Get_Btn_Change_Mode(), panel.Get_Btn_Daily_Gift(), panel.Get_Btn_Shop(),
                                                        panel.Get_Btn_Daily_Quest(), panel.Get_Btn_Spin(), panel.Get_Btn_Shop_Character(),
                                                        panel.Get_Btn_Perk()};
    std::vector<const engine::Component*> others = {panel.Get_Btn_Setting(), panel.Get_Btn_Play(), panel.Get_Btn_Challenge()};
    for (const Home_Counter* counter : {panel.Get_Counter_Coin(), panel.Get_Counter_Money(), panel.Get_Counter_Energy()})
        others.push_back(counter);
    const engine::Vec2_Int sizes[] = {{1280, 720}, {400, 800}, {800, 360}, {1920, 1080}};
    for (const char* language : {"English", "Vietnamese"}) {
        engine::Localization::Set_Current_Language(language);
        for (const engine::Vec2_Int size : sizes) {
            engine::Screen::Set_Size(size);
            Run_Frames(2);
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y));
            const engine::Rect screen = Drawn_Rect(panel);
            struct Placed {
                std::string name;
                engine::Rect button;
                engine::Rect caption;
                bool has_Caption = false;
            };
            std::vector<Placed> placed;
            for (const engine::UI_Button* button : side) {
                ASSERT_NE(button, nullptr);
                ASSERT_TRUE(button->Get_Object().Is_Active_In_Hierarchy()) << button->Get_Object().Get_Name();
                const engine::UI_Text* caption = Home_Kit::Caption_Of(*button);
                ASSERT_NE(caption, nullptr);
                EXPECT_FALSE(caption->Is_Overflowing()) << caption->Get_Text();
                placed.push_back({button->Get_Object().Get_Name(), Drawn_Rect(*button), Drawn_Rect(*caption), true});
            }
            for (const engine::Component* element : others) placed.push_back({element->Get_Object().Get_Name(), Drawn_Rect(*element), {}, false});
            for (std::size_t i = 0; i < placed.size(); ++i) {
                const Placed& p = placed[i];
                EXPECT_GE(p.button.x, screen.x) << p.name;
                EXPECT_LE(p.button.Right(), screen.Right()) << p.name;
                EXPECT_GE(p.button.y, screen.y) << p.name;
                EXPECT_LE(p.button.Top(), screen.Top()) << p.name;
                if (p.has_Caption) {
                    EXPECT_GE(p.caption.y, screen.y) << p.name << "'s caption";
                }
                for (std::size_t j = i + 1; j < placed.size(); ++j) {
                    const Placed& q = placed[j];
                    EXPECT_FALSE(p.button.Overlaps(q.button)) << p.name << " and " << q.name;
                    if (p.has_Caption) {
                        EXPECT_FALSE(p.caption.Overlaps(q.button)) << p.name << "'s caption and " << q.name;
                    }
                    if (q.has_Caption) {
                        EXPECT_FALSE(q.caption.Overlaps(p.button)) << q.name << "'s caption and " << p.name;
                    }
                    if (p.has_Caption && q.has_Caption) {
                        EXPECT_FALSE(p.caption.Overlaps(q.caption)) << p.name << " and " << q.name << " captions";
                    }
                }
            }
        }
    }
}

} // namespace
