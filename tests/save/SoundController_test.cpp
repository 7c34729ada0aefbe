// The sound holder: pool spacing and growth, routing, the run sound and the saved switches.
#include "save/SoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "core/Enum_Names.h"
#include "core/Ui_Sound_Hook.h"
#include "engine/Audio_Clip.h"
#include "engine/Audio_Service.h"
#include "engine/Audio_System.h"
#include "save/DataSaved.h"
#include "save/Multi_Sound_Controller.h"
#include "tests/support/Save_Fixture.h"

namespace {

// A clip of `seconds` of silence, so a use ends exactly when the pool should take its source back.
std::shared_ptr<const engine::Audio_Clip> Clip(double seconds, std::string name = "test")
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100.0), 0);
    return engine::Audio_Clip::Create(std::move(name), 1, std::move(samples));
}

class SoundController_Test : public test_support::Save_Fixture {
protected:
    SoundController_Test()
    {
        Make_Data_Saved();
        m_Sound = &Make_Object("Sound").Add_Component<SoundController>();
        for (Type_Sound type : {Type_Sound::Click, Type_Sound::Back, Type_Sound::Music, Type_Sound::Character_Run,
                                Type_Sound::Turret_1, Type_Sound::Boss_Attack})
            m_Sound->Set_AudioClip(type, Clip(0.2));
        Run_Frames(1);   // pools start with one free source each
    }
    Multi_Sound_Controller& General() { return *m_Sound->Get_Pool_General(); }
    SoundController* m_Sound = nullptr;
};

TEST_F(SoundController_Test, a_second_plain_sound_inside_the_spacing_is_dropped)
{
    SoundController::Play_Sounds(Type_Sound::Click);
    EXPECT_EQ(General().Get_Playing_Count(), 1u);
    Run_Frames(2);   // 0.04 s later
    SoundController::Play_Sounds(Type_Sound::Click);
    EXPECT_EQ(General().Get_Playing_Count(), 1u);
    EXPECT_EQ(General().Get_Waiting_Count(), 0u);   // dropped by the guard, the pool did not grow
    Run_Frames(5);   // past 0.1 s the guard is clear again: now the pool grows by one for next time
    SoundController::Play_Sounds(Type_Sound::Click);
    EXPECT_EQ(General().Get_Waiting_Count(), 1u);
}

TEST_F(SoundController_Test, two_forced_sounds_at_once_play_one_and_grow_the_pool)
{
    Multi_Sound_Controller& turret = *m_Sound->Get_Pool_Turret();
    SoundController::Play_Sounds(Type_Sound::Turret_1);
    SoundController::Play_Sounds(Type_Sound::Turret_1);
    EXPECT_EQ(turret.Get_Playing_Count(), 1u);
    EXPECT_EQ(turret.Get_Waiting_Count(), 1u);
    // The use ends with its clip: the source comes back, and 5 s after that the pool shrinks to one.
    Run_Seconds(0.3);
    EXPECT_EQ(turret.Get_Playing_Count(), 0u);
    EXPECT_EQ(turret.Get_Waiting_Count(), 2u);
    Run_Seconds(5.0);
    EXPECT_EQ(turret.Get_Waiting_Count(), 1u);
}

TEST_F(SoundController_Test, a_full_pool_drops_requests)
{
    Multi_Sound_Controller& attack = *m_Sound->Get_Pool_Boss_Attack();
    for (int i = 0; i < 30; ++i) SoundController::Play_Sounds(Type_Sound::Boss_Attack);
    EXPECT_LE(attack.Get_Playing_Count() + attack.Get_Waiting_Count(), static_cast<std::size_t>(attack.m_Max_Sound));
}

TEST_F(SoundController_Test, with_sound_off_nothing_plays_and_the_run_sound_is_left_alone)
{
    DataSaved::Set_Status_Sound(false);
    SoundController::Play_Sounds(Type_Sound::Click);
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    EXPECT_EQ(General().Get_Playing_Count(), 0u);
    EXPECT_FALSE(m_Sound->Get_Run_Source()->Is_Playing());
    DataSaved::Set_Status_Sound(true);
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    DataSaved::Set_Status_Sound(false);
    SoundController::Stop_Sounds(Type_Sound::Character_Run);   // not paused while the switch is off
    EXPECT_TRUE(m_Sound->Get_Run_Source()->Is_Playing());
}

TEST_F(SoundController_Test, turning_sound_off_silences_every_playing_source)
{
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    SoundController::Play_Sounds(Type_Sound::Turret_1);
    ASSERT_TRUE(m_Sound->Get_Run_Source()->Is_Playing());
    ASSERT_EQ(m_Sound->Get_Pool_Turret()->Get_Playing_Count(), 1u);
    SoundController::Toggle_Sound_Click();
    EXPECT_FALSE(DataSaved::Get_Status_Sound());
    EXPECT_FALSE(m_Sound->Get_Run_Source()->Is_Playing());
    EXPECT_EQ(m_Sound->Get_Pool_Turret()->Get_Playing_Count(), 0u);
    Run_Frames(1);
    SoundController::Toggle_Sound_Click();
    EXPECT_TRUE(DataSaved::Get_Status_Sound());
}

TEST_F(SoundController_Test, sources_freed_by_the_sound_switch_are_trimmed_after_the_quiet_time)
{
    Multi_Sound_Controller& turret = *m_Sound->Get_Pool_Turret();
    Run_Seconds(6.0);   // the shrink scheduled at start is behind us
    SoundController::Play_Sounds(Type_Sound::Turret_1);
    SoundController::Play_Sounds(Type_Sound::Turret_1);   // no free source: the pool grows
    SoundController::Toggle_Sound_Click();
    EXPECT_EQ(turret.Get_Waiting_Count(), 2u);
    Run_Seconds(4.9);
    EXPECT_EQ(turret.Get_Waiting_Count(), 2u);
    Run_Seconds(0.2);
    EXPECT_EQ(turret.Get_Waiting_Count(), 1u);
}

TEST_F(SoundController_Test, music_switch_silences_at_once_and_restarts_from_the_beginning)
{
    const engine::Audio_Source* music = m_Sound->Get_Music_Source();
    EXPECT_TRUE(music->Is_Playing());   // started when the holder started
    Run_Seconds(0.1);
    SoundController::Toggle_Music_Click();
    EXPECT_FALSE(music->Is_Active());
    EXPECT_FALSE(music->Is_Playing());
    SoundController::Toggle_Music_Click();
    EXPECT_TRUE(music->Is_Playing());
    EXPECT_DOUBLE_EQ(music->Get_Time(), 0.0);
}

TEST_F(SoundController_Test, run_sound_loops_until_stopped_and_panels_reach_the_click)
{
    SoundController::Play_Sounds(Type_Sound::Character_Run);
    Run_Seconds(1.0);   // several times the clip's length
    EXPECT_TRUE(m_Sound->Get_Run_Source()->Is_Playing());
    SoundController::Stop_Sounds(Type_Sound::Character_Run);
    EXPECT_FALSE(m_Sound->Get_Run_Source()->Is_Playing());
    Ui_Sound_Hook::Play_Back();   // what every panel's close button does
    EXPECT_EQ(General().Get_Playing_Count(), 1u);
}

// What is tested: a use ends, the spacing guard clears and the pool shrinks by real time, whatever the
// game's time scale (a paused match must not hold its sources, a fast one must not cut clips short).
// Actions: at each scale, one plain click and two forced turret shots of 0.2 s clips, then real time.
// Expected: the same real-time checkpoints at every scale, and game time moved only by the scale.
TEST_F(SoundController_Test, pools_run_on_real_time_at_every_time_scale)
{
    for (float scale : {0.0f, 0.5f, 1.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        m_Sound->Get_Object().Destroy();
        Run_Frames(1);
        Get_Engine().Get_Time().Set_Time_Scale(scale);
        m_Sound = &Make_Object("Sound").Add_Component<SoundController>();
        m_Sound->Set_AudioClip(Type_Sound::Click, Clip(0.2));
        m_Sound->Set_AudioClip(Type_Sound::Turret_1, Clip(0.2));
        Run_Frames(1);
        Multi_Sound_Controller& turret = *m_Sound->Get_Pool_Turret();
        const double game_start = Game_Time();

        SoundController::Play_Sounds(Type_Sound::Click);
        SoundController::Play_Sounds(Type_Sound::Turret_1);
        SoundController::Play_Sounds(Type_Sound::Turret_1);   // no free source: the pool grows to two
        Run_Seconds(0.06);
        EXPECT_TRUE(General().Is_Timing_Spam());
        EXPECT_EQ(General().Get_Playing_Count(), 1u);
        EXPECT_EQ(turret.Get_Playing_Count(), 1u);
        Run_Seconds(0.06);   // 0.12 s: past the spacing, not yet past the clip
        EXPECT_FALSE(General().Is_Timing_Spam());
        EXPECT_EQ(General().Get_Playing_Count(), 1u);
        EXPECT_EQ(turret.Get_Playing_Count(), 1u);
        Run_Seconds(0.14);   // 0.26 s: both uses are over
        EXPECT_EQ(General().Get_Playing_Count(), 0u);
        EXPECT_EQ(turret.Get_Playing_Count(), 0u);
        EXPECT_EQ(turret.Get_Waiting_Count(), 2u);
        Run_Seconds(4.7);    // 4.96 s: under 5 s since the source came back
        EXPECT_EQ(turret.Get_Waiting_Count(), 2u);
        Run_Seconds(0.4);    // 5.36 s
        EXPECT_EQ(turret.Get_Waiting_Count(), 1u);
        EXPECT_NEAR(Game_Time() - game_start, 5.36 * scale, 0.05 * scale + 1e-9);
    }
}

// Records which clip each source starts, so a test can tell what was heard, not only that a source is busy.
class Recording_Audio_Service final : public engine::Audio_Service {
public:
    explicit Recording_Audio_Service(std::shared_ptr<std::vector<std::string>> played) : m_Played(std::move(played)) {}
    const char* Get_Backend_Name() const override { return "recording"; }
    bool Has_Device() const override { return false; }

protected:
    void On_Play(engine::Audio_Source& source) override { m_Played->push_back(source.Get_Clip()->Get_Name()); }

private:
    std::shared_ptr<std::vector<std::string>> m_Played;
};

class SoundController_Routing_Test : public test_support::Save_Fixture {
protected:
    SoundController_Routing_Test()
    {
        Get_Engine().Add_System(std::make_unique<engine::Audio_System>(std::make_unique<Recording_Audio_Service>(m_Played)));
        Make_Data_Saved();
    }
    std::shared_ptr<std::vector<std::string>> m_Played = std::make_shared<std::vector<std::string>>();
};

// What is tested: which pool or source each kind of sound goes to, whether it bypasses the spacing guard,
// which clip is heard, and that a request with no clip to play takes no source.
// Actions: per case a fresh holder whose pools hold one free source each; the kind is requested twice at once.
// Expected: the routed pool plays the clip once; a forced kind's second request grows that pool by one,
// a plain kind's second request is dropped; every other pool stays untouched. With no clip, nothing
// anywhere changes: no source is taken, the pool does not grow and its guard stays clear.
TEST_F(SoundController_Routing_Test, each_kind_goes_to_its_pool_with_its_forced_flag)
{
    enum To { General, Boss, Boss_Attack, Turret, Run };
    enum class Clip_Given { Own, None, Pool_Default };
    struct Case {
        Type_Sound type;
        To to;
        bool forced;
        Clip_Given clip = Clip_Given::Own;
    };
    const Case cases[] = {
        {Type_Sound::Music, General, false},
        {Type_Sound::Play, General, false},
        {Type_Sound::Click, General, false},
        {Type_Sound::Back, General, false},
        {Type_Sound::Win, General, false},
        {Type_Sound::Lose, General, false},
        {Type_Sound::End_Game, General, false},
        {Type_Sound::Collect_Coin, General, false},
        {Type_Sound::Boss_Attack, Boss_Attack, true},
        {Type_Sound::Boss_Die, Boss, true},
        {Type_Sound::Boss_Appear, Boss, true},
        {Type_Sound::Count_Down, General, false},
        {Type_Sound::Buy_Turret, General, false},
        {Type_Sound::Upgrade_Turret, General, false},
        {Type_Sound::Character_Run, Run, false},
        {Type_Sound::Boss_Receive_Damage, Boss, true},
        {Type_Sound::Pop_Up, General, false},
        {Type_Sound::Male_Die, General, false},
        {Type_Sound::Female_Die, General, false},
        {Type_Sound::Vampire_Use_Skill_A, Boss, true},
        {Type_Sound::Turret_1, Turret, true},
        {Type_Sound::Turret_2, Turret, true},
        {Type_Sound::Turret_3, Turret, true},
        {Type_Sound::Alert, General, false},
        {Type_Sound::Meteor_Fall, General, true},
        {Type_Sound::Meteor_Explosion, General, true},
        // No clip for the kind: the request takes no source, also when it is forced.
        {Type_Sound::Click, General, false, Clip_Given::None},
        {Type_Sound::Turret_2, Turret, true, Clip_Given::None},
        {Type_Sound::Boss_Die, Boss, true, Clip_Given::None},
        {static_cast<Type_Sound>(SoundController::k_Clip_Count), General, false, Clip_Given::None},
        // No clip for the kind but the pool has one of its own: that one plays.
        {Type_Sound::Alert, General, false, Clip_Given::Pool_Default},
        {Type_Sound::Boss_Attack, Boss_Attack, true, Clip_Given::Pool_Default},
    };
    for (Type_Sound type : Enum_Values<Type_Sound>()) {
        const auto rows = std::count_if(std::begin(cases), std::end(cases),
                                        [&](const Case& c) { return c.type == type && c.clip == Clip_Given::Own; });
        EXPECT_EQ(rows, 1) << Enum_Name(type) << " needs exactly one row with its own clip";
    }

    SoundController* sound = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Enum_Name(c.type) << " (" << static_cast<int>(c.type) << "), clip "
                                        << static_cast<int>(c.clip));
        if (sound) sound->Get_Object().Destroy();
        Run_Frames(1);
        sound = &Make_Object("Sound").Add_Component<SoundController>();
        for (Type_Sound type : Enum_Values<Type_Sound>())
            if (type != c.type || c.clip == Clip_Given::Own) sound->Set_AudioClip(type, Clip(0.2, std::string(Enum_Name(type))));
        const std::array<Multi_Sound_Controller*, 4> pools{sound->Get_Pool_General(), sound->Get_Pool_Boss(),
                                                           sound->Get_Pool_Boss_Attack(), sound->Get_Pool_Turret()};
        if (c.clip == Clip_Given::Pool_Default) pools[c.to]->m_Clip = Clip(0.2, "pool default");
        Run_Frames(1);
        m_Played->clear();   // the music the holder starts with

        SoundController::Play_Sounds(c.type);
        SoundController::Play_Sounds(c.type);

        const bool heard = c.clip != Clip_Given::None;
        std::vector<std::string> expected_played;
        if (c.clip == Clip_Given::Own) expected_played.emplace_back(Enum_Name(c.type));
        if (c.clip == Clip_Given::Pool_Default) expected_played.emplace_back("pool default");
        EXPECT_EQ(*m_Played, expected_played);
        EXPECT_EQ(sound->Get_Run_Source()->Is_Playing(), c.to == Run && heard);
        for (int p = General; p <= Turret; ++p) {
            SCOPED_TRACE(testing::Message() << "pool " << p);
            const bool routed_here = p == c.to && heard;
            EXPECT_EQ(pools[p]->Get_Playing_Count(), routed_here ? 1u : 0u);
            EXPECT_EQ(pools[p]->Get_Waiting_Count(), routed_here ? (c.forced ? 1u : 0u) : 1u);
            EXPECT_EQ(pools[p]->Is_Timing_Spam(), routed_here);
        }
    }
}

// What is tested: the vibration switch is saved, flipped by its button and read back from the store.
// Nothing vibrates, so the saved flag (which the settings panel shows) is all there is to it.
TEST_F(SoundController_Test, the_vibration_switch_flips_only_its_saved_flag)
{
    EXPECT_TRUE(DataSaved::Get_Status_Vibration()) << "on for a fresh install";
    EXPECT_FALSE(Has("KEY_Status_Vibration")) << "reading the default writes nothing";
    SoundController::Toggle_Vibration_Click();
    EXPECT_FALSE(DataSaved::Get_Status_Vibration());
    EXPECT_EQ(Stored("KEY_Status_Vibration"), engine::Preference_Value(0));
    Reopen();
    EXPECT_FALSE(DataSaved::Get_Status_Vibration()) << "the switch survives a restart";
    EXPECT_TRUE(DataSaved::Get_Status_Sound());
    EXPECT_TRUE(DataSaved::Get_Status_Music());
    EXPECT_TRUE(m_Sound->Get_Music_Source()->Is_Playing());
    m_Sound->Toggle_Vibration_OnClick();
    EXPECT_TRUE(DataSaved::Get_Status_Vibration());
    EXPECT_EQ(Stored("KEY_Status_Vibration"), engine::Preference_Value(1));
}

TEST_F(SoundController_Test, without_a_holder_the_switch_buttons_change_nothing)
{
    m_Sound->Get_Object().Destroy();
    Run_Frames(1);
    ASSERT_EQ(SoundController::Instance(), nullptr);
    const auto stored_before = m_Contents->values;
    SoundController::Toggle_Vibration_Click();
    SoundController::Toggle_Sound_Click();
    SoundController::Toggle_Music_Click();
    EXPECT_TRUE(DataSaved::Get_Status_Vibration());
    EXPECT_TRUE(DataSaved::Get_Status_Sound());
    EXPECT_TRUE(DataSaved::Get_Status_Music());
    EXPECT_EQ(m_Contents->values, stored_before);
}

} // namespace
