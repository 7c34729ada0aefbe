// Routing sounds to their pools, the music and run sources, and the saved switches.
#include "save/SoundController.h"

#include "core/Enum_Names.h"
#include "core/Ui_Sound_Hook.h"
#include "engine/Audio_System.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Null_Audio_Service.h"
#include "engine/Scene.h"
#include "save/DataSaved.h"
#include "save/Multi_Sound_Controller.h"

namespace {

// Run stands for the single looping run source rather than a Multi_Sound_Controller, so m_Forced
// has no effect on it.
struct Route {
    enum class Pool { General, Boss, Boss_Attack, Turret, Run } m_Pool;
    bool m_Forced;
};

// Kinds without a case of their own go to the general pool unforced, so a new sound plays without
// an entry here. Only kinds that need another pool or the forced flag are listed.
Route Route_Of(Type_Sound type)
{
    switch (type) {
    case Type_Sound::Boss_Attack: return {Route::Pool::Boss_Attack, true};
    case Type_Sound::Boss_Die:
    case Type_Sound::Boss_Appear:
    case Type_Sound::Boss_Receive_Damage:
    case Type_Sound::Vampire_Use_Skill_A: return {Route::Pool::Boss, true};
    case Type_Sound::Turret_1:
    case Type_Sound::Turret_2:
    case Type_Sound::Turret_3: return {Route::Pool::Turret, true};
    case Type_Sound::Character_Run: return {Route::Pool::Run, false};
    case Type_Sound::Meteor_Fall:
    case Type_Sound::Meteor_Explosion: return {Route::Pool::General, true};
    default: return {Route::Pool::General, false};
    }
}

} // namespace

void SoundController::Play_Sound_Clicks() { if (auto* s = Instance()) s->Play_Sound_Click(); }
void SoundController::Play_Sound_Backs() { if (auto* s = Instance()) s->Play_Sound_Back(); }
void SoundController::Play_Sound_Plays() { if (auto* s = Instance()) s->Play_Sound_Play(); }
void SoundController::Play_Sounds(Type_Sound type) { if (auto* s = Instance()) s->Play_Sound(type); }
void SoundController::Stop_Sounds(Type_Sound type) { if (auto* s = Instance()) s->Stop_Sound(type); }
void SoundController::Play_Musics(Type_Sound type) { if (auto* s = Instance()) s->Play_Music(type); }
void SoundController::Play_Musics(bool is_On) { if (auto* s = Instance()) s->Play_Music(is_On); }
void SoundController::Toggle_Music_Click() { if (auto* s = Instance()) s->Toggle_Music_OnClick(); }
void SoundController::Toggle_Sound_Click() { if (auto* s = Instance()) s->Toggle_Sound_OnClick(); }
void SoundController::Toggle_Vibration_Click() { if (auto* s = Instance()) s->Toggle_Vibration_OnClick(); }

// m_Service must be chosen before this is called, since the pool receives it here. The pool lives
// on a child of this object; the Handle only refers to it, and its users test Get for null.
engine::Handle<Multi_Sound_Controller> SoundController::Make_Pool(const char* name)
{
    engine::Scene_Object& object = Get_Object().Get_Scene().Create_Object(name, &Get_Object());
    auto& pool = object.Add_Component<Multi_Sound_Controller>();
    pool.Set_Service(m_Service);
    return engine::Handle<Multi_Sound_Controller>(&pool);
}

void SoundController::Awake_Singleton()
{
    // Either branch leaves m_Service set: borrowed from the engine, or pointing at m_Own_Service.
    // The sources and pools below are made from it, so this choice has to come first.
    auto* audio = engine::Engine::Get().Get_System<engine::Audio_System>();
    if (audio) {
        m_Service = &audio->Get_Service();
    } else {
        m_Own_Service = std::make_unique<engine::Null_Audio_Service>();
        m_Service = m_Own_Service.get();
    }
    for (Type_Sound type : Enum_Values<Type_Sound>()) {
        auto index = static_cast<std::size_t>(type);
        // Clips are looked up by the name of the enumerator, so renaming one changes which clip is
        // found. The bound keeps indexes 0 to 25; without an audio system the table stays empty.
        if (index < k_Clip_Count && audio) m_All_Clips[index] = audio->Find_Clip(Enum_Name(type));
    }
    m_AudioSource = m_Service->Create_Source();
    m_AudioSource_Music = m_Service->Create_Source();
    m_AudioSource_Music->Set_Loop(true);
    m_Audio_Player_Run = m_Service->Create_Source();
    m_Audio_Player_Run->Set_Loop(true);
    m_Multi_Sound = Make_Pool("Pool_General");
    m_Multi_Sound_Boss = Make_Pool("Pool_Boss");
    m_Multi_Sound_Boss_Attack = Make_Pool("Pool_Boss_Attack");
    m_Multi_Sound_Turret = Make_Pool("Pool_Turret");
    // The hooks capture nothing and go through the class-level calls, which look up the instance
    // at each click, so they hold no pointer to this object.
    Ui_Sound_Hook::s_Play_Click = [] { Play_Sound_Clicks(); };
    Ui_Sound_Hook::s_Play_Back = [] { Play_Sound_Backs(); };
}

void SoundController::On_Destroy_Singleton()
{
    Ui_Sound_Hook::s_Play_Click = nullptr;
    Ui_Sound_Hook::s_Play_Back = nullptr;
    // The sources are released while a service owned here still exists, as m_Own_Service is
    // destroyed later with the members.
    m_AudioSource.reset();
    m_AudioSource_Music.reset();
    m_Audio_Player_Run.reset();
}

// Going through Play_Music applies the saved switch, so no music starts when the player had turned
// it off.
void SoundController::Start() { Play_Music(Type_Sound::Music); }

void SoundController::Update()
{
    // The engine's audio system moves its own sources; a silent service of our own needs the beat here.
    if (m_Own_Service) m_Own_Service->Update(engine::Engine::Get().Get_Time().Get_Unscaled_Delta_Time());
}

std::shared_ptr<const engine::Audio_Clip> SoundController::Get_AudioClip(Type_Sound type) const
{
    auto index = static_cast<std::size_t>(type);
    return index < k_Clip_Count ? m_All_Clips[index] : nullptr;
}

void SoundController::Set_AudioClip(Type_Sound type, std::shared_ptr<const engine::Audio_Clip> clip)
{
    // A negative kind becomes a very large index in the cast, so the single upper bound rejects it
    // too and the clip is dropped.
    auto index = static_cast<std::size_t>(type);
    if (index < k_Clip_Count) m_All_Clips[index] = std::move(clip);
}

void SoundController::Play_Music(Type_Sound type)
{
    // Null before Awake_Singleton has run and after On_Destroy_Singleton.
    if (!m_AudioSource_Music) return;
    if (DataSaved::Get_Status_Music()) {
        // Undoes the Set_Active(false) that an earlier switch-off may have left on the source.
        m_AudioSource_Music->Set_Active(true);
        m_AudioSource_Music->Set_Clip(Get_AudioClip(type));
        m_AudioSource_Music->Play();
    } else {
        m_AudioSource_Music->Set_Active(false);
    }
}

void SoundController::Play_Music(bool is_On)
{
    if (!m_AudioSource_Music) return;
    // Passing false silences the source without touching the saved switch. Passing true starts
    // Type_Sound::Music again, whatever track was set before, and only if the saved switch is on.
    if (DataSaved::Get_Status_Music() && is_On) Play_Music(Type_Sound::Music);
    else m_AudioSource_Music->Set_Active(false);
}

void SoundController::Play_Sound(Type_Sound type)
{
    if (!DataSaved::Get_Status_Sound()) return;
    const Route route = Route_Of(type);
    if (route.m_Pool == Route::Pool::Run) {
        // Requests that arrive while the run sound plays are ignored, so repeated calls do not
        // restart the loop from its beginning.
        if (m_Audio_Player_Run && !m_Audio_Player_Run->Is_Playing()) {
            m_Audio_Player_Run->Set_Clip(Get_AudioClip(type));
            m_Audio_Player_Run->Play();
        }
        return;
    }
    // Stays null when the handle no longer finds its pool, and the sound is then skipped.
    Multi_Sound_Controller* pool = nullptr;
    switch (route.m_Pool) {
    case Route::Pool::General: pool = m_Multi_Sound.Get(); break;
    case Route::Pool::Boss: pool = m_Multi_Sound_Boss.Get(); break;
    case Route::Pool::Boss_Attack: pool = m_Multi_Sound_Boss_Attack.Get(); break;
    case Route::Pool::Turret: pool = m_Multi_Sound_Turret.Get(); break;
    case Route::Pool::Run: break;
    }
    if (pool) pool->Play_Sound(route.m_Forced, Get_AudioClip(type));
}

void SoundController::Stop_Sound(Type_Sound type)
{
    // Only the run sound can be stopped this way; other kinds are ignored. With sound switched off
    // there is nothing to pause, because Toggle_Sound_OnClick has already stopped the run source.
    if (type != Type_Sound::Character_Run || !DataSaved::Get_Status_Sound()) return;
    if (m_Audio_Player_Run) m_Audio_Player_Run->Pause();
}

void SoundController::Toggle_Music_OnClick()
{
    DataSaved::Set_Status_Music(!DataSaved::Get_Status_Music());
    // The switch is read back after being stored, so the source follows what DataSaved now answers
    // rather than the value that was asked for.
    if (DataSaved::Get_Status_Music()) Play_Music(Type_Sound::Music);
    else if (m_AudioSource_Music) m_AudioSource_Music->Set_Active(false);
}

void SoundController::Toggle_Sound_OnClick()
{
    DataSaved::Set_Status_Sound(!DataSaved::Get_Status_Sound());
    // Turning sound on starts nothing by itself; the next Play_Sound is heard because it reads the
    // switch on each call.
    if (DataSaved::Get_Status_Sound()) return;
    // Turning sound off silences what already plays, the looping run sound included; otherwise a run
    // sound started before the switch would loop on until the body next stopped.
    if (m_Audio_Player_Run) m_Audio_Player_Run->Stop();
    for (Multi_Sound_Controller* pool : {m_Multi_Sound.Get(), m_Multi_Sound_Boss.Get(), m_Multi_Sound_Boss_Attack.Get(),
                                         m_Multi_Sound_Turret.Get()})
        if (pool) pool->Stop_All();
}

void SoundController::Toggle_Vibration_OnClick() { DataSaved::Set_Status_Vibration(!DataSaved::Get_Status_Vibration()); }
