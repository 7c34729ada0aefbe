// Content_Loader: parsing and validating every table, level set and map of the content folder.
#include "data/Content_Loader.h"

#include "core/Enum_Names.h"
#include "data/Animation_Key.h"
#include "data/Index_Rules.h"
#include "data/Json_Reader.h"
#include "data/Level_Sheet_Rows.h"
#include "data/Map_Layout_Reader.h"
#include "data/Plan_Reader.h"
#include "data/Content_Folder.h"
#include "engine/Game_Time.h"
#include "engine/Json_Text.h"
#include "engine/Log.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Sprite_Index.h"
#include "engine/Synth_Recipe_Loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Fills Game_Content from a folder of JSON tables and gathers the problems it finds in one report
// instead of stopping at the first. Load_Context carries the parsed files, the report and the
// picture, effect and animation names met on the way. The loaders run in sequence, and some need
// earlier results: the computer plans need the buildables, the level sets need the maps. The
// gathered names are checked against the art index and the clip tables after the tables are read.
// Tables with problems are still filled as far as possible, so callers must go by the returned
// flag.
struct Sprite_Ref {
    std::string m_File;
    std::string m_Path;
    std::string m_Name;
};

// A table's animation key, with the clip the game plays on it where the table fixes one.
struct Anim_Ref {
    std::string m_File;
    std::string m_Path;
    std::string m_Name;
    // Empty when the table fixes no clip; Check_Animations then checks the key alone. The attack
    // animation of a monster body, for one, is recorded with "hit".
    std::string m_Clip;
};

// One load: the parsed files stay alive while readers point into them.
struct Load_Context {
    // Borrowed from the caller of Load, like the report, and used until that call returns.
    const Content_Files* m_Files = nullptr;
    Content_Report* m_Report = nullptr;
    // Names and roots sit in deques because readers are handed references and pointers to the
    // elements. push_back on a deque leaves those valid, whereas a vector could move its elements
    // when a later file is opened and leave earlier readers dangling.
    std::deque<std::string> m_Names;
    std::deque<nlohmann::json> m_Roots;
    // These three lists grow while tables are read and are gone through in Check_Art_References,
    // so a table read after that check would have its names left unchecked.
    std::vector<Sprite_Ref> m_Sprites;
    std::vector<Sprite_Ref> m_Effects;
    std::vector<Anim_Ref> m_Anims;

    // Nothing (absent reader) when the file is missing, too large, not JSON or nested too deep; each
    // is reported.
    Json_Reader Open(const std::string& relative)
    {
        // Stored before the file is read, because even the absent reader returned after a failure
        // is handed this name.
        m_Names.push_back(relative);
        const std::string& name = m_Names.back();
        // The limit goes down to the file source, so that an oversized file is refused before its
        // bytes are held in memory.
        Content_File_Read file = m_Files->Read(relative, Content_Loader::k_Max_File_Bytes);
        switch (file.m_Status) {
        case Content_File_Read::Status::Read: break;
        case Content_File_Read::Status::Missing:
            m_Report->Add(name, "", "missing file (expected " + m_Files->Get_Location(relative) + ")");
            return Json_Reader(nullptr, name, "", *m_Report);
        case Content_File_Read::Status::Too_Large:
            m_Report->Add(name, "", "file is larger than 1 MB (" + std::to_string(file.m_Size) + " bytes); split it");
            return Json_Reader(nullptr, name, "", *m_Report);
        case Content_File_Read::Status::Unreadable:
            m_Report->Add(name, "", "the file cannot be read: " + file.m_Error);
            return Json_Reader(nullptr, name, "", *m_Report);
        }
        // Parsed into a local first, so a file that fails to parse leaves no half-built root in
        // m_Roots.
        nlohmann::json root;
        std::string error;
        if (!engine::Json_Text::Parse(file.m_Text, root, error)) {
            m_Report->Add(name, "", error);
            return Json_Reader(nullptr, name, "", *m_Report);
        }
        // Moved into the deque before the reader is made: the reader must point at the lasting
        // element, not at the local that dies with this call.
        m_Roots.push_back(std::move(root));
        return Json_Reader(&m_Roots.back(), name, "", *m_Report);
    }

    // The engine's readers word their problems "file: path: message"; the report keeps the path apart.
    void Add_Engine_Problems(const std::string& file, const std::vector<std::string>& errors)
    {
        // With file "audio/sounds.json", the text "audio/sounds.json: /a/b: bad value" loses its
        // lead, is cut at the next ": " and is reported with path "/a/b" and message "bad value".
        const std::string lead = file + ": ";
        for (const std::string& error : errors) {
            // rfind with position 0 can match at the very start alone, so a file name quoted later
            // in the message is not cut away. A text without the lead is kept whole.
            std::string rest = error.rfind(lead, 0) == 0 ? error.substr(lead.size()) : error;
            // The first ": " ends the path, and later ones stay in the message. When there is
            // none, the whole text becomes the message and the path is empty.
            std::size_t cut = rest.find(": ");
            if (cut == std::string::npos) m_Report->Add(file, "", rest);
            else m_Report->Add(file, rest.substr(0, cut), rest.substr(cut + 2));
        }
    }

    // Reads the text field under key and hands it to Sprite_Of, so that the name is recorded with
    // the child's own path and a later message points at the field instead of the record around
    // it.
    std::string Sprite(const Json_Reader& node, std::string_view key)
    {
        Json_Reader child = node.Child(key);
        return Sprite_Of(child);
    }
    std::string Sprite_Of(const Json_Reader& node)
    {
        std::string name = node.As_Text();
        // An empty name is returned but not recorded, so the later art check adds no
        // unknown-sprite message for a field that named nothing.
        if (!name.empty()) m_Sprites.push_back({node.Get_File(), node.Get_Path(), name});
        return name;
    }
    // Effects are recorded apart from the sprites because Check_Effects also demands the "effect/"
    // prefix, and its messages speak of effects.
    std::string Effect(const Json_Reader& node, std::string_view key)
    {
        Json_Reader child = node.Child(key);
        std::string name = child.As_Text();
        if (!name.empty()) m_Effects.push_back({child.Get_File(), child.Get_Path(), name});
        return name;
    }
    // Records an animation key with the clip that will be asked of it; without the second argument
    // no clip is demanded. The key cannot be judged here, since the skeleton library is loaded
    // only in Check_Animations.
    std::string Anim_Of(const Json_Reader& node, std::string clip = {})
    {
        std::string name = node.As_Text();
        if (!name.empty()) m_Anims.push_back({node.Get_File(), node.Get_Path(), name, std::move(clip)});
        return name;
    }
};

// Reads one text in its two languages. A node that is not an object gives an empty name at once,
// so its two fields are not looked for.
Model_Name Read_Name(const Json_Reader& node)
{
    Model_Name name;
    if (!node.Expect_Object()) return name;
    node.Expect_Only_Keys({"name_EN", "name_VI"});
    name.name_EN = node.Text("name_EN");
    name.name_VI = node.Text("name_VI");
    return name;
}

// Reads the name under key. For an absent child it returns an empty name without calling the
// one-argument form, which would go on to expect an object there.
Model_Name Read_Name(const Json_Reader& node, std::string_view key)
{
    Json_Reader child = node.Child(key);
    return child.Is_Present() ? Read_Name(child) : Model_Name{};
}

// A table keyed by enumeration names, each member of [first, last] present exactly once; the result is
// indexed by value - first, which is what the Wrap, Direct and monster-index lookups expect.
template <class E, class T, class Fn>
std::vector<T> Read_By_Kind(const Json_Reader& table, int first, int last, Fn&& read_One)
{
    // Sized for the whole range up front, so lookup by position holds even when the file leaves
    // kinds out; those keep a default T. With first 100 and last 105 there are six slots, and
    // value 103 lands in slot 3.
    std::vector<T> out(static_cast<std::size_t>(last - first + 1));
    // Remembers which slots the file named, since a default T in the result cannot be told from an
    // entry that was read with default values.
    std::vector<char> present(out.size(), 0);
    for (auto& [key, entry] : table.Members()) {
        auto kind = Enum_From_Name<E>(key);
        if (!kind) {
            table.Problem_At(key, "unknown name " + Json_Reader::Quote(key) + " for this table's keys");
            continue;
        }
        int v = static_cast<int>(*kind);
        // A name can be a proper enumerator and still lie outside this table's range. It has to be
        // refused here, because v - first becomes an index just below.
        if (v < first || v > last) {
            table.Problem_At(key, Json_Reader::Quote(key) + " does not belong in this table");
            continue;
        }
        // Marked before the entry is read, so that an entry with faults of its own is not reported
        // as missing as well.
        present[static_cast<std::size_t>(v - first)] = 1;
        out[static_cast<std::size_t>(v - first)] = read_One(entry, *kind);
    }
    // A table that is not an object ends here; going on would report each of its kinds as missing
    // one by one.
    if (!table.Is_Object()) return out;
    for (int v = first; v <= last; ++v) {
        // Numbers in the range that belong to no enumerator are passed over, so a gap in the
        // enumeration asks for no entry.
        if (!Enum_Is_Defined<E>(v) || present[static_cast<std::size_t>(v - first)]) continue;
        table.Problem("missing entry for \"" + std::string(Enum_Name(static_cast<E>(v))) + "\"");
    }
    return out;
}

// Reads a list of enumerators in file order, duplicates included. Each element adds one entry,
// with the fallback handed to As_Enum for an unusable name, so a position in the result is also
// the position in the file. A min_Size of 0 permits an empty list.
template <class E>
std::vector<E> Read_Enum_List(const Json_Reader& node, std::string_view key, E fallback, std::size_t min_Size = 1)
{
    std::vector<E> out;
    for (const Json_Reader& element : node.Array(key, min_Size)) out.push_back(element.As_Enum<E>(fallback));
    return out;
}

// Reads a list of picture names and records the non-empty ones for the art check. Empty names keep
// their place in the result, so an entry's position still matches its level or kind.
std::vector<std::string> Read_Sprite_List(Load_Context& ctx, const Json_Reader& node, std::string_view key,
                                          std::size_t min_Size = 1)
{
    std::vector<std::string> out;
    for (const Json_Reader& element : node.Array(key, min_Size)) out.push_back(ctx.Sprite_Of(element));
    return out;
}

// Reads a table of pictures keyed by enumerators: Read_By_Kind settles the keys and slots, and
// Sprite_Of records each name for the art check. The two range ends decide which kinds must have a
// picture.
template <class E>
std::vector<std::string> Read_Sprites_By_Kind(Load_Context& ctx, const Json_Reader& node, std::string_view key,
                                              int first, int last)
{
    Json_Reader table = node.Child(key);
    return Read_By_Kind<E, std::string>(table, first, last,
                                        [&](const Json_Reader& entry, E) { return ctx.Sprite_Of(entry); });
}

// Same shape as the picture version, but the values are plain texts: they are not recorded in the
// context, so the art check never looks at them. Use it for keys that are not picture names.
template <class E>
std::vector<std::string> Read_Keys_By_Kind(const Json_Reader& node, std::string_view key, int first, int last)
{
    Json_Reader table = node.Child(key);
    return Read_By_Kind<E, std::string>(table, first, last,
                                        [](const Json_Reader& entry, E) { return entry.As_Text(); });
}

// Records the keys without a clip, so Check_Animations verifies the asset and the skin but demands
// no particular clip of them.
template <class E>
std::vector<std::string> Read_Anims_By_Kind(Load_Context& ctx, const Json_Reader& node, std::string_view key, int first,
                                            int last)
{
    Json_Reader table = node.Child(key);
    return Read_By_Kind<E, std::string>(table, first, last,
                                        [&](const Json_Reader& entry, E) { return ctx.Anim_Of(entry); });
}

// Reads one factor for each kind. The lower bound of 0.05 rules out zero and negative factors, and
// the fallback of 1.0 leaves a size it multiplies unchanged.
template <class E>
std::vector<float> Read_Floats_By_Kind(const Json_Reader& node, std::string_view key, int first, int last)
{
    Json_Reader table = node.Child(key);
    return Read_By_Kind<E, float>(table, first, last,
                                  [](const Json_Reader& entry, E) { return entry.As_Float(0.05f, 20.0f, 1.0f); });
}

// Bounds both prices and reward amounts, so raising it widens the two together.
constexpr int k_Max_Price = 10000000;
constexpr int k_Max_Stat = 100000000;

// ---- Buildables ----

int Required_Levels(Type_Turret kind)
{
    // Gives the least number of names and prices a kind must list, where entry n stands for level
    // n. Kinds outside the listed cases have a single level and need one entry.
    switch (kind) {
    // A door saved at its highest panel level (19) rises to 20, so its table needs that entry too.
    case Type_Turret::Door: return 21;
    // Twenty entries cover the levels 0 to 19.
    case Type_Turret::Bed:
    case Type_Turret::Turret:
    case Type_Turret::Energy_Tower: return 20;
    default: return 1;
    }
}

// Reads one buildable's names, stats, prices and requirements as parallel lists indexed by level.
// Array is given the least length for the kind, so lookups up to the highest required level find
// an entry in a file that passes. Faulty entries are reported and replaced by defaults, never
// removed.
Data_Info_Turret Read_Turret(const Json_Reader& node, Type_Turret kind)
{
    Data_Info_Turret t;
    t.type_Turret = kind;
    if (!node.Expect_Object()) return t;
    node.Expect_Only_Keys({"model_Names", "description_EN", "description_VI", "model_Skills", "m_All_Price_Upgrades",
                           "m_Requirement_Upgrades"});
    std::size_t levels = static_cast<std::size_t>(Required_Levels(kind));
    // Kinds up to Mine_Platinum need a stat record for each level; for the kinds after it
    // model_Skills may be empty.
    bool is_Item = static_cast<int>(kind) <= static_cast<int>(Type_Turret::Mine_Platinum);
    for (const Json_Reader& n : node.Array("model_Names", levels)) t.model_Names.push_back(Read_Name(n));
    t.description_EN = node.Text("description_EN");
    t.description_VI = node.Text("description_VI");
    for (const Json_Reader& s : node.Array("model_Skills", is_Item ? levels : 0)) {
        Model_Skill skill;
        // An entry that is not an object still adds a default record below. The position in the
        // list is the level, so dropping the entry would shift all later levels down by one.
        if (s.Expect_Object()) {
            s.Expect_Only_Keys({"coin", "HP", "energy", "damage", "range", "speed"});
            skill.coin = s.Int("coin", 0, k_Max_Stat);
            skill.HP = s.Int("HP", 0, k_Max_Stat);
            skill.energy = s.Int("energy", 0, k_Max_Stat);
            skill.damage = s.Float("damage", 0.0f, 1e8f);
            skill.range = s.Float("range", 0.0f, 50.0f);
            skill.speed = s.Float("speed", 0.0f, 60.0f);
        }
        t.model_Skills.push_back(skill);
    }
    // The length of this list also serves as the kind's number of levels in
    // Check_Requirement_Cycles.
    for (const Json_Reader& p : node.Array("m_All_Price_Upgrades", levels)) {
        Model_Price price;
        if (p.Expect_Object()) {
            p.Expect_Only_Keys({"price_Coin", "price_Energy"});
            price.price_Coin = p.Int("price_Coin", 0, k_Max_Price);
            price.price_Energy = p.Int("price_Energy", 0, k_Max_Price);
        }
        t.m_All_Price_Upgrades.push_back(price);
    }
    // May be shorter than the other lists: a level past its end has no requirement, and an entry
    // of kind None says the same for a level within it.
    for (const Json_Reader& r : node.Array("m_Requirement_Upgrades", 0)) {
        Model_Requirement req;
        if (r.Expect_Object()) {
            r.Expect_Only_Keys({"type_Turret", "level"});
            req.type_Turret = r.Enum<Type_Turret>("type_Turret", Type_Turret::None);
            req.level = r.Int("level", 0, 100);
        }
        t.m_Requirement_Upgrades.push_back(req);
    }
    return t;
}

// Reaching level n of a kind needs level n - 1 of it and the level its requirement names; a loop in those
// needs would leave the computer planner chasing requirements forever.
void Check_Requirement_Cycles(const std::vector<Data_Info_Turret>& tables, const Json_Reader& file)
{
    // Indexes the tables directly, so it may be called only after the range test on the kind
    // below.
    auto max_Level = [&](int kind) { return static_cast<int>(tables[static_cast<std::size_t>(kind)].m_All_Price_Upgrades.size()); };
    for (const auto& t : tables) {
        for (std::size_t n = 0; n < t.m_Requirement_Upgrades.size(); ++n) {
            const auto& req = t.m_Requirement_Upgrades[n];
            // None marks a level without a requirement, so there is nothing to check.
            if (req.type_Turret == Type_Turret::None) continue;
            int k = static_cast<int>(req.type_Turret);
            std::string where = std::string(Enum_Name(t.type_Turret)) + " level " + std::to_string(n);
            // Tested before the level, because max_Level in the other branch would otherwise index
            // outside the tables.
            if (k < 0 || k > static_cast<int>(Type_Turret::Mine_Platinum)) {
                file.Problem(where + " requires " + std::string(Enum_Name(req.type_Turret)) + ", which is no buildable");
            } else if (req.level < 1 || req.level > max_Level(k)) {
                // The required level counts from 1 while list positions count from 0. With 20
                // price entries the accepted levels are 1 to 20, and 20 means the entry at
                // position 19.
                file.Problem(where + " requires " + std::string(Enum_Name(req.type_Turret)) + " at level " +
                             std::to_string(req.level) + " (counted from 1), outside its 1.." +
                             std::to_string(max_Level(k)) + " levels");
            }
        }
    }
    // Depth-first search over (kind, level) nodes: 0 unseen, 1 on the stack, 2 done.
    std::vector<std::vector<char>> state(tables.size());
    // One mark more than there are price entries, so the level equal to the entry count can be
    // visited too; visit turns higher ones away.
    for (std::size_t k = 0; k < tables.size(); ++k) state[k].assign(tables[k].m_All_Price_Upgrades.size() + 1, 0);
    bool reported = false;
    // Returns true when a loop can be reached from (kind, level), and then leaves the path to it
    // in chain. Two needs lead on from a node: the requirement written for its level, and the
    // level below it of the same kind. On false the caller's chain is unchanged.
    std::function<bool(int, int, std::string&)> visit = [&](int kind, int level, std::string& chain) -> bool {
        // Requirements outside the tables were already reported by the loop above; here they lead
        // nowhere, so that one fault does not also break the search.
        if (kind < 0 || kind >= static_cast<int>(tables.size()) || level < 0) return false;
        auto& marks = state[static_cast<std::size_t>(kind)];
        if (level >= static_cast<int>(marks.size())) return false;
        char& mark = marks[static_cast<std::size_t>(level)];
        std::string node = std::string(Enum_Name(static_cast<Type_Turret>(kind))) + " level " + std::to_string(level);
        // A node still on the stack closes the loop. Its name is added once more to end the chain,
        // as in "Bed level 2 -> Door level 0 -> Bed level 2".
        if (mark == 1) {
            chain += node;
            return true;
        }
        if (mark == 2) return false;
        mark = 1;
        // Stays unchanged while each branch below extends a copy of its own, so both start from
        // the same path.
        std::string here = chain + node + " -> ";
        const auto& reqs = tables[static_cast<std::size_t>(kind)].m_Requirement_Upgrades;
        if (level < static_cast<int>(reqs.size())) {
            const auto& req = reqs[static_cast<std::size_t>(level)];
            if (req.type_Turret != Type_Turret::None && req.level >= 1) {
                std::string next = here;
                // Converts from counting from 1 to counting from 0: a requirement for level 3
                // leads to the node with level 2.
                if (visit(static_cast<int>(req.type_Turret), req.level - 1, next)) {
                    chain = next;
                    return true;
                }
            }
        }
        // Follows the level below as well, since its requirements bind too. If Bed level 5 asks
        // for the third Door level, the search goes to Door 2 and down to Door 1; if that asks for
        // the sixth Bed level, it is back at Bed 5 and the loop is found.
        if (level > 0) {
            std::string next = here;
            if (visit(kind, level - 1, next)) {
                chain = next;
                return true;
            }
        }
        // A finished node leads to no loop and is not expanded again, so requirements shared by
        // many levels do not multiply the work.
        mark = 2;
        return false;
    };
    // Starting from levels that have a requirement entry is enough. Steps down within a kind
    // always lower the level, so a loop has to pass through at least one requirement.
    for (std::size_t k = 0; k < tables.size() && !reported; ++k) {
        for (std::size_t n = 0; n < tables[k].m_Requirement_Upgrades.size() && !reported; ++n) {
            std::string chain;
            if (visit(static_cast<int>(k), static_cast<int>(n), chain)) {
                file.Problem("requirement cycle: " + chain);
                // One loop ends the search. The marks along its path still say 1, so going on
                // would also report levels that merely lead to it.
                reported = true;
            }
        }
    }
}

// Has to run before Load_Characters, which passes these tables to the plan reader. The tables are
// indexed by the kind's own value, since the range starts at 0, and Check_Requirement_Cycles
// relies on that.
void Load_Turrets(Load_Context& ctx, Game_Content& c)
{
    Json_Reader file = ctx.Open("turrets.json");
    if (!file.Is_Present()) return;
    c.m_All_Info_Turrets = Read_By_Kind<Type_Turret, Data_Info_Turret>(file, 0, static_cast<int>(Type_Turret::Wall),
                                                                      Read_Turret);
    Check_Requirement_Cycles(c.m_All_Info_Turrets, file);
}

// ---- Monsters ----

Model_Stat_Boss Read_Stat(const Json_Reader& s)
{
    Model_Stat_Boss stat;
    if (!s.Expect_Object()) return stat;
    s.Expect_Only_Keys({"HP", "damage"});
    // Health starts at 1 and falls back to 1, while damage may be 0: a harmless monster is
    // allowed, one without health is not.
    stat.HP = s.Float("HP", 1.0f, 1e9f, 1.0f);
    stat.damage = s.Float("damage", 0.0f, 1e8f);
    return stat;
}

// An offset [x, y] from a body's feet, within a few units of it.
engine::Vec2 Read_Offset(const Json_Reader& node, std::string_view key, engine::Vec2 fallback)
{
    std::vector<Json_Reader> xy = node.Array(key, 2);
    // A missing field or too few entries are reported by Array itself.
    if (xy.size() > 2) node.Problem_At(std::string(key), "expected an offset [x, y]");
    // A list of the wrong length gives the fallback as a whole, so x and y never come from
    // different sources because of a short list.
    if (xy.size() != 2) return fallback;
    // Here each coordinate has its own fallback: an unusable x does not throw away a good y.
    return {xy[0].As_Float(-5.0f, 5.0f, fallback.x), xy[1].As_Float(-5.0f, 5.0f, fallback.y)};
}

// Reads four files, each tested for itself, so one that is missing leaves its own table empty
// while the others still load and report their problems in the same run.
void Load_Monsters(Load_Context& ctx, Game_Content& c)
{
    Json_Reader file = ctx.Open("monsters.json");
    if (file.Is_Present()) {
        // Monster kinds carry the values 100 to 105, yet the table starts at slot 0: Read_By_Kind
        // subtracts the first value, so kind 102 is found in slot 2.
        c.m_All_Info_Boss = Read_By_Kind<Type_Player, Data_Info_Boss>(
            file, 100, 105, [](const Json_Reader& node, Type_Player kind) {
                Data_Info_Boss b;
                b.type_Boss = kind;
                if (!node.Expect_Object()) return b;
                node.Expect_Only_Keys({"name_Boss", "speed_Attack", "XP_By_Levels", "m_Pool_Skill",
                                       "m_Stat_Boss_By_Level", "m_Stat_Boss_Very_Hard_By_Level"});
                b.name_Boss = node.Text("name_Boss");
                b.speed_Attack = node.Float("speed_Attack", 0.1f, 10.0f, 1.0f);
                // The experience list and the two stat lists each need at least one entry, but
                // their lengths are not compared with one another.
                for (const Json_Reader& xp : node.Array("XP_By_Levels", 1)) b.XP_By_Levels.push_back(xp.As_Int(1, 10000, 20));
                b.m_Pool_Skill = Read_Enum_List<Type_Skill_Boss>(node, "m_Pool_Skill", Type_Skill_Boss::Skill_A);
                for (const Json_Reader& s : node.Array("m_Stat_Boss_By_Level", 1)) b.m_Stat_Boss_By_Level.push_back(Read_Stat(s));
                for (const Json_Reader& s : node.Array("m_Stat_Boss_Very_Hard_By_Level", 1)) {
                    b.m_Stat_Boss_Very_Hard_By_Level.push_back(Read_Stat(s));
                }
                return b;
            });
    }
    Json_Reader skills = ctx.Open("monster_skills.json");
    if (skills.Is_Present()) {
        c.m_All_Data_Skill_Boss = Read_By_Kind<Type_Skill_Boss, Data_Skill_Boss>(
            skills, 0, static_cast<int>(Type_Skill_Boss::Skill_N), [](const Json_Reader& node, Type_Skill_Boss kind) {
                Data_Skill_Boss s;
                s.type_Skill_Boss = kind;
                if (!node.Expect_Object()) return s;
                node.Expect_Only_Keys({"name_Skills", "name_Descriptions", "time_Exist", "time_CD", "min_Level_Boss",
                                       "max_Number_Upgrade", "ratio"});
                s.name_Skills = Read_Name(node, "name_Skills");
                s.name_Descriptions = Read_Name(node, "name_Descriptions");
                s.time_Exist = node.Float("time_Exist", 0.0f, 600.0f);
                // Zero passes this range. Skill D is held to a stricter rule below, and only when
                // the field is present, so a missing time_CD does not draw the period message as
                // well.
                s.time_CD = node.Float("time_CD", 0.0f, 600.0f);
                s.min_Level_Boss = node.Int("min_Level_Boss", 0, 100);
                s.max_Number_Upgrade = node.Int("max_Number_Upgrade", 0, 100);
                s.ratio = node.Float("ratio", 0.0f, 100.0f);
                // Skill D heals every time_CD seconds from its learning to the monster's death: a period
                // of 0 would repeat without end.
                if (kind == Type_Skill_Boss::Skill_D && s.time_CD <= 0.0f && node.Has("time_CD"))
                    node.Problem_At("time_CD", "skill D repeats every time_CD seconds: expected a period above 0");
                return s;
            });
    }
    Json_Reader bodies = ctx.Open("monster_bodies.json");
    if (bodies.Is_Present()) {
        // Unlike the other monster tables this one names pictures and an animation, so the lambda
        // captures the context to record them for the art check.
        c.m_All_Body_Boss = Read_By_Kind<Type_Player, Data_Body_Boss>(
            bodies, 100, 105, [&ctx](const Json_Reader& node, Type_Player kind) {
                Data_Body_Boss b;
                b.type_Boss = kind;
                if (!node.Expect_Object()) return b;
                node.Expect_Only_Keys({"m_Speed", "m_Acceleration", "m_Stopping_Distance", "m_Clearance", "m_Radius_Body",
                                       "m_Radius_Detect_Turret", "m_Radius_Detect_Character", "m_Pos_Health_Bar",
                                       "m_Pos_Label_Level", "m_Anim_Attack", "m_Pos_Stun", "m_Pos_Trap",
                                       "m_Pos_Stun_By_Item_SP", "m_Pos_Burn_Health", "m_Pos_Holy_Water",
                                       "m_Pos_Take_Damage", "m_Pos_Reward_Anim_When_Die", "m_Pos_Effect_Skill_A",
                                       "m_Pos_Effect_Skill_N", "m_Pos_Start_Skill_N", "m_Effect_Skill_I",
                                       "m_Effect_Skill_M", "m_All_Effect_Mui_Mau", "m_All_Effect_Mui_Mau_2"});
                // The fallbacks are the members of the fresh record itself, so the defaults in the
                // record's type are the single place to change them.
                b.m_Speed = node.Float("m_Speed", 0.1f, 20.0f, b.m_Speed);
                b.m_Acceleration = node.Float("m_Acceleration", 0.0f, 100.0f, b.m_Acceleration);
                // A walk arrives within 0.1 of its goal; an agent that stops further off would never arrive.
                b.m_Stopping_Distance = node.Float("m_Stopping_Distance", 0.0f, 0.09f, b.m_Stopping_Distance);
                // Stays below half a unit, and is handed on as read; the body radius below has a
                // range of its own and is not compared with it.
                b.m_Clearance = node.Float("m_Clearance", 0.0f, 0.45f, b.m_Clearance);
                b.m_Radius_Body = node.Float("m_Radius_Body", 0.05f, 2.0f, b.m_Radius_Body);
                b.m_Radius_Detect_Turret = node.Float("m_Radius_Detect_Turret", 0.05f, 3.0f, b.m_Radius_Detect_Turret);
                b.m_Radius_Detect_Character = node.Float("m_Radius_Detect_Character", 0.05f, 10.0f, b.m_Radius_Detect_Character);
                b.m_Pos_Health_Bar = Read_Offset(node, "m_Pos_Health_Bar", b.m_Pos_Health_Bar);
                b.m_Pos_Label_Level = Read_Offset(node, "m_Pos_Label_Level", b.m_Pos_Label_Level);
                // The effect anchors came later than the bars: a body without them keeps the defaults.
                for (auto [key, anchor] : {std::pair{"m_Pos_Stun", &b.m_Pos_Stun}, std::pair{"m_Pos_Trap", &b.m_Pos_Trap},
                                           std::pair{"m_Pos_Stun_By_Item_SP", &b.m_Pos_Stun_By_Item_SP},
                                           std::pair{"m_Pos_Burn_Health", &b.m_Pos_Burn_Health},
                                           std::pair{"m_Pos_Holy_Water", &b.m_Pos_Holy_Water},
                                           std::pair{"m_Pos_Take_Damage", &b.m_Pos_Take_Damage},
                                           std::pair{"m_Pos_Reward_Anim_When_Die", &b.m_Pos_Reward_Anim_When_Die},
                                           std::pair{"m_Pos_Effect_Skill_A", &b.m_Pos_Effect_Skill_A},
                                           std::pair{"m_Pos_Effect_Skill_N", &b.m_Pos_Effect_Skill_N},
                                           std::pair{"m_Pos_Start_Skill_N", &b.m_Pos_Start_Skill_N}})
                    if (node.Has(key)) *anchor = Read_Offset(node, key, *anchor);
                // Recorded with the clip "hit", so an attack animation whose asset lacks that clip
                // is reported at load instead of failing when the monster strikes.
                b.m_Anim_Attack = ctx.Anim_Of(node.Child("m_Anim_Attack"), "hit");
                // The skills' pictures are optional: a body without them shows nothing there.
                if (node.Has("m_Effect_Skill_I")) b.m_Effect_Skill_I = ctx.Sprite(node, "m_Effect_Skill_I");
                if (node.Has("m_Effect_Skill_M")) b.m_Effect_Skill_M = ctx.Sprite(node, "m_Effect_Skill_M");
                if (node.Has("m_All_Effect_Mui_Mau")) b.m_All_Effect_Mui_Mau = Read_Sprite_List(ctx, node, "m_All_Effect_Mui_Mau");
                if (node.Has("m_All_Effect_Mui_Mau_2"))
                    b.m_All_Effect_Mui_Mau_2 = Read_Sprite_List(ctx, node, "m_All_Effect_Mui_Mau_2");
                return b;
            });
    }
    Json_Reader home = ctx.Open("home_monsters.json");
    if (home.Is_Present()) {
        // Holds what the home screens show and charge for a monster kind, in the same slots as the
        // match tables above: kind minus 100.
        c.m_All_Data_Boss_Home = Read_By_Kind<Type_Player, Data_Info_Boss_Home>(
            home, 100, 105, [](const Json_Reader& node, Type_Player kind) {
                Data_Info_Boss_Home b;
                b.type_Boss = kind;
                if (!node.Expect_Object()) return b;
                node.Expect_Only_Keys({"name_Boss", "descriptions", "price", "type_Money"});
                b.name_Boss = Read_Name(node, "name_Boss");
                b.descriptions = Read_Name(node, "descriptions");
                b.price = node.Int("price", 0, k_Max_Price);
                b.type_Money = node.Enum<Type_Money>("type_Money", Type_Money::Coin);
                return b;
            });
    }
}

// ---- Characters, computer plans ----

void Load_Characters(Load_Context& ctx, Game_Content& c)
{
    // The characters and their computer plans are separate files. A missing characters.json does
    // not keep the plans from being read and checked.
    Json_Reader file = ctx.Open("characters.json");
    if (file.Is_Present()) {
        c.m_All_Data_Player = Read_By_Kind<Type_Character, Data_Info_Character>(
            file, 0, static_cast<int>(Type_Character::Witch), [](const Json_Reader& node, Type_Character kind) {
                Data_Info_Character ch;
                ch.type_Character = kind;
                if (!node.Expect_Object()) return ch;
                node.Expect_Only_Keys({"name_Character", "descriptions", "price", "type_Money", "price_Skin_2",
                                       "descriptions_Skill_1", "descriptions_Skill_2", "price_Skill_2"});
                ch.name_Character = Read_Name(node, "name_Character");
                ch.descriptions = Read_Name(node, "descriptions");
                ch.price = node.Int("price", 0, k_Max_Price);
                ch.type_Money = node.Enum<Type_Money>("type_Money", Type_Money::Coin);
                // The second skin and the second skill carry a price but no currency of their own
                // in this record; type_Money above is the one currency field it has.
                ch.price_Skin_2 = node.Int("price_Skin_2", 0, k_Max_Price);
                ch.descriptions_Skill_1 = Read_Name(node, "descriptions_Skill_1");
                ch.descriptions_Skill_2 = Read_Name(node, "descriptions_Skill_2");
                ch.price_Skill_2 = node.Int("price_Skill_2", 0, k_Max_Price);
                return ch;
            });
    }
    Json_Reader plans = ctx.Open("ai_characters.json");
    if (!plans.Is_Present()) return;
    // Needs the buildables from Load_Turrets: the plan reader is handed that table, and it would
    // be empty if this ran earlier.
    c.m_All_AI_Character = Read_By_Kind<Type_Character, Data_AI_Character>(
        plans, 0, static_cast<int>(Type_Character::Witch), [&](const Json_Reader& node, Type_Character kind) {
            return Plan_Reader::Read(node, kind, c.m_All_Info_Turrets);
        });
}

// ---- Build panel, caps, shop ----

void Load_Build_Rules(Load_Context& ctx, Game_Content& c)
{
    // Tabs, caps and shop come from three files. The first two are wrapped in a test of their own,
    // and the shop stands last because its absence ends the function.
    Json_Reader tabs = ctx.Open("build_tabs.json");
    if (tabs.Is_Present()) {
        c.m_All_Tab = Read_By_Kind<Type_Tab_Buy_Turret, Data_Tab_Buy_Turret>(
            tabs, 0, static_cast<int>(Type_Tab_Buy_Turret::Tab_Factory),
            [](const Json_Reader& node, Type_Tab_Buy_Turret kind) {
                Data_Tab_Buy_Turret tab;
                tab.type_Tab = kind;
                if (!node.Expect_Object()) return tab;
                node.Expect_Only_Keys({"name_Tab", "m_All_Data_In_Tab"});
                tab.name_Tab = Read_Name(node, "name_Tab");
                for (const Json_Reader& e : node.Array("m_All_Data_In_Tab", 1)) {
                    Model_Tab_Buy_Turret m;
                    // An entry that is not an object is dropped instead of being stored as a
                    // default record of kind None.
                    if (!e.Expect_Object()) continue;
                    e.Expect_Only_Keys({"type_Turret", "type_Buy_Turret", "number_Limited"});
                    m.type_Turret = e.Enum<Type_Turret>("type_Turret", Type_Turret::None);
                    int k = static_cast<int>(m.type_Turret);
                    // After this message the entry is still stored. The reported problem already
                    // makes Load return false, so the table is not meant to be played with.
                    if (k < static_cast<int>(Type_Turret::Turret) || k > static_cast<int>(Type_Turret::Mine_Platinum)) {
                        e.Problem_At("type_Turret", "expected a kind that can be built on a tile (Turret .. Mine_Platinum)");
                    }
                    m.type_Buy_Turret = e.Enum<Type_Buy_Turret>("type_Buy_Turret", Type_Buy_Turret::Unlimited);
                    m.number_Limited = e.Int("number_Limited", 0, 50);
                    // For an unlimited kind number_Limited may stay 0, but a limit of 0 on a
                    // Limited kind would put something in the tab that can never be built.
                    if (m.type_Buy_Turret == Type_Buy_Turret::Limited && m.number_Limited < 1) {
                        e.Problem_At("number_Limited", "a Limited kind needs a limit of at least 1");
                    }
                    tab.m_All_Data_In_Tab.push_back(m);
                }
                return tab;
            });
    }
    Json_Reader caps = ctx.Open("build_caps.json");
    if (caps.Is_Present()) {
        caps.Expect_Only_Keys({"m_All_Case_Max_Turret"});
        for (const Json_Reader& cs : caps.Array("m_All_Case_Max_Turret", 1)) {
            // Each case is a list of its own, with an amount of 0 to 8 beside a maximum type. The
            // amounts of a case are checked one by one; their sum is not.
            Case_Max_Turret_Can_Build one;
            if (cs.Expect_Object()) {
                cs.Expect_Only_Keys({"m_Case_Max_Turret"});
                for (const Json_Reader& e : cs.Array("m_Case_Max_Turret", 1)) {
                    Model_Max_Turret_Can_Build m;
                    if (!e.Expect_Object()) continue;
                    e.Expect_Only_Keys({"amount", "type_Max_Turret"});
                    m.amount = e.Int("amount", 0, 8);
                    m.type_Max_Turret = e.Enum<Type_Max_Turret>("type_Max_Turret", Type_Max_Turret::Max_3);
                    one.m_Case_Max_Turret.push_back(m);
                }
            }
            // A case that is not an object is stored empty, so the cases after it keep their
            // positions.
            c.m_All_Case_Max_Turret.push_back(std::move(one));
        }
    }
    Json_Reader shop = ctx.Open("shop.json");
    if (!shop.Is_Present()) return;
    shop.Expect_Only_Keys({"all_Packs", "m_Exchange_Money", "m_All_Item_Shop_Turrets"});
    for (const Json_Reader& p : shop.Array("all_Packs", 1)) {
        Model_Pack pack;
        if (!p.Expect_Object()) continue;
        p.Expect_Only_Keys({"type_Pack", "name_Pack", "name", "list_Reward"});
        pack.type_Pack = p.Int("type_Pack", 0, 1000);
        pack.name_Pack = p.Text("name_Pack");
        pack.name = Read_Name(p, "name");
        for (const Json_Reader& r : p.Array("list_Reward", 1)) {
            Model_Reward reward;
            if (r.Expect_Object()) {
                r.Expect_Only_Keys({"type_Reward", "number"});
                reward.type_Reward = r.Enum<Type_Reward>("type_Reward", Type_Reward::Coin);
                // Zero is accepted here, while the reward of a daily quest has to be at least 1.
                reward.number = r.Int("number", 0, k_Max_Price);
            }
            pack.list_Reward.push_back(reward);
        }
        c.m_Data_Shop.all_Packs.push_back(std::move(pack));
    }
    // Searches the packs stored by the loop above, so it has to come after it.
    if (c.Get_Pack(12) == nullptr) shop.Problem_At("all_Packs", "expected the free-coins pack (type_Pack 12)");
    Json_Reader exchange = shop.Child("m_Exchange_Money");
    if (exchange.Expect_Object()) {
        exchange.Expect_Only_Keys({"m_Price_Coin", "m_Money"});
        // Both sides of the exchange are at least 1, so neither a free exchange nor an empty one
        // passes. The fallbacks are 10 and 1000.
        c.m_Data_Shop.m_Exchange_Money.m_Price_Coin = exchange.Int("m_Price_Coin", 1, k_Max_Price, 10);
        c.m_Data_Shop.m_Exchange_Money.m_Money = exchange.Int("m_Money", 1, k_Max_Price, 1000);
    }
    for (const Json_Reader& e : shop.Array("m_All_Item_Shop_Turrets", 1)) {
        Data_Item_Shop_Turret item;
        if (!e.Expect_Object()) continue;
        e.Expect_Only_Keys({"m_Type_Turret", "m_Price"});
        item.m_Type_Turret = e.Enum<Type_Turret>("m_Type_Turret", Type_Turret::None);
        int k = static_cast<int>(item.m_Type_Turret);
        // Leaves the entry out altogether, since k becomes an index below. A negative value cast
        // to size_t would ask for an enormous array.
        if (k < static_cast<int>(Type_Turret::Turret) || k > static_cast<int>(Type_Turret::Mine_Platinum)) {
            e.Problem_At("m_Type_Turret", "expected a kind that can be built on a tile (Turret .. Mine_Platinum)");
            continue;
        }
        Json_Reader price = e.Child("m_Price");
        if (price.Expect_Object()) {
            price.Expect_Only_Keys({"m_Price", "m_Type_Money"});
            item.m_Price.m_Price = price.Int("m_Price", 0, k_Max_Price);
            item.m_Price.m_Type_Money = price.Enum<Type_Money>("m_Type_Money", Type_Money::Money);
            // The shop charges buildables in Money whatever the record says; another currency would
            // show a price in gems that is then taken in Money.
            if (item.m_Price.m_Type_Money != Type_Money::Money) {
                price.Problem_At("m_Type_Money", "expected Money: buildables for the backpack are bought with Money");
            }
        }
        // Direct by kind: the array reaches every kind sold; kinds between that are not sold hold None.
        if (c.m_All_Item_Shop_Turrets.size() <= static_cast<std::size_t>(k)) {
            // Grows to the highest kind met so far. If kind 9 comes first, ten slots are made, and
            // a later kind 4 finds its slot already there.
            c.m_All_Item_Shop_Turrets.resize(static_cast<std::size_t>(k) + 1);
        }
        // Slots not filled yet hold None, so an equal kind can only come from an earlier entry.
        // The later entry then takes the slot.
        if (c.m_All_Item_Shop_Turrets[static_cast<std::size_t>(k)].m_Type_Turret == item.m_Type_Turret) {
            e.Problem("the kind " + std::string(Enum_Name(item.m_Type_Turret)) + " is sold twice");
        }
        c.m_All_Item_Shop_Turrets[static_cast<std::size_t>(k)] = item;
        // Keeps the order of the file, while the array above answers by kind: kinds 9 and 4 in
        // that order stay 9, 4 here and lie in slots 9 and 4 there.
        c.m_Data_Shop.m_All_Item_Shop_Turrets.push_back(item.m_Type_Turret);
    }
}

// ---- Items, rewards, perks, quests ----

Data_Reward_Gift_in_Game Read_Reward_Table(const Json_Reader& file, std::string_view key)
{
    // Reads one table of weighted rewards. The weights are summed while the entries are read and
    // compared with 100 once the whole list is known.
    Data_Reward_Gift_in_Game table;
    Json_Reader node = file.Child(key);
    if (!node.Expect_Object()) return table;
    node.Expect_Only_Keys({"m_All_Item"});
    int sum = 0;
    for (const Json_Reader& e : node.Array("m_All_Item", 1)) {
        Model_Rate_Reward r;
        // A skipped entry adds nothing to the sum, so it can cause the message about the weights
        // as well; mending the entry settles both.
        if (!e.Expect_Object()) continue;
        e.Expect_Only_Keys({"type_Turret", "level", "rate", "type_Turret_Transfer"});
        r.type_Turret = e.Enum<Type_Turret>("type_Turret", Type_Turret::None);
        int k = static_cast<int>(r.type_Turret);
        bool buildable = k >= static_cast<int>(Type_Turret::Turret) && k <= static_cast<int>(Type_Turret::Mine_Platinum);
        // Coin and Energy are allowed besides the buildables, because a gift may also be plain
        // currency.
        if (!buildable && r.type_Turret != Type_Turret::Coin && r.type_Turret != Type_Turret::Energy) {
            e.Problem_At("type_Turret", "expected a buildable kind, Coin or Energy");
        }
        r.level = e.Int("level", 0, 19);
        // The weight is at least 1: an entry that could never be drawn is refused. Weights of 50,
        // 30 and 20 pass, while 50, 30 and 10 would leave ten of the hundred draws without a
        // winner.
        r.rate = e.Int("rate", 1, 100, 1);
        // May be left out of the record and is then None.
        r.type_Turret_Transfer = e.Optional_Enum<Type_Turret>("type_Turret_Transfer", Type_Turret::None);
        sum += r.rate;
        table.m_All_Item.push_back(r);
    }
    // The draws are from 0 to 99: weights must add up to 100 for every draw to win something.
    if (sum != 100) node.Problem_At("m_All_Item", "expected weights adding up to 100, found " + std::to_string(sum));
    return table;
}

// Loads support items, gift tables, perks and daily quests. The quests stand last because a
// missing quest file ends the function, and within them the records come before the pools that
// refer to them.
void Load_Items_And_Progress(Load_Context& ctx, Game_Content& c)
{
    Json_Reader items = ctx.Open("support_items.json");
    if (items.Is_Present()) {
        c.m_All_Item_Supports = Read_By_Kind<Type_Item_Support, Data_Item_Support>(
            items, 0, static_cast<int>(Type_Item_Support::Money_X2), [](const Json_Reader& node, Type_Item_Support kind) {
                Data_Item_Support s;
                s.m_Type_Item_Support = kind;
                if (!node.Expect_Object()) return s;
                node.Expect_Only_Keys({"m_Des", "m_Price", "m_Time_Active", "m_CD"});
                s.m_Des = Read_Name(node, "m_Des");
                s.m_Price = node.Int("m_Price", 0, k_Max_Price);
                s.m_Time_Active = node.Float("m_Time_Active", 0.0f, 600.0f);
                // The waiting time is at least half a second, although the active time may be 0.
                s.m_CD = node.Float("m_CD", 0.5f, 600.0f, 1.0f);
                return s;
            });
    }
    Json_Reader gifts = ctx.Open("gift_rewards.json");
    if (gifts.Is_Present()) {
        // The keys must match the content file letter for letter, "munites" included. A corrected
        // spelling here would make the tables in existing files unknown and missing at once.
        gifts.Expect_Only_Keys({"m_Data_Reward_Previous_5_munites", "m_Data_Reward_After_5_munites",
                                "m_Data_Random_Turret_AI", "m_Data_Turret_Free", "m_Data_Turret_Ads"});
        c.m_Data_Reward_Previous_5_munites = Read_Reward_Table(gifts, "m_Data_Reward_Previous_5_munites");
        c.m_Data_Reward_After_5_munites = Read_Reward_Table(gifts, "m_Data_Reward_After_5_munites");
        c.m_Data_Random_Turret_AI = Read_Reward_Table(gifts, "m_Data_Random_Turret_AI");
        c.m_Data_Turret_Free = Read_Reward_Table(gifts, "m_Data_Turret_Free");
        c.m_Data_Turret_Ads = Read_Reward_Table(gifts, "m_Data_Turret_Ads");
    }
    Json_Reader perks = ctx.Open("perks.json");
    if (perks.Is_Present()) {
        int last = static_cast<int>(Type_Skill_Tree::Skill_31_Upgrade_Free);
        c.m_All_Data_Skill_Tree = Read_By_Kind<Type_Skill_Tree, Data_Skill_Tree>(
            perks, 0, last, [](const Json_Reader& node, Type_Skill_Tree kind) {
                Data_Skill_Tree s;
                s.type_Skill_Tree = kind;
                if (!node.Expect_Object()) return s;
                node.Expect_Only_Keys({"type_Icon_Skill_Tree", "name_Skill", "description_Skill", "price", "type_Money",
                                       "conditions"});
                s.type_Icon_Skill_Tree = node.Enum<Type_Icon_Skill_Tree>("type_Icon_Skill_Tree", Type_Icon_Skill_Tree::Door);
                s.name_Skill = Read_Name(node, "name_Skill");
                s.description_Skill = Read_Name(node, "description_Skill");
                s.price = node.Int("price", 0, k_Max_Price);
                s.type_Money = node.Enum<Type_Money>("type_Money", Type_Money::Coin);
                // The least length is 0, since a perk without prerequisites is where buying
                // starts.
                s.conditions = Read_Enum_List<Type_Skill_Tree>(node, "conditions", kind, 0);
                return s;
            });
        // A perk that needs itself, directly or through others, could never be bought.
        std::vector<char> state(c.m_All_Data_Skill_Tree.size(), 0);
        // Depth-first search with the marks 0 for unseen, 1 for on the current path and 2 for
        // done. Reaching a 1 again means the path has come back to itself. If perk 4 needs 7 and 7
        // needs 4, the search runs 4, 7, 4 and returns true at the second 4.
        std::function<bool(std::size_t)> loops = [&](std::size_t i) -> bool {
            if (state[i] == 1) return true;
            if (state[i] == 2) return false;
            state[i] = 1;
            for (Type_Skill_Tree need : c.m_All_Data_Skill_Tree[i].conditions) {
                if (loops(static_cast<std::size_t>(need))) return true;
            }
            // Everything this perk needs ends without a loop, so later searches can stop here.
            state[i] = 2;
            return false;
        };
        for (std::size_t i = 0; i < state.size(); ++i) {
            // The message goes to the perk where the search began. That perk may only lead into
            // the loop without being part of it, but it cannot be bought either way.
            if (state[i] == 0 && loops(i)) {
                perks.Problem_At(std::string(Enum_Name(static_cast<Type_Skill_Tree>(i))),
                                 "prerequisite cycle: this perk can never be bought");
                // One report is enough. The perks on the path keep the mark 1, so further searches
                // would take any perk that leads to them for a loop of its own.
                break;
            }
        }
    }
    Json_Reader quests = ctx.Open("daily_quests.json");
    if (!quests.Is_Present()) return;
    quests.Expect_Only_Keys({"m_All_Data_Daily_Quest", "m_Data_Daily_Quest_Level_1", "m_Data_Daily_Quest_Level_2",
                             "m_Data_Daily_Quest_Level_3", "m_Quest_Day_1", "m_Quest_Day_2", "m_Quest_Day_3"});
    int last = static_cast<int>(Type_Quest_Daily::Build_1_Of_2_Turret);
    // Read before the pools below, which compare the level of each listed quest with its record in
    // this table.
    c.m_All_Data_Daily_Quest = Read_By_Kind<Type_Quest_Daily, Data_Daily_Quest>(
        quests.Child("m_All_Data_Daily_Quest"), 0, last, [](const Json_Reader& node, Type_Quest_Daily kind) {
            Data_Daily_Quest q;
            q.m_Type_Quest_Daily = kind;
            if (!node.Expect_Object()) return q;
            node.Expect_Only_Keys({"m_Id_Quest", "m_Level", "m_Description", "m_Condition_Quest", "m_Reward"});
            q.m_Id_Quest = node.Text("m_Id_Quest");
            q.m_Level = node.Int("m_Level", 1, 3, 1);
            q.m_Description = Read_Name(node, "m_Description");
            for (const Json_Reader& cond : node.Array("m_Condition_Quest", 1)) {
                Model_Condition_Quest m;
                if (cond.Expect_Object()) {
                    cond.Expect_Only_Keys({"m_Type_Condition_Quest", "m_Amount_Or_Level", "m_Type_Turret"});
                    m.m_Type_Condition_Quest = cond.Enum<Type_Condition_Quest>("m_Type_Condition_Quest", Type_Condition_Quest::Win);
                    // One number serves as an amount or as a level depending on the condition's
                    // type, so its range of 0 to 100 has to suit both.
                    m.m_Amount_Or_Level = cond.Int("m_Amount_Or_Level", 0, 100);
                    m.m_Type_Turret = cond.Optional_Enum<Type_Turret>("m_Type_Turret", Type_Turret::None);
                }
                q.m_Condition_Quest.push_back(m);
            }
            Json_Reader reward = node.Child("m_Reward");
            if (reward.Expect_Object()) {
                reward.Expect_Only_Keys({"type_Reward", "number"});
                q.m_Reward.type_Reward = reward.Enum<Type_Reward>("type_Reward", Type_Reward::Coin);
                q.m_Reward.number = reward.Int("number", 1, k_Max_Price, 1);
            }
            return q;
        });
    // Reads one list of quests and checks its length and, for a level above 0, that each quest's
    // record has that level. The least length goes to the list reader and the greatest is tested
    // here. Problems are placed at the list, or at the entry's position within it.
    auto pool = [&](std::string_view key, int level, std::size_t min_Size, std::size_t max_Size) {
        std::vector<Type_Quest_Daily> list = Read_Enum_List<Type_Quest_Daily>(quests, key, Type_Quest_Daily::Survive_1_Night, min_Size);
        Json_Reader node = quests.Child(key);
        if (list.size() > max_Size) node.Problem("expected at most " + std::to_string(max_Size) + " quests");
        // A level of 0 ends the loop before its first step, so the lists for single days may mix
        // levels.
        for (std::size_t i = 0; i < list.size() && level > 0; ++i) {
            const auto& record = c.Get_Data_Daily_Quest(list[i]);
            if (!c.m_All_Data_Daily_Quest.empty() && record.m_Level != level) {
                node.Problem_At(std::to_string(i), "the quest " + std::string(Enum_Name(list[i])) + " is of level " +
                                                       std::to_string(record.m_Level) + ", not " + std::to_string(level));
            }
        }
        return list;
    };
    c.m_Data_Daily_Quest_Level_1 = pool("m_Data_Daily_Quest_Level_1", 1, 1, 15);
    c.m_Data_Daily_Quest_Level_2 = pool("m_Data_Daily_Quest_Level_2", 2, 1, 15);
    c.m_Data_Daily_Quest_Level_3 = pool("m_Data_Daily_Quest_Level_3", 3, 1, 15);
    // Three is both the least and the greatest length, so each of these days has exactly three
    // quests.
    c.m_Quest_Day_1 = pool("m_Quest_Day_1", 0, 3, 3);
    c.m_Quest_Day_2 = pool("m_Quest_Day_2", 0, 3, 3);
    c.m_Quest_Day_3 = pool("m_Quest_Day_3", 0, 3, 3);
}

// ---- Daily gift and spin ----

void Load_Home_Rewards(Load_Context& ctx, Game_Content& c)
{
    Json_Reader file = ctx.Open("home_rewards.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_Reward_Day_1_6", "m_Data_Rate_Rewards", "m_Data_Rewards", "m_Ads_Multiplier_Daily_Gift",
                           "m_Character_Day_3", "m_Character_Day_7", "m_Price_Refill_Energy"});
    auto& r = c.m_Data_Home_Rewards;
    // The gift reads the seven day positions and the wheel its six segments by position.
    for (const Json_Reader& n : file.Array("m_Reward_Day_1_6", 7)) r.m_Reward_Day_1_6.push_back(n.As_Int(1, k_Max_Price, 1));
    // Added up from the stored values, so the check judges the chances as they will be used and
    // not as they were written.
    float sum = 0.0f;
    for (const Json_Reader& n : file.Array("m_Data_Rate_Rewards", 6)) {
        r.m_Data_Rate_Rewards.push_back(n.As_Float(0.0f, 100.0f));
        sum += r.m_Data_Rate_Rewards.back();
    }
    // Leaves room for rounding, but not much. Six chances of 16.67 add up to 100.02 and are
    // refused; five of 16.66 and one of 16.7 add up to 100 and pass.
    if (std::fabs(sum - 100.0f) > 0.01f) {
        file.Problem_At("m_Data_Rate_Rewards", "expected chances adding up to 100, found " + nlohmann::json(sum).dump());
    }
    for (const Json_Reader& n : file.Array("m_Data_Rewards", 6)) r.m_Data_Rewards.push_back(n.As_Int(1, k_Max_Price, 1));
    // Array was given the least length alone. Longer lists are refused here, since a surplus day
    // or segment would never be reached by position and the author should hear of it.
    for (const char* key : {"m_Reward_Day_1_6", "m_Data_Rate_Rewards", "m_Data_Rewards"}) {
        std::size_t want = std::string_view(key) == "m_Reward_Day_1_6" ? 7 : 6;
        Json_Reader list = file.Optional_Child(key);
        if (list.Is_Array() && list.Size() > want) list.Problem("expected exactly " + std::to_string(want) + " entries");
    }
    r.m_Ads_Multiplier_Daily_Gift = file.Int("m_Ads_Multiplier_Daily_Gift", 1, 10, 3);
    // The two fallbacks differ from each other and from the first character, so a name that cannot
    // be read does not set off the checks below as well.
    r.m_Character_Day_3 = file.Enum<Type_Character>("m_Character_Day_3", Type_Character::Repairer);
    r.m_Character_Day_7 = file.Enum<Type_Character>("m_Character_Day_7", Type_Character::Vampire_Hunter);
    for (const char* key : {"m_Character_Day_3", "m_Character_Day_7"}) {
        const Type_Character character = std::string_view(key) == "m_Character_Day_3" ? r.m_Character_Day_3 : r.m_Character_Day_7;
        // The first character is every player's from the start; a gift of it would give nothing.
        if (character == Type_Character::None || character == Type_Character::Student) {
            file.Problem_At(key, "expected a character a new player does not own yet");
        }
    }
    // The same character on both days would make the second gift one the player has already
    // received.
    if (r.m_Character_Day_3 == r.m_Character_Day_7) {
        file.Problem_At("m_Character_Day_7", "expected another character than the third day's");
    }
    r.m_Price_Refill_Energy = file.Int("m_Price_Refill_Energy", 1, k_Max_Price, 20);
}

// ---- Home and result screens ----

Model_Image_Language Read_Image_Language(Load_Context& ctx, const Json_Reader& node, std::string_view key)
{
    // Reads one picture for each language and records both for the art check, so a picture missing
    // in a single language is found at load.
    Model_Image_Language image;
    Json_Reader child = node.Child(key);
    if (!child.Expect_Object()) return image;
    child.Expect_Only_Keys({"sprite_EN", "sprite_VI"});
    image.sprite_EN = ctx.Sprite(child, "sprite_EN");
    image.sprite_VI = ctx.Sprite(child, "sprite_VI");
    return image;
}

void Load_Home_Screens(Load_Context& ctx, Game_Content& c)
{
    Json_Reader file = ctx.Open("home_screens.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_All_Reward_Win_Lose", "m_Ads_Reward_Multiplier", "m_Coin_Reward_Mission_Complete",
                           "m_Story_Index_Unlock_Challenge", "m_Cells_Per_Row_Story", "m_Cells_Per_Row_Challenge",
                           "m_Names_Type_Level", "m_Sprite_Character_Win", "m_Sprite_Character_Lose",
                           "m_Sprite_Vampire_Win", "m_Sprite_Vampire_Lose"});
    Data_Home_Screens& h = c.m_Data_Home_Screens;
    // One reward record for each way a match can end, indexed by the status itself. Each record
    // carries separate coin amounts for story and challenge, so no second table by mode is needed.
    h.m_All_Reward_Win_Lose = Read_By_Kind<Status_Win_Lose, Model_Reward_Win_Lose>(
        file.Child("m_All_Reward_Win_Lose"), 0, static_cast<int>(Status_Win_Lose::Vampire_Mode_Lose),
        [](const Json_Reader& node, Status_Win_Lose) {
            Model_Reward_Win_Lose reward;
            if (!node.Expect_Object()) return reward;
            node.Expect_Only_Keys({"coin_Story", "coin_Challenge", "money", "is_First_Time_Only"});
            reward.coin_Story = node.Int("coin_Story", 0, k_Max_Price);
            reward.coin_Challenge = node.Int("coin_Challenge", 0, k_Max_Price);
            reward.money = node.Int("money", 0, k_Max_Price);
            reward.is_First_Time_Only = node.Bool("is_First_Time_Only");
            return reward;
        });
    // Tripled amounts are stored as they are; a multiplier past 10 would let one match pay a fortune.
    h.m_Ads_Reward_Multiplier = file.Int("m_Ads_Reward_Multiplier", 1, 10, 3);
    h.m_Coin_Reward_Mission_Complete = file.Int("m_Coin_Reward_Mission_Complete", 0, k_Max_Price, 10);
    h.m_Story_Index_Unlock_Challenge = file.Int("m_Story_Index_Unlock_Challenge", 0, 1000, 2);
    h.m_Cells_Per_Row_Story = file.Int("m_Cells_Per_Row_Story", 1, 6, 2);
    h.m_Cells_Per_Row_Challenge = file.Int("m_Cells_Per_Row_Challenge", 1, 6, 1);
    // One name for each difficulty up to Crazy, indexed by the difficulty itself; a new value of
    // the enumeration needs both a later end here and a name in the file.
    h.m_Names_Type_Level = Read_By_Kind<Type_Level, Model_Name>(
        file.Child("m_Names_Type_Level"), 0, static_cast<int>(Type_Level::Crazy),
        [](const Json_Reader& node, Type_Level) { return Read_Name(node); });
    h.m_Sprite_Character_Win = Read_Image_Language(ctx, file, "m_Sprite_Character_Win");
    h.m_Sprite_Character_Lose = Read_Image_Language(ctx, file, "m_Sprite_Character_Lose");
    h.m_Sprite_Vampire_Win = Read_Image_Language(ctx, file, "m_Sprite_Vampire_Win");
    h.m_Sprite_Vampire_Lose = Read_Image_Language(ctx, file, "m_Sprite_Vampire_Lose");
}

// ---- Character screens ----

// Every word of the character screens is required, in both languages.
Data_Texts_Character_Screens Read_Texts_Character_Screens(const Json_Reader& block)
{
    using T = Data_Texts_Character_Screens;
    // This table of names and member pointers drives both the search for unknown keys and the
    // reading. A new text needs a member and one line here; a member without its line would stay
    // empty without a message.
    static constexpr std::pair<std::string_view, Model_Name T::*> k_Fields[] = {
        {"m_Txt_Characters", &T::m_Txt_Characters}, {"m_Txt_Monsters", &T::m_Txt_Monsters},
        {"m_Txt_Skill_1", &T::m_Txt_Skill_1}, {"m_Txt_Skill_2", &T::m_Txt_Skill_2},
        {"m_Txt_Daily_Gift", &T::m_Txt_Daily_Gift}, {"m_Txt_Equip", &T::m_Txt_Equip},
        {"m_Txt_Equipped", &T::m_Txt_Equipped}, {"m_Txt_Skin_1", &T::m_Txt_Skin_1},
        {"m_Txt_Skin_2", &T::m_Txt_Skin_2}, {"m_Txt_Try_Title", &T::m_Txt_Try_Title},
        {"m_Txt_Free", &T::m_Txt_Free}, {"m_Txt_Try", &T::m_Txt_Try},
        {"m_Txt_Not_Enough_Gems", &T::m_Txt_Not_Enough_Gems}, {"m_Txt_Not_Enough_Money", &T::m_Txt_Not_Enough_Money},
        {"m_Txt_No_Video", &T::m_Txt_No_Video},
    };
    T texts;
    if (!block.Expect_Object()) return texts;
    // Goes through what the file holds, to catch misspelt keys. The loop after it goes through
    // what the code needs, to catch missing ones; neither finds the other's faults.
    for (const auto& [key, member] : block.Members()) {
        // The binding is captured by name: the browser build's compiler cannot capture it otherwise.
        const auto* field = std::find_if(std::begin(k_Fields), std::end(k_Fields), [&key = key](const auto& f) { return f.first == key; });
        if (field == std::end(k_Fields)) block.Problem_At(key, "unknown text " + Json_Reader::Quote(key));
    }
    // The member pointer selects the field of texts that belongs to the key, so the order of the
    // list does not matter.
    for (const auto& [key, field] : k_Fields) texts.*field = Read_Name(block.Child(key));
    return texts;
}

// ---- Texts ----

void Read_Texts_Perk_Quest(const Json_Reader& node, Data_Texts_Perk_Quest& texts)
{
    if (!node.Expect_Object()) return;
    // The list serves twice: each pair fills one field, and the collected keys then tell which
    // names the block may hold. A text added here is therefore both read and accepted.
    const std::pair<std::string_view, Model_Name Data_Texts_Perk_Quest::*> fields[] = {
        {"m_Txt_Perks", &Data_Texts_Perk_Quest::m_Txt_Perks},
        {"m_Txt_Owned", &Data_Texts_Perk_Quest::m_Txt_Owned},
        {"m_Txt_Requires", &Data_Texts_Perk_Quest::m_Txt_Requires},
        {"m_Txt_Not_Enough_Gem", &Data_Texts_Perk_Quest::m_Txt_Not_Enough_Gem},
        {"m_Txt_Quests", &Data_Texts_Perk_Quest::m_Txt_Quests},
        {"m_Title_Daily_Quest", &Data_Texts_Perk_Quest::m_Title_Daily_Quest},
        {"m_Txt_New_Quests_In", &Data_Texts_Perk_Quest::m_Txt_New_Quests_In},
        {"m_Txt_Go", &Data_Texts_Perk_Quest::m_Txt_Go},
        {"m_Txt_Claim", &Data_Texts_Perk_Quest::m_Txt_Claim},
        {"m_Txt_Completed", &Data_Texts_Perk_Quest::m_Txt_Completed},
        {"m_Txt_In_Progress", &Data_Texts_Perk_Quest::m_Txt_In_Progress},
    };
    std::vector<std::string_view> keys;
    for (const auto& [key, field] : fields) {
        keys.push_back(key);
        texts.*field = Read_Name(node.Child(key));
    }
    // Comes after the loop, when keys holds the whole list; called earlier, it would refuse texts
    // that are properly there.
    node.Expect_Only_Keys(keys);
}

// Every text of the shop and the home gifts is required: a screen never shows an empty label.
void Read_Texts_Shop(const Json_Reader& file, Data_Texts_Shop& t)
{
    // Pairs each key of the shop block with its field. The pairs are used for refusing unknown
    // keys and for reading, so a line left out here makes its text unknown in the file and empty
    // on the screen.
    static constexpr std::pair<std::string_view, Model_Name Data_Texts_Shop::*> k_Keys[] = {
        {"m_Title_Shop", &Data_Texts_Shop::m_Title_Shop},
        {"m_Tab_Coin", &Data_Texts_Shop::m_Tab_Coin},
        {"m_Tab_Item", &Data_Texts_Shop::m_Tab_Item},
        {"m_Tab_Turret", &Data_Texts_Shop::m_Tab_Turret},
        {"m_Note_No_Real_Money", &Data_Texts_Shop::m_Note_No_Real_Money},
        {"m_Watch_Video", &Data_Texts_Shop::m_Watch_Video},
        {"m_Exchange_Money", &Data_Texts_Shop::m_Exchange_Money},
        {"m_Owned", &Data_Texts_Shop::m_Owned},
        {"m_Free", &Data_Texts_Shop::m_Free},
        {"m_Not_Enough_Gem", &Data_Texts_Shop::m_Not_Enough_Gem},
        {"m_Not_Enough_Money", &Data_Texts_Shop::m_Not_Enough_Money},
        {"m_No_Video", &Data_Texts_Shop::m_No_Video},
        {"m_Get_More", &Data_Texts_Shop::m_Get_More},
        {"m_Get_More_Line", &Data_Texts_Shop::m_Get_More_Line},
        {"m_Tut_Home_Shop", &Data_Texts_Shop::m_Tut_Home_Shop},
        {"m_Tut_Back_Shop", &Data_Texts_Shop::m_Tut_Back_Shop},
        {"m_Title_Daily_Gift", &Data_Texts_Shop::m_Title_Daily_Gift},
        {"m_Day", &Data_Texts_Shop::m_Day},
        {"m_Claim", &Data_Texts_Shop::m_Claim},
        {"m_Claimed", &Data_Texts_Shop::m_Claimed},
        {"m_Come_Back_Tomorrow", &Data_Texts_Shop::m_Come_Back_Tomorrow},
        {"m_Streak_Note", &Data_Texts_Shop::m_Streak_Note},
        {"m_Title_Spin", &Data_Texts_Shop::m_Title_Spin},
        {"m_Spin_Free", &Data_Texts_Shop::m_Spin_Free},
        {"m_Spin_Video", &Data_Texts_Shop::m_Spin_Video},
        {"m_Next_Free_Spin", &Data_Texts_Shop::m_Next_Free_Spin},
        {"m_Title_Energy", &Data_Texts_Shop::m_Title_Energy},
    };
    Json_Reader block = file.Child("m_Texts_Shop");
    // Without an object there is nothing to compare, and going on would look for each text of the
    // list in it.
    if (!block.Expect_Object()) return;
    for (const auto& [key, reader] : block.Members()) {
        // Captured by name, as above.
        const bool known = std::any_of(std::begin(k_Keys), std::end(k_Keys), [&key = key](const auto& k) { return k.first == key; });
        if (!known) block.Problem_At(key, "unknown text of the shop");
    }
    // Reads in the order of the list above, so the problems of this block are reported in that
    // order and not in the order of the file.
    for (const auto& [key, member] : k_Keys) t.*member = Read_Name(block, key);
}

// Fills texts that belong to several records. Blocks with a fixed set of words go through readers
// with a list of known keys, tables by kind through Read_By_Kind, and lines used by position are
// held to the number of enumerators.
void Load_Texts(Load_Context& ctx, Game_Content& c)
{
    Json_Reader file = ctx.Open("texts.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_All_Des_Alert", "m_Data_Alerts", "m_All_Des_Missions", "m_Texts_Shop", "m_All_Name_Player",
                           "m_Panel_Texts", "m_Texts_Character_Screens", "m_Data_Texts_Perk_Quest"});
    // Fills just the words of this record. Load_Character_Screens sets its other fields and leaves
    // the words alone, so the two may run in either order.
    c.m_Data_Character_Screens.m_Texts = Read_Texts_Character_Screens(file.Child("m_Texts_Character_Screens"));
    Read_Texts_Perk_Quest(file.Child("m_Data_Texts_Perk_Quest"), c.m_Data_Texts_Perk_Quest);
    Read_Texts_Shop(file, c.m_Texts_Shop);
    c.m_All_Des_Alert = Read_By_Kind<Type_Alert, Model_Name>(
        file.Child("m_All_Des_Alert"), 0, static_cast<int>(Type_Alert::Vampire_Use_Skill_M),
        [](const Json_Reader& node, Type_Alert) { return Read_Name(node); });
    // The banner reads its texts by the banner type itself (Direct), so every type needs its line.
    std::size_t banners = Enum_Values<Type_Alert_Boss>().size();
    for (const Json_Reader& n : file.Array("m_Data_Alerts", banners)) c.m_Data_Alerts.push_back(Read_Name(n));
    std::size_t missions = Enum_Values<Type_Mission_Tut>().size();
    // Asks for at least one line for each mission value, so an enumerator added without a text is
    // reported here. Surplus lines are kept and not reported.
    for (const Json_Reader& n : file.Array("m_All_Des_Missions", missions)) c.m_All_Des_Missions.push_back(Read_Name(n));
    // At least seven names are asked for; they are plain texts, the same in both languages.
    for (const Json_Reader& n : file.Array("m_All_Name_Player", 7)) c.m_All_Name_Player.push_back(n.As_Text());
    // The panels' own words, by the key the panel asks for.
    Json_Reader panel_Texts = file.Child("m_Panel_Texts");
    // Unlike the other blocks this one accepts any key, because the panels choose the keys. A
    // misspelt key is stored under its own spelling and not reported here.
    if (panel_Texts.Expect_Object())
        for (const auto& [key, node] : panel_Texts.Members()) c.m_Panel_Texts[key] = Read_Name(node);
}

// ---- The services: the game's own cards and the reminder plan ----

void Load_Ads_Cards(Load_Context& ctx, Game_Content& c)
{
    // Reads the lengths of the cards first, then the tips and the words. The words come last
    // because a block that is not an object ends the function.
    Json_Reader file = ctx.Open("ads_cards.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_Seconds_Interstitial", "m_Seconds_Close_Interstitial", "m_Seconds_App_Open",
                           "m_Seconds_Rewarded", "m_Tips", "m_Texts"});
    Data_Ads_Cards& a = c.m_Data_Ads_Cards;
    // A card is a short stop: long enough to read a tip, never long enough to feel like a wall.
    a.m_Seconds_Interstitial = file.Float("m_Seconds_Interstitial", 1.0f, 30.0f, 6.0f);
    // The upper bound is the card length read just above, so the order of the two lines matters:
    // with a card of 6 seconds the close button may appear after 0 to 6 seconds, but not after the
    // card has ended.
    a.m_Seconds_Close_Interstitial = file.Float("m_Seconds_Close_Interstitial", 0.0f, a.m_Seconds_Interstitial, 2.0f);
    a.m_Seconds_App_Open = file.Float("m_Seconds_App_Open", 1.0f, 30.0f, 4.0f);
    a.m_Seconds_Rewarded = file.Float("m_Seconds_Rewarded", 1.0f, 30.0f, 5.0f);
    // Collects the ids seen so far, since two tips with one id could not be told apart.
    std::set<std::string, std::less<>> ids;
    for (const Json_Reader& node : file.Array("m_Tips")) {
        Model_Ads_Tip tip;
        if (node.Expect_Object()) {
            node.Expect_Only_Keys({"m_Id", "m_Sprite", "m_Title", "m_Text"});
            tip.m_Id = node.Text("m_Id");
            // insert returns false in second when the id was there already. An empty id is left
            // out, so several tips without an id are not reported as copies of each other.
            if (!tip.m_Id.empty() && !ids.insert(tip.m_Id).second) node.Problem_At("m_Id", "the tip \"" + tip.m_Id + "\" appears twice");
            tip.m_Sprite = ctx.Sprite(node, "m_Sprite");
            tip.m_Title = Read_Name(node, "m_Title");
            tip.m_Text = Read_Name(node, "m_Text");
        }
        // Stored even when the node was not an object, so the number of tips matches the file.
        a.m_Tips.push_back(std::move(tip));
    }
    Json_Reader texts = file.Child("m_Texts");
    if (!texts.Expect_Object()) return;
    Model_Ads_Texts& t = a.m_Texts;
    // The pointers lead straight into the content's own record, so each text read below is stored
    // in place and nothing has to be copied afterwards.
    const std::pair<const char*, Model_Name*> fields[] = {
        {"m_Txt_Card_Tag", &t.m_Txt_Card_Tag},
        {"m_Txt_Close", &t.m_Txt_Close},
        {"m_Txt_Closes_In", &t.m_Txt_Closes_In},
        {"m_Txt_Reward_In", &t.m_Txt_Reward_In},
        {"m_Txt_Reward_Forfeit", &t.m_Txt_Reward_Forfeit},
        {"m_Txt_Plain_Wait", &t.m_Txt_Plain_Wait},
        {"m_Txt_Wait_Title", &t.m_Txt_Wait_Title},
        {"m_Txt_Consent_Title", &t.m_Txt_Consent_Title},
        {"m_Txt_Consent_Body", &t.m_Txt_Consent_Body},
        {"m_Txt_Consent_Agree", &t.m_Txt_Consent_Agree},
        {"m_Txt_Consent_Decline", &t.m_Txt_Consent_Decline},
        {"m_Txt_Privacy_Title", &t.m_Txt_Privacy_Title},
        {"m_Txt_Privacy_Cards", &t.m_Txt_Privacy_Cards},
        {"m_Txt_Privacy_Statistics", &t.m_Txt_Privacy_Statistics},
        {"m_Txt_Privacy_Reminders", &t.m_Txt_Privacy_Reminders},
        {"m_Txt_Privacy_Note", &t.m_Txt_Privacy_Note},
        {"m_Txt_Setting_Privacy", &t.m_Txt_Setting_Privacy},
    };
    std::vector<std::string_view> keys;
    for (const auto& [key, field] : fields) {
        keys.push_back(key);
        *field = Read_Name(texts, key);
    }
    // Runs over the file's keys to find those missing from the list. The loop above looked from
    // the other side, for keys of the list that the file lacks.
    for (const auto& [key, unused] : texts.Members()) {
        (void)unused;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) texts.Problem_At(key, "unknown field " + Json_Reader::Quote(key) + " (misspelt?)");
    }
}

void Load_Reminders(Load_Context& ctx, Game_Content& c)
{
    // Reads days, languages, times and texts as four nested lists. Days, languages and times that
    // are faulty are still stored as defaults, because the first two are found by position.
    Json_Reader file = ctx.Open("reminders.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"list_NotificationDays"});
    // The position in this array is the language's index, and the file must list its blocks in the
    // same order.
    constexpr const char* k_Languages[] = {"V_ENGLISH", "V_VIETNAM"};
    const std::vector<Json_Reader> days = file.Array("list_NotificationDays");
    for (std::size_t index = 0; index < days.size(); ++index) {
        const Json_Reader& day_Node = days[index];
        NotificationDayMulti day;
        if (day_Node.Expect_Object()) {
            day_Node.Expect_Only_Keys({"list_LanguageTimes"});
            // Every day holds both languages, in language order, so the player's index always finds its own.
            const std::vector<Json_Reader> languages = day_Node.Array("list_LanguageTimes", 2);
            if (languages.size() > 2) day_Node.Problem_At("list_LanguageTimes", "expected exactly 2 languages");
            // Stops at two even when the file holds more; the surplus was reported above and
            // k_Languages has no third name to compare with.
            for (std::size_t language = 0; language < languages.size() && language < 2; ++language) {
                const Json_Reader& node = languages[language];
                LanguageNotificationMulti times;
                if (node.Expect_Object()) {
                    node.Expect_Only_Keys({"TypeLanguage", "list_Times"});
                    // The block is read on after this message, so the faults in its times show up
                    // in the same run.
                    if (node.Text("TypeLanguage") != k_Languages[language])
                        node.Problem_At("TypeLanguage", std::string("expected \"") + k_Languages[language] + "\" here");
                    // An empty list is allowed: a day may have no reminder in a language.
                    for (const Json_Reader& entry : node.Array("list_Times", 0)) {
                        NotificationTimeMulti time;
                        if (entry.Expect_Object()) {
                            entry.Expect_Only_Keys({"timePush", "list_Title", "list_StrInfor"});
                            // The first day counts hours from the start; later days name an hour of the day.
                            time.timePush = entry.Int("timePush", index == 0 ? 1 : 0, index == 0 ? 24 : 23, index == 0 ? 1 : 19);
                            for (const Json_Reader& title : entry.Array("list_Title")) time.list_Title.push_back(title.As_Text());
                            for (const Json_Reader& text : entry.Array("list_StrInfor")) time.list_StrInfor.push_back(text.As_Text());
                            // Titles and texts are drawn as pairs by index, so three titles beside
                            // two texts would leave the third title without its text.
                            if (time.list_Title.size() != time.list_StrInfor.size())
                                entry.Problem("expected as many titles as texts (a title goes with the text of its index)");
                        }
                        times.list_Times.push_back(std::move(time));
                    }
                }
                day.list_LanguageTimes.push_back(std::move(times));
            }
        }
        // Stored in any case: the index decides whether a day counts as the first, whose times are
        // read differently, and a dropped day would move the others forward.
        c.m_Notification_Data.list_NotificationDays.push_back(std::move(day));
    }
}

// ---- Pictures and asset keys ----

Data_Sprite_By_Levels Read_By_Levels(Load_Context& ctx, const Json_Reader& node, std::string_view key)
{
    // Reads a list of pictures by level together with the kind they belong to. The kind is stored
    // as the file gives it and is not compared with the field it is read into, so a list under the
    // wrong key passes unnoticed.
    Data_Sprite_By_Levels list;
    Json_Reader child = node.Child(key);
    if (!child.Expect_Object()) return list;
    child.Expect_Only_Keys({"type_Turret", "m_All_Sprite_By_Level"});
    list.type_Turret = child.Enum<Type_Turret>("type_Turret", Type_Turret::None);
    list.m_All_Sprite_By_Level = Read_Sprite_List(ctx, child, "m_All_Sprite_By_Level");
    return list;
}

// Turns "#RRGGBB" or "#RRGGBBAA" into a colour and returns false for any other form. "#FFD678"
// gives 255, 214, 120 and an alpha of 255. After a failure out may be partly written: "#12ZZ00"
// has already set red to 18 and alpha to 255.
bool Read_Colour(const std::string& text, Colour_RGBA& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Reads the two digits from position at. The length test above guarantees that they exist for
    // the positions used below: 1, 3 and 5, and 7 for the long form alone.
    auto hex = [&](std::size_t at, std::uint8_t& value) {
        int v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            char ch = text[i];
            int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
            if (d < 0) return false;
            // For "D6" the value goes from 0 to 13 and then to 13 * 16 + 6 = 214. Two digits reach
            // 255 at most, so the cast below loses nothing.
            v = v * 16 + d;
        }
        value = static_cast<std::uint8_t>(v);
        return true;
    };
    // Set before the digits are read, because the short form never touches alpha; the long form
    // overwrites it.
    out.a = 255;
    // The length is asked before position 7 is read, so the short form never reaches past the end
    // of the text.
    return hex(1, out.r) && hex(3, out.g) && hex(5, out.b) && (text.size() == 7 || hex(7, out.a));
}

void Load_Character_Screens(Load_Context& ctx, Game_Content& c)
{
    // Fills the lists, sizes and colours of these screens. The words belong to the same record but
    // come from texts.json, which is why the keys allowed here do not include them.
    Json_Reader file = ctx.Open("character_screens.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_All_Type_Characters", "m_All_Type_Boss", "m_Max_Item_Boss", "m_Default_Height",
                           "m_Color_Active_Skill_2", "m_Color_Inactive_Skill_2"});
    Data_Character_Screens& d = c.m_Data_Character_Screens;
    // One tile per entry: a repeated or missing character would show two tiles for one purchase.
    std::set<Type_Character> seen_Characters;
    for (const Json_Reader& node : file.Array("m_All_Type_Characters", 1)) {
        const Type_Character kind = node.As_Enum<Type_Character>(Type_Character::None);
        // None covers both an entry that says so and one whose name could not be read, since it is
        // also the fallback. Neither gets a tile.
        if (kind == Type_Character::None) {
            node.Problem("expected a playable character");
            continue;
        }
        // insert returns false in second for a kind met before. The copy is reported but still
        // added, which is harmless because the load then counts as failed.
        if (!seen_Characters.insert(kind).second) node.Problem(Json_Reader::Quote(std::string(Enum_Name(kind))) + " is listed twice");
        d.m_All_Type_Characters.push_back(kind);
    }
    std::set<Type_Player> seen_Boss;
    for (const Json_Reader& node : file.Array("m_All_Type_Boss", 1)) {
        const Type_Player kind = node.As_Enum<Type_Player>(Type_Player::None);
        // Compares with the first monster kind, which turns away the player kinds with lower
        // values and None, the fallback.
        if (static_cast<int>(kind) < static_cast<int>(Type_Player::Boss_Dracula)) {
            node.Problem("expected a monster kind (Boss_Dracula .. Boss_Medusa)");
            continue;
        }
        if (!seen_Boss.insert(kind).second) node.Problem(Json_Reader::Quote(std::string(Enum_Name(kind))) + " is listed twice");
        d.m_All_Type_Boss.push_back(kind);
    }
    // The upper bound of six equals the number of monster kinds from 100 to 105, so paging cannot
    // run past the last one.
    d.m_Max_Item_Boss = file.Int("m_Max_Item_Boss", 1, 6, 4);
    d.m_Default_Height = file.Float("m_Default_Height", 50.0f, 1000.0f, 300.0f);
    for (auto [key, out] : {std::pair{"m_Color_Active_Skill_2", &d.m_Color_Active_Skill_2},
                            std::pair{"m_Color_Inactive_Skill_2", &d.m_Color_Inactive_Skill_2}}) {
        Json_Reader colour = file.Child(key);
        // Read_Colour writes straight into the record. The field holds its default until then, so
        // an absent colour leaves that default in place.
        if (colour.Is_Present() && !Read_Colour(colour.As_Text(), *out)) colour.Problem("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void Load_HUD(Load_Context& ctx, Game_Content& c)
{
    // Reads the match display's settings over the defaults in Data_HUD. Lists and maps are cleared
    // before they are filled, since appending to the defaults would mix both.
    Json_Reader file = ctx.Open("hud.json");
    if (!file.Is_Present()) return;
    file.Expect_Only_Keys({"m_CD_Skill_1", "m_CD_Skill_2", "m_CD_Skill_2_Default", "m_Speeds", "m_Price_Fix_Door",
                           "m_Coin_Flight"});
    Data_HUD& d = c.m_Data_HUD;
    d.m_CD_Skill_1 = file.Float("m_CD_Skill_1", 1.0f, 600.0f, d.m_CD_Skill_1);
    // Read before the table of single characters, because it is the fallback for their values.
    d.m_CD_Skill_2_Default = file.Float("m_CD_Skill_2_Default", 1.0f, 3600.0f, d.m_CD_Skill_2_Default);
    Json_Reader skill_2 = file.Child("m_CD_Skill_2");
    if (skill_2.Expect_Object()) {
        // Cleared only once the block is known to be an object; otherwise the defaults stay in
        // place.
        d.m_CD_Skill_2.clear();
        for (auto& [key, node] : skill_2.Members()) {
            const std::optional<Type_Character> kind = Enum_From_Name<Type_Character>(key);
            // None is a valid enumerator name, so it has to be refused apart from the unknown
            // ones.
            if (!kind || *kind == Type_Character::None) {
                skill_2.Problem_At(key, "expected a character name");
                continue;
            }
            // The map holds just the characters the file names; there is no message for one left
            // out, unlike in the tables read by kind.
            d.m_CD_Skill_2[*kind] = node.As_Float(1.0f, 3600.0f, d.m_CD_Skill_2_Default);
        }
    }
    // The button steps from 1x upwards; a speed the engine refuses would leave the button lying.
    d.m_Speeds.clear();
    for (const Json_Reader& node : file.Array("m_Speeds", 1)) {
        const int speed = node.As_Int(1, engine::Game_Time::k_Max_Play_Speed, 1);
        // Compares with the entry stored before it, and equal counts as wrong too: in 1, 2, 2 the
        // third is reported because 2 <= 2. The value is stored all the same.
        if (!d.m_Speeds.empty() && speed <= d.m_Speeds.back()) node.Problem("expected speeds in rising order");
        d.m_Speeds.push_back(speed);
    }
    if (!d.m_Speeds.empty() && d.m_Speeds.front() != 1) file.Problem_At("m_Speeds", "expected the first speed to be 1");
    // Leaves at least one speed in the list even after an empty or faulty field, so taking its
    // first entry is possible.
    if (d.m_Speeds.empty()) d.m_Speeds.push_back(1);
    d.m_Price_Fix_Door.clear();
    for (const Json_Reader& node : file.Array("m_Price_Fix_Door", 1)) d.m_Price_Fix_Door.push_back(node.As_Int(0, k_Max_Price));
    Json_Reader flight = file.Child("m_Coin_Flight");
    if (flight.Expect_Object()) {
        flight.Expect_Only_Keys({"maxCoins", "minAnimationDuration", "maxAnimationDuration", "spread"});
        Model_Coin_Flight& f = d.m_Coin_Flight;
        f.maxCoins = flight.Int("maxCoins", 1, 100, f.maxCoins);
        f.minAnimationDuration = flight.Float("minAnimationDuration", 0.05f, 10.0f, f.minAnimationDuration);
        f.maxAnimationDuration = flight.Float("maxAnimationDuration", 0.05f, 10.0f, f.maxAnimationDuration);
        f.spread = flight.Float("spread", 0.0f, 1000.0f, f.spread);
        // Checked after both are read, since each range alone would let a longest time lie below
        // the shortest. Equal times pass and give flights of one length.
        if (f.maxAnimationDuration < f.minAnimationDuration)
            flight.Problem_At("maxAnimationDuration", "expected at least minAnimationDuration");
    }
}

void Load_Pictures(Load_Context& ctx, Game_Content& c)
{
    // Two files are read here: pictures.json for sprites, ratios and colours, and assets.json for
    // animations, templates and effects. They are independent, so a missing first file does not
    // keep the second from being checked.
    Json_Reader file = ctx.Open("pictures.json");
    if (file.Is_Present()) {
        file.Expect_Only_Keys({"m_Data_Sprite_In_Game", "m_Data_Sprite_Home", "m_Data_Ratio", "m_Color_By_Levels",
                               "m_Color_Model_Boss"});
        int last_Character = static_cast<int>(Type_Character::Witch);
        Json_Reader in = file.Child("m_Data_Sprite_In_Game");
        if (in.Expect_Object()) {
            in.Expect_Only_Keys({"m_Icon_Remove_Item", "m_All_Sprite_Bed_By_Levels", "m_All_Sprite_Bullet_Player",
                                 "m_All_Sprite_Bullet_Witch", "m_All_Icon_Bed", "m_All_Icon_Door", "m_All_Icon_Turret",
                                 "m_All_Icon_Energy_Tower", "m_All_Icon_Turrets", "m_All_Chan_De_Turrets",
                                 "m_Data_Turret_By_Levels", "m_Data_Turret_Witch_By_Levels",
                                 "m_Data_Energy_Tower_By_Levels", "m_Data_Door_By_Levels", "m_Data_Icon_Item_Support"});
            auto& s = c.m_Data_Sprite_In_Game;
            s.m_Icon_Remove_Item = ctx.Sprite(in, "m_Icon_Remove_Item");
            for (const Json_Reader& b : in.Array("m_All_Sprite_Bed_By_Levels", 1)) {
                // Stored even when the entry is not an object: the position is the bed's level,
                // and a gap would give all higher beds the wrong picture.
                Model_Sprite_Bed bed;
                if (b.Expect_Object()) {
                    b.Expect_Only_Keys({"sprite_Bed", "sprite_Blanket"});
                    bed.sprite_Bed = ctx.Sprite(b, "sprite_Bed");
                    bed.sprite_Blanket = ctx.Sprite(b, "sprite_Blanket");
                }
                s.m_All_Sprite_Bed_By_Levels.push_back(bed);
            }
            s.m_All_Sprite_Bullet_Player = Read_By_Levels(ctx, in, "m_All_Sprite_Bullet_Player");
            s.m_All_Sprite_Bullet_Witch = Read_By_Levels(ctx, in, "m_All_Sprite_Bullet_Witch");
            s.m_All_Icon_Bed = Read_By_Levels(ctx, in, "m_All_Icon_Bed");
            s.m_All_Icon_Door = Read_By_Levels(ctx, in, "m_All_Icon_Door");
            s.m_All_Icon_Turret = Read_By_Levels(ctx, in, "m_All_Icon_Turret");
            s.m_All_Icon_Energy_Tower = Read_By_Levels(ctx, in, "m_All_Icon_Energy_Tower");
            // Covers the kinds from 0 to Wall, the same range as the buildables' own table, so one
            // index fits both.
            s.m_All_Icon_Turrets = Read_Sprites_By_Kind<Type_Turret>(ctx, in, "m_All_Icon_Turrets", 0,
                                                                     static_cast<int>(Type_Turret::Wall));
            s.m_All_Chan_De_Turrets = Read_Sprite_List(ctx, in, "m_All_Chan_De_Turrets");
            s.m_Data_Turret_By_Levels = Read_By_Levels(ctx, in, "m_Data_Turret_By_Levels");
            s.m_Data_Turret_Witch_By_Levels = Read_By_Levels(ctx, in, "m_Data_Turret_Witch_By_Levels");
            s.m_Data_Energy_Tower_By_Levels = Read_By_Levels(ctx, in, "m_Data_Energy_Tower_By_Levels");
            s.m_Data_Door_By_Levels = Read_By_Levels(ctx, in, "m_Data_Door_By_Levels");
            s.m_Data_Icon_Item_Support = Read_Sprites_By_Kind<Type_Item_Support>(
                ctx, in, "m_Data_Icon_Item_Support", 0, static_cast<int>(Type_Item_Support::Money_X2));
        }
        Json_Reader home = file.Child("m_Data_Sprite_Home");
        if (home.Expect_Object()) {
            home.Expect_Only_Keys({"m_All_Icon_Character_Small", "m_All_Icon_Skin_2_Character_Small",
                                   "m_All_Icon_Character", "m_All_Icon_Skin_2_Character", "m_All_Icon_Boss_Small",
                                   "m_All_Icon_Boss", "m_All_Icon_Skill_Tree", "m_Icon_Item_Supports"});
            auto& h = c.m_Data_Sprite_Home;
            h.m_All_Icon_Character_Small = Read_Sprites_By_Kind<Type_Character>(ctx, home, "m_All_Icon_Character_Small", 0, last_Character);
            // The second skin has its own full table, so each character needs a picture there too
            // and no lookup has to fall back to the first skin.
            h.m_All_Icon_Skin_2_Character_Small =
                Read_Sprites_By_Kind<Type_Character>(ctx, home, "m_All_Icon_Skin_2_Character_Small", 0, last_Character);
            h.m_All_Icon_Character = Read_Sprites_By_Kind<Type_Character>(ctx, home, "m_All_Icon_Character", 0, last_Character);
            h.m_All_Icon_Skin_2_Character = Read_Sprites_By_Kind<Type_Character>(ctx, home, "m_All_Icon_Skin_2_Character", 0, last_Character);
            // The range 100 to 105 puts a monster's icon in slot kind minus 100, the same slot as
            // in its stat tables.
            h.m_All_Icon_Boss_Small = Read_Sprites_By_Kind<Type_Player>(ctx, home, "m_All_Icon_Boss_Small", 100, 105);
            h.m_All_Icon_Boss = Read_Sprites_By_Kind<Type_Player>(ctx, home, "m_All_Icon_Boss", 100, 105);
            h.m_All_Icon_Skill_Tree = Read_Sprites_By_Kind<Type_Icon_Skill_Tree>(
                ctx, home, "m_All_Icon_Skill_Tree", 0, static_cast<int>(Type_Icon_Skill_Tree::Upgrade_Free));
            // Direct by item kind: an array with one picture for each of the five kinds, in kind order.
            h.m_Icon_Item_Supports = Read_Sprite_List(ctx, home, "m_Icon_Item_Supports", Enum_Values<Type_Item_Support>().size());
        }
        Json_Reader ratio = file.Child("m_Data_Ratio");
        if (ratio.Expect_Object()) {
            ratio.Expect_Only_Keys({"m_Ratio_H_W_Icon_Character", "m_Ratio_H_W_Icon_Character_V2", "m_Ratio_H_W_Icon_Boss"});
            c.m_Data_Ratio.m_Ratio_H_W_Icon_Character = Read_Floats_By_Kind<Type_Character>(ratio, "m_Ratio_H_W_Icon_Character", 0, last_Character);
            c.m_Data_Ratio.m_Ratio_H_W_Icon_Character_V2 = Read_Floats_By_Kind<Type_Character>(ratio, "m_Ratio_H_W_Icon_Character_V2", 0, last_Character);
            c.m_Data_Ratio.m_Ratio_H_W_Icon_Boss = Read_Floats_By_Kind<Type_Player>(ratio, "m_Ratio_H_W_Icon_Boss", 100, 105);
        }
        // Direct by difficulty: one colour for each of the six classes, in class order.
        const auto read_Colours = [&](const char* key, std::size_t count, std::vector<Colour_RGBA>& out) {
            // Array asks for at least count entries; a longer list is read to its end and not
            // reported.
            for (const Json_Reader& col : file.Array(key, count)) {
                Colour_RGBA colour;
                if (!Read_Colour(col.As_Text(), colour)) col.Problem("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
                // Stored even after a faulty text, so the colours behind it keep their class or
                // tint.
                out.push_back(colour);
            }
        };
        // As many colours as there are difficulties are asked for, so a new enumerator without a
        // colour is reported at load.
        read_Colours("m_Color_By_Levels", Enum_Values<Type_Level>().size(), c.m_Color_By_Levels);
        // Direct: the normal tint and the tint under skill C.
        read_Colours("m_Color_Model_Boss", 2, c.m_Color_Model_Boss);
    }
    Json_Reader assets = ctx.Open("assets.json");
    if (!assets.Is_Present()) return;
    assets.Expect_Only_Keys({"m_Data_Skeleton_Asset", "m_Anim_Energy_Tower", "m_Data_Prefap_In_Game", "m_Data_Effect"});
    int last_Character = static_cast<int>(Type_Character::Witch);
    Json_Reader skel = assets.Child("m_Data_Skeleton_Asset");
    if (skel.Expect_Object()) {
        skel.Expect_Only_Keys({"m_All_Asset_Anim_Character", "m_All_Asset_Anim_Boss", "m_All_Asset_Anim_Character_V2"});
        auto& a = c.m_Data_Skeleton_Asset;
        // Characters, monsters and second skins are recorded without a clip: the tables name whole
        // assets here, and the clips are chosen in play.
        a.m_All_Asset_Anim_Character = Read_Anims_By_Kind<Type_Character>(ctx, skel, "m_All_Asset_Anim_Character", 0, last_Character);
        a.m_All_Asset_Anim_Boss = Read_Anims_By_Kind<Type_Player>(ctx, skel, "m_All_Asset_Anim_Boss", 100, 105);
        a.m_All_Asset_Anim_Character_V2 = Read_Anims_By_Kind<Type_Character>(ctx, skel, "m_All_Asset_Anim_Character_V2", 0, last_Character);
    }
    // The tower plays "spin" at level 0 and "animation" at level 1 and hides its animation from level 2, so
    // the list needs those two levels and each entry the clip of its level.
    const char* const tower_Clips[] = {"spin", "animation"};
    // The number of clips doubles as the least number of entries, so adding a clip above also
    // demands its entry in the file.
    std::vector<Json_Reader> towers = assets.Array("m_Anim_Energy_Tower", std::size(tower_Clips));
    for (std::size_t i = 0; i < towers.size(); ++i) {
        // Entry 0 is recorded with "spin" and entry 1 with "animation". Entries from 2 on get an
        // empty clip, so only their key is checked.
        c.m_Anim_Energy_Tower.push_back(ctx.Anim_Of(towers[i], i < std::size(tower_Clips) ? tower_Clips[i] : ""));
    }
    Json_Reader pref = assets.Child("m_Data_Prefap_In_Game");
    if (pref.Expect_Object()) {
        pref.Expect_Only_Keys({"m_Pref_Bullet_PLayer", "m_Pref_Poison_Jug", "m_Pref_Layout_Anim_Boss_Die",
                               "m_All_Pref_Tiles", "m_Pref_Bed_Die", "m_All_Pref_Turrets", "m_All_Prefap_Boss",
                               "m_All_Prefap_Characters", "m_All_Prefap_Characters_V2", "m_Pref_Hand_Tut",
                               "m_Pref_BG_Upgrade", "m_Pref_Hand_UI_Tut"});
        auto& p = c.m_Data_Prefap_In_Game;
        // Plain texts: nothing here records these template names, so a misspelt one is not found
        // by the art check. Tiles and the broken bed below are pictures and are recorded.
        p.m_Pref_Bullet_PLayer = pref.Text("m_Pref_Bullet_PLayer");
        p.m_Pref_Poison_Jug = pref.Text("m_Pref_Poison_Jug");
        p.m_Pref_Layout_Anim_Boss_Die = pref.Text("m_Pref_Layout_Anim_Boss_Die");
        // Tile templates are pictures of the art set: each is checked like any other sprite.
        p.m_All_Pref_Tiles = Read_Sprites_By_Kind<Type_Tile>(ctx, pref, "m_All_Pref_Tiles", 0,
                                                             static_cast<int>(Type_Tile::Wall_Bottom_Right_Corner_C));
        p.m_Pref_Bed_Die = ctx.Sprite(pref, "m_Pref_Bed_Die");
        p.m_All_Pref_Turrets = Read_Keys_By_Kind<Type_Turret>(pref, "m_All_Pref_Turrets", 0, static_cast<int>(Type_Turret::Wall));
        p.m_All_Prefap_Boss = Read_Keys_By_Kind<Type_Player>(pref, "m_All_Prefap_Boss", 100, 105);
        p.m_All_Prefap_Characters = Read_Keys_By_Kind<Type_Character>(pref, "m_All_Prefap_Characters", 0, last_Character);
        p.m_All_Prefap_Characters_V2 = Read_Keys_By_Kind<Type_Character>(pref, "m_All_Prefap_Characters_V2", 0, last_Character);
        p.m_Pref_Hand_Tut = pref.Text("m_Pref_Hand_Tut");
        p.m_Pref_BG_Upgrade = pref.Text("m_Pref_BG_Upgrade");
        p.m_Pref_Hand_UI_Tut = pref.Text("m_Pref_Hand_UI_Tut");
    }
    Json_Reader fx = assets.Child("m_Data_Effect");
    if (fx.Expect_Object()) {
        auto& e = c.m_Data_Effect;
        struct Field { const char* key; std::string* target; };
        // Pairs each effect key with the field it fills. The keys also go into the set below, so
        // this list alone decides what the block may hold.
        const Field fields[] = {
            {"m_Pref_Effect_Smoke", &e.m_Pref_Effect_Smoke}, {"m_Pref_Effect_Smoke_Orange", &e.m_Pref_Effect_Smoke_Orange},
            {"m_Pref_Effect_Toa_Sang", &e.m_Pref_Effect_Toa_Sang}, {"m_Pref_Effect_Destroy_Turret", &e.m_Pref_Effect_Destroy_Turret},
            {"m_Pref_Effect_Stun", &e.m_Pref_Effect_Stun}, {"m_Pref_Effect_Holy_Water", &e.m_Pref_Effect_Holy_Water},
            {"m_Pref_Effect_Electric", &e.m_Pref_Effect_Electric}, {"m_Pref_Effect_Trap", &e.m_Pref_Effect_Trap},
            {"m_Pref_Effect_Stun_By_Item_SP", &e.m_Pref_Effect_Stun_By_Item_SP}, {"m_Pref_Effect_Cross", &e.m_Pref_Effect_Cross},
            {"m_Pref_Effect_Air_Condition", &e.m_Pref_Effect_Air_Condition}, {"m_Pref_Effect_Scare", &e.m_Pref_Effect_Scare},
            {"m_Pref_Effect_Explosion_Poison", &e.m_Pref_Effect_Explosion_Poison}, {"m_Pref_Effect_Lighting", &e.m_Pref_Effect_Lighting},
            {"m_Pref_Effect_Burn_Health", &e.m_Pref_Effect_Burn_Health}, {"m_Pref_Effect_Charm", &e.m_Pref_Effect_Charm},
            {"m_Pref_Effect_Health_Fly", &e.m_Pref_Effect_Health_Fly}, {"m_Pref_Thien_Thach", &e.m_Pref_Thien_Thach},
            {"m_Pref_Effect_Explosion_Thien_Thach", &e.m_Pref_Effect_Explosion_Thien_Thach}, {"m_Pref_Effect_Coin", &e.m_Pref_Effect_Coin},
            {"m_Pref_Effect_Shield", &e.m_Pref_Effect_Shield}, {"m_Pref_Effect_Blood", &e.m_Pref_Effect_Blood},
            {"m_Pref_Effect_Burn_Door", &e.m_Pref_Effect_Burn_Door},
        };
        std::set<std::string> known;
        for (const auto& f : fields) {
            *f.target = ctx.Effect(fx, f.key);
            known.insert(f.key);
        }
        // Finds misspelt keys in the file. The misspelt one is named here, while the proper one
        // was already asked for in the loop above.
        for (auto& [key, node] : fx.Members()) {
            if (!known.count(key)) fx.Problem_At(key, "unknown field " + Json_Reader::Quote(key) + " (misspelt?)");
        }
    }
}

// ---- Levels ----

void Load_Levels(Load_Context& ctx, Game_Content& c)
{
    // Describes one level set: its file, the key of its titles, the place to store it and whether
    // its maps come from the challenge list. The three sets then share one loop.
    struct Set_File { const char* file; const char* title_Key; Data_Info_Level_Manager* target; bool is_Challenge; };
    const Set_File sets[] = {
        {"levels/normal.json", "normal", &c.m_Data_Info_Level_Normal_Manager, false},
        {"levels/very_hard.json", "very_hard", &c.m_Data_Info_Level_Very_Hard_Manager, false},
        {"levels/challenge.json", "challenge", &c.m_Data_Info_Level_Challenge_Manager, true},
    };
    // The titles are opened once for all sets. Without them the levels still load, with empty
    // names and no message about their number.
    Json_Reader titles = ctx.Open("levels/titles.json");
    if (titles.Is_Present()) titles.Expect_Only_Keys({"normal", "very_hard", "challenge"});
    for (const auto& set : sets) {
        Json_Reader file = ctx.Open(set.file);
        if (!file.Is_Present()) continue;
        // Counts the maps already loaded, so the maps must be read before this function; otherwise
        // the rows would be checked against a count of 0.
        int maps = static_cast<int>(set.is_Challenge ? c.m_All_Map_Challenges.size() : c.m_All_Maps.size());
        std::vector<Model_Item_Level_Json> rows = Level_Sheet_Rows::Read_Sheet(file);
        // Runs on the raw rows before they are converted, so its messages can point at the rows of
        // the sheet as the author wrote them.
        Level_Sheet_Rows::Check_Level_Set(rows, file, set.is_Challenge, maps);
        std::vector<Json_Reader> names;
        if (titles.Is_Present()) names = titles.Array(set.title_Key, 1);
        // The comparison works both ways: too few titles would leave levels without a name, and
        // too many hint that a level is missing or the titles have slipped.
        if (titles.Is_Present() && names.size() != rows.size()) {
            titles.Problem_At(set.title_Key, "expected " + std::to_string(rows.size()) + " titles (one per level of " +
                                                 set.file + "), found " + std::to_string(names.size()));
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Data_Info_Level level = Level_Sheet_Rows::Convert(rows[i], set.is_Challenge);
            // Guards the case reported above: with ten rows and eight titles, the levels at
            // positions 8 and 9 keep an empty name.
            if (i < names.size()) level.m_Name_Level = Read_Name(names[i]);
            set.target->m_All_Level.push_back(std::move(level));
        }
    }
}

// ---- Art names, effects and animations ----

// The names of the art index, or nothing when the folder has no index (a folder of tables alone).
// Every entry is checked as the build's atlas packer checks it.
std::optional<std::set<std::string>> Read_Art_Index(Load_Context& ctx)
{
    const std::string file = "art/sprites.json";
    // Nothing is returned instead of an empty set, and the difference counts: with nothing the
    // picture checks are left out, while an empty set would make every name unknown.
    if (!ctx.m_Files->Exists(file)) return std::nullopt;
    Json_Reader index = ctx.Open(file);
    // The file exists but could not be opened or parsed, which Open has reported. Returning
    // nothing keeps that one fault from turning each picture name into a problem.
    if (!index.Is_Present()) return std::nullopt;
    std::vector<engine::Sprite_Index_Entry> entries;
    std::vector<engine::Sprite_Index_Problem> problems;
    engine::Sprite_Index::Read(*index.Get_Node(), entries, problems);
    for (const auto& problem : problems) ctx.m_Report->Add(file, problem.m_Path, problem.m_Message);
    // Names of entries with other faults still count: each fault is reported once, at its entry.
    std::set<std::string> names;
    const nlohmann::json& root = *index.Get_Node();
    // The index may be malformed in spite of the messages above, so its shape is tested step by
    // step. On a constant JSON value, operator[] must not be used with a key that is absent.
    if (root.is_object() && root.contains("sprites") && root["sprites"].is_array()) {
        for (const nlohmann::json& entry : root["sprites"]) {
            // Entries without a usable name are passed over here; a set is enough, because only
            // the presence of a name is asked for later.
            if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) names.insert(entry["name"].get<std::string>());
        }
    }
    return names;
}

// Effects are played as templates of the same name, and those templates are drawn from the effect
// picture of that name, so an effect key must name an "effect/" picture of the art set.
void Check_Effects(Load_Context& ctx, const std::set<std::string>* art)
{
    // Two tests for each recorded effect: the prefix is demanded in any case, the picture only
    // when there is an art index. A name with a wrong prefix gets the first message alone.
    constexpr std::string_view prefix = "effect/";
    for (const auto& ref : ctx.m_Effects) {
        if (!std::string_view(ref.m_Name).starts_with(prefix)) {
            ctx.m_Report->Add(ref.m_File, ref.m_Path, "expected an effect key \"effect/<name>\", found " + Json_Reader::Quote(ref.m_Name));
        } else if (art && !art->count(ref.m_Name)) {
            ctx.m_Report->Add(ref.m_File, ref.m_Path,
                              "unknown effect " + Json_Reader::Quote(ref.m_Name) + " (no picture of that name in art/sprites.json)");
        }
    }
}

// Every pose of every clip an asset can play, in every skin it wears, must be a picture of the art set.
void Check_Pose_Pictures(const Json_Reader& file, const engine::Skeleton_Library& library, const std::set<std::string>& art)
{
    // Called only after the clip tables loaded clean, so every asset names a clip set that exists.
    const nlohmann::json& root = *file.Get_Node();
    // at() throws when the key is absent, so this function depends on its caller having stopped at
    // any problem in the clip tables.
    const nlohmann::json& assets = root.at("assets");
    const nlohmann::json& sets = root.at("clip_sets");
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // value() returns an empty text for a missing field, and an asset or clip set not found by
        // it is passed over below.
        const engine::Skeleton_Asset* asset = library.Find(assets[i].value("name", std::string()));
        const std::string set_Name = assets[i].value("clips", std::string());
        if (!asset || !sets.contains(set_Name)) continue;
        const nlohmann::json& clips = sets.at(set_Name);
        // An asset without skins gets one empty skin, so that the innermost loop runs once and its
        // pictures are checked too.
        std::vector<std::string> skins = asset->m_Skins.empty() ? std::vector<std::string>{""} : asset->m_Skins;
        for (auto clip = clips.begin(); clip != clips.end(); ++clip) {
            const nlohmann::json& poses = clip->at("poses");
            for (std::size_t k = 0; k < poses.size(); ++k) {
                for (const std::string& skin : skins) {
                    // The second element of a pose holds the part of the picture's name that the
                    // asset and the skin complete; that is also why the path below ends in "/1".
                    std::string sprite = asset->Get_Sprite_Name(skin, poses[k][1].get<std::string>());
                    if (art.count(sprite)) continue;
                    // The problem is placed at the clip set, which several assets and skins may
                    // share, so one pose can be reported once for each of them. The names are
                    // escaped because a "/" or "~" in them would otherwise read as part of the
                    // path.
                    file.Problem_Below("clip_sets/" + Json_Reader::Escape_Pointer_Token(set_Name) + "/" +
                                           Json_Reader::Escape_Pointer_Token(clip.key()) + "/poses/" + std::to_string(k) + "/1",
                                       "asset " + Json_Reader::Quote(asset->m_Name) + " draws " +
                                           Json_Reader::Quote(sprite) + ", which is not in art/sprites.json");
                }
            }
        }
    }
}

std::string Skin_List(const engine::Skeleton_Asset& asset)
{
    std::string out;
    // The separator goes before each skin except the first, so two skins a and b become "a, b" and
    // one skin stands alone.
    for (const std::string& skin : asset.m_Skins) out += (out.empty() ? "" : ", ") + skin;
    return out;
}

// Animation keys name an asset of the clip tables ("anim/<asset>") or one of its skins ("anim/<asset>/<skin>").
void Check_Animations(Load_Context& ctx, const std::set<std::string>* art, engine::Skeleton_Library& library)
{
    // Loads the clip tables into the library that is handed back to the caller, and then checks
    // the recorded keys against it. The loading takes place even without an art index; only the
    // pose pictures depend on one.
    Json_Reader file = ctx.Open("animation/skeletons.json");
    if (!file.Is_Present()) return;
    std::vector<std::string> errors;
    bool clean = library.Load_Json(*file.Get_Node(), file.Get_File(), errors);
    ctx.Add_Engine_Problems(file.Get_File(), errors);
    // Against broken clip tables every key would look unknown; their own problems are what to mend first.
    if (!clean || !errors.empty()) return;
    if (art) Check_Pose_Pictures(file, library, *art);
    for (const auto& ref : ctx.m_Anims) {
        // Tested before the key is resolved, because the prefix is cut off by its length further
        // down.
        if (!std::string_view(ref.m_Name).starts_with(Animation_Key::k_Prefix)) {
            ctx.m_Report->Add(ref.m_File, ref.m_Path,
                              "expected an animation key \"anim/<asset>\" or \"anim/<asset>/<skin>\", found " + Json_Reader::Quote(ref.m_Name));
            continue;
        }
        Animation_Target target = Animation_Key::Resolve(library, ref.m_Name);
        if (!target.m_Asset) {
            std::string_view name = std::string_view(ref.m_Name).substr(Animation_Key::k_Prefix.size());
            // Resolve gives no asset for two different faults. Finding an asset under the whole
            // name means that just the skin was left out, and the message can then list the skins
            // to choose from; otherwise the name itself is unknown.
            const engine::Skeleton_Asset* whole = library.Find(name);
            if (whole) {
                ctx.m_Report->Add(ref.m_File, ref.m_Path,
                                  Json_Reader::Quote(ref.m_Name) + " names the asset " + Json_Reader::Quote(whole->m_Name) + " without a skin; it wears " +
                                      Skin_List(*whole));
            } else {
                ctx.m_Report->Add(ref.m_File, ref.m_Path,
                                  "unknown animation " + Json_Reader::Quote(ref.m_Name) + " (no such asset or skin in animation/skeletons.json)");
            }
            continue;
        }
        // Asked only of keys recorded with a clip, such as "hit" for a monster's attack and "spin"
        // for the first energy tower.
        if (!ref.m_Clip.empty() && !target.m_Asset->Find_Clip(ref.m_Clip)) {
            ctx.m_Report->Add(ref.m_File, ref.m_Path,
                              "the asset " + Json_Reader::Quote(target.m_Asset->m_Name) + " has no clip " + Json_Reader::Quote(ref.m_Clip) + ", which is played here");
        }
    }
}

// Goes through the names recorded by the loaders, so it has to run after the last of them. One art
// index serves all three checks; when there is none, the sprites are not checked and the other two
// receive a null pointer.
void Check_Art_References(Load_Context& ctx, Content_Assets& assets)
{
    std::optional<std::set<std::string>> art = Read_Art_Index(ctx);
    if (art) {
        for (const auto& ref : ctx.m_Sprites) {
            if (!art->count(ref.m_Name)) {
                ctx.m_Report->Add(ref.m_File, ref.m_Path, "unknown sprite " + Json_Reader::Quote(ref.m_Name) + " (not in art/sprites.json)");
            }
        }
    }
    Check_Effects(ctx, art ? &*art : nullptr);
    Check_Animations(ctx, art ? &*art : nullptr, assets.m_Skeletons);
}

// ---- Sounds and the packed art ----

void Load_Sounds(Load_Context& ctx, Content_Assets& assets)
{
    // Hands the sound recipes to the engine's own loader and takes over its messages. The recipes
    // that were read are kept even when others had faults, and the report then marks the load as
    // failed.
    Json_Reader file = ctx.Open("audio/sounds.json");
    if (!file.Is_Present()) return;
    engine::Synth_Recipe_Load_Result sounds = engine::Synth_Recipe_Loader::Load_Json(*file.Get_Node(), file.Get_File());
    ctx.Add_Engine_Problems(file.Get_File(), sounds.errors);
    assets.m_Sound_Recipes = std::move(sounds.recipes);
}

// A build's content folder holds the atlas packed from art/sprites.json; a source folder has none.
void Load_Atlas(Load_Context& ctx, Content_Assets& assets)
{
    const std::string file = "art/atlas.json";
    const std::string folder = ctx.m_Files->Get_Folder();
    // An empty folder name means files held in memory. The atlas reader opens its page images
    // itself and needs a real path, so there is nothing to load then.
    if (folder.empty() || !ctx.m_Files->Exists(file)) return;
    Json_Reader root = ctx.Open(file);
    if (!root.Is_Present()) return;
    std::string error;
    // The flag is set only after a successful load, so callers must ask it before they use
    // m_Atlas. The pages are looked for in the "art" folder, beside the index.
    if (assets.m_Atlas.Load_Json(*root.Get_Node(), (fs::path(folder) / "art").string(), error)) assets.m_Has_Atlas = true;
    else ctx.m_Report->Add(file, "", error);
}

} // namespace

// For callers that want the tables alone: clips, sounds and atlas are still loaded and checked,
// then dropped with the local object on return.
bool Content_Loader::Load(const std::string& dir, Game_Content& content, Content_Report& report)
{
    Content_Assets assets;
    return Load(dir, content, assets, report);
}

bool Content_Loader::Load(const std::string& dir, Game_Content& content, Content_Assets& assets, Content_Report& report)
{
    std::error_code ec;
    // Asked up front, so a wrong folder gives one message instead of one for each missing file.
    // The error code keeps the query from throwing, and a failed query counts as no folder.
    if (!fs::is_directory(dir, ec)) {
        // Clears what an earlier load may have left, so both outputs are empty after this failure,
        // just as the other overload starts by emptying them.
        content = Game_Content{};
        assets = Content_Assets{};
        report.Add("", "", "the content folder '" + dir + "' does not exist");
        return false;
    }
    // The temporary Content_Folder lives until this statement ends, which covers the whole call;
    // nothing returned from it may keep a pointer to the files.
    const bool clean = Load(Content_Folder(dir), content, assets, report);
    if (!clean) engine::Log::Error("content in '", dir, "' has ", report.Get_Count(), " problem(s)");
    return clean;
}

// Runs all loaders over any source of files and goes on after faults, so one run shows as many
// problems as possible. Both outputs are emptied first. Nothing is written to the log here; the
// overload for a folder does that.
bool Content_Loader::Load(const Content_Files& files, Game_Content& content, Content_Assets& assets, Content_Report& report)
{
    content = Game_Content{};
    assets = Content_Assets{};
    // Has to outlive the art check, since the readers point into its deques and the check reads
    // its lists. Everything in it is gone after the return, so the content must hold copies.
    Load_Context ctx;
    ctx.m_Files = &files;
    ctx.m_Report = &report;
    // Comes first, because the computer plans read in Load_Characters are checked against these
    // tables.
    Load_Turrets(ctx, content);
    Load_Monsters(ctx, content);
    Load_Characters(ctx, content);
    Load_Build_Rules(ctx, content);
    Load_Items_And_Progress(ctx, content);
    Load_Home_Rewards(ctx, content);
    Load_Home_Screens(ctx, content);
    Load_Character_Screens(ctx, content);
    Load_HUD(ctx, content);
    Load_Texts(ctx, content);
    Load_Ads_Cards(ctx, content);
    Load_Reminders(ctx, content);
    Load_Pictures(ctx, content);
    // The maps come after the tables and before the levels, which need their number. The two
    // functions passed along let the map reader open its own files and record sprites through the
    // same context, so maps share the report and the art check.
    Json_Reader maps = ctx.Open("maps/maps.json");
    if (maps.Is_Present()) {
        Map_Layout_Reader::Load_All(
            maps, [&](const std::string& relative) { return ctx.Open(relative); },
            [&](const Json_Reader& node, std::string_view key) { return ctx.Sprite(node, key); }, content);
    }
    // Needs the maps loaded just above, since the rows are checked against how many there are.
    Load_Levels(ctx, content);
    // The first level's tutorial sends the player to Room_4, in both story sets.
    for (const Data_Info_Level_Manager* set : {&content.m_Data_Info_Level_Normal_Manager, &content.m_Data_Info_Level_Very_Hard_Manager}) {
        // A set without levels, or content without maps, has nothing to look up.
        if (set->m_All_Level.empty() || content.m_All_Maps.empty()) continue;
        const Data_Map_Layout& map = content.Get_Pref_Map(set->m_All_Level[0].m_Type_Map, false);
        // A layout without cells is passed over, so a map that did not load is not also blamed for
        // a missing room.
        if (!map.m_Cells.empty() && map.Find_Room("Room_4") == nullptr) {
            report.Add("maps/" + map.m_Name + ".rooms.json", "/m_All_Room",
                       "the first level's map needs a room named \"Room_4\" (the tutorial room)");
        }
    }
    // Placed after the last loader that records names, the maps included; a loader added below
    // this line would have its pictures left unchecked.
    Check_Art_References(ctx, assets);
    Load_Sounds(ctx, assets);
    Load_Atlas(ctx, assets);
    // Asks the caller's report as a whole. It is not cleared at the start, so problems already in
    // it make this return false even when the content has none.
    return report.Is_Clean();
}

// Loads a folder for its messages alone and returns a process-style code: 0 for clean content, 2
// when there are problems, which are printed after their count. The loaded content is dropped on
// return.
int Run_Content_Check(const std::string& dir, std::ostream& out)
{
    Game_Content content;
    Content_Report report;
    bool clean = Content_Loader::Load(dir, content, report);
    if (clean) {
        out << "content is clean: " << dir << '\n';
        return 0;
    }
    out << "content has " << report.Get_Count() << " problem(s) in " << dir << ":\n";
    report.Print(out);
    return 2;
}
