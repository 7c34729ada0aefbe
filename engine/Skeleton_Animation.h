// Skeleton_Animation: plays named clips of a skeleton asset with looping, time scale, queued clips and events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Skeleton_Asset.h"

namespace engine {

// What to draw now: a whole sprite with an offset, rotation, scale and alpha relative to the body.
struct Skeleton_Pose {
    std::string m_Sprite_Name;
    Vec2 m_Offset;
    float m_Rotation = 0.0f;
    Vec2 m_Scale{1.0f, 1.0f};
    float m_Alpha = 1.0f;
};

// Runs on game time in Update, so its events (a monster's "attack" blow) land on the same frame
// headless and in a window. Events fire when the clip's time passes them, in time order; a looping
// clip fires its events again each pass and reports each pass as complete.
class Skeleton_Animation : public Component {
public:
    using Listener_Id = std::uint64_t;

    void Set_Asset(const Skeleton_Asset* asset);
    const Skeleton_Asset* Get_Asset() const { return m_Asset; }
    // A skin the asset does not have is refused and the current one stays.
    bool Set_Skin(std::string_view skin);
    const std::string& Get_Skin() const { return m_Skin; }

    // Starts the clip at once (from its start), replacing what plays and dropping the queue. An unknown
    // clip is refused with one log line and changes nothing.
    bool Set_Animation(std::string_view name, bool loop);
    // Plays after the current clip: when a one-shot ends, or at the end of the loop pass in which
    // `delay` seconds have gone by.
    bool Add_Animation(std::string_view name, bool loop, float delay = 0.0f);
    void Clear_Animation();

    std::string_view Get_Current_Name() const;
    bool Is_Looping() const { return m_Loop; }
    bool Is_Complete() const { return m_Complete; }
    float Get_Time() const { return static_cast<float>(m_Time_Us) * 1e-6f; }
    // 0 for a clip the asset does not have.
    float Get_Duration(std::string_view name) const;

    void Set_Time_Scale(float scale);
    float Get_Time_Scale() const { return m_Time_Scale; }

    Listener_Id Add_Event_Listener(const Life_Owner& owner, std::function<void(std::string_view event)> call);
    Listener_Id Add_Complete_Listener(const Life_Owner& owner, std::function<void(std::string_view clip)> call);
    void Remove_Listener(Listener_Id id);

    // While presentation is skipped the pose is worked out only when asked for here, and the sprite
    // binding is not called.
    const Skeleton_Pose& Get_Pose() const;
    // Called with the new pose whenever it changes; the sprite binding sets it.
    std::function<void(const Skeleton_Pose&)> m_Apply_Pose;

    void Update() override;
    // Moves the clip on by `seconds` of game time (before the time scale).
    void Advance(float seconds);

private:
    struct Queued {
        const Skeleton_Clip* m_Clip;
        bool m_Loop;
        float m_Delay;
    };
    struct Listener {
        Listener_Id m_Id;
        Weak_Life m_Owner;
        std::function<void(std::string_view)> m_Call;
        bool m_Is_Event;
    };

    void Start_Clip(const Skeleton_Clip* clip, bool loop);
    void Fire_Events(std::int64_t from_Us, std::int64_t to_Us, bool include_From);
    static std::int64_t To_Us(float seconds);
    void Fire(bool is_Event, std::string_view name);
    void Update_Pose();
    void Compute_Pose() const;

    const Skeleton_Asset* m_Asset = nullptr;
    std::string m_Skin;
    const Skeleton_Clip* m_Clip = nullptr;
    bool m_Loop = false;
    bool m_Complete = false;
    bool m_At_Start = true;          // events at time 0 have not fired yet
    // Whole microseconds, like the engine's clocks, so an event lands on the frame its time says.
    std::int64_t m_Time_Us = 0;
    std::int64_t m_Since_Start_Us = 0;   // total time in the current clip, loop passes included
    float m_Time_Scale = 1.0f;
    std::vector<Queued> m_Queue;
    std::vector<Listener> m_Listeners;
    Listener_Id m_Next_Listener = 1;
    // The pose is a function of the clip, its time and the skin, so it can be worked out late.
    mutable Skeleton_Pose m_Pose;
    mutable bool m_Pose_Stale = false;
    // The pose key and skin the sprite name was made for: the name is made again only when they change.
    mutable const Skeleton_Pose_Key* m_Named_Key = nullptr;
    mutable std::string m_Named_Skin;
};

} // namespace engine
