// Interface animator: clips of scale, alpha and position, state ends on game and real time, replacing and looping.
#include "engine/UI_Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI_Canvas_Group.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// Plays named clips on a panel and checks the pose, the reported ends and the return values of
// Play. Pop_Clip builds the open and close clips, which the fixture registers together with a
// looping idle clip before a test body runs. A test then calls Play, or lets the default state
// start by itself, and advances frames of 0.02 s, so a 0.2 s clip takes ten. Ended states gather
// by name in m_Ended, which tests clear between phases.
UI_Animation_Clip Pop_Clip(float from, float to)
{
    UI_Animation_Clip clip;
    clip.m_Tracks.push_back({UI_Animation_Property::Scale, {from, from}, {to, to}, 0.0, 0.2, Ease::Linear});
    // Alpha is a single number carried in the first component of the pair; the second stays 0.
    clip.m_Tracks.push_back({UI_Animation_Property::Alpha, {from, 0}, {to, 0}, 0.0, 0.2, Ease::Linear});
    return clip;
}

class UI_Animator_Test : public test_support::Animated_Panel_Fixture {
protected:
    UI_Animator_Test()
    {
        m_Animator.Set_Clip(std::string(UI_Animator::k_Open), Pop_Clip(0, 1));
        m_Animator.Set_Clip(std::string(UI_Animator::k_Close), Pop_Clip(1, 0));
        UI_Animation_Clip idle;
        idle.m_Loop = true;
        // Moves up by 10 over 0.5 s, or 25 frames, and then starts again from 0.
        idle.m_Tracks.push_back({UI_Animation_Property::Position, {0, 0}, {0, 10}, 0.0, 0.5, Ease::Linear});
        m_Animator.Set_Clip(std::string(UI_Animator::k_Idle), idle);
    }
    float Scale() const { return m_Panel.Get_Object().Get_Local_Scale().x; }
};

TEST_F(UI_Animator_Test, a_state_animates_its_tracks_and_reports_its_end_once_on_game_time)
{
    ASSERT_TRUE(m_Animator.Play(UI_Animator::k_Open));
    EXPECT_EQ(m_Animator.Get_Current_State(), "Open");
    EXPECT_FLOAT_EQ(Scale(), 0.0f);   // the first pose shows at once
    Run_Frames(5);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
    // The alpha track acts through a canvas group on the panel's object, so the group must exist
    // before its alpha can be read.
    ASSERT_NE(m_Panel.Get_Object().Get_Component<UI_Canvas_Group>(), nullptr);
    EXPECT_NEAR(m_Panel.Get_Object().Get_Component<UI_Canvas_Group>()->Get_Alpha(), 0.5f, 1e-5f);
    EXPECT_TRUE(m_Ended.empty());
    Run_Frames(5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(m_Ended, std::vector<std::string>{"Open"});
    EXPECT_FALSE(m_Animator.Is_Playing());
    // Keeps running after the end to show that a finished clip does not report itself a second
    // time.
    Run_Frames(20);
    EXPECT_EQ(m_Ended.size(), 1u);
}

TEST_F(UI_Animator_Test, a_paused_game_freezes_game_time_clips_but_not_real_time_ones)
{
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    m_Animator.Play(UI_Animator::k_Close);
    Run_Frames(20);
    // Close starts at scale 1 and would be at 0 after ten running frames, so 1 after twenty means
    // the clip has not moved.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(m_Ended.empty());

    m_Animator.Set_Time_Kind(Time_Kind::Real);   // also moves the clip already playing
    Run_Frames(10);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(m_Ended, std::vector<std::string>{"Close"});
    m_Ended.clear();
    // The real-time setting belongs to the animator and not to one playback, so this new clip also
    // runs while the time scale is still 0.
    m_Animator.Play(UI_Animator::k_Open);
    Run_Frames(10);
    EXPECT_EQ(m_Ended, std::vector<std::string>{"Open"});
}

TEST_F(UI_Animator_Test, a_replaced_state_reports_no_end_and_a_looping_one_never_ends)
{
    m_Animator.Play(UI_Animator::k_Open);
    Run_Frames(3);
    // Open is 0.06 s into its 0.2 s here. Being replaced is not an end, so only Close may appear
    // in the list.
    m_Animator.Play(UI_Animator::k_Close);
    Run_Frames(30);
    EXPECT_EQ(m_Ended, std::vector<std::string>{"Close"});
    m_Ended.clear();
    m_Animator.Play(UI_Animator::k_Idle);
    Run_Frames(30);   // 0.6 s: one loop and a bit
    EXPECT_TRUE(m_Ended.empty());
    EXPECT_TRUE(m_Animator.Is_Playing());
    // 0.6 s is one full pass of 0.5 s plus 0.1 s, a fifth of the way from 0 to 10.
    EXPECT_NEAR(m_Panel.Get_Object().Get_Local_Position().y, 2.0f, 1e-4f);
}

TEST_F(UI_Animator_Test, a_disabled_animator_plays_nothing_and_stops_without_an_end)
{
    m_Animator.Play(UI_Animator::k_Open);
    Run_Frames(3);
    m_Animator.Set_Enabled(false);
    Run_Frames(20);
    EXPECT_TRUE(m_Ended.empty());
    EXPECT_FALSE(m_Animator.Is_Playing());
    EXPECT_FALSE(m_Animator.Play(UI_Animator::k_Open));
    // Enabled again first, so the next refusal can only come from the unknown name and not from
    // the disabled animator.
    m_Animator.Set_Enabled(true);
    EXPECT_FALSE(m_Animator.Play("Wobble"));   // no such state
    EXPECT_TRUE(m_Animator.Has_State(UI_Animator::k_Open));
}

TEST_F(UI_Animator_Test, the_default_state_plays_each_time_the_panel_is_shown)
{
    m_Animator.Set_Default_State(std::string(UI_Animator::k_Open));
    // The panel is already showing when the default state is set, so it has to be hidden and shown
    // again to trigger it.
    m_Panel.Get_Object().Set_Active(false);
    m_Panel.Get_Object().Set_Active(true);
    // No frame has run since the panel was shown, so the first pose must be applied during
    // activation; otherwise the panel would flash at its old scale.
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Run_Frames(10);
    m_Panel.Get_Object().Set_Active(false);
    m_Panel.Get_Object().Set_Active(true);
    Run_Frames(10);
    EXPECT_EQ(m_Ended, (std::vector<std::string>{"Open", "Open"}));
}

} // namespace
