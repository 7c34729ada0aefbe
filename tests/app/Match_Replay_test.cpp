// Recorded matches: a match played with input in a window replays headless to the same final state.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "defence/Turret_Controller.h"
#include "engine/Engine.h"
#include "engine/Input_Log.h"
#include "engine/Input_System.h"
#include "engine/Render_System.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Pause.h"
#include "match/Match_Report.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Hidden_Window.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Fix_Door_Now.h"

namespace {

using engine::Input_Event;
using engine::Key;

constexpr std::uint64_t k_Seed = 77;
constexpr int k_Drawn_Frames = 900;

// What a player does in the first seconds of the night: walks right, then up, taps the screen in a few
// places (over rooms, build tiles and the display), and walks left again; meanwhile the match runs at
// 4x, then 2x, is paused with Esc for a while and resumed, and later runs at 4x to its end. Frame
// numbers count from the first frame of the match scene's loading.
std::vector<std::pair<int, Input_Event>> Player_Script()
{
    std::vector<std::pair<int, Input_Event>> script = {
        {60, Input_Event::Key_Down(Key::Num_4)},     {61, Input_Event::Key_Up(Key::Num_4)},
        {90, Input_Event::Key_Down(Key::D)},         {240, Input_Event::Key_Up(Key::D)},
        {245, Input_Event::Key_Down(Key::Num_2)},    {246, Input_Event::Key_Up(Key::Num_2)},
        {250, Input_Event::Key_Down(Key::W)},        {330, Input_Event::Key_Up(Key::W)},
        {340, Input_Event::Key_Down(Key::Escape)},   {341, Input_Event::Key_Up(Key::Escape)},
        {380, Input_Event::Key_Down(Key::Escape)},   {381, Input_Event::Key_Up(Key::Escape)},
        {390, Input_Event::Key_Down(Key::Num_1)},    {391, Input_Event::Key_Up(Key::Num_1)},
        {400, Input_Event::Key_Down(Key::A)},        {460, Input_Event::Key_Up(Key::A)},
        {900, Input_Event::Key_Down(Key::Num_4)},    {901, Input_Event::Key_Up(Key::Num_4)},
    };
    const engine::Vec2 taps[] = {{640, 360}, {500, 320}, {780, 420}, {300, 500}, {640, 560}, {1000, 300}};
    int frame = 520;
    for (engine::Vec2 where : taps) {
        script.emplace_back(frame, Input_Event::Mouse_Move(where));
        script.emplace_back(frame + 1, Input_Event::Mouse_Down(engine::Mouse_Button::Left, where));
        script.emplace_back(frame + 3, Input_Event::Mouse_Up(engine::Mouse_Button::Left, where));
        frame += 60;
    }
    return script;
}

class Match_Replay : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    }

    using Window_Play = std::function<void(engine::Engine&, engine::Input_System&, engine::Render_System*)>;

    // Starts story level `level_Index` on a fresh save as the windowed game does (a hidden window whose
    // renderer draws), with the input system recording, and hands the running engine to `play`.
    void Play_In_Window(int level_Index, const Window_Play& play)
    {
        Prepare_Fresh_Match_Save(level_Index, false);
        m_Runtime.Load_Art(Content_Fixtures::Shipped_Dir());
        std::string error;
        std::unique_ptr<engine::Render_System> renderer = test_support::Open_Hidden_Window(error);
        EXPECT_NE(renderer, nullptr) << error;
        engine::Engine engine(engine::Engine_Config{k_Seed, false});
        auto& input = engine.Add_System(std::make_unique<engine::Input_System>());
        engine::Render_System* render = renderer ? &engine.Add_System(std::move(renderer)) : nullptr;
        m_Runtime.Add_Game_Systems(engine, false);
        m_Runtime.Register_Scenes(engine.Get_Scenes());
        input.Start_Recording();
        m_Runtime.Begin(engine, In_Game_Scene::k_Scene_Name);
        play(engine, input, render);
    }

    // Plays the first level as the windowed game does (the renderer drawing every frame), feeding the
    // script to the input system as if the window had delivered it, and records what arrives.
    Match_Report Play_Recorded(engine::Input_Log& recording)
    {
        Match_Report report;
        Play_In_Window(0, [&](engine::Engine& engine, engine::Input_System& input, engine::Render_System* render) {
            const auto script = Player_Script();
            std::size_t next = 0;
            int frames_After_Result = 0;
            int frames_Offered = 0;
            for (int frame = 0; frame < 50 * 60 * 30; ++frame) {
                for (; next < script.size() && script[next].first == frame; ++next) input.Inject(script[next].second);
                // The player declines the fix-door offer with Esc a little after it shows.
                if (Is_Fix_Door_Offered()) {
                    if (++frames_Offered == 20) input.Inject(Input_Event::Key_Down(Key::Escape));
                    if (frames_Offered == 21) input.Inject(Input_Event::Key_Up(Key::Escape));
                } else {
                    frames_Offered = 0;
                }
                if (frame == 345) paused_Seen = Match_Pause::Is_Held(Pause_Reason::Pause_Menu);
                if (frame == 300) speed_Seen = Match_Pause::Get_Speed();
                // Drawing never touches the state; past the player's part it only costs time.
                if (render && frame == k_Drawn_Frames) render->Set_Drawing_Enabled(false);
                engine.Step_Frame();
                Game_Controller* controller = Game_Controller::Instance();
                if (controller && controller->Get_Is_Show_UI_Win_Lose() && ++frames_After_Result > 10) break;
            }
            EXPECT_GT(frames_After_Result, 10) << "the recorded match never reached its result";
            EXPECT_TRUE(paused_Seen) << "Esc did not open the pause menu";
            EXPECT_EQ(speed_Seen, 2);
            report = Match_Report::Collect();
            recording = input.Get_Recording();
        });
        return report;
    }

    Match_Report Replay(const engine::Input_Log& log)
    {
        Match_Run run;
        run.m_Seed = k_Seed;
        run.m_Replay = &log;
        return Play_Headless_Match(m_Runtime, run).m_Report;
    }

    static bool Is_Fix_Door_Offered()
    {
        const Canvas_In_Game* canvas = Canvas_In_Game::Instance();
        const UI_Fix_Door_Now* offer = canvas ? canvas->Get_UI_Fix_Door_Now() : nullptr;
        return offer && offer->Get_Object().Is_Active_Self();
    }

    App_Runtime m_Runtime;
    bool paused_Seen = false;
    int speed_Seen = 0;
};

// What is tested: the promise of a recording. Expected: the headless replay of the log ends in the
// very state the windowed match ended in, also after the log went through its file; the same seed with
// no input ends elsewhere, so the input really steered the match.
TEST_F(Match_Replay, a_recorded_window_match_replays_headless_to_the_same_checksum)
{
    engine::Input_Log recording;
    const Match_Report played = Play_Recorded(recording);
    ASSERT_GT(recording.Get_Event_Count(), 0u);

    const Match_Report replayed = Replay(recording);
    EXPECT_EQ(replayed.m_Checksum, played.m_Checksum);
    EXPECT_EQ(replayed.To_Json(), played.To_Json());

    const std::string path = ::testing::TempDir() + "bedlock-replay-" + std::to_string(getpid()) + ".log";
    std::string error;
    ASSERT_TRUE(recording.Save_File(path, error)) << error;
    engine::Input_Log loaded;
    ASSERT_TRUE(engine::Input_Log::Load_File(path, loaded, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(Replay(loaded).m_Checksum, played.m_Checksum);

    EXPECT_NE(Replay(engine::Input_Log{}).m_Checksum, played.m_Checksum);
}

} // namespace

// ---- A night with fights ----

namespace {

// The recorded part of a night with fights: its report, the log, and what fought in it.
struct Fight_Recording {
    Match_Report m_Report;
    engine::Input_Log m_Log;
    int m_Turrets = 0;
    int m_Monsters_Hurt = 0;
};

class Match_Replay_Fights : public Match_Replay {
protected:
    // Plays the first `frames` frames of a story level in the windowed way (drawing the first ones),
    // with the player's script, and records the input. The replay is stopped at the same frame.
    Fight_Recording Play_Recorded_Fight(int level_Index, int frames)
    {
        Fight_Recording recorded;
        Play_In_Window(level_Index, [&](engine::Engine& engine, engine::Input_System& input, engine::Render_System* render) {
            const auto script = Player_Script();
            std::size_t next = 0;
            for (int frame = 0; frame < frames; ++frame) {
                for (; next < script.size() && script[next].first == frame; ++next) input.Inject(script[next].second);
                if (render && frame == k_Drawn_Frames) render->Set_Drawing_Enabled(false);
                engine.Step_Frame();
            }
            recorded.m_Report = Match_Report::Collect();
            recorded.m_Log = input.Get_Recording();
            for (const auto& object : engine.Get_Scenes().Get_Active_Scene().Get_Objects())
                if (object->Is_Alive() && object->Get_Component<Turret_Controller>()) ++recorded.m_Turrets;
        });
        for (const Boss_Report& monster : recorded.m_Report.m_Monsters)
            if (monster.m_Is_Killed || monster.m_Health < monster.m_Max_Health) ++recorded.m_Monsters_Hurt;
        return recorded;
    }
};

// What is tested: determinism where it is hardest, in a night that fights: monsters walk, strike doors
// and take bullets from the turrets the computer occupants built. Expected: the recorded part really
// held turrets and hurt monsters, and its headless replay, stopped at the same frame, ends in the same
// checksum and report.
TEST_F(Match_Replay_Fights, a_recorded_night_with_monsters_and_turrets_replays_headless_to_the_same_checksum)
{
    constexpr int k_Level_Index = 4;
    constexpr int k_Frames = 90 * 50;
    const Fight_Recording played = Play_Recorded_Fight(k_Level_Index, k_Frames);
    ASSERT_GT(played.m_Log.Get_Event_Count(), 0u);
    EXPECT_GT(played.m_Turrets, 0);
    EXPECT_GT(played.m_Monsters_Hurt, 0) << played.m_Report.To_Json().dump();

    Match_Run run;
    run.m_Level_Index = k_Level_Index;
    run.m_Seed = k_Seed;
    run.m_Replay = &played.m_Log;
    run.m_Max_Seconds = k_Frames / 50.0;
    Match_Report replayed = Play_Headless_Match(m_Runtime, run).m_Report;
    EXPECT_TRUE(replayed.m_Is_Stopped_At_Cap);   // stopped where the recording stopped, not at a result
    replayed.m_Is_Stopped_At_Cap = false;
    EXPECT_EQ(replayed.m_Checksum, played.m_Report.m_Checksum);
    EXPECT_EQ(replayed.To_Json(), played.m_Report.To_Json());
}

} // namespace
