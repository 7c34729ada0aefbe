// SoundController: the app-wide sound holder — music, the run sound, four effect pools and the switches.
#pragma once

#include <array>
#include <memory>

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Audio_Clip.h"
#include "engine/Audio_Service.h"
#include "engine/Audio_Source.h"

class Multi_Sound_Controller;

class SoundController final : public Singleton<SoundController> {
public:
    static constexpr std::size_t k_Clip_Count = 26;

    // Class-level entry points: nothing happens while there is no sound holder.
    static void Play_Sound_Clicks();
    static void Play_Sound_Backs();
    static void Play_Sound_Plays();
    static void Play_Sounds(Type_Sound type_Sound);
    static void Stop_Sounds(Type_Sound type_Sound);
    static void Play_Musics(Type_Sound type_Sound);
    static void Play_Musics(bool is_On);
    static void Toggle_Music_Click();
    static void Toggle_Sound_Click();
    static void Toggle_Vibration_Click();

    void Play_Sound(Type_Sound type_Sound);
    void Stop_Sound(Type_Sound type_Sound);
    void Play_Music(Type_Sound type_Sound);
    void Play_Music(bool is_On);
    void Toggle_Music_OnClick();
    void Toggle_Sound_OnClick();
    void Toggle_Vibration_OnClick();
    void Play_Sound_Click() { Play_Sound(Type_Sound::Click); }
    void Play_Sound_Back() { Play_Sound(Type_Sound::Back); }
    void Play_Sound_Play() { Play_Sound(Type_Sound::Play); }
    // nullptr for a kind outside the table or a clip that was never made.
    std::shared_ptr<const engine::Audio_Clip> Get_AudioClip(Type_Sound type_Sound) const;
    // Replaces one clip (tests give short clips of known length).
    void Set_AudioClip(Type_Sound type_Sound, std::shared_ptr<const engine::Audio_Clip> clip);

    Multi_Sound_Controller* Get_Pool_General() const { return m_Multi_Sound.Get(); }
    Multi_Sound_Controller* Get_Pool_Boss() const { return m_Multi_Sound_Boss.Get(); }
    Multi_Sound_Controller* Get_Pool_Boss_Attack() const { return m_Multi_Sound_Boss_Attack.Get(); }
    Multi_Sound_Controller* Get_Pool_Turret() const { return m_Multi_Sound_Turret.Get(); }
    const engine::Audio_Source* Get_Music_Source() const { return m_AudioSource_Music.get(); }
    const engine::Audio_Source* Get_Run_Source() const { return m_Audio_Player_Run.get(); }

    void Start() override;
    void Update() override;

protected:
    void Awake_Singleton() override;
    void On_Destroy_Singleton() override;

private:
    engine::Handle<Multi_Sound_Controller> Make_Pool(const char* name);

    // Without the engine's audio system (tests, tools) the holder keeps a silent service of its own.
    std::unique_ptr<engine::Audio_Service> m_Own_Service;
    engine::Audio_Service* m_Service = nullptr;
    std::unique_ptr<engine::Audio_Source> m_AudioSource;        // general source; no operation uses it
    std::unique_ptr<engine::Audio_Source> m_AudioSource_Music;
    std::unique_ptr<engine::Audio_Source> m_Audio_Player_Run;
    engine::Handle<Multi_Sound_Controller> m_Multi_Sound;
    engine::Handle<Multi_Sound_Controller> m_Multi_Sound_Boss;
    engine::Handle<Multi_Sound_Controller> m_Multi_Sound_Boss_Attack;
    engine::Handle<Multi_Sound_Controller> m_Multi_Sound_Turret;
    std::array<std::shared_ptr<const engine::Audio_Clip>, k_Clip_Count> m_All_Clips{};
};
