// Sprite_Index: reading and checking every entry of the art index.
#include "engine/Sprite_Index.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Json_Text.h"

namespace engine {

namespace {

using nlohmann::json;

// A value that is not a number leaves `out` alone, but a number is stored before it is judged.
// Callers that go on after a failure must therefore not keep using `out`.
bool Read_Number(const json& value, double& out)
{
    if (!value.is_number()) return false;
    out = value.get<double>();
    return std::isfinite(out);
}

} // namespace

// With a slash refused at either end and next to another, every segment has at least one
// character: "character/student/idle" passes, "character//idle" and "Character/idle" do not. The
// empty test comes first because front() and back() need a character.
bool Sprite_Index::Is_Valid_Name(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    });
}

bool Sprite_Index::Is_Valid_Svg_Path(std::string_view path)
{
    // Five characters means at least one before ".svg"; the length test also keeps the subtraction
    // from wrapping. The ending is case-sensitive.
    if (path.size() < 5 || path.substr(path.size() - 4) != ".svg") return false;
    if (path.front() == '/') return false;
    // Backslashes and colons are not in the set, so "/" is the only separator the segment check
    // below has to split on.
    bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '/' || c == '.';
    });
    if (!plain) return false;
    // No segment may be "." or "..": the path must not climb out of the art folder.
    std::size_t start = 0;
    // Runs up to and including size() and ends once start passes it, so the last segment is
    // checked too. "a/../b.svg" yields "a", then "..", and is refused; a name like "..a.svg"
    // passes, since only whole segments are compared.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Goes on after a bad entry so that one run reports all it can find. Good entries are appended
// even when the answer is false, so a caller that wants all or nothing must look at the result.
bool Sprite_Index::Read(const json& root, std::vector<Sprite_Index_Entry>& entries,
                        std::vector<Sprite_Index_Problem>& problems)
{
    // The caller's list may already hold problems, so success means that this call added none.
    const std::size_t problems_Before = problems.size();
    auto fail = [&](std::string path, std::string message) { problems.push_back({std::move(path), std::move(message)}); };
    // The order matters: operator[] on a const object needs the key to exist, so contains() goes
    // first here and for the fields below.
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        fail("", "expected an object with a \"sprites\" array");
        return false;
    }
    for (const auto& [key, unused] : root.items()) {
        (void)unused;
        if (key != "ppu" && key != "sprites") fail("/" + key, "unknown field " + Json_Text::Quote(key) + " (misspelt?)");
    }
    double default_Ppu = 64.0;
    if (root.contains("ppu") && (!Read_Number(root["ppu"], default_Ppu) || default_Ppu <= 0.0)) {
        fail("/ppu", "\"ppu\" must be a positive number, found " + Json_Text::Excerpt(root["ppu"]));
        // Read_Number may have stored the refused value, such as -5. Going back to 64 keeps it out
        // of the entries that follow.
        default_Ppu = 64.0;
    }
    std::map<std::string, std::size_t, std::less<>> seen;
    const json& list = root["sprites"];
    if (list.empty()) fail("/sprites", "the index lists no sprites");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // Positions count from 0, both in this path and in the duplicate message: the fourth
        // entry's pivot is reported at "/sprites/3/pivot".
        const std::string at = "/sprites/" + std::to_string(i);
        if (!entry.is_object()) {
            fail(at, "expected an object with \"name\" and \"svg\", found " + Json_Text::Excerpt(entry));
            continue;
        }
        if (!entry.contains("name") || !entry["name"].is_string()) {
            fail(at + "/name", "each entry needs a \"name\" text");
            continue;
        }
        Sprite_Index_Entry sprite;
        sprite.m_Name = entry["name"].get<std::string>();
        const std::string what = "sprite " + Json_Text::Quote(sprite.m_Name);
        bool ok = true;
        // Marks the entry as refused without leaving the loop body, so several faults in one entry
        // are all reported together.
        auto bad = [&](const std::string& key, const std::string& message) {
            fail(at + "/" + key, what + ": " + message);
            ok = false;
        };
        for (const auto& [key, unused] : entry.items()) {
            (void)unused;
            if (key != "name" && key != "svg" && key != "ppu" && key != "pivot" && key != "slice")
                bad(key, "unknown field " + Json_Text::Quote(key) + " (misspelt?)");
        }
        if (!Is_Valid_Name(sprite.m_Name)) bad("name", "a name is lower-case segments of a-z, 0-9 and _ joined by /");
        // Only the first use of a name is remembered: if entries 2, 5 and 7 share one, both 5 and
        // 7 point back to 2. Names of refused entries are remembered as well.
        if (const auto it = seen.find(sprite.m_Name); it != seen.end()) {
            bad("name", "duplicate sprite name, first used by entry " + std::to_string(it->second));
        } else {
            seen.emplace(sprite.m_Name, i);
        }
        if (!entry.contains("svg") || !entry["svg"].is_string() || !Is_Valid_Svg_Path(entry["svg"].get_ref<const std::string&>())) {
            bad("svg", "\"svg\" must be a relative .svg path inside the art folder");
        } else {
            sprite.m_Svg = entry["svg"].get<std::string>();
        }
        sprite.m_Ppu = default_Ppu;
        // The file's default is already in place, and a value here overrides it. A refused number
        // may stay in m_Ppu, but the entry is then dropped.
        if (entry.contains("ppu") && (!Read_Number(entry["ppu"], sprite.m_Ppu) || sprite.m_Ppu <= 0.0)) {
            bad("ppu", "\"ppu\" must be a positive number, found " + Json_Text::Excerpt(entry["ppu"]));
        }
        if (entry.contains("pivot")) {
            const json& pivot = entry["pivot"];
            // The size is tested before the elements are indexed, and both ends of the range are
            // allowed: [0, 1] is the top-left corner.
            if (!pivot.is_array() || pivot.size() != 2 || !Read_Number(pivot[0], sprite.m_Pivot_X) ||
                !Read_Number(pivot[1], sprite.m_Pivot_Y) || sprite.m_Pivot_X < 0.0 || sprite.m_Pivot_X > 1.0 ||
                sprite.m_Pivot_Y < 0.0 || sprite.m_Pivot_Y > 1.0) {
                bad("pivot", "\"pivot\" must be [x, y] with both from 0 to 1, found " + Json_Text::Excerpt(pivot));
            }
        }
        if (entry.contains("slice")) {
            const json& slice = entry["slice"];
            bool good = slice.is_array() && slice.size() == 4;
            // Stops at the first bad margin. Those already copied do no harm, because the entry is
            // not kept.
            for (std::size_t k = 0; good && k < 4; ++k) {
                good = slice[k].is_number_integer() && slice[k].get<long long>() >= 0 &&
                       slice[k].get<long long>() <= k_Max_Slice;
                if (good) sprite.m_Slice[k] = static_cast<int>(slice[k].get<long long>());
            }
            if (!good) bad("slice", "\"slice\" must be [left, bottom, right, top], whole pixels from 0 to " +
                                        std::to_string(k_Max_Slice) + ", found " + Json_Text::Excerpt(slice));
            sprite.m_Has_Slice = good;
        }
        // The one place where entries are handed over, so each entry in the list has passed every
        // check above.
        if (ok) entries.push_back(std::move(sprite));
    }
    return problems.size() == problems_Before;
}

} // namespace engine
