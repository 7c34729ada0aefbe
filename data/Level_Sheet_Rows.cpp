// Level_Sheet_Rows: reading, checking and converting level sheet rows.
#include "data/Level_Sheet_Rows.h"

#include "data/Index_Rules.h"

#include <algorithm>
#include <map>

namespace {

// As_Enum answers None after reporting a name it does not know, so None is passed over here to
// avoid a second message. What remains is a valid Type_Player name outside the monster range
// 100..105.
void Check_Monster_Name(const Json_Reader& row, const char* key)
{
    Json_Reader child = row.Optional_Child(key);
    if (!child.Is_Present()) return;
    Type_Player kind = child.As_Enum<Type_Player>(Type_Player::None);
    if (kind != Type_Player::None && !Index_Rules::Is_Monster(static_cast<int>(kind))) {
        child.Problem("expected a monster kind (Boss_Dracula .. Boss_Medusa), found an occupant slot");
    }
}

} // namespace

// Serves both row forms: `row` is either one entry of "Data_Vampire" or a whole flat row that
// carries the group's fields beside the level's.
Model_Item_Vampire_Json Level_Sheet_Rows::Read_Vampire(const Json_Reader& row)
{
    Model_Item_Vampire_Json v;
    // Called only for its "missing field" report. The two reads below use Optional_Child, so a
    // missing name is not reported again.
    row.Child("Vampire");
    Check_Monster_Name(row, "Vampire");
    v.Vampire = row.Optional_Child("Vampire").As_Text();
    v.SL = row.Int("SL", 1, k_Max_Group_Size, 1);
    v.Time = row.Int("Time", 0, k_Max_Seconds, 0);
    v.Level_Jump = row.Int("Level_Jump", 0, k_Max_Level_Jump, 0);
    return v;
}

Model_Item_Level_Json Level_Sheet_Rows::Read_Level_Fields(const Json_Reader& row)
{
    Model_Item_Level_Json level;
    // The id is checked as a bounded non-negative number before anything uses it (it may name a file).
    level.Id_Level = row.Int("Id_Level", 0, k_Max_Id_Level, 0);
    // The result is dropped: this call checks that the name is a known Type_Level. The record
    // keeps the text, and Convert turns it into the enumeration later.
    row.Enum<Type_Level>("Mode", Type_Level::Easy);
    level.Mode = row.Optional_Child("Mode").As_Text();
    level.Sum_Time = row.Int("Sum_Time", 30, k_Max_Seconds, 30);
    // Only a coarse bound; Check_Level_Set compares the number with the layouts the set really
    // has.
    level.Map = row.Int("Map", 0, 99, 0);
    level.Level_Start = row.Int("Level_Start", 0, k_Max_Level_Start, 0);
    row.Child("Shadow");
    Check_Monster_Name(row, "Shadow");
    level.Shadow = row.Optional_Child("Shadow").As_Text();
    level.Fake_Number = row.Int("Fake_Number", 0, k_Max_Fake_Number, 0);
    return level;
}

// Accepts a bare array or an object with "Items", and two row forms that may be mixed. A row with
// "Data_Vampire" is a complete level; a flat row holds one group, and flat rows sharing an
// Id_Level are merged. Three flat rows with Id_Level 4 thus give one level with three groups,
// placed where the first of them stood.
std::vector<Model_Item_Level_Json> Level_Sheet_Rows::Read_Sheet(const Json_Reader& root)
{
    std::vector<Model_Item_Level_Json> rows;
    Json_Reader items = root;
    if (root.Is_Object()) {
        root.Expect_Only_Keys({"Items"});
        items = root.Child("Items");
    }
    if (!items.Is_Present()) return rows;
    // Indices are kept rather than pointers because rows grows and may move its elements. Nested
    // rows are not entered, so a nested row repeating an id stays a level of its own, and
    // Check_Level_Set then reports the duplicate.
    std::map<int, std::size_t> flat_Rows;  // Id_Level -> index in rows, for flat rows
    for (const Json_Reader& row : items.Elements(1)) {
        if (!row.Expect_Object()) continue;
        if (row.Has("Data_Vampire")) {
            row.Expect_Only_Keys({"Id_Level", "Mode", "Sum_Time", "Map", "Level_Start", "Shadow", "Fake_Number",
                                  "Data_Vampire"});
            Model_Item_Level_Json level = Read_Level_Fields(row);
            for (const Json_Reader& group : row.Array("Data_Vampire", 1)) {
                if (!group.Expect_Object()) continue;
                group.Expect_Only_Keys({"Vampire", "SL", "Time", "Level_Jump"});
                level.Data_Vampire.push_back(Read_Vampire(group));
            }
            rows.push_back(std::move(level));
            continue;
        }
        row.Expect_Only_Keys({"Id_Level", "Mode", "Sum_Time", "Vampire", "SL", "Time", "Map", "Level_Start",
                              "Level_Jump", "Shadow", "Fake_Number"});
        Model_Item_Level_Json level = Read_Level_Fields(row);
        Model_Item_Vampire_Json group = Read_Vampire(row);
        auto found = flat_Rows.find(level.Id_Level);
        if (found == flat_Rows.end()) {
            // Taken before the push_back below, so the size is the index the new level is about to
            // get.
            flat_Rows[level.Id_Level] = rows.size();
            level.Data_Vampire.push_back(group);
            rows.push_back(std::move(level));
            continue;
        }
        Model_Item_Level_Json& first = rows[found->second];
        // Each flat row repeats the level fields. When they disagree the first row's values stand,
        // and the group is still added after the report.
        if (first.Mode != level.Mode || first.Sum_Time != level.Sum_Time || first.Map != level.Map ||
            first.Level_Start != level.Level_Start || first.Shadow != level.Shadow ||
            first.Fake_Number != level.Fake_Number) {
            row.Problem("the level fields of this row differ from the first row of level " +
                        std::to_string(level.Id_Level));
        }
        first.Data_Vampire.push_back(group);
    }
    return rows;
}

// Besides reporting, this reorders the caller's rows by Id_Level. No row is dropped or corrected,
// so the report is the only sign of a bad level.
void Level_Sheet_Rows::Check_Level_Set(std::vector<Model_Item_Level_Json>& rows, const Json_Reader& root,
                                       bool is_Challenge, int map_Count)
{
    if (rows.empty()) {
        root.Problem("expected at least one level in the set");
        return;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Id_Level < b.Id_Level; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string where = "level " + std::to_string(row.Id_Level);
        // Levels are looked up by position in Data_Info_Level_Manager, so after sorting the id
        // must equal the index. Ids 0, 1, 3 fail at index 2, and ids 0, 1, 1 fail there too, which
        // catches gaps and duplicates with one test.
        if (row.Id_Level != static_cast<int>(i)) {
            root.Problem("expected Id_Level " + std::to_string(i) + " (levels 0.." + std::to_string(rows.size() - 1) +
                         " each once), found " + std::to_string(row.Id_Level));
        }
        // A map_Count of 0 or less switches this check off.
        if (map_Count > 0 && row.Map >= map_Count) {
            root.Problem(where + ": Map " + std::to_string(row.Map) + " is not one of the " + std::to_string(map_Count) +
                         " layouts of this set");
        }
        int monsters = 0;
        for (const auto& group : row.Data_Vampire) {
            monsters += group.SL;
            // Arriving exactly at Sum_Time is already too late. Challenge levels are exempt from
            // this test.
            if (!is_Challenge && group.Time >= row.Sum_Time) {
                root.Problem(where + ": a " + group.Vampire + " group arrives at " + std::to_string(group.Time) +
                             " s, after the match ends at " + std::to_string(row.Sum_Time) + " s");
            }
        }
        if (monsters == 0) root.Problem(where + ": expected at least one monster");
        // The check runs on the converted level, the form that holds the expanded arrival times.
        std::string arrivals = Check_Arrivals(Convert(row, is_Challenge));
        if (!arrivals.empty()) root.Problem(where + ": " + arrivals);
    }
}

// Answers an empty text when the level is sound, otherwise the first problem found; a wrong kind
// ends the check before the counts are compared.
std::string Level_Sheet_Rows::Check_Arrivals(const Data_Info_Level& level)
{
    long long counted = 0;
    for (const auto& boss : level.m_All_Boss) {
        // The kill-all win counts every monster of the kinds; one the roster cannot make never
        // arrives, never dies, and the win never comes.
        if (!Index_Rules::Is_Monster(static_cast<int>(boss.type_Boss))) {
            return "the kind " + std::string(Enum_Name(boss.type_Boss)) + " of " + std::to_string(boss.amount) +
                   " monster(s) is no monster kind (expected Boss_Dracula .. Boss_Medusa); they would count for "
                   "the kill-all win but never arrive";
        }
        counted += boss.amount;
    }
    if (counted == static_cast<long long>(level.m_Time_Spawner_Boss.size())) return {};
    return std::to_string(level.m_Time_Spawner_Boss.size()) + " arrival times for " + std::to_string(counted) +
           " monsters (expected one arrival time per monster)";
}

Model_Time Level_Sheet_Rows::To_Model_Time(int seconds, int level_Jump)
{
    // Negative seconds become 0, which keeps both parts non-negative; 125 seconds gives minute 2,
    // seconds 5.
    seconds = std::max(0, seconds);
    return Model_Time{seconds / 60, seconds % 60, level_Jump};
}

// Groups of one kind are merged and their times sorted within that kind only. With Boss_Dracula 2
// at 30 s, Boss_Medusa 1 at 10 s and Boss_Dracula 1 at 5 s, m_All_Boss is Dracula 3, Medusa 1 and
// the times are 5, 30, 30, 10. The time list is therefore not ascending as a whole; entry n
// belongs to the nth monster of the expanded kinds.
Data_Info_Level Level_Sheet_Rows::Convert(const Model_Item_Level_Json& row, bool is_Challenge)
{
    Data_Info_Level level;
    // Cast without a check; the range is the business of Read_Level_Fields and Check_Level_Set.
    level.m_Type_Map = static_cast<Type_Map>(row.Map);
    level.m_Time_Complete = To_Model_Time(row.Sum_Time, 0);
    level.m_Level_Start = row.Level_Start;
    level.m_Fake_Number = row.Fake_Number;
    level.m_Showdow_Boss = Enum_From_Name<Type_Player>(row.Shadow).value_or(Type_Player::Boss_Dracula);
    level.m_Level_Boss = Enum_From_Name<Type_Level>(row.Mode).value_or(Type_Level::Easy);
    std::vector<Model_Info_Level_Boss> bosses;
    std::vector<Model_Time> times;
    // Monster kinds keep the order of their first group; arrival times follow the kinds expanded by count.
    for (const auto& group : row.Data_Vampire) {
        Type_Player kind = Enum_From_Name<Type_Player>(group.Vampire).value_or(Type_Player::Boss_Dracula);
        auto found = std::find_if(bosses.begin(), bosses.end(), [&](const auto& b) { return b.type_Boss == kind; });
        if (found == bosses.end()) bosses.push_back({kind, 0});
    }
    for (auto& boss : bosses) {
        std::vector<const Model_Item_Vampire_Json*> groups;
        for (const auto& group : row.Data_Vampire) {
            // The fallback must match the one in the first pass. With a different one, a group
            // with an unknown name would be listed under one kind and counted under another, or
            // lost.
            if (Enum_From_Name<Type_Player>(group.Vampire).value_or(Type_Player::Boss_Dracula) == boss.type_Boss) {
                groups.push_back(&group);
            }
        }
        // Stable, so groups of one kind arriving at the same second keep their order in the sheet.
        std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->Time < b->Time; });
        for (const auto* group : groups) {
            // A negative SL adds 0 here just as the loop below runs zero times, so the amount and
            // the number of times stay equal, as Check_Arrivals demands.
            boss.amount += std::max(0, group->SL);
            for (int k = 0; k < group->SL; ++k) times.push_back(To_Model_Time(group->Time, group->Level_Jump));
        }
    }
    level.Add_Boss(bosses);
    level.Add_Time_Spawner_Boss(times);
    level.Add_Data_Player(level.m_Level_Boss, is_Challenge);
    return level;
}

// Writes the nested form whatever form the rows were read from, wrapped in "Items" so that
// Read_Sheet accepts it. ordered_json keeps the fields in the order they are set here, where plain
// json would sort them by name.
nlohmann::ordered_json Level_Sheet_Rows::To_Json(const std::vector<Model_Item_Level_Json>& rows)
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        nlohmann::ordered_json groups = nlohmann::ordered_json::array();
        for (const auto& g : row.Data_Vampire) {
            nlohmann::ordered_json group = nlohmann::ordered_json::object();
            group["Vampire"] = g.Vampire;
            group["SL"] = g.SL;
            group["Time"] = g.Time;
            group["Level_Jump"] = g.Level_Jump;
            groups.push_back(group);
        }
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        out["Id_Level"] = row.Id_Level;
        out["Mode"] = row.Mode;
        out["Sum_Time"] = row.Sum_Time;
        out["Map"] = row.Map;
        out["Level_Start"] = row.Level_Start;
        out["Shadow"] = row.Shadow;
        out["Fake_Number"] = row.Fake_Number;
        out["Data_Vampire"] = groups;
        items.push_back(out);
    }
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
    wrapper["Items"] = items;
    return wrapper;
}

// Takes 1 to 64 ASCII letters, digits, '_' or '-'. Dots, slashes and spaces are refused, so a name
// cannot hold a path or an extension; the bytes of accented letters in UTF-8 fail as well.
bool Level_Sheet_Rows::Is_Safe_Name(const std::string& name)
{
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
