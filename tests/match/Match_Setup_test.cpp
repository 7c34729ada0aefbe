// The set-up record built from a level record: monsters with scaled times, occupants, names, caps and skins.
#include "match/Match_Setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "data/Content_Loader.h"
#include "engine/Random.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

const Game_Content& Shipped() { return Content_Fixtures::Shipped_Content(); }

// A story level with two kinds of two monsters and three occupants of level Hard.
Data_Info_Level Sample_Level()
{
    Data_Info_Level level;
    level.m_Name_Level = {"Sample", "Sample"};
    level.m_Type_Map = Type_Map::Map_4;
    level.m_Time_Complete = {3, 0, 0};
    level.m_Level_Boss = Type_Level::Normal;
    level.m_Level_Start = 2;
    level.m_All_Boss = {{Type_Player::Boss_Dracula, 2}, {Type_Player::Boss_Medusa, 2}};
    level.m_Time_Spawner_Boss = {{0, 0, 0}, {1, 30, 1}, {2, 0, 2}, {2, 31, 3}};
    level.m_All_Player = {{Type_Level::Hard, 3}};
    return level;
}

class Match_Setup_Test : public test_support::Save_Fixture {
protected:
    Data_Character_Join_Game Build(const Data_Info_Level& level, std::uint64_t seed = 7)
    {
        engine::Random random(seed);
        Data_Character_Join_Game record;
        Match_Setup::Build(level, Shipped(), random, record);
        return record;
    }
};

struct Time_Case {
    Model_Time input;
    double factor;
    int minute;
    int seconds;
};

// A factor that is no number, or an infinite one, keeps the time as authored; a huge one is held
// below the range of whole seconds instead of overflowing it.
TEST_F(Match_Setup_Test, arrival_times_are_scaled_by_the_time_factor_and_cut_to_whole_seconds)
{
    const double no_Number = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    const Time_Case cases[] = {
        {{1, 30, 0}, 0.5, 0, 45},        {{2, 0, 0}, 1.0, 2, 0},         {{0, 59, 0}, 0.5, 0, 29},
        {{1, 0, 0}, 1.25, 1, 15},        {{0, 0, 0}, 0.7, 0, 0},         {{10, 5, 0}, 0.1, 1, 0},
        {{1, 30, 0}, no_Number, 1, 30},  {{1, 30, 0}, infinite, 1, 30},  {{1, 30, 0}, -infinite, 1, 30},
        {{1, 0, 0}, 1.0e12, 16666666, 40},
    };
    for (const Time_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.input.minute) + ":" + std::to_string(c.input.seconds) + " x " + std::to_string(c.factor));
        Model_Time out = Match_Setup::Convert_Model_Time(c.input, 4, c.factor);
        EXPECT_EQ(out.minute, c.minute);
        EXPECT_EQ(out.seconds, c.seconds);
        EXPECT_EQ(out.level_Jump, 4);
    }
}

// What is tested: the record for a story level with 2 x 2 monsters and 3 occupants, at time factor 0.5.
// Expected: four monster entries in kind order consuming the arrival times 0..3 (halved, jumps kept);
// slot 0 the human with the equipped character; two computer occupants with drawn characters (never
// the Witch), names from the content, build caps from the table and skins only where a second exists.
TEST_F(Match_Setup_Test, a_story_level_gives_monsters_with_scaled_times_and_occupants_with_characters)
{
    RootManager& root = Make_Root_Manager();
    root.m_Time_Full_Level_pencent = 5;
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Repairer);
    const Data_Info_Level level = Sample_Level();
    const Data_Character_Join_Game record = Build(level);

    EXPECT_EQ(record.type_Map, Type_Map::Map_4);
    EXPECT_EQ(record.m_Type_Level, Type_Level::Normal);
    EXPECT_EQ(record.m_Level_Boss_Start, 2);
    EXPECT_EQ(record.m_Type_Player_Current, Type_Player::Player_1);
    EXPECT_TRUE(record.m_Is_Player_Mode);
    EXPECT_EQ(record.max_Time_Play.minute, 1);
    EXPECT_EQ(record.max_Time_Play.seconds, 30);

    ASSERT_EQ(record.m_All_Boss_Join_Game.size(), 4u);
    const int expected_Seconds[] = {0, 45, 60, 75};
    const Type_Player expected_Kind[] = {Type_Player::Boss_Dracula, Type_Player::Boss_Dracula, Type_Player::Boss_Medusa,
                                         Type_Player::Boss_Medusa};
    for (std::size_t i = 0; i < 4; ++i) {
        const Model_Boss& entry = record.m_All_Boss_Join_Game[i];
        EXPECT_FALSE(entry.is_Player_Control);
        EXPECT_EQ(entry.type_Boss, expected_Kind[i]);
        EXPECT_EQ(entry.type_Level, Type_Level::Normal);
        EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(entry.time_Spawn), expected_Seconds[i]);
        EXPECT_EQ(entry.time_Spawn.level_Jump, static_cast<int>(i));
    }
    ASSERT_EQ(record.m_All_Boss_By_Type.size(), 2u);
    EXPECT_EQ(record.m_All_Boss_By_Type[1].amount, 2);

    ASSERT_EQ(record.m_All_Player_Join_Game.size(), 3u);
    const Model_Player_Join_Game& human = record.m_All_Player_Join_Game[0];
    EXPECT_EQ(human.type_Player, Type_Player::Player_1);
    EXPECT_EQ(human.type_Character, Type_Character::Repairer);
    EXPECT_TRUE(human.name.empty());
    const auto& names = Shipped().m_All_Name_Player;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < 3; ++i) {
        const Model_Player_Join_Game& other = record.m_All_Player_Join_Game[i];
        EXPECT_EQ(other.type_Player, static_cast<Type_Player>(i));
        EXPECT_EQ(other.type_Level, Type_Level::Hard);
        EXPECT_LE(static_cast<int>(other.type_Character), static_cast<int>(Type_Character::Priest));
        EXPECT_NE(std::find(names.begin(), names.end(), other.name), names.end());
        seen.insert(other.name);
        EXPECT_GE(other.max_Turret_Can_Build, 1);
        EXPECT_LE(other.max_Turret_Can_Build, 3);
        if (static_cast<int>(other.type_Character) > static_cast<int>(Type_Character::Scientist)) {
            EXPECT_FALSE(other.is_Using_Skin_2);
        }
        EXPECT_EQ(DataSaved::Get_Type_Character_Playing(other.type_Player), other.type_Character);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// The six slots' characters are one save change: a write that fails at the fourth (a kill, a full
// disk) leaves none of them changed instead of a roster half of this match and half of the last.
TEST_F(Match_Setup_Test, the_slots_characters_are_saved_as_one_change)
{
    Data_Info_Level level = Sample_Level();
    level.m_All_Player = {{Type_Level::Easy, 6}};
    const std::string k_Prefix = "KEY_Type_Character_Playing_";
    Fail_Writes_Touching(k_Prefix + "Player_4");
    Build(level);
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(Has(k_Prefix + "Player_" + std::to_string(slot + 1))) << slot;
    Fail_Writes_Touching("");
    const Data_Character_Join_Game record = Build(level);
    ASSERT_EQ(record.m_All_Player_Join_Game.size(), 6u);
    for (const Model_Player_Join_Game& entry : record.m_All_Player_Join_Game)
        EXPECT_EQ(DataSaved::Get_Type_Character_Playing(entry.type_Player), entry.type_Character);
}

TEST_F(Match_Setup_Test, one_seed_gives_one_record)
{
    const Data_Info_Level level = Shipped().m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(5);
    const Data_Character_Join_Game a = Build(level, 99);
    const Data_Character_Join_Game b = Build(level, 99);
    ASSERT_EQ(a.m_All_Player_Join_Game.size(), b.m_All_Player_Join_Game.size());
    for (std::size_t i = 0; i < a.m_All_Player_Join_Game.size(); ++i) {
        EXPECT_EQ(a.m_All_Player_Join_Game[i].name, b.m_All_Player_Join_Game[i].name);
        EXPECT_EQ(a.m_All_Player_Join_Game[i].type_Character, b.m_All_Player_Join_Game[i].type_Character);
        EXPECT_EQ(a.m_All_Player_Join_Game[i].max_Turret_Can_Build, b.m_All_Player_Join_Game[i].max_Turret_Can_Build);
        EXPECT_EQ(a.m_All_Player_Join_Game[i].is_Using_Skin_2, b.m_All_Player_Join_Game[i].is_Using_Skin_2);
    }
}

// The drawn second skin travels in the entry: the save store keeps no skin per slot, so an entry
// carrying false (as the waiting room writes it) would lose every drawn skin.
TEST_F(Match_Setup_Test, drawn_second_skins_reach_the_match_through_the_entries)
{
    Data_Info_Level level = Sample_Level();
    level.m_All_Player = {{Type_Level::Easy, 8}};
    int skins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        for (const Model_Player_Join_Game& entry : Build(level, seed).m_All_Player_Join_Game) skins += entry.is_Using_Skin_2;
    EXPECT_GT(skins, 0);
}

TEST_F(Match_Setup_Test, the_skin_being_tried_replaces_the_equipped_character_of_the_human)
{
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Student);
    DataSaved::Set_Skin_Trying(Type_Character::Zues);
    EXPECT_EQ(Build(Sample_Level()).m_All_Player_Join_Game[0].type_Character, Type_Character::Zues);
}

TEST_F(Match_Setup_Test, in_monster_mode_the_humans_own_kind_is_one_entry_without_a_time)
{
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    DataSaved::Set_Skin_Boss_Equipped(Type_Player::Boss_Dracula);
    const Data_Character_Join_Game record = Build(Sample_Level());
    EXPECT_FALSE(record.m_Is_Player_Mode);
    EXPECT_EQ(record.m_Type_Player_Current, Type_Player::Boss_Dracula);
    ASSERT_EQ(record.m_All_Boss_Join_Game.size(), 3u);
    EXPECT_TRUE(record.m_All_Boss_Join_Game[0].is_Player_Control);
    // The Medusas keep their own arrival times (the third and fourth): the human's kind passes over its two.
    EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(record.m_All_Boss_Join_Game[1].time_Spawn), 120);
    EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(record.m_All_Boss_Join_Game[2].time_Spawn), 151);
    EXPECT_EQ(record.m_All_Boss_By_Type[0].amount, 1);
    EXPECT_EQ(record.m_All_Boss_By_Type[1].amount, 2);
    EXPECT_FALSE(record.m_All_Player_Join_Game[0].name.empty());   // nobody is the human
}

TEST_F(Match_Setup_Test, broken_levels_are_set_up_without_reading_past_their_lists)
{
    Data_Info_Level level = Sample_Level();
    level.m_Time_Spawner_Boss.resize(2);
    level.m_All_Player = {{Type_Level::Easy, 11}};
    const Data_Character_Join_Game record = Build(level);
    ASSERT_EQ(record.m_All_Boss_Join_Game.size(), 4u);
    EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(record.m_All_Boss_Join_Game[3].time_Spawn), 0);
    EXPECT_EQ(record.m_All_Player_Join_Game.size(), 8u);
    EXPECT_EQ(Count_Warnings_Containing("arrival times"), 2u);
    EXPECT_EQ(Count_Warnings_Containing("more than 8 occupants"), 1u);
}

TEST_F(Match_Setup_Test, the_current_level_comes_from_the_challenge_set_in_challenge_play)
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(1);
    const Data_Info_Level& expected = Shipped().m_Data_Info_Level_Challenge_Manager.Get_Data_Info_Level(1);
    EXPECT_EQ(&Match_Setup::Get_Level_Selected(Shipped()), &expected);
    engine::Random random(3);
    Data_Character_Join_Game record;
    Match_Setup::Build_For_Current_Level(Shipped(), random, record);
    EXPECT_EQ(record.m_All_Player_Join_Game.size(), 1u);   // the human alone
    EXPECT_EQ(record.type_Map, expected.m_Type_Map);
}

} // namespace
