// The match's pause owner: nested reasons, each holder releasing only its own, and the end of the match keeping time frozen.
#include "match/Match_Pause.h"

#include <gtest/gtest.h>

#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Fix_Door_Now.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Pause.h"
#include "ui/match/UI_Win_Lose.h"
#include "match/Data_Player.h"

#include <string>

namespace {

using ui_test::Match_UI_Fixture;

class Match_Pause_Test : public Match_UI_Fixture {
protected:
    float Scale() { return Get_Engine().Get_Time().Get_Time_Scale(); }
    int Pace() { return Get_Engine().Get_Time().Get_Play_Speed(); }
};

// What is tested: sequences of holds and releases in a running match. Expected: time stands still
// while any reason is held and runs again only at the last release; releasing a reason nobody holds,
// or one already released, changes nothing; a reason asked for twice is held once.
TEST_F(Match_Pause_Test, time_stands_still_while_any_reason_is_held_and_runs_at_the_last_release)
{
    struct Step {
        bool is_Hold;
        Pause_Reason reason;
        float scale_After;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    using R = Pause_Reason;
    const Case cases[] = {
        {"one_reason", {{true, R::Panel, 0}, {false, R::Panel, 1}}},
        {"nested", {{true, R::Turret_Pick, 0}, {true, R::Panel, 0}, {false, R::Turret_Pick, 0}, {false, R::Panel, 1}}},
        {"released_in_the_order_held", {{true, R::Pause_Menu, 0}, {true, R::Fix_Door, 0}, {false, R::Fix_Door, 0},
                                        {false, R::Pause_Menu, 1}}},
        {"a_reason_nobody_holds", {{true, R::Door_Save, 0}, {false, R::Panel, 0}, {false, R::Door_Save, 1}}},
        {"asked_for_twice", {{true, R::Panel, 0}, {true, R::Panel, 0}, {false, R::Panel, 1}, {false, R::Panel, 1}}},
    };
    ASSERT_NE(Start_And_Sleep(), nullptr);
    ASSERT_EQ(Scale(), 1.0f);
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            step.is_Hold ? Match_Pause::Hold(step.reason) : Match_Pause::Release(step.reason);
            EXPECT_EQ(Scale(), step.scale_After) << c.name << ", step " << i;
            EXPECT_EQ(Match_Pause::Is_Paused(), step.scale_After == 0.0f) << c.name << ", step " << i;
        }
    }
}

TEST_F(Match_Pause_Test, a_release_after_the_end_of_the_match_keeps_time_frozen)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Match_Pause::Hold(Pause_Reason::Panel);
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
    EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Result));
    Match_Pause::Release(Pause_Reason::Panel);
    EXPECT_EQ(Scale(), 0.0f);
    // Even a holder that asks again and lets go once more cannot start it.
    Match_Pause::Hold(Pause_Reason::Door_Save);
    Match_Pause::Release(Pause_Reason::Door_Save);
    EXPECT_EQ(Scale(), 0.0f);
}

// The door's save used to set the time scale back to 1 whatever else held the game: here the free
// building pick is on screen when the door falls.
TEST_F(Match_Pause_Test, the_doors_save_lets_go_only_of_its_own_pause)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Door_Controller* door = room->Get_Door_Of_Room();
    ASSERT_NE(door, nullptr);
    Match_Pause::Hold(Pause_Reason::Turret_Pick);
    // The fix is offered over the pick; the player declines it and the door breaks.
    door->Take_Damage(door->Get_Curr_HP() + 1.0f, nullptr);
    UI_Fix_Door_Now* offer = Canvas_In_Game::Instance() ? Canvas_In_Game::Instance()->Get_UI_Fix_Door_Now() : nullptr;
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Fix_Door));
    offer->_Btn_Close_OnClick();
    EXPECT_TRUE(door->Get_Is_Die());
    EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Door_Save));
    EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Fix_Door));
    EXPECT_EQ(Scale(), 0.0f);
    Match_Pause::Release(Pause_Reason::Turret_Pick);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(Match_Pause_Test, leaving_the_match_scene_paused_starts_the_next_scene_running)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Match_Pause::Hold(Pause_Reason::Pause_Menu);
    ASSERT_EQ(Scale(), 0.0f);
    Match_Pause::Instance()->Get_Object().Destroy();
    Run_Frames(1);
    EXPECT_EQ(Match_Pause::Instance(), nullptr);
    EXPECT_EQ(Scale(), 1.0f);
    // Without an owner a request sets the time scale alone.
    Match_Pause::Hold(Pause_Reason::Panel);
    EXPECT_EQ(Scale(), 0.0f);
    Match_Pause::Release(Pause_Reason::Panel);
    EXPECT_EQ(Scale(), 1.0f);
}

// What is tested: the chosen speed against the pause reasons. Expected: a speed applies at once while
// nothing holds the match; a pause runs the window at 1x with time frozen; releasing the last reason
// brings back the chosen speed (also one chosen while paused), not 1x; a speed out of range is refused.
TEST_F(Match_Pause_Test, the_chosen_speed_survives_a_pause_and_comes_back_at_its_release)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Match_Pause::Set_Speed(4);
    EXPECT_EQ(Pace(), 4);
    EXPECT_EQ(Scale(), 1.0f);
    Match_Pause::Hold(Pause_Reason::Pause_Menu);
    EXPECT_EQ(Pace(), 1);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Match_Pause::Get_Speed(), 4);
    Match_Pause::Set_Speed(2);
    EXPECT_EQ(Pace(), 1) << "a speed chosen while paused waits for the release";
    Match_Pause::Hold(Pause_Reason::Panel);
    Match_Pause::Release(Pause_Reason::Pause_Menu);
    EXPECT_EQ(Pace(), 1);
    Match_Pause::Release(Pause_Reason::Panel);
    EXPECT_EQ(Pace(), 2);
    EXPECT_EQ(Scale(), 1.0f);
    for (const int refused : {0, -1, engine::Game_Time::k_Max_Play_Speed + 1}) {
        Match_Pause::Set_Speed(refused);
        EXPECT_EQ(Match_Pause::Get_Speed(), 2) << refused;
        EXPECT_EQ(Pace(), 2) << refused;
    }
}

// What is tested: the speed inside the game's rules. Expected: at 4x a game second is still 50 fixed
// frames, so the clock, the bed's pay and the frame count after the same number of frames are those
// of 1x; only a window would run them sooner.
TEST_F(Match_Pause_Test, the_speed_changes_nothing_inside_a_frame)
{
    struct Seen {
        double game_Time;
        int coins;
        std::string clock;
    };
    auto play = [&](int speed) {
        if (Match_Pause::Instance()) Restart_Match();
        EXPECT_NE(Start_And_Sleep(), nullptr);
        Match_Pause::Set_Speed(speed);
        const double start = Game_Time();
        const int coins = Human().Get_Sum_Coin();
        Run_Frames(500);
        return Seen{Game_Time() - start, Human().Get_Sum_Coin() - coins, Display().Get_Txt_Time()};
    };
    const Seen slow = play(1);
    const Seen fast = play(4);
    EXPECT_NEAR(slow.game_Time, 10.0, 0.05);
    EXPECT_DOUBLE_EQ(fast.game_Time, slow.game_Time);
    EXPECT_EQ(fast.coins, slow.coins);
    EXPECT_GT(slow.coins, 0);
    EXPECT_EQ(fast.clock, slow.clock);
}

// What is tested: the pause menu, the result screen and a panel holding the match together.
// Expected: the menu's close never restarts a match the result froze; leaving for home drops every
// reason and hands the next scene time scale 1 at 1x, whatever speed the match ran at.
TEST_F(Match_Pause_Test, the_pause_menu_the_result_and_a_panel_hold_together)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Match_Pause::Set_Speed(4);
    UI_Pause& menu = *Canvas().Get_UI_Pause();
    menu.Open_Pause();
    Match_Pause::Hold(Pause_Reason::Panel);
    EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Pause_Menu));
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 10.0));
    Run_Frames(1);
    EXPECT_FALSE(menu.Get_Object().Is_Active_Self()) << "the result takes the screen from the menu";
    Match_Pause::Release(Pause_Reason::Panel);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Pace(), 1);
    Match_Pause::Leave_Match();
    EXPECT_FALSE(Match_Pause::Is_Paused());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Pace(), 1);
    EXPECT_EQ(Match_Pause::Get_Speed(), 1);
}

} // namespace
