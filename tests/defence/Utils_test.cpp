// The build rules of defence/Utils as tables: discounts, limits, requirements, records, stat lines, draws.
#include "defence/Utils.h"

#include <gtest/gtest.h>

#include <map>

#include "core/Recycle_Bin.h"
#include "data/Game_Content.h"
#include "defence/Defence_Templates.h"
#include "defence/Layout_Anim_Boss_Die.h"
#include "engine/Scene_Object.h"
#include "engine/Localization.h"
#include "match/Data_Player.h"
#include "save/DataSaved.h"
#include "tests/defence/Defence_Fixture.h"

namespace {

using defence_test::Rules_Fixture;

// ---- Prices after discount ----

struct Price_Case {
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores and must differ from the other names in its suite.
    const char* name;
    Type_Character character;
    Type_Turret kind;
    int price;
    // Written to the save for the case's character in both directions: false locks the skill
    // explicitly and does not rely on a default.
    bool is_Skill_2;
    int expected;
};

// GoogleTest builds a new fixture object for each case, so a case can set saved flags and unlocks
// of its own before it asks for the result.
class Price_Test : public Rules_Fixture, public ::testing::WithParamInterface<Price_Case> {};

TEST_P(Price_Test, the_second_skill_discounts_its_kinds_and_truncates_toward_zero)
{
    const Price_Case& c = GetParam();
    // The flag has to be in the save before the next call, because Get_Price receives only the
    // character, kind and price and has to find the skill state itself.
    DataSaved::Set_Is_Unlock_Skill_2(c.character, c.is_Skill_2);
    EXPECT_EQ(Utils::Get_Price(c.character, c.kind, c.price), c.expected);
}

// The expected values fit 15 % off for the manager and 30 % off for the others' own kinds. 99 x
// 0.85 = 84.15 gives 84, 333 x 0.7 = 233.1 gives 233, and 95 x 0.7 = 66.5 gives 66, which rounding
// to nearest would make 67. A price of 1 drops to 0, so a discounted item can be free. A negative
// price ends at 0 with or without a discount.
INSTANTIATE_TEST_SUITE_P(
    Cases, Price_Test,
    ::testing::Values(Price_Case{"manager_99_pays_84", Type_Character::Manager, Type_Turret::Garlic, 99, true, 84},
                      Price_Case{"manager_without_the_skill_pays_the_table", Type_Character::Manager, Type_Turret::Garlic, 99, false, 99},
                      Price_Case{"manager_1_pays_0", Type_Character::Manager, Type_Turret::Bed, 1, true, 0},
                      Price_Case{"miner_gold_mine", Type_Character::Miner, Type_Turret::Mine_Gold, 100, true, 70},
                      Price_Case{"miner_bronze_mine", Type_Character::Miner, Type_Turret::Mine_Bronze, 333, true, 233},
                      Price_Case{"miner_turret_not_discounted", Type_Character::Miner, Type_Turret::Turret, 100, true, 100},
                      Price_Case{"hunter_turret", Type_Character::Vampire_Hunter, Type_Turret::Turret, 100, true, 70},
                      Price_Case{"hunter_energy_tower_not_discounted", Type_Character::Vampire_Hunter, Type_Turret::Energy_Tower, 100, true, 100},
                      Price_Case{"zues_turret", Type_Character::Zues, Type_Turret::Turret, 95, true, 66},
                      Price_Case{"scientist_energy_tower", Type_Character::Scientist, Type_Turret::Energy_Tower, 60, true, 42},
                      Price_Case{"scientist_turret_not_discounted", Type_Character::Scientist, Type_Turret::Turret, 60, true, 60},
                      Price_Case{"cyborg_energy_tower", Type_Character::Robot_Cyborg, Type_Turret::Energy_Tower, 110, true, 77},
                      Price_Case{"cyborg_mine_not_discounted", Type_Character::Robot_Cyborg, Type_Turret::Mine_Gold, 110, true, 110},
                      Price_Case{"student_pays_the_table", Type_Character::Student, Type_Turret::Turret, 80, true, 80},
                      Price_Case{"negative_price_is_0", Type_Character::Student, Type_Turret::Turret, -5, false, 0},
                      Price_Case{"negative_price_discounted_is_0", Type_Character::Manager, Type_Turret::Turret, -5, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Count limits with perks ----

struct Limit_Case {
    const char* name;
    Type_Turret kind;
    // The limit before perks, handed to the function as an argument; the perks are added on top of
    // it.
    int number;
    std::vector<Type_Skill_Tree> perks;
    int expected;
};

class Limit_Test : public Rules_Fixture, public ::testing::WithParamInterface<Limit_Case> {};

TEST_P(Limit_Test, the_largest_unlocked_perk_raises_the_limit_and_perks_never_add_up)
{
    const Limit_Case& c = GetParam();
    // Unlocks come before the query. An empty list leaves the limit at its base, which the cases
    // without perks rely on.
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    EXPECT_EQ(Utils::Get_Max_Number_Can_Builded(c.kind, c.number), c.expected);
}

using S = Type_Skill_Tree;
// Although the three turret perks share the suffix Add_Max_2, they raise a base of 4 by 2, 4 and
// 6: each later one already includes the earlier ones. With all three unlocked the answer is
// therefore 4 + 6 = 10, not 4 + 2 + 4 + 6 = 16. Perks of one kind leave the other kinds alone: a
// repair station stays at 1 with turret perk 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, Limit_Test,
    ::testing::Values(Limit_Case{"turret_without_perks", Type_Turret::Turret, 4, {}, 4},
                      Limit_Case{"turret_skill_7", Type_Turret::Turret, 4, {S::Skill_7_Turret_Add_Max_2}, 6},
                      Limit_Case{"turret_skill_13", Type_Turret::Turret, 4, {S::Skill_13_Turret_Add_Max_2}, 8},
                      Limit_Case{"turret_skill_20", Type_Turret::Turret, 4, {S::Skill_20_Turret_Add_Max_2}, 10},
                      Limit_Case{"turret_all_three", Type_Turret::Turret, 4,
                                 {S::Skill_7_Turret_Add_Max_2, S::Skill_13_Turret_Add_Max_2, S::Skill_20_Turret_Add_Max_2}, 10},
                      Limit_Case{"repair_station_base", Type_Turret::Repair_Station, 1, {}, 1},
                      Limit_Case{"repair_station_skill_5", Type_Turret::Repair_Station, 1, {S::Skill_5_Repair_Station_Add_Max_2}, 3},
                      Limit_Case{"repair_station_ignores_turret_perks", Type_Turret::Repair_Station, 1, {S::Skill_20_Turret_Add_Max_2}, 1},
                      Limit_Case{"other_kinds_unchanged", Type_Turret::Garlic, 2,
                                 {S::Skill_20_Turret_Add_Max_2, S::Skill_5_Repair_Station_Add_Max_2}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Requirements ----

struct Requirement_Case {
    const char* name;
    // False passes a null pointer to the check, which is a different path from a requirement whose
    // kind is None; both must count as met.
    bool has_Requirement;
    Model_Requirement requirement;
    int owned_Door_Level;   // -1: no door in the owner's list
    bool expected;
};

class Requirement_Test : public Rules_Fixture, public ::testing::WithParamInterface<Requirement_Case> {};

TEST_P(Requirement_Test, a_level_counted_from_one_needs_the_best_owned_level_one_below_it)
{
    const Requirement_Case& c = GetParam();
    // Item id 7 is both the list key and the item's own id. A level of -1 adds nothing, so the
    // owner has no door at all, which is not the same as a door at level 0.
    if (c.owned_Door_Level >= 0) Player(Type_Player::Player_2).Add_Turret(7, {7, Type_Turret::Door, c.owned_Door_Level});
    // The level-3 bed is there as a decoy. If the check took the best level of any kind, the case
    // asking for door level 3 with a door at 1 would wrongly pass.
    Player(Type_Player::Player_2).Add_Turret(8, {8, Type_Turret::Bed, 3});
    EXPECT_EQ(Utils::Check_Requirement(Type_Player::Player_2, c.has_Requirement ? &c.requirement : nullptr), c.expected);
}

// Requirements count levels from one and owned items from zero, so door level 2 is met by an owned
// level of 1 and not by 0. Level 1 is met even with no door owned. Level 0 fails even with a door
// at 5, so it must not be used to mean no requirement.
INSTANTIATE_TEST_SUITE_P(
    Cases, Requirement_Test,
    ::testing::Values(Requirement_Case{"no_requirement", false, {}, -1, true},
                      Requirement_Case{"kind_none", true, {Type_Turret::None, 5}, -1, true},
                      Requirement_Case{"level_1_without_any_item_of_the_kind", true, {Type_Turret::Door, 1}, -1, true},
                      Requirement_Case{"level_2_with_the_kind_at_0", true, {Type_Turret::Door, 2}, 0, false},
                      Requirement_Case{"level_2_with_the_kind_at_1", true, {Type_Turret::Door, 2}, 1, true},
                      Requirement_Case{"level_3_with_the_kind_at_1", true, {Type_Turret::Door, 3}, 1, false},
                      Requirement_Case{"level_0_of_a_kind_is_never_met", true, {Type_Turret::Door, 0}, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Level records ----

TEST_F(Rules_Fixture, records_past_the_table_keep_the_last_name_and_price_and_have_no_skill_or_requirement)
{
    // Here coin is what the skill record yields and price is the coin part of the upgrade price;
    // they come from separate lists and behave differently past the end.
    struct Case { Type_Turret kind; int level; bool has_Skill; int coin; int price; const char* name; };
    // The bed's table ends at level 3. Levels 4 and 40 both keep the price 90 and the name of
    // level 3, while the skill's coin falls from 9 to 0, so the distance past the end makes no
    // difference.
    for (Case c : {Case{Type_Turret::Bed, 0, true, 4, 0, "Kind 0 L0"}, Case{Type_Turret::Bed, 3, true, 9, 90, "Kind 0 L3"},
                   Case{Type_Turret::Bed, 4, false, 0, 90, "Kind 0 L3"}, Case{Type_Turret::Bed, 40, false, 0, 90, "Kind 0 L3"}}) {
        const Model_Info_Turret info = Utils::Get_Data_Info_Turret(c.kind, c.level);
        // The record reports the level that was asked for, not the one its name and price were
        // borrowed from: asking for 40 returns 40, not 3.
        EXPECT_EQ(info.level, c.level);
        EXPECT_EQ(info.has_Skill, c.has_Skill) << c.level;
        EXPECT_EQ(info.model_Skills.coin, c.coin) << c.level;
        EXPECT_EQ(info.price_Upgrades.price_Coin, c.price) << c.level;
        EXPECT_EQ(info.model_Names.name_EN, c.name) << c.level;
        // The requirement is checked only past the table, where it must be absent; levels 0 and 3
        // may have one.
        if (c.level > 3) {
            EXPECT_FALSE(info.has_Requirement) << c.level;
        }
    }
}

TEST_F(Rules_Fixture, the_last_level_of_a_kind_is_the_last_one_its_table_describes_completely)
{
    struct Case { Type_Turret kind; int expected; };
    // The result is the index of the last level, not a number of levels: 3 stands for levels 0 to
    // 3, and 0 for a kind that cannot go beyond its first level.
    for (Case c : {Case{Type_Turret::Bed, 3}, Case{Type_Turret::Door, 3}, Case{Type_Turret::Turret, 3},
                   Case{Type_Turret::Garlic, 0}, Case{Type_Turret::Ground, 0}})
        EXPECT_EQ(Utils::Get_Max_Level(c.kind), c.expected) << static_cast<int>(c.kind);
    // A skill list shorter than the price list ends the table early: its missing records are never read.
    m_Content.m_All_Info_Turrets[0].model_Skills.pop_back();
    // The table is changed between two calls, so a maximum cached from the loop above would still
    // answer 3. With one skill fewer the last complete level moves from 3 to 2.
    EXPECT_EQ(Utils::Get_Max_Level(Type_Turret::Bed), 2);
}

// ---- Stat lines ----

struct Stat_Case {
    const char* name;
    // Filled by position in the cases: gold, health, energy, damage, range, speed. The lines must
    // come out in that same order.
    Model_Skill skill;
    bool has_Requirement;
    Model_Requirement requirement;
    bool is_Vietnamese;
    std::vector<std::string> expected;
};

class Stat_Test : public Rules_Fixture, public ::testing::WithParamInterface<Stat_Case> {};

TEST_P(Stat_Test, every_positive_value_gives_one_line_in_order_then_the_condition)
{
    const Stat_Case& c = GetParam();
    // The language is global state, so each case sets it either way and cannot inherit the one
    // left by an earlier case.
    engine::Localization::Set_Current_Language(c.is_Vietnamese ? "Vietnamese" : "English");
    // The whole list is compared, so a missing line, an extra one or a changed order fails, and so
    // does any difference in spacing or colour tags.
    EXPECT_EQ(Utils::Get_Des_Stat_Update(&c.skill, c.has_Requirement ? &c.requirement : nullptr), c.expected);
}

// Floats print without trailing zeros, so 3.0 becomes "3" and 12.5 stays as it is. A condition
// shows the required level less one, as items count from zero: energy tower level 2 reads "Kind 3
// L1". Level 0 would give -1 and yields no line, just as kind None does.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stat_Test,
    ::testing::Values(
        Stat_Case{"bed_in_english", {5, 0, 0, 0, 0, 0}, false, {}, false, {"Gain gold:   <color=green><b>5</b></color> gold/s"}},
        Stat_Case{"door_in_vietnamese", {0, 510, 0, 0, 0, 0}, false, {}, true, {"Máu:   <color=green><b>510</b></color> máu"}},
        Stat_Case{"energy_in_both_orders", {2, 0, 3, 0, 0, 0}, false, {}, false,
                  {"Gain gold:   <color=green><b>2</b></color> gold/s", "Gain power:   <color=green><b>3</b></color> power/s"}},
        Stat_Case{"turret_floats_without_units", {0, 0, 0, 12.5f, 3.0f, 0.97f}, false, {}, false,
                  {"Damage:   <color=green><b>12.5</b></color>", "Range:   <color=green><b>3</b></color>",
                   "Speed:   <color=green><b>0.97</b></color>"}},
        Stat_Case{"turret_in_vietnamese", {0, 0, 1, 10.0f, 0, 0}, false, {}, true,
                  {"Nhận n.lượng:   <color=green><b>1</b></color> n.lượng/s", "Sát thương:   <color=green><b>10</b></color>"}},
        Stat_Case{"condition_names_the_kind_one_level_below", {0, 0, 0, 18.0f, 0, 0}, true, {Type_Turret::Energy_Tower, 2}, false,
                  {"Damage:   <color=green><b>18</b></color>", "Condition: Kind 3 L1"}},
        Stat_Case{"condition_in_vietnamese", {}, true, {Type_Turret::Door, 1}, true, {"Điều kiện: Loại 1 C0"}},
        Stat_Case{"no_condition_for_level_0_or_kind_none", {}, true, {Type_Turret::Door, 0}, false, {}},
        Stat_Case{"zero_and_negative_values_give_nothing", {0, -3, 0, -1.0f, 0, 0}, true, {Type_Turret::None, 2}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rules_Fixture, level_class_names_fall_back_to_easy_for_a_damaged_value)
{
    struct Case { Type_Level level; const char* en; const char* vi; };
    for (Case c : {Case{Type_Level::Easy, "Easy", "Dễ"}, Case{Type_Level::Very_Hard, "Very Hard", "Rất Khó"},
                   Case{Type_Level::Crazy, "Crazy", "Điên rồ"}, Case{static_cast<Type_Level>(42), "Easy", "Dễ"}}) {
        // The same level is asked for in both languages, so the name has to be looked up at each
        // call and cannot be fixed at the first one.
        engine::Localization::Set_Current_Language("English");
        EXPECT_EQ(Utils::Get_Name_Type_Level(c.level), c.en);
        engine::Localization::Set_Current_Language("Vietnamese");
        EXPECT_EQ(Utils::Get_Name_Type_Level(c.level), c.vi);
    }
}

// ---- Refunds ----

TEST_F(Rules_Fixture, a_refund_is_half_of_the_current_price_in_whole_numbers)
{
    // Both prices are written as coins, then energy.
    struct Case { Model_Price price; Model_Price expected; };
    // Each currency is halved on its own and the fraction dropped: 151 and 63 give 75 and 31, and
    // a price of 1 refunds nothing. Negative prices refund 0, not -4 and -1, so a refund cannot
    // take coins away.
    for (Case c : {Case{{1, 0}, {0, 0}}, Case{{3, 0}, {1, 0}}, Case{{300, 20}, {150, 10}}, Case{{151, 63}, {75, 31}},
                   Case{{-8, -2}, {0, 0}}}) {
        const Model_Price refund = Utils::Get_Refund(c.price);
        EXPECT_EQ(refund.price_Coin, c.expected.price_Coin);
        EXPECT_EQ(refund.price_Energy, c.expected.price_Energy);
    }
}

// ---- Weighted draws ----

TEST_F(Rules_Fixture, a_weighted_draw_covers_the_whole_sum_of_the_weights)
{
    // 30 + 70 + 50: a draw over 0..99 alone would never reach the third entry.
    Data_Reward_Gift_in_Game table;
    // In each entry the second value is the level and the third the weight.
    table.m_All_Item = {{Type_Turret::Turret, 0, 30, Type_Turret::None},
                        {Type_Turret::Garlic, 0, 70, Type_Turret::None},
                        {Type_Turret::Trap, 0, 50, Type_Turret::None}};
    std::map<Type_Turret, int> counts;
    // The result is an optional and is dereferenced unchecked; that holds because the table has
    // entries.
    for (int i = 0; i < 3000; ++i) ++counts[Utils::Get_Random_Reward(table)->type_Turret];
    // 3000 draws x 30/150 = 600 expected, and likewise 1400 and 1000 for the other two. The
    // tolerances are over five standard deviations wide (about 22 draws here), so chance almost
    // cannot fail the test, while a draw limited to 0..99 would give about 900, 2100 and 0.
    EXPECT_NEAR(counts[Type_Turret::Turret], 600, 120);
    EXPECT_NEAR(counts[Type_Turret::Garlic], 1400, 150);
    EXPECT_NEAR(counts[Type_Turret::Trap], 1000, 140);
}

TEST_F(Rules_Fixture, a_weighted_draw_that_can_find_nothing_falls_back_to_the_first_entry)
{
    Data_Reward_Gift_in_Game table;
    // An empty table has no first entry to fall back to, so the caller gets an empty optional and
    // must check for it.
    EXPECT_FALSE(Utils::Get_Random_Reward(table).has_value());
    // Weights of 0 and -5 leave nothing to draw. The first entry has level 2 so that the test can
    // tell a whole entry being returned from a bare kind.
    table.m_All_Item = {{Type_Turret::Mirror, 2, 0, Type_Turret::None}, {Type_Turret::Trap, 0, -5, Type_Turret::None}};
    // Repeated because the draw is random: a single pass could hit the right entry by luck.
    for (int i = 0; i < 20; ++i) {
        auto drawn = Utils::Get_Random_Reward(table);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->type_Turret, Type_Turret::Mirror);
        EXPECT_EQ(drawn->level, 2);
    }
    // A negative weight must count as zero. If it were summed, -5 + 1 = -4 would look like an
    // empty draw and bring back the fallback, Mirror, instead of the one entry that can be drawn.
    table.m_All_Item.push_back({Type_Turret::Garlic, 0, 1, Type_Turret::None});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::Get_Random_Reward(table)->type_Turret, Type_Turret::Garlic);
}

// ---- Cross tutorial step ----

TEST_F(Rules_Fixture, the_cross_tutorial_step_holds_at_claimed_mission_six_with_64_energy)
{
    // These three saved values put the player at the step; only the energy and later the claimed
    // index change, so each failure points to one condition.
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Current_Loading_Level(0);
    DataSaved::Set_Index_Claimed_Mission_Tutorial(6);
    Data_Player& human = Player(Type_Player::Player_1);
    // 63 is one short of the threshold and the single point added below reaches it, which pins the
    // comparison as "at least 64".
    human.Increase_Energy(63);
    EXPECT_FALSE(Utils::Check_Tut_Mission_7(Type_Player::Player_1));
    human.Increase_Energy(1);
    EXPECT_TRUE(Utils::Check_Tut_Mission_7(Type_Player::Player_1));
    // The energy is still 64 here, so the false answer can come only from the claimed index.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(5);
    EXPECT_FALSE(Utils::Check_Tut_Mission_7(Type_Player::Player_1));
}


// ---- Monster kill reward ----

// What is tested: the reward of a killed monster in each currency, with its pop-up template and
// without. Expected: Money and gems are credited (nothing for any other currency), the pop-up shows
// the amount at the asked place and lives in the recycle bin, so it outlives the monster, until its
// rise ends; without a template the reward is paid all the same.
TEST_F(Rules_Fixture, a_killed_monster_pays_its_reward_and_leaves_the_pop_up_in_the_bin)
{
    // The template name goes into the content before Register receives that content, and it is the
    // same name the cases below ask for.
    m_Content.m_Data_Prefap_In_Game.m_Pref_Layout_Anim_Boss_Die = "prefab/boss_die_reward";
    Defence_Templates::Register(Get_Engine().Get_Templates(), m_Content);
    struct Case {
        const char* what;
        const char* template_Name;
        Type_Money currency;
        // Expected balances after the kill. The gem balance is the one called Coin in the code, so
        // Type_Money::Coin fills this field and not the next.
        int coin;
        int money;
    };
    const Case cases[] = {
        {"Money", "prefab/boss_die_reward", Type_Money::Money, 0, 100},
        {"gems", "prefab/boss_die_reward", Type_Money::Coin, 100, 0},
        {"a currency the drop does not pay", "prefab/boss_die_reward", Type_Money::Daily_Gift, 0, 0},
        {"no pop-up template", "prefab/not_there", Type_Money::Money, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both balances go back to zero on each pass, so the checks below see this kill's reward
        // alone and not a running total.
        DataSaved::Set_Coin(0, false);
        DataSaved::Set_Money(0, false);
        engine::Scene_Object& monster = Make_Object("Monster");
        monster.Set_Position(engine::Vec3{3.0f, 2.0f, 0.0f});
        // The three floats are an offset from the monster: (3, 2) plus (0, 0.5) puts the pop-up at
        // (3, 2.5). The last argument is the amount.
        engine::Scene_Object* made = Utils::Create_Reward_When_Die(&monster, c.template_Name, 0.0f, 0.5f, 0.0f, c.currency, 100);
        // Both balances are checked before the branch on the template, so the case without a
        // pop-up must also have been paid.
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.coin);
        EXPECT_EQ(DataSaved::Get_Sum_Money(), c.money);
        // The string_view makes this compare characters; two plain char pointers would be compared
        // by address.
        if (std::string_view(c.template_Name) != "prefab/boss_die_reward") {
            EXPECT_EQ(made, nullptr);
            monster.Destroy();
            continue;
        }
        ASSERT_NE(made, nullptr);
        // The parent matters for lifetime: as a child of the monster, the pop-up would be
        // destroyed along with it.
        EXPECT_EQ(made->Get_Parent(), Recycle_Bin::Get_Bin_Object());
        EXPECT_NEAR(made->Get_Position().x, 3.0f, 1e-4f);
        EXPECT_NEAR(made->Get_Position().y, 2.5f, 1e-4f);
        const Layout_Anim_Boss_Die* layout = made->Get_Component<Layout_Anim_Boss_Die>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->Get_Amount(), 100);
        EXPECT_EQ(layout->Get_Type_Money(), c.currency);
        // The raw pointer would dangle once the pop-up ends, so its life is followed through a
        // handle, which then reads as null.
        engine::Handle<engine::Scene_Object> pop_Up(made);
        monster.Destroy();
        // This wait has to stay shorter than k_Seconds, or the pop-up would end by itself before
        // the next check.
        Run_Seconds(0.5);
        EXPECT_TRUE(pop_Up.Get()) << "outlives the monster";
        // With the half second already run, the total is beyond k_Seconds, so the rise has surely
        // ended.
        Run_Seconds(Layout_Anim_Boss_Die::k_Seconds);
        EXPECT_FALSE(pop_Up.Get());
    }
}

} // namespace
