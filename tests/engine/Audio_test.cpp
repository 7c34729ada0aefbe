// Tests of audio clips, the play-state rules of audio sources and the choice of audio backend.
#include "engine/Audio_Clip.h"
#include "engine/Audio_Service.h"
#include "engine/Audio_Source.h"
#include "engine/Log.h"
#include "engine/Null_Audio_Service.h"
#include "engine/Sdl_Audio_Service.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using engine::Audio_Clip;
using engine::Audio_Service;
using engine::Audio_Source;

namespace {

// Builds a clip with an audible pattern and a length of whole frames. Sound that is not silence
// matters to the mixer test, which looks for non-zero bytes in the output.
std::shared_ptr<const Audio_Clip> Make_Clip(double seconds, int channels = 1, const char* name = "test")
{
    // Rounded, not truncated, so that a product just below a whole number does not lose a frame.
    // At 44100 frames a second, 0.5 s gives 22050 frames.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * Audio_Clip::k_Sample_Rate));
    // The vector counts samples over all channels, so a stereo clip needs two per frame: 0.3 s in
    // stereo is 13230 * 2 = 26460.
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    // A sawtooth that repeats every 200 samples and runs from -10000 to 9900, well inside the
    // 16-bit range.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 200) * 100 - 10000);
    return Audio_Clip::Create(name, channels, std::move(samples));
}

// Collects log lines for the lifetime of the object.
class Log_Capture {
public:
    Log_Capture()
    {
        // The sink holds a pointer to this object, so the destructor must remove it before the
        // object goes. Each line is copied into a string because the view need not stay valid
        // after the call.
        engine::Log::Set_Sink([this](engine::Log_Level, std::string_view text) { m_Lines.emplace_back(text); });
    }
    // Installs an empty sink; a sink that was set before this object is not put back.
    ~Log_Capture() { engine::Log::Set_Sink({}); }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

// Sets an environment variable for one test and puts the old value back.
class Scoped_Env {
public:
    Scoped_Env(const char* name, const char* value) : m_Name(name)
    {
        // The old value is copied before setenv runs, since the pointer from getenv may stop being
        // valid once the variable changes.
        if (const char* old = std::getenv(name)) {
            m_Old = old;
            m_Had = true;
        }
        setenv(name, value, 1);
    }
    // A variable that did not exist is removed again instead of being left as an empty string,
    // which a reader could take for a setting.
    ~Scoped_Env()
    {
        if (m_Had) setenv(m_Name.c_str(), m_Old.c_str(), 1);
        else unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::string m_Old;
    // Tells a variable that was unset from one that was set to an empty string; m_Old is empty in
    // both cases.
    bool m_Had = false;
};

// Order of the members matters: the source is created from the service, so the service comes
// first, and it is destroyed last. With the null backend time moves only through Update, so the
// tests control positions exactly and need no waiting.
class Audio_Source_Test : public ::testing::Test {
protected:
    engine::Null_Audio_Service m_Service;
    std::unique_ptr<Audio_Source> m_Source = m_Service.Create_Source();
    std::shared_ptr<const Audio_Clip> m_Clip = Make_Clip(0.5);
};

} // namespace

TEST(Audio_Clip, accepts_whole_mono_or_stereo_frames_and_refuses_the_rest)
{
    struct Case {
        const char* what;
        int channels;
        // Counts samples of all channels together, so 88200 in stereo is 44100 frames, or one
        // second.
        std::size_t samples;
        bool made;
        double length;
    };
    const Case cases[] = {
        {"one second mono", 1, 44100, true, 1.0},
        {"one second stereo", 2, 88200, true, 1.0},
        {"no channels", 0, 100, false, 0.0},
        {"three channels", 3, 300, false, 0.0},
        {"no samples", 1, 0, false, 0.0},
        {"half a stereo frame", 2, 101, false, 0.0},
    };
    // Refusal is a null clip, not an exception. 101 samples in stereo would leave half a frame
    // over, so nothing is made.
    for (const Case& c : cases) {
        auto clip = Audio_Clip::Create(c.what, c.channels, std::vector<std::int16_t>(c.samples));
        EXPECT_EQ(clip != nullptr, c.made) << c.what;
        // The length is read only when a clip exists, so a refused case, or one refused by
        // mistake, does not dereference null.
        if (clip) {
            EXPECT_DOUBLE_EQ(clip->Get_Length(), c.length) << c.what;
        }
    }
}

// The steps add up to 0.3 + 0.25 = 0.55 s, past the 0.5 s clip. The position must then read 0, not
// 0.5 or 0.55.
TEST_F(Audio_Source_Test, a_one_shot_plays_for_its_length_then_stops_at_the_start)
{
    m_Source->Set_Clip(m_Clip);
    EXPECT_DOUBLE_EQ(m_Source->Get_Clip_Length(), 0.5);
    m_Source->Play();
    EXPECT_TRUE(m_Source->Is_Playing());
    m_Service.Update(0.3);
    EXPECT_TRUE(m_Source->Is_Playing());
    EXPECT_NEAR(m_Source->Get_Time(), 0.3, 1e-9);
    m_Service.Update(0.25);
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_DOUBLE_EQ(m_Source->Get_Time(), 0.0);
    EXPECT_EQ(m_Service.Get_Playing_Count(), 0u);
}

TEST_F(Audio_Source_Test, a_loop_wraps_round_and_keeps_playing)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Set_Loop(true);
    m_Source->Play();
    // 0.6 s into a 0.5 s clip leaves 0.1 s of the second pass.
    m_Service.Update(0.6);
    EXPECT_TRUE(m_Source->Is_Playing());
    EXPECT_NEAR(m_Source->Get_Time(), 0.1, 1e-9);
    // 0.1 + 1.25 = 1.35 s, and two full passes taken off leave 0.35. Taking off one clip length
    // per step would leave 0.85, beyond the end.
    m_Service.Update(1.25); // several passes in one long frame
    EXPECT_TRUE(m_Source->Is_Playing());
    EXPECT_NEAR(m_Source->Get_Time(), 0.35, 1e-9);
}

// Setting the loop flag neither stops nor rewinds. Switched off at 0.2 s, the source still plays
// at 0.4 s and ends only when the third step passes 0.5 s.
TEST_F(Audio_Source_Test, a_loop_change_during_play_applies_at_the_end_of_the_pass)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Set_Loop(true);
    m_Source->Play();
    m_Service.Update(0.2);
    m_Source->Set_Loop(false);
    m_Service.Update(0.2);
    EXPECT_TRUE(m_Source->Is_Playing());
    m_Service.Update(0.2);
    EXPECT_FALSE(m_Source->Is_Playing());

    // The pass above has ended, so a new one is started. This time the loop is switched on during
    // play, and a step of 0.7 s must wrap instead of stopping.
    m_Source->Play();
    m_Source->Set_Loop(true);
    m_Service.Update(0.7);
    EXPECT_TRUE(m_Source->Is_Playing());
}

TEST_F(Audio_Source_Test, pause_holds_the_position_and_un_pause_goes_on_from_there)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Play();
    m_Service.Update(0.2);
    m_Source->Pause();
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_TRUE(m_Source->Is_Paused());
    // Ten clip lengths go by during the pause; if they counted, the source would end or move.
    m_Service.Update(5.0);
    EXPECT_NEAR(m_Source->Get_Time(), 0.2, 1e-9);
    m_Source->Un_Pause();
    EXPECT_TRUE(m_Source->Is_Playing());
    // Two steps bracket the end: 0.2 + 0.29 = 0.49 s is still inside the clip, and 0.02 more makes
    // 0.51 s.
    m_Service.Update(0.29);
    EXPECT_TRUE(m_Source->Is_Playing());
    m_Service.Update(0.02);
    EXPECT_FALSE(m_Source->Is_Playing());
}

TEST_F(Audio_Source_Test, stop_rewinds_and_pause_or_un_pause_out_of_turn_do_nothing)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Pause(); // not playing: stays stopped
    EXPECT_FALSE(m_Source->Is_Paused());
    m_Source->Un_Pause(); // not paused: does not start
    EXPECT_FALSE(m_Source->Is_Playing());

    m_Source->Play();
    m_Service.Update(0.2);
    m_Source->Pause();
    // Stop is called on a paused source and must clear the pause as well as the position, or the
    // later Un_Pause would resume it.
    m_Source->Stop();
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_FALSE(m_Source->Is_Paused());
    EXPECT_DOUBLE_EQ(m_Source->Get_Time(), 0.0);
    m_Source->Un_Pause(); // a stopped source does not resume
    EXPECT_FALSE(m_Source->Is_Playing());
}

TEST_F(Audio_Source_Test, play_starts_over_from_the_beginning_also_when_paused)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Play();
    m_Service.Update(0.3);
    m_Source->Play();
    EXPECT_DOUBLE_EQ(m_Source->Get_Time(), 0.0);
    // Because Play went back to 0, this step reaches only 0.3 s. Without the rewind it would reach
    // 0.6 s, the source would have ended, and Pause would have nothing to hold.
    m_Service.Update(0.3);
    m_Source->Pause();
    m_Source->Play();
    EXPECT_TRUE(m_Source->Is_Playing());
    EXPECT_DOUBLE_EQ(m_Source->Get_Time(), 0.0);
}

// A new source has no clip: its length reads as 0 and Play leaves it stopped.
TEST_F(Audio_Source_Test, play_without_a_clip_does_nothing)
{
    m_Source->Play();
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_DOUBLE_EQ(m_Source->Get_Clip_Length(), 0.0);
}

// Giving the same clip again in the middle of play keeps both state and position. Another clip
// stops the source, which then needs its own Play, and the new length shows at once.
TEST_F(Audio_Source_Test, a_new_clip_stops_the_old_one_and_the_same_clip_changes_nothing)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Play();
    m_Service.Update(0.1);
    m_Source->Set_Clip(m_Clip);
    EXPECT_TRUE(m_Source->Is_Playing());
    EXPECT_NEAR(m_Source->Get_Time(), 0.1, 1e-9);
    m_Source->Set_Clip(Make_Clip(2.0));
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_DOUBLE_EQ(m_Source->Get_Clip_Length(), 2.0);
}

// Switching off counts as a stop, not a pause. Play is ignored while inactive and is not
// remembered, so switching on again leaves silence until the next Play.
TEST_F(Audio_Source_Test, an_inactive_source_stops_stays_silent_and_does_not_restart_when_switched_on)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Set_Loop(true);
    m_Source->Play();
    m_Source->Set_Active(false);
    EXPECT_FALSE(m_Source->Is_Playing());
    m_Source->Play();
    EXPECT_FALSE(m_Source->Is_Playing());
    m_Source->Set_Active(true);
    EXPECT_FALSE(m_Source->Is_Playing());
    m_Source->Play();
    EXPECT_TRUE(m_Source->Is_Playing());

    m_Source->Pause();
    // Switching off also ends a pause, which leaves Un_Pause nothing to resume.
    m_Source->Set_Active(false);
    m_Source->Un_Pause();
    EXPECT_FALSE(m_Source->Is_Playing());
    EXPECT_FALSE(m_Source->Is_Paused());
}

// Not-a-number must become 0. It needs care because every ordered comparison with it is false, so
// a plain min and max check can let it through.
TEST_F(Audio_Source_Test, volume_is_clamped_to_zero_to_one)
{
    struct Case {
        float given;
        float kept;
    };
    const Case cases[] = {
        {0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const Case& c : cases) {
        m_Source->Set_Volume(c.given);
        EXPECT_EQ(m_Source->Get_Volume(), c.kept) << c.given;
    }
}

// One step of not-a-number would spoil the position for good, as every later sum would stay
// not-a-number. An infinite step has no remainder to wrap a loop to. Both are ignored, like zero
// and negative steps, and play goes on.
TEST_F(Audio_Source_Test, frame_steps_that_are_not_a_positive_number_do_not_move_playback)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Set_Loop(true);
    m_Source->Play();
    m_Service.Update(0.1);
    for (double dt : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        m_Service.Update(dt);
        EXPECT_TRUE(m_Source->Is_Playing()) << dt;
        EXPECT_NEAR(m_Source->Get_Time(), 0.1, 1e-9) << dt;
    }
}

TEST_F(Audio_Source_Test, destroying_a_playing_source_takes_it_out_of_the_service_at_once)
{
    m_Source->Set_Clip(m_Clip);
    m_Source->Play();
    // A second playing source shows that only the destroyed one leaves the counts.
    auto other = m_Service.Create_Source();
    other->Set_Clip(m_Clip);
    other->Play();
    EXPECT_EQ(m_Service.Get_Source_Count(), 2u);
    EXPECT_EQ(m_Service.Get_Playing_Count(), 2u);
    // The counts are read straight after this, with no Update between, so removal must happen in
    // the destructor.
    m_Source.reset();
    EXPECT_EQ(m_Service.Get_Source_Count(), 1u);
    EXPECT_EQ(m_Service.Get_Playing_Count(), 1u);
    m_Service.Update(0.1); // must not touch the destroyed source
    EXPECT_TRUE(other->Is_Playing());
}

TEST(Audio_Service, a_source_that_outlives_its_service_is_silent_and_safe)
{
    auto service = engine::Create_Audio_Service(false);
    auto source = service->Create_Source();
    source->Set_Clip(Make_Clip(1.0));
    source->Play();
    // The service goes first on purpose. From here the source must know that its service is gone,
    // so each call below has to work without it.
    service.reset();
    EXPECT_FALSE(source->Is_Playing());
    source->Play();
    EXPECT_FALSE(source->Is_Playing());
    source->Set_Volume(0.3f);
    source->Stop();
    source.reset(); // must not reach the destroyed service
}

TEST(Audio_Service, without_a_device_request_the_factory_answers_the_null_backend)
{
    auto service = engine::Create_Audio_Service(false);
    // Compares the characters; comparing the two pointers would say nothing about the text.
    EXPECT_STREQ(service->Get_Backend_Name(), "null");
    EXPECT_FALSE(service->Has_Device());
}

// What is tested: the SDL backend with the "dummy" driver. Actions: ask the factory for a device, then
// play a one-shot. Expected: one log line, the null backend, and the usual play state.
TEST(Audio_Service, the_dummy_driver_falls_back_to_silent_play_with_one_log_line)
{
    Scoped_Env driver("SDL_AUDIODRIVER", "dummy");
    // Must be in place before the factory runs, since the line is written while the service is
    // created. It is also destroyed after the service, so lines from the teardown still find a
    // sink.
    Log_Capture log;
    auto service = engine::Create_Audio_Service(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_STREQ(service->Get_Backend_Name(), "null");
    EXPECT_FALSE(service->Has_Device());

    auto source = service->Create_Source();
    source->Set_Clip(Make_Clip(0.25));
    source->Play();
    // 0.2 s is inside the 0.25 s clip and the next 0.1 s passes its end, so the fallback keeps
    // time as usual.
    service->Update(0.2);
    EXPECT_TRUE(source->Is_Playing());
    service->Update(0.1);
    EXPECT_FALSE(source->Is_Playing());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// What is tested: the SDL backend on a real mixer, with SDL's "disk" driver standing in for a speaker
// (it writes the mixed sound to a file). Actions: play, pause, loop and destroy sources while the mixer
// thread runs. Expected: the same play state as the null backend, and under AddressSanitizer no read of
// a released clip.
TEST(Audio_Service, the_sdl_backend_keeps_the_same_play_state_on_a_real_mixer)
{
    // The process id keeps test processes that run at the same time from writing to one file.
    const auto out_File = std::filesystem::temp_directory_path() / ("bedlock_audio_test_" + std::to_string(getpid()) + ".raw");
    Scoped_Env driver("SDL_AUDIODRIVER", "disk");
    Scoped_Env file("SDL_DISKAUDIOFILE", out_File.c_str());
    Scoped_Env delay("SDL_DISKAUDIODELAY", "1"); // milliseconds between buffers: mix faster than real time
    {
        // The inner scope destroys the service, and so closes the output, before the file is read
        // back below.
        engine::Sdl_Audio_Service service;
        if (!service.Has_Device()) GTEST_SKIP() << "SDL has no disk audio driver here";
        EXPECT_STREQ(service.Get_Backend_Name(), "sdl");

        engine::Sdl_Audio_Service second; // the mixer is taken, so this one must stay silent
        EXPECT_FALSE(second.Has_Device());

        // Declared after the services, so if the test leaves early the sources are destroyed
        // before them.
        std::vector<std::unique_ptr<Audio_Source>> sources;
        for (int i = 0; i < 40; ++i) sources.push_back(service.Create_Source()); // more than the first channels
        auto mono = Make_Clip(0.3, 1, "mono");
        auto stereo = Make_Clip(0.3, 2, "stereo");
        for (std::size_t i = 0; i < sources.size(); ++i) {
            sources[i]->Set_Clip(i % 2 == 0 ? mono : stereo);
            sources[i]->Set_Volume(0.1f);
            sources[i]->Play();
        }
        // The first three sources take different parts: 0 plays once, 1 loops and 2 is paused.
        sources[1]->Set_Loop(true);
        sources[2]->Pause();
        SDL_Delay(20);
        service.Update(0.2);
        EXPECT_TRUE(sources[0]->Is_Playing());
        EXPECT_TRUE(sources[2]->Is_Paused());

        // Drop every other holder of the clips while sources still play them.
        mono.reset();
        stereo.reset();
        // Drops 37 sources in the middle of play. The three kept still use both clips, 0 and 2 the
        // mono one and 1 the stereo one.
        sources.erase(sources.begin() + 3, sources.end());
        SDL_Delay(20);
        // The steps total 0.35 s against clips of 0.3 s, so the one-shot ends and the loop goes
        // on. The paused source missed both steps.
        service.Update(0.15);
        EXPECT_FALSE(sources[0]->Is_Playing());
        EXPECT_TRUE(sources[1]->Is_Playing());
        sources[2]->Un_Pause();
        EXPECT_TRUE(sources[2]->Is_Playing());
        sources.clear();
        service.Update(0.0); // frees the chunks no source plays any more
        // Gives the mixer thread time to run after the chunks are freed, so a late read of one
        // would show up here.
        SDL_Delay(20);
    }
    // The mixed output must hold sound, or the chunks never reached the mixer.
    std::ifstream written(out_File, std::ios::binary);
    // The extra parentheses round the first argument stop the line from being parsed as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; }));
    written.close();
    std::error_code ignored;
    // The error-code form does not throw, so a failed clean-up cannot fail the test.
    std::filesystem::remove(out_File, ignored);
}
