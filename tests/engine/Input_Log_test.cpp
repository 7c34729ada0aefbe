// Input logs: the text format round trip, its error messages, and a recorded run replayed to identical per-frame state.
#include "engine/Input_Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Checks an input log both as a text format and as a recording that can be played back. One group
// of tests builds logs by hand or from short texts and compares whole logs, tags, or the error
// message and what is left in the log after a refusal. The last test drives an Input_System
// through the engine instead: it records a scripted run, sends the log through its text form,
// replays it, and compares one Snapshot per frame. Screen size and safe area are static state
// shared between tests, so the replay fixture resets them at both ends.
Input_Log Log_With_Every_Event()
{
    Input_Log log;
    log.Add(0, Input_Event::Mouse_Move({1.5f, 2.25f}));
    // 1e-7f here and 123456.78f below lose their value if floats are written with a fixed number
    // of decimals: with six, 1e-7 would read back as 0 and the exact comparison of the logs would
    // fail.
    log.Add(0, Input_Event::Mouse_Down(Mouse_Button::Left, {0.1f, 1e-7f}));
    log.Add(1, Input_Event::Mouse_Up(Mouse_Button::Forward, {-3.0f, 123456.78f}));
    // This finger id is 2 to the power 53 plus 1, the first whole number a double cannot hold.
    // Read by way of a double it would come back as 9007199254740992, so ids must stay 64-bit
    // integers all the way.
    log.Add(2, Input_Event::Touch_Down(9007199254740993LL, {10, 20}));
    log.Add(2, Input_Event::Touch_Move(-4, {11, 21}));
    log.Add(3, Input_Event::Touch_Up(0, {12, 22}));
    log.Add(3, Input_Event::Key_Down(Key::Page_Down));
    log.Add(3, Input_Event::Key_Up(Key::Num_7));
    log.Add(4, Input_Event::Wheel({0.5f, -1.0f}));
    log.Add(4, Input_Event::Controller_Added(3));
    log.Add(5, Input_Event::Controller_Axis_Moved(3, Controller_Axis::Left_Y, -0.3333333f));
    log.Add(5, Input_Event::Controller_Button_Down(3, Controller_Button::Dpad_Right));
    log.Add(5, Input_Event::Controller_Button_Up(3, Controller_Button::North));
    log.Add(6, Input_Event::Controller_Removed(3));
    log.Add(6, Input_Event::Window_Resized({1080, 2400}));
    log.Add(7, Input_Event::Focus_Lost());
    log.Add(8, Input_Event::Safe_Area_Left_Top({0.0f, 141.0f}));
    log.Add(8, Input_Event::Safe_Area_Right_Bottom({12.5f, 102.0f}));
    log.Add(9, Input_Event::App_Return());
    log.Add(9, Input_Event::Quit());
    // The last event sits at frame 9, so the events alone would give 10 frames. Asking for 12
    // shows that the count itself is written and read, quiet frames at the end included.
    log.Set_Frame_Count(12);
    // The largest unsigned 64-bit number. Tag values are plain words, so it is kept digit for
    // digit and no numeric type can cut it.
    log.Set_Tag("seed", "18446744073709551615");
    log.Set_Tag("content", "0f1e2d3c4b5a6978");
    return log;
}

TEST(Input_Log, text_round_trip_keeps_every_event_exactly)
{
    Input_Log log = Log_With_Every_Event();
    std::string text = log.To_Text();
    Input_Log read;
    std::string error;
    ASSERT_TRUE(Input_Log::From_Text(text, read, error)) << error;
    EXPECT_EQ(read, log);
    EXPECT_EQ(read.Get_Frame_Count(), 12);
    EXPECT_EQ(read.Get_Events(8).size(), 2u);
    // Frame 10 lies inside the 12 frames but holds no event. Asking for it gives an empty list,
    // not a failure.
    EXPECT_EQ(read.Get_Events(10).size(), 0u);
    // An assertion that stops the test, because the next line indexes the list. Frame 5 got an
    // axis move, a button down and a button up, so index 1 is the button down only if order within
    // a frame is kept.
    ASSERT_EQ(read.Get_Events(5).size(), 3u);
    EXPECT_EQ(read.Get_Events(5)[1], Input_Event::Controller_Button_Down(3, Controller_Button::Dpad_Right));
    // Pins the written form itself: frame number, event word, then the key by name and not by
    // number. A round trip alone would not notice if both writer and reader changed together.
    EXPECT_NE(text.find("3 key_down Page_Down"), std::string::npos);
}

TEST(Input_Log, events_added_out_of_order_are_kept_by_frame_and_the_log_covers_its_last_event)
{
    Input_Log log;
    log.Add(5, Input_Event::Key_Down(Key::A));
    log.Add(2, Input_Event::Key_Down(Key::B));
    log.Add(5, Input_Event::Key_Up(Key::A));
    // 3 is too small for a log with an event at frame 5. The count does not drop below the last
    // event's frame plus one, so it stays 5 + 1 = 6 and no event falls outside the log.
    log.Set_Frame_Count(3);
    EXPECT_EQ(log.Get_Frame_Count(), 6);
    // Both events of frame 5 are found together although the one for frame 2 was added between
    // them, and the down still comes before the up.
    ASSERT_EQ(log.Get_Events(5).size(), 2u);
    EXPECT_EQ(log.Get_Events(5)[0], Input_Event::Key_Down(Key::A));
    EXPECT_EQ(log.Get_Events(2)[0], Input_Event::Key_Down(Key::B));
}

TEST(Input_Log, damaged_text_is_refused_with_the_line_and_the_fault)
{
    struct Case {
        const char* m_Text;
        const char* m_Expected;   // part of the message
    };
    const Case cases[] = {
        {"", "line 1: the log is empty"},
        {"recording 1\nframes 3\n", "line 1: not an input log"},
        {"bedlock_input_log 2\n", "unsupported input log version '2'"},
        {"bedlock_input_log 1\n0 quit\n", "line 2: expected 'frames <count>'"},
        {"bedlock_input_log 1\nframes 4\n1 jump 3\n", "line 3: unknown event 'jump'"},
        {"bedlock_input_log 1\nframes 4\n9 quit\n", "event at frame 9 lies beyond the log's 4 frames"},
        {"bedlock_input_log 1\nframes 4\n-1 quit\n", "frame must be a whole number"},
        {"bedlock_input_log 1\nframes 4\n1 key_down Hyper\n", "unknown key 'Hyper'"},
        {"bedlock_input_log 1\nframes 4\n1 mouse_down 9 1 1\n", "mouse button must be 1 to 5"},
        {"bedlock_input_log 1\nframes 4\n1 mouse_move 1\n", "mouse_move: expected 2 values, found 1"},
        {"bedlock_input_log 1\nframes 4\n1 mouse_move nan 1\n", "two finite numbers"},
        {"bedlock_input_log 1\nframes 4\n1 touch_down x 1 1\n", "finger must be a whole number"},
        {"bedlock_input_log 1\nframes 4\n1 controller_axis 1 7 0.5\n", "axis must be 0 to 5"},
        {"bedlock_input_log 1\nframes 4\n1 controller_axis 1 0 1.5\n", "axis value must lie in -1 to 1"},
        {"bedlock_input_log 1\nframes 4\n1 controller_button_up 1 40\n", "controller button must be 0 to 14"},
        {"bedlock_input_log 1\nframes 4\n1 window_resized 0 10\n", "window size must be two whole numbers"},
        {"bedlock_input_log 1\nframes 4\n1 quit now\n", "quit: expected 0 values"},
        {"bedlock_input_log 1\nframes 4\n1 safe_area_left_top -1 0\n", "margins must be two numbers from 0 to 65535"},
        {"bedlock_input_log 1\nframes 4\ntag seed\n", "line 3: expected 'tag <name> <value>'"},
        {"bedlock_input_log 1\nframes 4\ntag seed 1 2\n", "line 3: expected 'tag <name> <value>'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        Input_Log log;
        // The log starts with one event in it, so the zero count checked below proves that a
        // refused text empties the target. With an empty log to begin with, that check would pass
        // even if the old content were left standing.
        log.Add(0, Input_Event::Quit());
        std::string error;
        EXPECT_FALSE(Input_Log::From_Text(c.m_Text, log, error));
        EXPECT_NE(error.find(c.m_Expected), std::string::npos) << error;
        EXPECT_EQ(log.Get_Event_Count(), 0u);
    }
}

// What is tested: the words a recording keeps about itself. Expected: a log without tags (as every log
// was before them) reads with none; a tag is found by name, set again it is replaced, and a name or value
// that would not survive the one-line text form is refused and leaves the log as it was.
TEST(Input_Log, tags_are_kept_by_name_and_words_that_cannot_be_written_are_refused)
{
    Input_Log log;
    std::string error;
    ASSERT_TRUE(Input_Log::From_Text("bedlock_input_log 1\nframes 2\n1 key_down Space\n", log, error)) << error;
    // A name that was never set gives a null pointer, so callers must test the result before
    // reading through it.
    EXPECT_EQ(log.Find_Tag("seed"), nullptr);

    EXPECT_TRUE(log.Set_Tag("seed", "7"));
    EXPECT_TRUE(log.Set_Tag("seed", "8"));
    // Each word is tried once as a name and once as a value. A space, tab or line break would
    // split the line 'tag <name> <value>' into more words or lines; the reader refuses such a
    // line, as the case 'tag seed 1 2' above shows.
    for (const char* bad : {"", "two words", "line\nbreak", "tab\there"}) {
        EXPECT_FALSE(log.Set_Tag(bad, "1")) << bad;
        EXPECT_FALSE(log.Set_Tag("mode", bad)) << bad;
    }
    ASSERT_NE(log.Find_Tag("seed"), nullptr);
    EXPECT_EQ(*log.Find_Tag("seed"), "8");
    // Every attempt to set "mode" had a bad value, so nothing may be stored under that name, not
    // even an empty entry.
    EXPECT_EQ(log.Find_Tag("mode"), nullptr);

    Input_Log read;
    ASSERT_TRUE(Input_Log::From_Text(log.To_Text(), read, error)) << error;
    EXPECT_EQ(read, log);
}

TEST(Input_Log, comments_blank_lines_and_windows_line_ends_are_read)
{
    Input_Log log;
    std::string error;
    // The comment stands before the header, so skipping has to work there too. The carriage
    // returns must go before the words are compared, or the last one here would be "Space" with a
    // stray character and match no key.
    ASSERT_TRUE(Input_Log::From_Text("# recorded by hand\r\nbedlock_input_log 1\r\n\r\nframes 2\r\n1 key_down Space\r\n", log, error))
        << error;
    EXPECT_EQ(log.Get_Frame_Count(), 2);
    EXPECT_EQ(log.Get_Events(1)[0], Input_Event::Key_Down(Key::Space));
}

TEST(Input_Log, file_save_and_load_round_trip_and_a_missing_file_is_named)
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "bedlock_input_log_test.txt";
    Input_Log log = Log_With_Every_Event();
    std::string error;
    ASSERT_TRUE(log.Save_File(path.string(), error)) << error;
    Input_Log read;
    ASSERT_TRUE(Input_Log::Load_File(path.string(), read, error)) << error;
    EXPECT_EQ(read, log);
    // Removing the file tidies up and also sets up the next check: the same path that loaded a
    // moment ago is now the missing one.
    std::filesystem::remove(path);
    EXPECT_FALSE(Input_Log::Load_File(path.string(), read, error));
    EXPECT_NE(error.find(path.string()), std::string::npos);
}

TEST(Input_Log, every_key_name_reads_back_as_its_key)
{
    // Every index from 1 up to the key count is taken as a key, so a key added without a name of
    // its own fails here. So do two keys sharing a name, since the name can lead back to only one
    // of them.
    for (std::size_t i = 1; i < k_Key_Count; ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(Key_From_Name(Key_Name(key)), key) << Key_Name(key);
    }
    EXPECT_EQ(Key_From_Name("Unknown"), Key::Unknown);
}

// What a frame's input looks like to the game.
struct Snapshot {
    Vec2 m_Pointer;
    // Tells a pointer resting at the origin from one that has not been seen yet.
    bool m_Has_Pointer;
    bool m_Down, m_Pressed, m_Released;
    bool m_W_Down, m_W_Pressed, m_W_Released;
    int m_Touches;
    Vec2 m_Wheel;
    Vec2 m_Stick;
    bool m_South;
    Vec2_Int m_Screen;
    Screen_Insets m_Safe_Area;
    // Compares every field, floats exactly. A field added later is compared without further work,
    // but Take must fill it.
    bool operator==(const Snapshot&) const = default;
};

// The values are matched to the fields by position alone, so their order must follow the struct.
// Two swapped bools would still compile. Call it after a frame has run and before the next, as
// presses, releases and the wheel belong to one frame.
Snapshot Take(const Input_System& input)
{
    return {input.Get_Pointer_Position(), input.Has_Pointer_Position(), input.Is_Pointer_Down(), input.Was_Pointer_Pressed(),
            input.Was_Pointer_Released(), input.Is_Key_Down(Key::W), input.Was_Key_Pressed(Key::W), input.Was_Key_Released(Key::W),
            input.Get_Touch_Count(), input.Get_Wheel_Delta(), input.Get_Left_Stick(),
            input.Is_Controller_Button_Down(Controller_Button::South), Screen::Get_Size(), Screen::Get_Safe_Area()};
}

class Input_Replay_Test : public test_support::Engine_Fixture {
protected:
    Input_Replay_Test() { Screen::Set_Size(Screen::k_Default_Size); }
    ~Input_Replay_Test() override
    {
        Screen::Set_Size(Screen::k_Default_Size);
        Screen::Set_Safe_Area({});
    }
    // The engine owns the system; this reference is for the tests' use and lasts as long as the
    // engine does.
    Input_System& m_Input = Get_Engine().Add_System(std::make_unique<Input_System>());
};

TEST_F(Input_Replay_Test, a_recorded_run_replays_to_identical_state_every_frame)
{
    // What is tested: a run's input recorded, written as text, read back and replayed.
    // Actions: a scripted mix of mouse, touch, keys, wheel, stick, a window resize and a phone turning
    //          (its safe area moves) over 30 frames, recorded from a screen that already has a safe area;
    //          before the replay the screen and its safe area are changed and unrelated input is injected.
    // Expected: every frame of the replay reads exactly as the recorded frame did.
    std::map<int, std::vector<Input_Event>> script = {
        {1, {Input_Event::Mouse_Move({100, 100})}},
        {2, {Input_Event::Mouse_Down(Mouse_Button::Left, {100, 100}), Input_Event::Key_Down(Key::W)}},
        {4, {Input_Event::Mouse_Move({140, 90}), Input_Event::Wheel({0, 2})}},
        {5, {Input_Event::Mouse_Up(Mouse_Button::Left, {150, 90})}},
        {7, {Input_Event::Touch_Down(11, {400, 300}), Input_Event::Touch_Down(12, {600, 300})}},
        {9, {Input_Event::Touch_Move(11, {420, 310}), Input_Event::Key_Up(Key::W)}},
        {10, {Input_Event::Touch_Up(11, {420, 310}), Input_Event::Controller_Added(2)}},
        {12, {Input_Event::Controller_Axis_Moved(2, Controller_Axis::Left_X, 0.75f),
              Input_Event::Controller_Button_Down(2, Controller_Button::South)}},
        {15, {Input_Event::Window_Resized({720, 1280}), Input_Event::Touch_Up(12, {600, 300})}},
        {16, {Input_Event::Safe_Area_Left_Top({132.0f, 0.0f}), Input_Event::Safe_Area_Right_Bottom({0.0f, 63.0f})}},
        {18, {Input_Event::Key_Down(Key::W), Input_Event::Key_Up(Key::W)}},
        {20, {Input_Event::Controller_Removed(2)}},
    };
    const int frames = 30;
    // Set before recording starts, and no event changes it until frame 16. The first sixteen
    // snapshots therefore hold these margins, and the replay matches them only if the log also
    // carries the state the recording began with.
    Screen::Set_Safe_Area({0.0f, 141.0f, 0.0f, 102.0f});
    m_Input.Start_Recording();
    std::vector<Snapshot> recorded;
    for (int frame = 0; frame < frames; ++frame) {
        // Events go in before the frame runs, so the snapshot taken after it already shows them.
        // Frames without a script entry still run and are compared, which covers held buttons and
        // one-frame states that must have ended.
        if (auto it = script.find(frame); it != script.end())
            for (const Input_Event& event : it->second) m_Input.Inject(event);
        Run_Frames(1);
        recorded.push_back(Take(m_Input));
    }
    m_Input.Stop_Recording();
    // The script's last event is at frame 20, which alone would give 21 frames. The recording must
    // also count the nine quiet frames after it.
    EXPECT_EQ(m_Input.Get_Recording().Get_Frame_Count(), frames);

    Input_Log read;
    std::string error;
    ASSERT_TRUE(Input_Log::From_Text(m_Input.Get_Recording().To_Text(), read, error)) << error;

    // From here the state is made wrong on purpose. W is held when the replay begins, while
    // recorded frame 0 shows it neither down nor released, so starting a replay has to clear old
    // input without reporting a release.
    Screen::Set_Size({1920, 1080});
    Screen::Set_Safe_Area({5.0f, 6.0f, 7.0f, 8.0f});
    m_Input.Inject(Input_Event::Key_Down(Key::W));
    Run_Frames(3);
    m_Input.Start_Replay(read);
    std::vector<Snapshot> replayed;
    for (int frame = 0; frame < frames; ++frame) {
        m_Input.Inject(Input_Event::Mouse_Down(Mouse_Button::Left, {1, 1}));   // live input is set aside
        Run_Frames(1);
        replayed.push_back(Take(m_Input));
    }
    for (int frame = 0; frame < frames; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(replayed[static_cast<std::size_t>(frame)], recorded[static_cast<std::size_t>(frame)]);
    }
    // After exactly 30 frames the replay still counts as running, so the last recorded frame is
    // read as replayed input. It ends with the frame after that.
    EXPECT_TRUE(m_Input.Is_Replaying());
    Run_Frames(1);
    EXPECT_FALSE(m_Input.Is_Replaying());
}

} // namespace
