// The match's pause owner: nested reasons, each holder releasing only its own, and the end of the match keeping time frozen.
#include "match/Match_Pause.h"

#include <gtest/gtest.h>

#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "tests/ui/match/Match_UI_Fixture.h"

namespace {

using ui_test::Match_UI_Fixture;

class Match_Pause_Test : public Match_UI_Fixture {
protected:
    float Scale() { return Get_Engine().Get_Time().Get_Time_Scale(); }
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
    // The match's screens do not offer the fix yet, so the save is declined and the door breaks.
    door->Take_Damage(door->Get_Curr_HP() + 1.0f, nullptr);
    EXPECT_TRUE(door->Get_Is_Die());
    EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Door_Save));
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

} // namespace
