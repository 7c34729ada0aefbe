// Reading and validating the animation clip tables.
#include "engine/Skeleton_Asset.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Json_Text.h"
#include "engine/Log.h"

namespace engine {

using nlohmann::json;

// The result points into the asset's own map, so it is valid only as long as the asset keeps that
// clip; nullptr means the name is unknown.
const Skeleton_Clip* Skeleton_Asset::Find_Clip(std::string_view name) const
{
    auto it = m_Clips.find(name);
    return it == m_Clips.end() ? nullptr : &it->second;
}

bool Skeleton_Asset::Has_Skin(std::string_view skin) const
{
    return std::find(m_Skins.begin(), m_Skins.end(), skin) != m_Skins.end();
}

// Joins the parts with slashes: "orc", "red" and "walk" give "orc/red/walk", and with an empty
// skin "orc/walk", without a doubled slash.
std::string Skeleton_Asset::Get_Sprite_Name(std::string_view skin, std::string_view pose) const
{
    std::string name = m_Name;
    if (!skin.empty()) {
        name += '/';
        name += skin;
    }
    name += '/';
    name += pose;
    return name;
}

namespace {

// Collects problems with their place in the file.
struct Reader {
    // Both members are references, so a Reader must not outlive the source name and the error list
    // it was made with.
    const std::string& m_Source;
    std::vector<std::string>& m_Errors;
    // Kept apart from the error list because the caller may pass in a list that already holds
    // messages from other files.
    bool m_Failed = false;

    void Error(const std::string& path, const std::string& what)
    {
        m_Errors.push_back(m_Source + ": " + path + ": " + what);
        m_Failed = true;
    }

    // Accepts lo and hi themselves. On failure `out` is left untouched, so a field keeps the
    // default it had. A clip duration of 61 is reported as "expected a number from 0.01 to 60, got
    // 61".
    bool Number(const json& value, const std::string& path, float lo, float hi, float& out)
    {
        if (!value.is_number()) {
            Error(path, "expected a number");
            return false;
        }
        double v = value.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            std::ostringstream text;
            text << "expected a number from " << lo << " to " << hi << ", got " << v;
            Error(path, text.str());
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }

    // Goes through all keys instead of stopping at the first unknown one, so a single load reports
    // every misspelt key of the object.
    bool Only_Keys(const json& object, const std::string& path, std::initializer_list<const char*> keys)
    {
        bool ok = true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
                Error(path + "/" + it.key(), "unknown key");
                ok = false;
            }
        }
        return ok;
    }

    // Every key is optional, and one that is left out keeps the value already in `motion`.
    // Problems are collected, so one bad number does not hide the next.
    bool Read_Motion(const json& value, const std::string& path, Skeleton_Motion& motion)
    {
        if (!value.is_object()) {
            Error(path, "expected an object");
            return false;
        }
        bool ok = Only_Keys(value, path, {"bob_height", "bob_period", "sway_degrees", "sway_period", "lunge_distance",
                                          "lunge_at", "squash", "fade_out"});
        auto number = [&](const char* key, float lo, float hi, float& out) {
            // Number stands to the left of `&& ok` so that it still runs, and reports, after an
            // earlier failure.
            if (value.contains(key)) ok = Number(value[key], path + "/" + key, lo, hi, out) && ok;
        };
        number("bob_height", 0.0f, 2.0f, motion.m_Bob_Height);
        number("bob_period", 0.0f, 60.0f, motion.m_Bob_Period);
        number("sway_degrees", 0.0f, 90.0f, motion.m_Sway_Degrees);
        number("sway_period", 0.0f, 60.0f, motion.m_Sway_Period);
        number("lunge_distance", -4.0f, 4.0f, motion.m_Lunge_Distance);
        number("lunge_at", 0.0f, 1.0f, motion.m_Lunge_At);
        // The upper limit keeps the height scale in Compute_Pose, 1 - squash * bump, at about 0.1
        // or more, so a sprite cannot collapse to nothing or turn over.
        number("squash", 0.0f, 0.9f, motion.m_Squash);
        if (value.contains("fade_out")) {
            if (value["fade_out"].is_boolean()) motion.m_Fade_Out = value["fade_out"].get<bool>();
            else Error(path + "/fade_out", "expected true or false"), ok = false;
        }
        return ok;
    }

    // A list of [time, text] pairs, sorted by time, inside the clip.
    bool Read_Timeline(const json& value, const std::string& path, float duration, bool end_Inclusive,
                       std::vector<std::pair<float, std::string>>& out)
    {
        if (!value.is_array()) {
            Error(path, "expected a list of [time, name] pairs");
            return false;
        }
        bool ok = true;
        // Lies below the lowest accepted time, so the first entry can never count as going
        // backwards.
        float previous = -1.0f;
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string item = path + "/" + std::to_string(i);
            const json& pair = value[i];
            // The order matters: the array type and the size are checked before pair[1] is
            // touched.
            if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string() || pair[1].get<std::string>().empty()) {
                Error(item, "expected [time, name] with a non-empty name");
                ok = false;
                continue;
            }
            float time = 0.0f;
            // Poses must start before the clip ends, so their limit is the largest float below the
            // duration. Events may sit exactly on the end, since Advance fires events up to and
            // including it.
            float end = end_Inclusive ? duration : std::nextafter(duration, 0.0f);
            if (!Number(pair[0], item + "/0", 0.0f, end, time)) {
                ok = false;
                continue;
            }
            // Equal times pass, so two events may share a moment; they fire in the order of the
            // file.
            if (time < previous) {
                Error(item + "/0", "times must not go backwards");
                ok = false;
            }
            // Updated after an order error too, so the next entry is compared with its direct
            // neighbour and one misplaced time is not reported again for all that follow.
            previous = time;
            out.emplace_back(time, pair[1].get<std::string>());
        }
        return ok;
    }

    // Reads the duration first because it bounds the times of poses and events. When it returns
    // false, `clip` may be partly filled and the caller must discard it.
    bool Read_Clip(const json& value, const std::string& path, const std::string& name, Skeleton_Clip& clip)
    {
        if (!value.is_object()) {
            Error(path, "expected an object");
            return false;
        }
        bool ok = Only_Keys(value, path, {"duration", "poses", "events", "motion"});
        // The clip carries its own name because playback holds only a pointer to it and hands this
        // name to complete listeners.
        clip.m_Name = name;
        if (!value.contains("duration")) Error(path + "/duration", "missing"), ok = false;
        else ok = Number(value["duration"], path + "/duration", 0.01f, 60.0f, clip.m_Duration) && ok;
        // Without a valid duration the timelines cannot be checked, and going on would only add
        // misleading errors.
        if (!ok) return false;
        std::vector<std::pair<float, std::string>> poses;
        if (!value.contains("poses")) {
            Error(path + "/poses", "missing");
            return false;
        }
        ok = Read_Timeline(value["poses"], path + "/poses", clip.m_Duration, false, poses) && ok;
        // Compute_Pose starts from the first key, so a pose at time 0 gives every moment of the
        // clip a sprite. The test on `ok` avoids a second message about a list already reported as
        // broken.
        if (ok && (poses.empty() || poses.front().first != 0.0f)) {
            Error(path + "/poses", "expected at least one pose, the first at time 0");
            ok = false;
        }
        for (auto& [time, pose] : poses) clip.m_Poses.push_back({time, pose});
        // Events may be left out, unlike poses; the clip then plays without firing any.
        if (value.contains("events")) {
            std::vector<std::pair<float, std::string>> events;
            ok = Read_Timeline(value["events"], path + "/events", clip.m_Duration, true, events) && ok;
            for (auto& [time, event] : events) clip.m_Events.push_back({time, event});
        }
        if (value.contains("motion")) ok = Read_Motion(value["motion"], path + "/motion", clip.m_Motion) && ok;
        return ok;
    }
};

} // namespace

bool Skeleton_Library::Load_File(const std::string& path, std::vector<std::string>& errors)
{
    // Binary mode hands the bytes to the parser as they are, without line-end conversion.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Load_Text(text.str(), path, errors);
}

bool Skeleton_Library::Load_Text(const std::string& text, const std::string& source_Name,
                                 std::vector<std::string>& errors)
{
    json root;
    std::string error;
    if (!Json_Text::Parse(text, root, error)) {
        // A parse error has no place inside the document tree, so it is reported at the root, "/".
        errors.push_back(source_Name + ": /: " + error);
        Log::Warning(errors.back());
        return false;
    }
    return Load_Json(root, source_Name, errors);
}

// Works in two passes: first all clip sets, then the assets that refer to them by name. Good
// entries are kept even when others fail, so false means that something was refused, not that
// nothing was loaded.
bool Skeleton_Library::Load_Json(const json& root, const std::string& source_Name, std::vector<std::string>& errors)
{
    Reader reader{source_Name, errors};
    if (!root.is_object()) {
        reader.Error("/", "not a JSON object");
        return false;
    }
    // The result is not needed here: an unknown key marks the reader as failed, but the rest of
    // the file is still read.
    reader.Only_Keys(root, "", {"clip_sets", "assets"});
    if (!root.contains("clip_sets") || !root["clip_sets"].is_object()) {
        reader.Error("/clip_sets", "expected an object of named clip sets");
        return false;
    }
    if (!root.contains("assets") || !root["assets"].is_array()) {
        reader.Error("/assets", "expected a list of assets");
        return false;
    }

    // Lives only during this call; assets take copies of the clips, so nothing may keep a pointer
    // into it.
    std::map<std::string, std::map<std::string, Skeleton_Clip, std::less<>>, std::less<>> sets;
    for (auto set = root["clip_sets"].begin(); set != root["clip_sets"].end(); ++set) {
        std::string set_Path = "/clip_sets/" + set.key();
        // A refused set never enters `sets`, so an asset that names it is reported as well, with
        // "no clip set named".
        if (!set->is_object() || set->empty()) {
            reader.Error(set_Path, "expected an object of named clips");
            continue;
        }
        // Entered before its clips are read, so the set exists even if some clips fail; assets
        // using it then lack just those clips.
        auto& clips = sets[set.key()];
        for (auto clip = set->begin(); clip != set->end(); ++clip) {
            Skeleton_Clip read;
            if (reader.Read_Clip(*clip, set_Path + "/" + clip.key(), clip.key(), read)) clips.emplace(clip.key(), read);
        }
    }

    const json& assets = root["assets"];
    for (std::size_t i = 0; i < assets.size(); ++i) {
        std::string path = "/assets/" + std::to_string(i);
        const json& value = assets[i];
        if (!value.is_object()) {
            reader.Error(path, "expected an object");
            continue;
        }
        reader.Only_Keys(value, path, {"name", "skins", "clips"});
        if (!value.contains("name") || !value["name"].is_string() || value["name"].get<std::string>().empty()) {
            reader.Error(path + "/name", "expected the asset's sprite prefix");
            continue;
        }
        // Built aside and added to the library only at the very end, so each `continue` below
        // discards the unfinished asset.
        auto asset = std::make_unique<Skeleton_Asset>();
        asset->m_Name = value["name"].get<std::string>();
        // The library keeps assets from earlier loads, so a name is also refused if another file
        // brought it in. The first one stays, and pointers to it remain valid.
        if (m_Assets.count(asset->m_Name)) {
            reader.Error(path + "/name", "a second asset named '" + Json_Text::Cut(asset->m_Name, 60) + "'");
            continue;
        }
        bool ok = true;
        if (value.contains("skins")) {
            if (!value["skins"].is_array()) {
                reader.Error(path + "/skins", "expected a list of skin names");
                ok = false;
            } else {
                // Reads on after a bad entry so that all wrong skins are reported, each with its
                // index, such as "/assets/0/skins/2".
                for (std::size_t s = 0; s < value["skins"].size(); ++s) {
                    const json& skin = value["skins"][s];
                    if (!skin.is_string() || skin.get<std::string>().empty()) {
                        reader.Error(path + "/skins/" + std::to_string(s), "expected a skin name");
                        ok = false;
                    } else {
                        asset->m_Skins.push_back(skin.get<std::string>());
                    }
                }
            }
        }
        if (!value.contains("clips") || !value["clips"].is_string()) {
            reader.Error(path + "/clips", "expected the name of a clip set");
            continue;
        }
        auto set = sets.find(value["clips"].get<std::string>());
        if (set == sets.end()) {
            reader.Error(path + "/clips", "no clip set named '" + Json_Text::Cut(value["clips"].get<std::string>(), 60) + "'");
            continue;
        }
        // Checked only now, so that an asset with a bad skin list also has its clip set checked in
        // the same load.
        if (!ok) continue;
        // Each asset gets its own copy, so several assets can name the same set, and clip pointers
        // depend only on the asset they came from.
        asset->m_Clips = set->second;
        // The asset sits behind a unique_ptr, so its address stays the same while later loads add
        // to the map.
        m_Assets.emplace(asset->m_Name, std::move(asset));
    }
    for (const std::string& error : errors) Log::Warning(error);
    return !reader.m_Failed;
}

// The library keeps ownership of the asset; an unknown name gives nullptr, which Set_Asset accepts
// as "no asset".
const Skeleton_Asset* Skeleton_Library::Find(std::string_view name) const
{
    auto it = m_Assets.find(name);
    return it == m_Assets.end() ? nullptr : it->second.get();
}

} // namespace engine
