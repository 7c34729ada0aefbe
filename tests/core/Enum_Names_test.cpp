// Tests of the enumeration name tables: binding values, member counts and name <-> value round trips.
#include "core/Enum_Names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Guards the enumeration tables from several sides, since one check alone would miss some
// mistakes. Fixed numbers catch a renumbered member, full value lists catch a moved gap, and
// hand-written counts catch a member missing from its table. A typed suite then walks every listed
// enumeration and checks that names and values map to each other, without duplicates and in rising
// order. A new member therefore needs its table entry and its count here, and a new enumeration
// also needs a place in the type list.
template <class E>
constexpr std::int32_t V(E value)
{
    return static_cast<std::int32_t>(value);
}

// Collects the numbers in table order without sorting them, so comparing the result with a literal
// list checks the order as well as the members.
template <class E>
std::vector<std::int32_t> All_Values()
{
    std::vector<std::int32_t> values;
    for (E value : Enum_Values<E>()) values.push_back(V(value));
    return values;
}

} // namespace

// Saves, tables and literal comparisons elsewhere depend on these numbers, sentinels and gaps.
TEST(Enum_Names, binding_values_and_sentinels_keep_their_numbers)
{
    struct Case {
        const char* what;
        std::int32_t actual;
        std::int32_t expected;
    };
    // The rows favour places where a number is easy to disturb: sentinels such as -1, 1000 and
    // 9999, members after a gap such as 100 and 900, and last members. A member inserted in the
    // middle shifts the last one: Map_30 is 29 because counting starts at 0.
    const Case cases[] = {
        {"Type_Player::None", V(Type_Player::None), -1},
        {"Type_Player::Player_1", V(Type_Player::Player_1), 0},
        {"Type_Player::Player_8", V(Type_Player::Player_8), 7},
        {"Type_Player::Boss_Dracula", V(Type_Player::Boss_Dracula), 100},
        {"Type_Player::Boss_Medusa", V(Type_Player::Boss_Medusa), 105},
        {"Type_Turret::Wall", V(Type_Turret::Wall), 20},
        {"Type_Turret::Coin", V(Type_Turret::Coin), 900},
        {"Type_Turret::Energy", V(Type_Turret::Energy), 901},
        {"Type_Turret::None", V(Type_Turret::None), 1000},
        {"Type_Character::Witch", V(Type_Character::Witch), 9},
        {"Type_Character::None", V(Type_Character::None), 9999},
        {"From_UI::None", V(From_UI::None), 9999},
        {"Type_Animation::None", V(Type_Animation::None), -1},
        {"Type_Tile::None", V(Type_Tile::None), -1},
        {"Type_Tile::Wall_Bottom_Right_Corner_C", V(Type_Tile::Wall_Bottom_Right_Corner_C), 37},
        {"Type_Max_Turret::Max_1", V(Type_Max_Turret::Max_1), 1},
        {"Type_Map::Map_30", V(Type_Map::Map_30), 29},
        {"Type_Mission_Daily::None", V(Type_Mission_Daily::None), 3},
        {"Type_Mission_Tut::Mission_7", V(Type_Mission_Tut::Mission_7), 6},
        {"Type_Skill_Tree::Skill_31_Upgrade_Free", V(Type_Skill_Tree::Skill_31_Upgrade_Free), 30},
        {"Type_Icon_Skill_Tree::Upgrade_Free", V(Type_Icon_Skill_Tree::Upgrade_Free), 22},
        {"Type_Direction::Right_Bottom", V(Type_Direction::Right_Bottom), 12},
        {"Type_Sound::Meteor_Explosion", V(Type_Sound::Meteor_Explosion), 25},
        {"Status_Win_Lose::Vampire_Mode_Lose", V(Status_Win_Lose::Vampire_Mode_Lose), 4},
    };
    // The values were already turned into integers, so the text is what identifies a failing row.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Enum_Names, sparse_enumerations_have_exactly_their_members)
{
    // The sentinel -1 comes first, then eight players from 0 to 7, then six bosses from 100 to
    // 105, which makes the 15 members counted in the next test.
    EXPECT_EQ(All_Values<Type_Player>(),
              (std::vector<std::int32_t>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102, 103, 104, 105}));
    // The numbers go up in tens apart from the single 5, so a position in the table cannot be used
    // as the value: the member at index 2 is 10.
    EXPECT_EQ(All_Values<Type_Tile_ID>(),
              (std::vector<std::int32_t>{0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
    // 0 to 20 run without a gap and give 21 members; 900, 901 and the sentinel 1000 bring the
    // table to 24.
    EXPECT_EQ(All_Values<Type_Turret>(),
              (std::vector<std::int32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,
                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 900, 901, 1000}));
    EXPECT_EQ(All_Values<Type_Character>(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9999}));
    // This enumeration starts at 1, so code that relies on a zero value gets something that is no
    // member.
    EXPECT_EQ(All_Values<Type_Max_Turret>(), (std::vector<std::int32_t>{1, 2, 3}));
}

// A member left out of a table would be invisible to the loader and the save store.
TEST(Enum_Names, every_table_lists_every_member)
{
    struct Case {
        const char* enumeration;
        std::size_t listed;
        std::size_t members;
    };
    // The counts are written by hand, because a number taken from the table would agree with it
    // even when a member is missing. Whoever adds a member has to raise its count here. For a
    // gapless enumeration the count follows from its ends: Type_Tile runs from -1 to 37, which
    // makes 39.
    const Case cases[] = {
        {"Type_Player", Enum_Values<Type_Player>().size(), 15},
        {"Type_Character", Enum_Values<Type_Character>().size(), 11},
        {"Type_Mode_Play", Enum_Values<Type_Mode_Play>().size(), 2},
        {"Type_Mode_Gameplay", Enum_Values<Type_Mode_Gameplay>().size(), 2},
        {"Type_Level", Enum_Values<Type_Level>().size(), 6},
        {"Type_Level_Play", Enum_Values<Type_Level_Play>().size(), 3},
        {"Type_AI_Boss", Enum_Values<Type_AI_Boss>().size(), 3},
        {"Type_Map", Enum_Values<Type_Map>().size(), 30},
        {"Status_Win_Lose", Enum_Values<Status_Win_Lose>().size(), 5},
        {"Status_Loading_In_Game", Enum_Values<Status_Loading_In_Game>().size(), 4},
        {"Type_Animation", Enum_Values<Type_Animation>().size(), 8},
        {"Type_Direction", Enum_Values<Type_Direction>().size(), 13},
        {"Type_Skill_Boss", Enum_Values<Type_Skill_Boss>().size(), 14},
        {"Type_Bullet_Skill", Enum_Values<Type_Bullet_Skill>().size(), 3},
        {"Type_Alert", Enum_Values<Type_Alert>().size(), 12},
        {"Type_Alert_Boss", Enum_Values<Type_Alert_Boss>().size(), 5},
        {"Type_Turret", Enum_Values<Type_Turret>().size(), 24},
        {"Type_Tab_Buy_Turret", Enum_Values<Type_Tab_Buy_Turret>().size(), 5},
        {"Type_Buy_Turret", Enum_Values<Type_Buy_Turret>().size(), 2},
        {"Status_Action_Turrert", Enum_Values<Status_Action_Turrert>().size(), 2},
        {"Type_Item_Upgrade", Enum_Values<Type_Item_Upgrade>().size(), 3},
        {"Type_Item_Select_Turret", Enum_Values<Type_Item_Select_Turret>().size(), 2},
        {"Type_Max_Turret", Enum_Values<Type_Max_Turret>().size(), 3},
        {"Status_Item", Enum_Values<Status_Item>().size(), 2},
        {"Type_Tile", Enum_Values<Type_Tile>().size(), 39},
        {"Type_Tile_ID", Enum_Values<Type_Tile_ID>().size(), 17},
        {"Type_Mode_Build", Enum_Values<Type_Mode_Build>().size(), 3},
        {"Type_Item_Support", Enum_Values<Type_Item_Support>().size(), 5},
        {"Type_Money", Enum_Values<Type_Money>().size(), 3},
        {"Type_Reward", Enum_Values<Type_Reward>().size(), 11},
        {"Type_Tab_Shop", Enum_Values<Type_Tab_Shop>().size(), 4},
        {"From_UI", Enum_Values<From_UI>().size(), 4},
        {"Status_Item_Shop_Character", Enum_Values<Status_Item_Shop_Character>().size(), 3},
        {"Type_Skill_Tree", Enum_Values<Type_Skill_Tree>().size(), 31},
        {"Type_Icon_Skill_Tree", Enum_Values<Type_Icon_Skill_Tree>().size(), 23},
        {"Type_Quest_Daily", Enum_Values<Type_Quest_Daily>().size(), 15},
        {"Type_Condition_Quest", Enum_Values<Type_Condition_Quest>().size(), 9},
        {"Type_Mission_Daily", Enum_Values<Type_Mission_Daily>().size(), 4},
        {"Type_Mission_Tut", Enum_Values<Type_Mission_Tut>().size(), 7},
        {"Status_Collect_Daily", Enum_Values<Status_Collect_Daily>().size(), 3},
        {"Type_Notice", Enum_Values<Type_Notice>().size(), 4},
        {"Type_Notice_In_Game", Enum_Values<Type_Notice_In_Game>().size(), 3},
        {"State_Item_Waiting_Room", Enum_Values<State_Item_Waiting_Room>().size(), 2},
        {"Type_Sound", Enum_Values<Type_Sound>().size(), 26},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every table that is out of
    // step.
    for (const Case& c : cases) EXPECT_EQ(c.listed, c.members) << c.enumeration;
}

TEST(Enum_Names, lookups_of_names_and_numbers_that_are_no_member_find_nothing)
{
    // 8 is the first number after Player_8, which is 7. A number without a member gives an empty
    // name, so callers can test for that instead of handling an error.
    EXPECT_EQ(Enum_Name(static_cast<Type_Player>(8)), "");
    EXPECT_EQ(Enum_Name(static_cast<Type_Turret>(21)), "");
    EXPECT_FALSE(Enum_Is_Defined<Type_Player>(8));
    // 99 and 106 lie just outside the boss range of 100 to 105. A check against only the lowest
    // and highest member would reject 106 but accept 99.
    EXPECT_FALSE(Enum_Is_Defined<Type_Player>(99));
    EXPECT_FALSE(Enum_Is_Defined<Type_Player>(106));
    // 999 falls in the gap between Energy at 901 and None at 1000.
    EXPECT_FALSE(Enum_Is_Defined<Type_Turret>(999));
    EXPECT_FALSE(Enum_Is_Defined<Type_Tile_ID>(15));
    // 0 is the value a zeroed variable would hold, and here it lies below the first member, 1.
    EXPECT_FALSE(Enum_Is_Defined<Type_Max_Turret>(0));
    // 10 follows Witch at 9, far below the sentinel 9999.
    EXPECT_FALSE(Enum_Is_Defined<Type_Character>(10));
    EXPECT_FALSE(Enum_From_Name<Type_Character>("").has_value());
    EXPECT_FALSE(Enum_From_Name<Type_Character>("zues").has_value()) << "names match case-sensitively";
    // The trailing space makes this a different name: the lookup compares the whole text and trims
    // nothing.
    EXPECT_FALSE(Enum_From_Name<Type_Character>("Zues ").has_value());
    EXPECT_FALSE(Enum_From_Name<Type_Character>("Zeus").has_value()) << "Zeus is a Type_Bullet_Skill";
}

TEST(Enum_Names, saved_key_names_are_spelled_as_the_enumerators)
{
    // The spelling is part of the stored data. Correcting it in the enumerator or the table would
    // make names written earlier impossible to find.
    EXPECT_EQ(Enum_Name(Type_Character::Zues), "Zues");
    EXPECT_EQ(Enum_Name(Type_Skill_Tree::Skill_31_Upgrade_Free), "Skill_31_Upgrade_Free");
    EXPECT_EQ(Enum_Name(Type_Mode_Gameplay::Challenge), "Challenge");
    EXPECT_EQ(Enum_From_Name<Type_Tile_ID>("Door"), Type_Tile_ID::Door);
    // Several enumerations have a None with different numbers, so the template argument decides
    // which is returned; for turrets it is 1000.
    EXPECT_EQ(Enum_From_Name<Type_Turret>("None"), Type_Turret::None);
}

// Holds no state; the typed suite needs a class template to instantiate once for each enumeration.
template <class E>
class Enum_Table : public testing::Test {};

using All_Enumerations = testing::Types<
    Type_Player,
    Type_Character,
    Type_Mode_Play,
    Type_Mode_Gameplay,
    Type_Level,
    Type_Level_Play,
    Type_AI_Boss,
    Type_Map,
    Status_Win_Lose,
    Status_Loading_In_Game,
    Type_Animation,
    Type_Direction,
    Type_Skill_Boss,
    Type_Bullet_Skill,
    Type_Alert,
    Type_Alert_Boss,
    Type_Turret,
    Type_Tab_Buy_Turret,
    Type_Buy_Turret,
    Status_Action_Turrert,
    Type_Item_Upgrade,
    Type_Item_Select_Turret,
    Type_Max_Turret,
    Status_Item,
    Type_Tile,
    Type_Tile_ID,
    Type_Mode_Build,
    Type_Item_Support,
    Type_Money,
    Type_Reward,
    Type_Tab_Shop,
    From_UI,
    Status_Item_Shop_Character,
    Type_Skill_Tree,
    Type_Icon_Skill_Tree,
    Type_Quest_Daily,
    Type_Condition_Quest,
    Type_Mission_Daily,
    Type_Mission_Tut,
    Status_Collect_Daily,
    Type_Notice,
    Type_Notice_In_Game,
    State_Item_Waiting_Room,
    Type_Sound>;
// An enumeration absent from the type list is simply not walked, and no test fails because of it,
// so the list has to be kept level with the count table above.
TYPED_TEST_SUITE(Enum_Table, All_Enumerations);

// Walks one table in its own order and checks each member against the ones before it. The sets
// find repeated names and values, and the comparison with the previous value demands a strictly
// rising order.
TYPED_TEST(Enum_Table, every_member_round_trips_between_name_and_value_with_no_duplicates)
{
    using E = TypeParam;
    std::set<std::string_view> names;
    std::set<std::int32_t> values;
    std::int32_t previous = 0;
    // The first member has nothing to be compared with. Starting from previous = 0 without this
    // flag would fail for enumerations that begin at 0 or -1.
    bool first = true;
    for (E value : Enum_Values<E>()) {
        const std::string_view name = Enum_Name(value);
        SCOPED_TRACE(testing::Message() << V(value) << " " << name);
        EXPECT_FALSE(name.empty());
        // Two members sharing a name would fail here for at least one of them, since a name can
        // lead back to only one value.
        EXPECT_EQ(Enum_From_Name<E>(name), value);
        EXPECT_TRUE(Enum_Is_Defined<E>(V(value)));
        EXPECT_TRUE(names.insert(name).second) << "duplicate name";
        EXPECT_TRUE(values.insert(V(value)).second) << "duplicate value";
        if (!first) {
            EXPECT_LT(previous, V(value)) << "not in value order";
        }
        // After the loop this holds the last listed value, which is also the largest because the
        // order was checked on the way.
        previous = V(value);
        first = false;
    }
    // With an empty table the loop body would not run and its checks would pass without testing
    // anything.
    EXPECT_FALSE(Enum_Values<E>().empty());
    // One past the last member is never a member.
    EXPECT_FALSE(Enum_Is_Defined<E>(previous + 1));
    // For Type_Player this asks for 106 and for Type_Turret 1001; both must give an empty name.
    EXPECT_EQ(Enum_Name(static_cast<E>(previous + 1)), "");
}
