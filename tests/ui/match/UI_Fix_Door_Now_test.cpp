// The fix-door offer: its price by the rescues left, paying, the video, declining, and its one answer.
#include "ui/match/UI_Fix_Door_Now.h"

#include <gtest/gtest.h>

#include "data/Hud_Records_type.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Handle.h"
#include "engine/Input_System.h"
#include "engine/UI_Button.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "tests/support/Fake_Ads.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

#include <string>

namespace {

// What is tested: the content's price table for the rescues left. Expected: 20 gems with none left,
// 10 with one, 5 with two or more; an empty table asks nothing.
TEST(Data_HUD_Test, the_fix_door_price_follows_the_rescues_left)
{
    const Data_HUD hud;
    const std::pair<int, int> cases[] = {{-1, 20}, {0, 20}, {1, 10}, {2, 5}, {3, 5}, {50, 5}};
    for (const auto& [saves, price] : cases) EXPECT_EQ(hud.Get_Price_Fix_Door(saves), price) << saves << " left";
    Data_HUD empty;
    empty.m_Price_Fix_Door.clear();
    EXPECT_EQ(empty.Get_Price_Fix_Door(1), 0);
}

class UI_Fix_Door_Now_Test : public ui_test::Match_UI_Fixture {
protected:
    // The human's door broken with rescues left: the offer is on screen.
    Room_Controller* Break_Door()
    {
        Room_Controller* room = Start_And_Sleep();
        if (!room) return nullptr;
        Door_Controller* door = room->Get_Door_Of_Room();
        door->Take_Damage(door->Get_Curr_HP() + 1.0f, nullptr);
        Wait_Ready();
        return room;
    }
    UI_Fix_Door_Now& Offer() { return *Canvas().Get_UI_Fix_Door_Now(); }
    test_support::Fake_Ads m_Ads;
};

// What is tested: every way out of the offer, a case each, on a save holding 100 or 3 gems.
// Expected: the match is held while the offer shows and runs again after it; paying with the gems
// takes exactly the price and counts the rescue, and mends the door; too few gems or no video only
// says so and keeps the offer; an earned video mends the door without taking gems; a video not
// earned, the close button or Esc let the door break; the door hears one answer.
TEST_F(UI_Fix_Door_Now_Test, each_way_out_mends_or_breaks_the_door_once)
{
    enum class Way { Pay, Pay_Too_Few, Video_Earned, Video_Lost, No_Video, Close, Escape };
    struct Case {
        const char* name;
        Way way;
        int gems;
        bool is_Mended;
        bool is_Still_Open;
        int gems_After;   // -1: the gems less the price
        int rescues_Counted;
    };
    const Case cases[] = {
        {"pay", Way::Pay, 100, true, false, -1, 1},   // -1: less the price
        {"pay_with_too_few_gems", Way::Pay_Too_Few, 3, false, true, 3, 0},
        {"video_earned", Way::Video_Earned, 3, true, false, 3, 1},
        {"video_not_earned", Way::Video_Lost, 100, false, false, 100, 0},
        {"no_video", Way::No_Video, 100, false, true, 100, 0},
        {"close", Way::Close, 100, false, false, 100, 0},
        {"escape", Way::Escape, 100, false, false, 100, 0},
    };
    bool is_First = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!is_First) Restart_Match();
        is_First = false;
        DataSaved::Decrease_Coin(DataSaved::Get_Sum_Coin(), false);
        DataSaved::Increase_Coin(c.gems, false);
        DataSaved::Set_Count_Using_Fix_Door_Now(0);
        m_Ads.Set_Ready(c.way != Way::No_Video);
        Room_Controller* room = Break_Door();
        ASSERT_NE(room, nullptr);
        // A door that breaks for good goes from the scene: it is read through a handle.
        engine::Handle<Door_Controller> broken = room->Get_Door_Of_Room();
        Door_Controller* door = broken.Get();
        ASSERT_NE(door, nullptr);
        ASSERT_TRUE(Offer().Get_Object().Is_Active_Self());
        EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Fix_Door));
        EXPECT_EQ(Offer().Get_Price_Coin(), Data_HUD{}.Get_Price_Fix_Door(door->Get_Count_Save_Door_By_Ads()));
        EXPECT_EQ(Offer().Get_Is_Not_Enough_Shown(), c.gems < Offer().Get_Price_Coin());
        EXPECT_EQ(Offer().Get_Is_No_Ads_Shown(), c.way == Way::No_Video);
        const int saves = door->Get_Count_Save_Door_By_Ads();
        switch (c.way) {
        case Way::Pay:
        case Way::Pay_Too_Few: Tap(*Offer().Get_Btn_Pay()); break;
        case Way::Video_Earned:
        case Way::Video_Lost:
        case Way::No_Video:
            Tap(*Offer().Get_Btn_Ads());
            if (c.way != Way::No_Video) {
                ASSERT_EQ(m_Ads.Get_Count_Pending(), 1);
                Offer()._Btn_Close_OnClick();   // the close waits for the video's answer
                EXPECT_FALSE(door->Get_Is_Die());
                m_Ads.Finish(c.way == Way::Video_Earned);
            }
            break;
        case Way::Close: Tap(*Offer().Get_Btn_Close()); break;
        case Way::Escape:
            m_Input->Inject(engine::Input_Event::Key_Down(engine::Key::Escape));
            Run_Frames(1);
            m_Input->Inject(engine::Input_Event::Key_Up(engine::Key::Escape));
            break;
        }
        Run_Frames(2);
        door = broken.Get();
        EXPECT_EQ(Offer().Get_Object().Is_Active_Self(), c.is_Still_Open);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.gems_After < 0 ? c.gems - Offer().Get_Price_Coin() : c.gems_After);
        EXPECT_EQ(DataSaved::Get_Count_Using_Fix_Door_Now(), c.rescues_Counted);
        if (c.is_Still_Open) {
            EXPECT_TRUE(Display().Get_Is_Notice_Shown());
            EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Fix_Door));
            ASSERT_NE(door, nullptr);
            EXPECT_FALSE(door->Get_Is_Die());
            continue;
        }
        EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Fix_Door));
        EXPECT_FALSE(Match_Pause::Is_Paused()) << "the match runs again";
        if (!c.is_Mended) {
            EXPECT_TRUE(!door || door->Get_Is_Die()) << "the door broke";
            continue;
        }
        ASSERT_NE(door, nullptr);
        EXPECT_FALSE(door->Get_Is_Die());
        EXPECT_EQ(door->Get_Count_Save_Door_By_Ads(), saves - 1);
        EXPECT_GT(door->Get_Curr_HP(), 0.0f);
        // A late answer of the panel reaches nobody.
        Offer()._Btn_Close_OnClick();
        Run_Frames(1);
        ASSERT_NE(broken.Get(), nullptr);
        EXPECT_FALSE(broken->Get_Is_Die());
    }
}

} // namespace
