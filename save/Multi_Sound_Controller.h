// Multi_Sound_Controller: one pool of audio sources that limits overlap and how often a sound may start.
#pragma once

#include <memory>
#include <vector>

#include "engine/Audio_Clip.h"
#include "engine/Audio_Source.h"
#include "engine/Component.h"

namespace engine {
class Audio_Service;
}

// All its times are real (unscaled) time, so a paused game does not hold a sound's source forever.
class Multi_Sound_Controller final : public engine::Component {
public:
    std::shared_ptr<const engine::Audio_Clip> m_Clip;   // used when a request carries none
    int m_Min_Sound = 1;
    int m_Max_Sound = 10;
    float m_Volume = 1.0f;
    float m_Time_Avoid_Spam = 0.1f;
    bool m_Is_On_Clear_Data = true;
    float m_Time_Clear_Data = 5.0f;

    // The service the pool makes its sources from; it outlives the pool (it belongs to the engine's
    // audio system, or to the sound holder that owns this pool's object).
    void Set_Service(engine::Audio_Service* service) { m_Service = service; }

    void Init_Audio_Source();
    void Play_Sound(bool is_Force_Spam, std::shared_ptr<const engine::Audio_Clip> clip);
    void Reset_Time_Spam() { m_Is_Timing_Spam = false; }
    void Update_Status_Waiting();
    void Clear_Temp_Source();
    // Silences every source of the pool (the sound switch was turned off).
    void Stop_All();

    std::size_t Get_Waiting_Count() const { return m_All_Audio_Waiting.size(); }
    std::size_t Get_Playing_Count() const { return m_All_Audio_Playing.size(); }
    bool Is_Timing_Spam() const { return m_Is_Timing_Spam; }

    void Start() override { Init_Audio_Source(); }
    void Update() override;

private:
    std::unique_ptr<engine::Audio_Source> Make_Source() const;
    // Cancels a pending shrink and schedules one after the quiet period.
    void Schedule_Clear_Temp_Source();

    engine::Audio_Service* m_Service = nullptr;
    std::vector<std::unique_ptr<engine::Audio_Source>> m_All_Audio_Waiting;   // a stack: the last is used first
    std::vector<std::unique_ptr<engine::Audio_Source>> m_All_Audio_Playing;   // oldest first
    std::vector<double> m_Time_Start_Playing;
    std::vector<double> m_Time_End_Playing;                                   // clip length of each use
    bool m_Is_Timing_Spam = false;
    double m_Time_Start_Spam = 0.0;
};
