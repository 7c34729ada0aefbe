// Clip timing, events, queueing and the procedural pose of the animation stand-in.
#include "engine/Skeleton_Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Stores the pointer without taking ownership, and the current clip, queue and pose key all point
// into the asset. The asset must therefore outlive its use here, and everything taken from the old
// one is dropped.
void Skeleton_Animation::Set_Asset(const Skeleton_Asset* asset)
{
    m_Asset = asset;
    // The sprite name is cached by key address, so a key of the new asset at the same address
    // could otherwise keep the old asset's name.
    m_Named_Key = nullptr;
    m_Clip = nullptr;
    m_Queue.clear();
    m_Complete = false;
    // The skin survives the change if the new asset has it, otherwise the first listed one is
    // used. An asset without skins gets an empty skin, which Get_Sprite_Name leaves out of the
    // name.
    if (asset && !asset->m_Skins.empty() && !asset->Has_Skin(m_Skin)) m_Skin = asset->m_Skins.front();
    if (asset && asset->m_Skins.empty()) m_Skin.clear();
    Update_Pose();
}

bool Skeleton_Animation::Set_Skin(std::string_view skin)
{
    if (!m_Asset || !m_Asset->Has_Skin(skin)) {
        Log::Warning_Once(std::string("skin:") + (m_Asset ? m_Asset->m_Name : "") + "/" + std::string(skin),
                          "animation asset '", m_Asset ? m_Asset->m_Name : "(none)", "' has no skin '", skin, "'");
        return false;
    }
    m_Skin = skin;
    Update_Pose();
    return true;
}

bool Skeleton_Animation::Set_Animation(std::string_view name, bool loop)
{
    const Skeleton_Clip* clip = m_Asset ? m_Asset->Find_Clip(name) : nullptr;
    if (!clip) {
        Log::Warning_Once(std::string("clip:") + (m_Asset ? m_Asset->m_Name : "") + "/" + std::string(name),
                          "animation asset '", m_Asset ? m_Asset->m_Name : "(none)", "' has no clip '", name, "'");
        return false;
    }
    m_Queue.clear();
    Start_Clip(clip, loop);
    return true;
}

bool Skeleton_Animation::Add_Animation(std::string_view name, bool loop, float delay)
{
    const Skeleton_Clip* clip = m_Asset ? m_Asset->Find_Clip(name) : nullptr;
    if (!clip) {
        Log::Warning_Once(std::string("clip:") + (m_Asset ? m_Asset->m_Name : "") + "/" + std::string(name),
                          "animation asset '", m_Asset ? m_Asset->m_Name : "(none)", "' has no clip '", name, "'");
        return false;
    }
    // With nothing playing there is no clip to wait for, so the clip starts at once and `delay` is
    // ignored.
    if (!m_Clip) {
        Start_Clip(clip, loop);
        return true;
    }
    // A negative, NaN or infinite delay counts as 0, which lets the clip start at the next clip
    // end.
    m_Queue.push_back({clip, loop, std::isfinite(delay) && delay > 0.0f ? delay : 0.0f});
    return true;
}

void Skeleton_Animation::Clear_Animation()
{
    m_Clip = nullptr;
    m_Queue.clear();
    m_Complete = false;
}

std::string_view Skeleton_Animation::Get_Current_Name() const { return m_Clip ? std::string_view(m_Clip->m_Name) : ""; }

float Skeleton_Animation::Get_Duration(std::string_view name) const
{
    const Skeleton_Clip* clip = m_Asset ? m_Asset->Find_Clip(name) : nullptr;
    return clip ? clip->m_Duration : 0.0f;
}

void Skeleton_Animation::Set_Time_Scale(float scale)
{
    // Zero is allowed and freezes playback, because Advance then returns at once.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("animation time scale ", scale, " refused");
        return;
    }
    m_Time_Scale = scale;
}

Skeleton_Animation::Listener_Id Skeleton_Animation::Add_Event_Listener(const Life_Owner& owner,
                                                                       std::function<void(std::string_view)> call)
{
    // Real ids start at 1, so 0 tells the caller that nothing was registered.
    if (!call) return 0;
    m_Listeners.push_back({m_Next_Listener, owner.Get_Weak_Life(), std::move(call), true});
    return m_Next_Listener++;
}

Skeleton_Animation::Listener_Id Skeleton_Animation::Add_Complete_Listener(const Life_Owner& owner,
                                                                          std::function<void(std::string_view)> call)
{
    if (!call) return 0;
    m_Listeners.push_back({m_Next_Listener, owner.Get_Weak_Life(), std::move(call), false});
    return m_Next_Listener++;
}

void Skeleton_Animation::Remove_Listener(Listener_Id id)
{
    // Only empties the callable; the entry itself is erased at the end of the next Fire. A call
    // that a running Fire has already copied still takes place.
    for (Listener& listener : m_Listeners)
        if (listener.m_Id == id) listener.m_Call = nullptr;
}

void Skeleton_Animation::Start_Clip(const Skeleton_Clip* clip, bool loop)
{
    m_Clip = clip;
    m_Loop = loop;
    m_Complete = false;
    m_At_Start = true;
    m_Time_Us = 0;
    m_Since_Start_Us = 0;
    Update_Pose();
}

// Rounds to the nearest microsecond, so float noise vanishes: 0.1f is slightly above 0.1 and still
// gives 100000.
std::int64_t Skeleton_Animation::To_Us(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

void Skeleton_Animation::Fire(bool is_Event, std::string_view name)
{
    // A copy of the callables: a listener may add listeners or change the clip.
    std::vector<std::function<void(std::string_view)>> calls;
    for (const Listener& listener : m_Listeners)
        if (listener.m_Is_Event == is_Event && listener.m_Call && listener.m_Owner.Is_Alive())
            calls.push_back(listener.m_Call);
    for (auto& call : calls) call(name);
    // Erasing waits until the calls are done, so entries removed or orphaned by the listeners
    // themselves go in the same sweep.
    std::erase_if(m_Listeners, [](const Listener& l) { return !l.m_Call || !l.m_Owner.Is_Alive(); });
}

void Skeleton_Animation::Fire_Events(std::int64_t from_Us, std::int64_t to_Us, bool include_From)
{
    const Skeleton_Clip* clip = m_Clip;
    for (const Skeleton_Event& event : clip->m_Events) {
        std::int64_t at = To_Us(event.m_Time);
        // Stretches exclude their start and include their end, so an event on a frame boundary
        // fires once: at 200000 it belongs to the step ending there, not to the next. Only a fresh
        // start or loop pass includes its start, for events at time 0.
        bool after_From = include_From ? at >= from_Us : at > from_Us;
        if (after_From && at <= to_Us) {
            Fire(true, event.m_Name);
            if (m_Clip != clip || !Is_Alive()) return;   // a listener changed the clip
        }
    }
}

void Skeleton_Animation::Update()
{
    Advance(static_cast<float>(Engine::Get().Get_Time().Get_Delta_Time()));
}


void Skeleton_Animation::Advance(float seconds)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!m_Clip || !(seconds > 0.0f) || m_Time_Scale == 0.0f) return;
    std::int64_t remaining = std::llround(static_cast<double>(seconds) * 1e6 * static_cast<double>(m_Time_Scale));
    // Each turn of the loop handles one stretch up to the next clip boundary.
    for (int guard = 0; guard < 1000 && m_Clip && remaining > 0; ++guard) {
        const Skeleton_Clip* clip = m_Clip;
        if (m_Complete && !m_Loop) {
            m_Since_Start_Us += remaining;
            break;
        }
        // At least one microsecond, so a turn that reaches the clip's end always uses up some
        // time.
        const std::int64_t duration = std::max<std::int64_t>(To_Us(clip->m_Duration), 1);
        const std::int64_t from = m_Time_Us;
        const std::int64_t to = from + remaining;
        // Landing exactly on the end counts as reaching it. With a duration of 500000, time 450000
        // and 100000 remaining, this turn plays 50000, and a looping clip stands at 50000 after
        // the next.
        if (to < duration) {
            Fire_Events(from, to, m_At_Start);
            // A listener started or cleared a clip, so the old clip's time must not be written
            // over the new state.
            if (m_Clip != clip) continue;
            m_At_Start = false;
            m_Time_Us = to;
            m_Since_Start_Us += remaining;
            break;
        }
        // The clip reaches its end in this stretch.
        Fire_Events(from, duration, m_At_Start);
        if (m_Clip != clip) continue;
        remaining -= duration - from;
        m_Since_Start_Us += duration - from;
        m_Time_Us = duration;
        Fire(false, clip->m_Name);
        if (m_Clip != clip) continue;
        // The delay is compared with the time since the clip started, not with the current pass.
        // For a one-second loop and a delay of 2.5 the checks see 1, 2 and 3 seconds, so the
        // switch comes after the third pass.
        if (!m_Queue.empty() && m_Since_Start_Us >= To_Us(m_Queue.front().m_Delay)) {
            // Copied first, because erasing the front would leave a reference dangling.
            Queued next = m_Queue.front();
            m_Queue.erase(m_Queue.begin());
            Start_Clip(next.m_Clip, next.m_Loop);
            continue;
        }
        if (m_Loop) {
            m_Time_Us = 0;
            m_At_Start = true;
        } else {
            m_Complete = true;
        }
    }
    // Done once after the loop, so a long step that crosses several boundaries works out only the
    // final pose.
    Update_Pose();
}

const Skeleton_Pose& Skeleton_Animation::Get_Pose() const
{
    if (m_Pose_Stale) Compute_Pose();
    return m_Pose;
}

void Skeleton_Animation::Update_Pose()
{
    if (!m_Asset || !m_Clip || m_Clip->m_Poses.empty()) return;
    const Engine* engine = Engine::Get_If_Exists();
    if (engine && engine->Skips_Presentation()) {
        // Leaves the work to Get_Pose, which computes the pose from the clip, time and skin if
        // someone asks.
        m_Pose_Stale = true;
        return;
    }
    Compute_Pose();
    if (m_Apply_Pose) m_Apply_Pose(m_Pose);
}

void Skeleton_Animation::Compute_Pose() const
{
    m_Pose_Stale = false;
    if (!m_Asset || !m_Clip || m_Clip->m_Poses.empty()) return;
    const Skeleton_Clip& clip = *m_Clip;
    const Skeleton_Pose_Key* key = &clip.m_Poses.front();
    // Takes the last key not later than the current time, which relies on keys sorted by time.
    // With keys at 0, 0.2 and 0.5, time 0.3 selects the one at 0.2.
    for (const Skeleton_Pose_Key& candidate : clip.m_Poses)
        if (To_Us(candidate.m_Time) <= m_Time_Us) key = &candidate;
    constexpr float k_Tau = 2.0f * std::numbers::pi_v<float>;
    const Skeleton_Motion& motion = clip.m_Motion;
    const float t = Get_Time();
    const float progress = clip.m_Duration > 0.0f ? std::clamp(t / clip.m_Duration, 0.0f, 1.0f) : 1.0f;
    if (key != m_Named_Key || m_Skin != m_Named_Skin) {
        m_Pose.m_Sprite_Name = m_Asset->Get_Sprite_Name(m_Skin, key->m_Pose);
        m_Named_Key = key;
        m_Named_Skin = m_Skin;
    }
    m_Pose.m_Offset = {};
    m_Pose.m_Rotation = 0.0f;
    // Starts at 0 and peaks halfway: height 0.2 and period 1 give 0.2 at half a second and 0 again
    // at one second. The test also avoids dividing by a zero period.
    if (motion.m_Bob_Period > 0.0f)
        m_Pose.m_Offset.y = motion.m_Bob_Height * 0.5f * (1.0f - std::cos(k_Tau * t / motion.m_Bob_Period));
    if (motion.m_Sway_Period > 0.0f) m_Pose.m_Rotation = motion.m_Sway_Degrees * std::sin(k_Tau * t / motion.m_Sway_Period);
    // Kept off 0 and 1 because the next line divides by both `at` and 1 - `at`.
    float at = std::clamp(motion.m_Lunge_At, 0.01f, 0.99f);
    // Rises in a straight line to 1 at `at` and falls back to 0 at the clip's end: with `at` 0.25,
    // progress 0.125 gives 0.5, 0.25 gives 1 and 0.625 gives 0.5.
    float bump = progress < at ? progress / at : (1.0f - progress) / (1.0f - at);
    m_Pose.m_Offset.x = motion.m_Lunge_Distance * bump;
    // The body widens by half of what it loses in height: squash 0.2 at full bump gives a scale of
    // 1.1 by 0.8.
    m_Pose.m_Scale = {1.0f + motion.m_Squash * 0.5f * bump, 1.0f - motion.m_Squash * bump};
    m_Pose.m_Alpha = motion.m_Fade_Out ? 1.0f - progress : 1.0f;
}

} // namespace engine
