// The sound holder: pool spacing and growth, routing, the run sound and the saved switches.
#include "save/SoundController.h"

#include <gtest/gtest.h>

#include "engine/Audio_Clip.h"
#include "save/DataSaved.h"
#include "core/Ui_Sound_Hook.h"
#include "save/Multi_Sound_Controller.h"
#include "tests/support/Save_Fixture.h"

namespace {

// A clip of `seconds` of silence, so a use ends exactly when the pool should take its source back.
std::shared_ptr<const engine::Audio_Clip> Clip(double seconds)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100.0), 0);
    return engine::Audio_Clip::Create("test", 1, std::move(samples));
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

} // namespace
