// Skeleton_Asset: the clip tables of the animation stand-in — named clips of sprite poses, motion and events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math_Types.h"

namespace engine {

// A clip is drawn as a sequence of whole-sprite poses with procedural motion on top, so that its timing
// (duration, looping, named events) is exact while the pictures stay simple.
struct Skeleton_Motion {
    float m_Bob_Height = 0.0f;       // world units, up and down once per m_Bob_Period
    float m_Bob_Period = 0.0f;       // seconds; 0 = no bob
    float m_Sway_Degrees = 0.0f;     // rotation back and forth once per m_Sway_Period
    float m_Sway_Period = 0.0f;
    float m_Lunge_Distance = 0.0f;   // forward (local x) and back, peaking at m_Lunge_At of the clip
    float m_Lunge_At = 0.5f;         // 0..1 of the clip's duration
    float m_Squash = 0.0f;           // scale y down by this much (and x up by half) at the lunge peak
    bool m_Fade_Out = false;         // alpha from 1 to 0 over the clip
};

struct Skeleton_Pose_Key {
    float m_Time = 0.0f;             // seconds from the clip's start
    std::string m_Pose;              // last part of the sprite name: "<asset>/<skin>/<pose>"
};

struct Skeleton_Event {
    float m_Time = 0.0f;
    std::string m_Name;
};

struct Skeleton_Clip {
    std::string m_Name;
    float m_Duration = 1.0f;
    std::vector<Skeleton_Pose_Key> m_Poses;     // sorted by time, the first at 0
    std::vector<Skeleton_Event> m_Events;       // sorted by time, inside [0, duration]
    Skeleton_Motion m_Motion;
};

// One animated thing (a character, a monster, a tower), with the skins it can wear.
struct Skeleton_Asset {
    std::string m_Name;                          // sprite prefix, e.g. "character/student"
    std::vector<std::string> m_Skins;            // e.g. "skin_1", "skin_2"; empty: no skin level
    std::map<std::string, Skeleton_Clip, std::less<>> m_Clips;

    const Skeleton_Clip* Find_Clip(std::string_view name) const;
    bool Has_Skin(std::string_view skin) const;
    // The sprite to draw for a pose in a skin ("" skin for assets without skins).
    std::string Get_Sprite_Name(std::string_view skin, std::string_view pose) const;
};

// Loaded once at start from content/animation/skeletons.json; read-only afterwards.
class Skeleton_Library {
public:
    // Every problem is reported with the file, the JSON path and what was expected; a bad asset is
    // skipped, a file that cannot be read or parsed is refused as a whole.
    bool Load_File(const std::string& path, std::vector<std::string>& errors);
    bool Load_Text(const std::string& text, const std::string& source_Name, std::vector<std::string>& errors);
    // The same from an already parsed file.
    bool Load_Json(const nlohmann::json& root, const std::string& source_Name, std::vector<std::string>& errors);
    const Skeleton_Asset* Find(std::string_view name) const;
    std::size_t Get_Asset_Count() const { return m_Assets.size(); }
    const std::map<std::string, std::unique_ptr<Skeleton_Asset>, std::less<>>& Get_Assets() const { return m_Assets; }

    static const Skeleton_Library* Get_Active() { return s_Active; }
    static void Set_Active(const Skeleton_Library* library) { s_Active = library; }

private:
    std::map<std::string, std::unique_ptr<Skeleton_Asset>, std::less<>> m_Assets;
    static inline const Skeleton_Library* s_Active = nullptr;
};

} // namespace engine
