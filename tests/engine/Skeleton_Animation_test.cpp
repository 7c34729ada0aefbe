// The animation stand-in: clip timing, events, loops, queueing, time scale, poses and the clip tables.
#include "engine/Skeleton_Animation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Times are in seconds and each pose pair gives a start time and a pose name. lunge_at is a
// fraction of the clip, not a time: 0.5 of the 0.8 s attack puts the peak at 0.4 s, the same
// moment as the "attack" event. Many expected frames below are derived from these numbers, so
// changing one means recalculating them.
const char* k_Clips = R"({
  "clip_sets": {"monster": {
    "idle":   {"duration": 1.0, "poses": [[0, "idle"]]},
    "attack": {"duration": 0.8, "poses": [[0, "idle"], [0.2, "attack"], [0.6, "idle"]],
               "events": [[0.0, "wind_up"], [0.4, "attack"]], "motion": {"lunge_distance": 0.3, "lunge_at": 0.5}},
    "die":    {"duration": 1.0, "poses": [[0, "die"]], "motion": {"fade_out": true}}}},
  "assets": [{"name": "monster/dracula", "clips": "monster"},
             {"name": "character/student", "skins": ["skin_1", "skin_2"], "clips": "monster"}]
})";

class Skeleton_Animation_Test : public test_support::Engine_Fixture {
protected:
    Skeleton_Animation_Test()
    {
        std::vector<std::string> errors;
        // GoogleTest's fatal ASSERT checks cannot be used in a constructor, so a failed load here
        // is reported and the test still runs.
        EXPECT_TRUE(m_Library.Load_Text(k_Clips, "test", errors));
        EXPECT_TRUE(errors.empty());
        m_Body.Set_Asset(m_Library.Find("monster/dracula"));
        // Events are logged with the frame they arrive on, while completions below carry only the
        // clip name. Expected logs in the fixture tests therefore pin the timing of events but
        // only the order of completions.
        m_Body.Add_Event_Listener(m_Body, [this](std::string_view name) {
            m_Log.push_back(std::string(name) + "@" + std::to_string(Get_Engine().Get_Time().Get_Frame_Count()));
        });
        m_Body.Add_Complete_Listener(m_Body, [this](std::string_view name) { m_Log.push_back("done:" + std::string(name)); });
    }
    Skeleton_Library m_Library;
    // This initializer can call Make_Object because the base fixture is constructed before any
    // member of this class.
    Skeleton_Animation& m_Body = Make_Object("Dracula").Add_Component<Skeleton_Animation>();
    std::vector<std::string> m_Log;
};

TEST_F(Skeleton_Animation_Test, one_shot_clip_raises_its_events_at_their_times_and_completes_once)
{
    m_Body.Set_Animation("attack", false);
    Run_Frames(19);   // 0.38 s
    // A frame is 0.02 s. The event at time 0 arrives with the first advance, which is why it is
    // stamped 1.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"wind_up@1"}));
    Run_Frames(1);    // 0.40 s: the blow lands on this frame
    EXPECT_EQ(m_Log.back(), "attack@20");
    Run_Frames(30);
    // By now 50 frames, or 1.0 s, have passed, so the 0.8 s clip has ended and further frames add
    // no second completion.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"wind_up@1", "attack@20", "done:attack"}));
    EXPECT_TRUE(m_Body.Is_Complete());
    // The last pose key, idle from 0.6 s, stays in force after the clip has ended.
    EXPECT_EQ(m_Body.Get_Pose().m_Sprite_Name, "monster/dracula/idle");
}

TEST_F(Skeleton_Animation_Test, looping_clip_repeats_its_events_and_time_scale_speeds_it_up)
{
    m_Body.Set_Time_Scale(2.0f);
    m_Body.Set_Animation("attack", true);
    Run_Frames(40);   // 0.8 s of game time is two passes at double speed
    // Each frame moves the clip by 0.04 s, so the event at 0.4 s falls on frame 10 and the pass
    // ends on frame 20. The time 0 event of the second pass comes one frame later, on 21, and not
    // together with the completion.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"wind_up@1", "attack@10", "done:attack", "wind_up@21", "attack@30",
                                               "done:attack"}));
    // The duration is the one written in the table; the time scale does not shorten it.
    EXPECT_FLOAT_EQ(m_Body.Get_Duration("attack"), 0.8f);
}

TEST_F(Skeleton_Animation_Test, game_time_freeze_stops_the_clip)
{
    m_Body.Set_Animation("attack", false);
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Frames(100);
    // Even the event at time 0 is held back, since starting a clip raises nothing until time
    // moves.
    EXPECT_EQ(m_Log.size(), 0u);
}

TEST_F(Skeleton_Animation_Test, queued_clip_follows_a_one_shot_and_unknown_clips_change_nothing)
{
    m_Body.Set_Animation("attack", false);
    m_Body.Add_Animation("die", false);
    // A refused name returns false and leaves both the playing clip and the queued one as they
    // were.
    EXPECT_FALSE(m_Body.Set_Animation("fly", true));
    EXPECT_EQ(m_Body.Get_Current_Name(), "attack");
    Run_Frames(45);   // 0.9 s
    EXPECT_EQ(m_Body.Get_Current_Name(), "die");
    // The queued clip takes over at 0.8 s, so it is 0.1 s into its 1.0 s fade and alpha is 1 - 0.1
    // = 0.9.
    EXPECT_NEAR(m_Body.Get_Pose().m_Alpha, 0.9f, 1e-4f);
}

TEST_F(Skeleton_Animation_Test, pose_follows_keys_motion_and_skin)
{
    m_Body.Set_Animation("attack", false);
    // Advancing the component directly moves the clip without running engine frames.
    m_Body.Advance(0.4f);
    const Skeleton_Pose& pose = m_Body.Get_Pose();
    EXPECT_EQ(pose.m_Sprite_Name, "monster/dracula/attack");
    EXPECT_FLOAT_EQ(pose.m_Offset.x, 0.3f);   // the lunge peaks halfway

    Skeleton_Animation& student = Make_Object("Student").Add_Component<Skeleton_Animation>();
    student.Set_Asset(m_Library.Find("character/student"));
    // With no skin chosen, the first one listed for the asset applies.
    EXPECT_EQ(student.Get_Skin(), "skin_1");
    EXPECT_TRUE(student.Set_Skin("skin_2"));
    EXPECT_FALSE(student.Set_Skin("skin_9"));
    student.Set_Animation("die", false);
    // The skin becomes a middle part of the sprite name. Seeing skin_2 here also shows that the
    // refused skin_9 did not replace it, and the pose is ready before any frame has run.
    EXPECT_EQ(student.Get_Pose().m_Sprite_Name, "character/student/skin_2/die");
}

TEST(Skeleton_Library, broken_tables_are_reported_with_their_place)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text holds one mistake, and the expected part names the path to it. For example,
    // events/0/0 is the time of the first event: 2 is past the clip's duration of 1.
    const Case cases[] = {
        {"not json", "test: /: not valid JSON at line 1, column 2"},
        {R"({"clip_sets": {"a": {"x": {"duration": 0, "poses": [[0, "i"]]}}}, "assets": []})",
         "/clip_sets/a/x/duration: expected a number from 0.01 to 60"},
        {R"({"clip_sets": {"a": {"x": {"duration": 1, "poses": [[0.5, "i"]]}}}, "assets": []})",
         "/clip_sets/a/x/poses: expected at least one pose, the first at time 0"},
        {R"({"clip_sets": {"a": {"x": {"duration": 1, "poses": [[0, "i"]], "events": [[2, "hit"]]}}}, "assets": []})",
         "/clip_sets/a/x/events/0/0: expected a number from 0 to 1"},
        {R"({"clip_sets": {"a": {"x": {"duration": 1, "poses": [[0, "i"]], "speed": 2}}}, "assets": []})",
         "/clip_sets/a/x/speed: unknown key"},
        {R"({"clip_sets": {"a": {"x": {"duration": 1, "poses": [[0, "i"]]}}}, "assets": [{"name": "m", "clips": "b"}]})",
         "/assets/0/clips: no clip set named 'b'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Skeleton_Library library;
        std::vector<std::string> errors;
        EXPECT_FALSE(library.Load_Text(c.text, "test", errors));
        // This must be fatal, because front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

TEST(Skeleton_Library, shipped_tables_load_clean)
{
    const char* dir = std::getenv("BEDLOCK_CONTENT_DIR");
    // The environment variable wins over the compiled-in folder. If it is set but empty it still
    // counts as set, and the path then starts at "/animation".
    std::string path = std::string(dir ? dir : BEDLOCK_TEST_CONTENT_DIR) + "/animation/skeletons.json";
    Skeleton_Library library;
    std::vector<std::string> errors;
    EXPECT_TRUE(library.Load_File(path, errors));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    const Skeleton_Asset* wolf = library.Find("monster/were_wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_NE(wolf->Find_Clip("attack-2"), nullptr);
    ASSERT_NE(wolf->Find_Clip("attack"), nullptr);
    EXPECT_EQ(wolf->Find_Clip("attack")->m_Events.size(), 1u);
    EXPECT_NE(library.Find("character/zues"), nullptr);
}

} // namespace

#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"

namespace {

TEST_F(Skeleton_Animation_Test, renderer_moves_a_body_sprite_and_leaves_the_object_in_place)
{
    m_Body.Get_Object().Set_Position(engine::Vec3{5.0f, 5.0f, 0.0f});
    auto& drawer = m_Body.Get_Object().Add_Component<engine::Skeleton_Renderer>();
    m_Body.Set_Animation("attack", false);
    Run_Frames(20);   // 0.4 s: the lunge peak
    ASSERT_NE(drawer.Get_Body(), nullptr);
    EXPECT_EQ(drawer.Get_Body_Renderer()->Get_Sprite_Name(), "monster/dracula/attack");
    // The drawn body sits at the object's x of 5.0 plus the lunge of 0.3, while the object itself
    // must stay at 5.0.
    EXPECT_FLOAT_EQ(drawer.Get_Body()->Get_Position().x, 5.3f);
    EXPECT_EQ(m_Body.Get_Object().Get_Position(), (engine::Vec3{5.0f, 5.0f, 0.0f}));
}

// One attack followed by a looping idle, in an engine that draws or one that skips presentation.
struct Attack_Run {
    std::vector<std::string> m_Log;
    Skeleton_Pose m_Pose_At_Peak;
    float m_Body_X_At_Peak = 0.0f;
    bool m_Body_Is_Presentation = false;
};

Attack_Run Play_Attack(bool skip_Presentation)
{
    // The listeners write into this by reference, so it is declared before the engine and outlives
    // it.
    Attack_Run run;
    Engine engine(Engine_Config{1, true, skip_Presentation});
    Skeleton_Library library;
    std::vector<std::string> errors;
    EXPECT_TRUE(library.Load_Text(k_Clips, "test", errors));
    Scene_Object& object = engine.Get_Scenes().Get_Active_Scene().Create_Object("Dracula");
    auto& body = object.Add_Component<Skeleton_Animation>();
    body.Set_Asset(library.Find("monster/dracula"));
    auto& drawer = object.Add_Component<Skeleton_Renderer>();
    body.Add_Event_Listener(body, [&](std::string_view name) {
        run.m_Log.push_back(std::string(name) + "@" + std::to_string(engine.Get_Time().Get_Frame_Count()));
    });
    body.Add_Complete_Listener(body, [&](std::string_view name) {
        // Unlike the fixture's log, completions carry their frame here, so comparing two logs also
        // compares when clips end.
        run.m_Log.push_back("done:" + std::string(name) + "@" + std::to_string(engine.Get_Time().Get_Frame_Count()));
    });
    body.Set_Animation("attack", false);
    body.Add_Animation("idle", true);
    engine.Run_Frames(20);   // 0.4 s: the lunge peak
    // The pose is copied now because the 100 frames that follow move on to other poses.
    run.m_Pose_At_Peak = body.Get_Pose();
    // -1 marks a missing body, which keeps it distinct from a body that exists but was left at 0.
    run.m_Body_X_At_Peak = drawer.Get_Body() ? drawer.Get_Body()->Get_Local_Position().x : -1.0f;
    run.m_Body_Is_Presentation = drawer.Get_Body() && drawer.Get_Body()->Is_Presentation_Only();
    engine.Run_Frames(100);
    return run;
}

// What is tested: a run that draws nothing. Expected: every event and completion lands on the same
// frame as in a drawn run, the pose asked for is the same, and only the drawn run moves the body.
TEST(Skeleton_Animation_Presentation, skipping_presentation_keeps_every_event_and_the_pose)
{
    const Attack_Run drawn = Play_Attack(false);
    const Attack_Run skipped = Play_Attack(true);
    EXPECT_EQ(skipped.m_Log, drawn.m_Log);
    // Two empty logs would also be equal, so a minimum is required: two events, the end of the
    // attack, and the end of the first idle pass at about 1.8 s of the 2.4 s run.
    EXPECT_GE(drawn.m_Log.size(), 4u);
    EXPECT_EQ(skipped.m_Pose_At_Peak.m_Sprite_Name, "monster/dracula/attack");
    EXPECT_EQ(skipped.m_Pose_At_Peak.m_Sprite_Name, drawn.m_Pose_At_Peak.m_Sprite_Name);
    EXPECT_FLOAT_EQ(skipped.m_Pose_At_Peak.m_Offset.x, drawn.m_Pose_At_Peak.m_Offset.x);
    EXPECT_FLOAT_EQ(drawn.m_Body_X_At_Peak, 0.3f);
    // Zero rather than -1 means the body is still created when presentation is skipped, and only
    // its movement is left out.
    EXPECT_FLOAT_EQ(skipped.m_Body_X_At_Peak, 0.0f);
    EXPECT_TRUE(drawn.m_Body_Is_Presentation);
}

} // namespace
