// Stock panel clips: the pose each state starts and ends in, when its end is reported, and authored clips kept.
#include "engine/UI_Panel_Clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/UI_Canvas_Group.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// One frame of the test engine.
constexpr double k_Frame = 0.02;

class UI_Panel_Clips_Test : public test_support::Animated_Panel_Fixture {
protected:
    float Scale() const { return m_Panel.Get_Object().Get_Local_Scale().x; }
    float Alpha() const
    {
        const UI_Canvas_Group* group = m_Panel.Get_Object().Get_Component<UI_Canvas_Group>();
        return group ? group->Get_Alpha() : 1.0f;
    }
};

// What is tested: every stock state played from rest (scale 1, alpha 1).
// Expected: its first pose shows at once, its end is reported once, in the frame its duration runs
// out and not a frame before, and it rests in its last pose.
TEST_F(UI_Panel_Clips_Test, each_stock_state_starts_and_ends_in_its_pose_and_reports_its_end_on_time)
{
    struct Case {
        std::string_view m_State;
        double m_Duration;
        float m_First_Scale, m_First_Alpha;
        float m_Last_Scale, m_Last_Alpha;
    };
    constexpr float k_Small = UI_Panel_Clips::k_Open_Scale;
    const Case cases[] = {
        {UI_Animator::k_Open, UI_Panel_Clips::k_Open_Duration, k_Small, 0.0f, 1.0f, 1.0f},
        {UI_Animator::k_Play, UI_Panel_Clips::k_Open_Duration, k_Small, 0.0f, 1.0f, 1.0f},
        {UI_Animator::k_Close, UI_Panel_Clips::k_Close_Duration, 1.0f, 1.0f, 1.0f, 0.0f},
        {UI_Animator::k_Play_Hide, UI_Panel_Clips::k_Close_Duration, 1.0f, 1.0f, 1.0f, 0.0f},
        {UI_Animator::k_Idle, 0.0, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    UI_Panel_Clips::Add_To(m_Animator);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_State));
        m_Panel.Get_Object().Set_Local_Scale(1.0f);
        if (UI_Canvas_Group* group = m_Panel.Get_Object().Get_Component<UI_Canvas_Group>()) group->Set_Alpha(1.0f);
        m_Ended.clear();

        ASSERT_TRUE(m_Animator.Play(c.m_State));
        EXPECT_FLOAT_EQ(Scale(), c.m_First_Scale);
        EXPECT_FLOAT_EQ(Alpha(), c.m_First_Alpha);
        const int frames_Before_End = static_cast<int>(std::ceil(c.m_Duration / k_Frame - 1e-6)) - 1;
        if (frames_Before_End > 0) {
            Run_Frames(frames_Before_End);
            EXPECT_TRUE(m_Ended.empty());
        }
        Run_Frames(1);
        EXPECT_EQ(m_Ended, std::vector<std::string>{std::string(c.m_State)});
        EXPECT_FLOAT_EQ(Scale(), c.m_Last_Scale);
        EXPECT_FLOAT_EQ(Alpha(), c.m_Last_Alpha);
        Run_Frames(10);
        EXPECT_EQ(m_Ended.size(), 1u);
        EXPECT_FALSE(m_Animator.Is_Playing());
    }
}

TEST_F(UI_Panel_Clips_Test, the_open_clip_is_part_way_between_its_poses_half_way_through)
{
    UI_Panel_Clips::Add_To(m_Animator);
    m_Animator.Play(UI_Animator::k_Open);
    Run_Frames(static_cast<int>(std::lround(UI_Panel_Clips::k_Open_Duration / k_Frame / 2)));
    EXPECT_GT(Scale(), UI_Panel_Clips::k_Open_Scale);
    EXPECT_LT(Scale(), 1.1f);   // the overshoot of the pop stays small
    EXPECT_NEAR(Alpha(), Evaluate_Ease(Ease::Out_Quad, 0.5f), 1e-4f);
}

TEST_F(UI_Panel_Clips_Test, clips_set_before_are_kept_and_only_missing_states_are_added)
{
    UI_Animation_Clip slow;
    slow.m_Tracks.push_back({UI_Animation_Property::Scale, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0, 1.0, Ease::Linear});
    m_Animator.Set_Clip(std::string(UI_Animator::k_Open), slow);
    UI_Panel_Clips::Add_To(m_Animator);
    for (std::string_view state : {UI_Animator::k_Play, UI_Animator::k_Play_Hide, UI_Animator::k_Idle, UI_Animator::k_Open,
                                   UI_Animator::k_Close})
        EXPECT_TRUE(m_Animator.Has_State(state)) << state;
    m_Animator.Play(UI_Animator::k_Open);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Run_Frames(25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
    EXPECT_TRUE(m_Ended.empty());
}

} // namespace
