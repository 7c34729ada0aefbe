// Match_Setup: monster entries with scaled arrival times, occupant entries, and the record itself.
#include "match/Match_Setup.h"

#include "data/Game_Content.h"
#include "data/Level_Records_type.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void Commit_Slot_Characters(Save_Batch& batch)
{
    // The record itself is complete either way; only the saved roster is not updated.
    if (!batch.Commit()) engine::Log::Warning("Match_Setup: the occupants' characters could not be saved");
}

} // namespace

// Works in total seconds and carries back into minutes: 1:30 at factor 1.5 is 135 seconds, or
// 2:15. Fractions are cut off, so 0:45 at factor 0.5 is 22.5 seconds and becomes 0:22.
Model_Time Match_Setup::Convert_Model_Time(const Model_Time& input, int level_Jump, double time_Factor)
{
    double scaled = (60.0 * input.minute + input.seconds) * time_Factor;
    // A factor that is not a number cannot be turned into seconds; such a time is kept as authored.
    if (!std::isfinite(scaled)) scaled = 60.0 * input.minute + input.seconds;
    // Clamped before the cast, because converting a double outside the range of int is undefined;
    // a billion fits in 32 bits.
    scaled = std::clamp(scaled, -1.0e9, 1.0e9);
    const int seconds = static_cast<int>(std::trunc(scaled));
    return Model_Time{seconds / 60, seconds % 60, level_Jump};
}

std::vector<Model_Boss> Match_Setup::Create_Data_Boss(const Data_Info_Level& level, Type_Mode_Play type_Mode_Play,
                                                      Type_Player boss_Equipped, double time_Factor)
{
    std::vector<Model_Boss> entries;
    // Where the current kind's arrival times begin in the level's flat list. With amounts 2 and 3,
    // the first kind reads times 0 and 1 and the second reads 2 to 4.
    std::size_t s = 0;
    for (const Model_Info_Level_Boss& kind : level.m_All_Boss) {
        if (type_Mode_Play == Type_Mode_Play::Boss && kind.type_Boss == boss_Equipped) {
            // One entry stands for the whole kind, whatever its amount. Only the control flag is
            // set; kind, level and arrival time stay at their defaults.
            Model_Boss own;
            own.is_Player_Control = true;
            entries.push_back(own);
            // The arrival times are authored one per monster in kind order, so the human's kind still
            // uses up its own: otherwise every later kind would arrive at the times meant for this one.
            s += static_cast<std::size_t>(std::max(0, kind.amount));
            continue;
        }
        for (int k = 0; k < kind.amount; ++k) {
            Model_Boss entry;
            entry.type_Level = level.m_Level_Boss;
            entry.type_Boss = kind.type_Boss;
            const std::size_t index = s + static_cast<std::size_t>(k);
            if (index < level.m_Time_Spawner_Boss.size()) {
                const Model_Time& time = level.m_Time_Spawner_Boss[index];
                entry.time_Spawn = Convert_Model_Time(time, time.level_Jump, time_Factor);
            } else {
                // The loader refuses such a level; one built elsewhere still must not read past the list.
                engine::Log::Warning("Match_Setup: level \"", level.m_Name_Level.name_EN, "\" has ",
                                     level.m_Time_Spawner_Boss.size(), " arrival times for more monsters; monster ",
                                     index + 1, " arrives when the clock starts");
            }
            entries.push_back(entry);
        }
        // A negative amount creates no monsters and must not move the start backwards either,
        // hence the floor at 0.
        s += static_cast<std::size_t>(std::max(0, kind.amount));
    }
    return entries;
}

// The generator is drawn from in a fixed order: names, build limits, then character and skin for
// each generated occupant. Adding, removing or moving a draw changes every later roll of a match
// replayed from the same seed.
std::vector<Model_Player_Join_Game> Match_Setup::Create_Data_Player(const Data_Info_Level& level,
                                                                    const Game_Content& content, engine::Random& random,
                                                                    Type_Mode_Play type_Mode_Play,
                                                                    Type_Character human_Character, bool human_Skin_2)
{
    // A copy, because the shuffle reorders in place and the content is shared and constant.
    std::vector<std::string> names = content.m_All_Name_Player;
    random.Shuffle(names);
    const std::vector<Type_Max_Turret> build_Case = content.Get_Random_Max_Turret(random);
    std::vector<Model_Player_Join_Game> entries;
    // The slots' characters are written as one change: a kill halfway would leave a roster of this
    // match's characters mixed with the last match's.
    Save_Batch batch;
    // Counts across the groups: groups of 1 and 5 occupants take slot 0 and slots 1 to 5.
    int i = 0;
    for (const Model_Info_Level_Player& group : level.m_All_Player) {
        for (int n = 0; n < group.amount; ++n, ++i) {
            // Two occupants in one slot would share one record and corrupt each other's state.
            if (i >= k_Max_Occupants) {
                engine::Log::Warning("Match_Setup: level \"", level.m_Name_Level.name_EN,
                                     "\" asks for more than 8 occupants; the others stay out");
                // The occupants already accepted are still saved and returned.
                Commit_Slot_Characters(batch);
                return entries;
            }
            Model_Player_Join_Game entry;
            entry.type_Player = static_cast<Type_Player>(i % k_Max_Occupants);
            entry.type_Level = group.m_Level_Player;
            // The human takes the first slot in Player mode only; in Boss mode every occupant is
            // generated. The human's entry makes no draw and keeps the default name and build
            // limit.
            if (i == 0 && type_Mode_Play == Type_Mode_Play::Player) {
                entry.type_Character = human_Character;
                entry.is_Using_Skin_2 = human_Skin_2;
            } else {
                entry.type_Character = static_cast<Type_Character>(random.Range(0, 9));
                // Wraps around when names run short: with 5 names, slot 6 gets the second of the
                // shuffled list. An empty list must be skipped, as the remainder by 0 is
                // undefined.
                if (!names.empty()) entry.name = names[static_cast<std::size_t>(i) % names.size()];
                // Each slot takes the limit at its own position in the drawn list; slots beyond
                // its end get 3.
                entry.max_Turret_Can_Build =
                    static_cast<std::size_t>(i) < build_Case.size() ? static_cast<int>(build_Case[static_cast<std::size_t>(i)]) : 3;
                // Decided by enum order: characters up to and including Scientist have a second
                // skin, so where a new character is inserted matters.
                const bool has_Skin_2 = static_cast<int>(entry.type_Character) <= static_cast<int>(Type_Character::Scientist);
                // The draw happens only for a character that has a second skin, so the number of
                // draws depends on the characters rolled.
                entry.is_Using_Skin_2 = has_Skin_2 && random.Range(0, 999) % 2 == 0;
            }
            DataSaved::Set_Type_Character_Playing(entry.type_Player, entry.type_Character, entry.is_Using_Skin_2);
            entries.push_back(entry);
        }
    }
    Commit_Slot_Characters(batch);
    return entries;
}

void Match_Setup::Build(const Data_Info_Level& level, const Game_Content& content, engine::Random& random,
                        Data_Character_Join_Game& record)
{
    const Type_Mode_Play mode = DataSaved::Get_Type_Mode_Play();
    const double factor = RootManager::Get_Pencent_Config_Time();
    const Type_Player boss_Equipped = DataSaved::Get_Skin_Boss_Equipped();
    Type_Character character = DataSaved::Get_Skin_Character_Equipped();
    // A skin on trial replaces the equipped one. This has to be settled before the next line,
    // which asks about the second skin of the character actually played.
    if (DataSaved::Get_Skin_Trying() != Type_Character::None) character = DataSaved::Get_Skin_Trying();
    const bool skin_2 = DataSaved::Get_Is_Using_Skin_2(character);

    std::vector<Model_Boss> bosses = Create_Data_Boss(level, mode, boss_Equipped, factor);
    std::vector<Model_Player_Join_Game> players = Create_Data_Player(level, content, random, mode, character, skin_2);
    // The match length is scaled by the same factor as the arrivals, so monsters keep their
    // relative place in the match.
    record.max_Time_Play = Convert_Model_Time(level.m_Time_Complete, 0, factor);
    record.type_Map = level.m_Type_Map;
    record.m_Type_Level = level.m_Level_Boss;
    record.m_Level_Boss_Start = level.m_Level_Start;
    // In Boss mode the human is the equipped monster kind, the same one that Create_Data_Boss
    // marks as player controlled.
    record.m_Type_Player_Current = mode == Type_Mode_Play::Boss ? boss_Equipped : Type_Player::Player_1;
    record.Set_Data_Boss_By_Type(level.m_All_Boss);
    record.Set_Data_Boss_Join_Game(bosses);
    record.Set_Data_Player_Join_Game(players);
}

const Data_Info_Level& Match_Setup::Get_Level_Selected(const Game_Content& content)
{
    // The mode picks both the level set and the saved level number; the two must change together,
    // or a number from one set would be looked up in the other.
    const bool is_Challenge = DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge;
    const Data_Info_Level_Manager& set = content.Get_Data_Info_Level_Manager(is_Challenge, RootManager::Check_AB_Level_Very_Hard());
    return set.Get_Data_Info_Level(is_Challenge ? DataSaved::Get_Current_Loading_Level_Mode_Challenge()
                                                : DataSaved::Get_Current_Loading_Level());
}

void Match_Setup::Build_For_Current_Level(const Game_Content& content, engine::Random& random, Data_Character_Join_Game& record)
{
    // The level comes from the saved choice, so mode and level number must be stored before this
    // call.
    Build(Get_Level_Selected(content), content, random, record);
}
