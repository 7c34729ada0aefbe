// The perk tree's rules: the home badge with its skipped positions, prerequisites and tile states, the
// purchase and its refusals, and lookups on a list shorter than the perks.
#include "save/Data_Skill_Tree_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

using S = Type_Skill_Tree;
using Tile_State = Data_Skill_Tree_Manager::Tile_State;
using Buy_Result = Data_Skill_Tree_Manager::Buy_Result;

// The 31 perks in order, each priced 1000 with no prerequisite unless a test says otherwise.
std::vector<Data_Skill_Tree> Plain_Records()
{
    std::vector<Data_Skill_Tree> records;
    for (S perk : Enum_Values<S>()) {
        Data_Skill_Tree record;
        record.type_Skill_Tree = perk;
        record.price = 1000;
        records.push_back(record);
    }
    return records;
}

S Perk(int position) { return static_cast<S>(position); }

class Data_Skill_Tree_Manager_Test : public test_support::Save_Fixture {
protected:
    Data_Skill_Tree_Manager_Test() { Make_Data_Saved(); }
    static void Own(std::initializer_list<int> positions)
    {
        for (int position : positions) DataSaved::Set_Unlock_Skill_Tree_Player(Perk(position), true);
    }
};

// What is tested: the home badge on a small tree where only the perks named are cheap or gated.
// Expected: the first perk (second skills at 14, 16, 20, 21, 22, 25 passed over) that is not owned and
// whose prerequisites are owned decides alone, by whether the coins reach its price.
TEST_F(Data_Skill_Tree_Manager_Test, the_badge_follows_the_first_open_perk_only)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> prices;     // position, price
        std::vector<std::pair<int, int>> needs;      // position, prerequisite position
        std::vector<int> owned;
        int coins;
        bool expected;
    };
    std::vector<int> all_But_Second_Skills;
    for (int i = 0; i < 31; ++i)
        if (i != 14 && i != 16 && i != 20 && i != 21 && i != 22 && i != 25) all_But_Second_Skills.push_back(i);
    std::vector<int> all;
    for (int i = 0; i < 31; ++i) all.push_back(i);
    const Case cases[] = {
        {"the first open perk is too dear, a later one is cheap", {{0, 500}, {1, 100}}, {}, {}, 300, false},
        {"the first open perk is affordable", {{0, 500}}, {}, {}, 500, true},
        {"owned perks are passed over", {{0, 500}, {1, 100}}, {}, {0}, 300, true},
        {"perks with a missing prerequisite are passed over", {{0, 500}, {1, 100}}, {{0, 3}}, {}, 300, true},
        {"an owned prerequisite opens the perk", {{0, 500}, {1, 100}}, {{0, 3}}, {3}, 300, false},
        {"second skills never raise it", {{14, 1}, {16, 1}, {20, 1}, {21, 1}, {22, 1}, {25, 1}}, {}, all_But_Second_Skills, 999, false},
        {"every perk owned", {}, {}, all, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        std::vector<Data_Skill_Tree> records = Plain_Records();
        for (auto [position, price] : c.prices) records[static_cast<std::size_t>(position)].price = price;
        for (auto [position, need] : c.needs) records[static_cast<std::size_t>(position)].conditions = {Perk(need)};
        for (int position : c.owned) DataSaved::Set_Unlock_Skill_Tree_Player(Perk(position), true);
        DataSaved::Set_Coin(c.coins, false);
        EXPECT_EQ(Data_Skill_Tree_Manager(records).Check_Can_Update_Skill_Tree(), c.expected);
    }
}

// What is tested: the tiles of the shipped tree. Expected: a perk without prerequisites is open at
// once; one whose prerequisites are not all owned is locked and never badged; an open perk is badged
// while the coins reach its price; an owned one shows no badge.
TEST_F(Data_Skill_Tree_Manager_Test, tiles_are_owned_open_or_locked_by_the_prerequisites)
{
    const Data_Skill_Tree_Manager tree(Content_Fixtures::Shipped_Content().m_All_Data_Skill_Tree);
    struct Case {
        const char* what;
        S perk;
        std::vector<int> owned;
        int coins;
        Tile_State state;
        bool badge;
    };
    const Case cases[] = {
        {"no prerequisite", S::Skill_1_Hp_Door_10_Per, {}, 10, Tile_State::Open, true},
        {"no prerequisite, too dear", S::Skill_2_Damage_5_Per, {}, 14, Tile_State::Open, false},
        {"prerequisite missing", S::Skill_4_Hp_Door_15_Per, {}, 1000, Tile_State::Locked, false},
        {"prerequisite owned", S::Skill_4_Hp_Door_15_Per, {0}, 1000, Tile_State::Open, true},
        {"one of three prerequisites missing", S::Skill_31_Upgrade_Free, {27, 28}, 1000, Tile_State::Locked, false},
        {"all three prerequisites owned", S::Skill_31_Upgrade_Free, {27, 28, 29}, 1000, Tile_State::Open, true},
        {"owned", S::Skill_1_Hp_Door_10_Per, {0}, 1000, Tile_State::Owned, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        for (int position : c.owned) DataSaved::Set_Unlock_Skill_Tree_Player(Perk(position), true);
        DataSaved::Set_Coin(c.coins, false);
        const Data_Skill_Tree_Manager::Tile tile = tree.Get_Tile(c.perk);
        EXPECT_EQ(tile.m_State, c.state);
        EXPECT_EQ(tile.m_Is_Badge, c.badge);
    }
    EXPECT_TRUE(Data_Skill_Tree_Manager::Check_Condition_Unlock_Skill_Tree({}));
}

// What is tested: buying the shipped Skill_4 (30 coins, needs Skill_1) from every starting point.
// Expected: only an open perk the coins reach is bought — coins down by exactly the price and the perk
// owned in one change, the coin signal raised once, the purchase logged; every refusal changes
// nothing; a perk already owned is not charged again; a store that refuses the change leaves both
// the coins and the perk as they were.
TEST_F(Data_Skill_Tree_Manager_Test, a_purchase_charges_and_grants_together_or_not_at_all)
{
    Analytics_Service::Use_Memory_Sink();
    const Data_Skill_Tree_Manager tree(Content_Fixtures::Shipped_Content().m_All_Data_Skill_Tree);
    struct Case {
        const char* what;
        bool owns_Prerequisite;
        bool owns_Perk;
        int coins;
        bool store_Fails;
        Buy_Result result;
        int coins_After;
        bool owned_After;
    };
    const Case cases[] = {
        {"open and affordable", true, false, 45, false, Buy_Result::Bought, 15, true},
        {"the exact price", true, false, 30, false, Buy_Result::Bought, 0, true},
        {"short by one", true, false, 29, false, Buy_Result::Not_Enough_Coin, 29, false},
        {"prerequisite missing", false, false, 100, false, Buy_Result::Locked, 100, false},
        {"already owned", true, true, 100, false, Buy_Result::Already_Owned, 100, true},
        {"the save refuses", true, false, 45, true, Buy_Result::Not_Saved, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        m_Contents->failing_key.clear();
        DataSaved::Set_Unlock_Skill_Tree_Player(S::Skill_1_Hp_Door_10_Per, c.owns_Prerequisite);
        DataSaved::Set_Unlock_Skill_Tree_Player(S::Skill_4_Hp_Door_15_Per, c.owns_Perk);
        DataSaved::Set_Coin(c.coins, false);
        if (c.store_Fails) Fail_Writes_Touching("KEY_Unlock_Skill_Tree_Player_Skill_4_Hp_Door_15_Per");
        int raised = 0;
        DataSaved::Instance()->m_Live_Data_Coin_Change->OnValueChanged.Add_Listener([&raised] { ++raised; });
        const std::size_t events = Analytics_Service::Get_Memory_Lines().size();
        EXPECT_EQ(tree.Buy(S::Skill_4_Hp_Door_15_Per), c.result);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.coins_After);
        EXPECT_EQ(DataSaved::Get_Unlock_Skill_Tree_Player(S::Skill_4_Hp_Door_15_Per), c.owned_After);
        const bool bought = c.result == Buy_Result::Bought;
        EXPECT_EQ(raised, bought ? 1 : 0);
        EXPECT_EQ(Analytics_Service::Get_Memory_Lines().size(), events + (bought ? 1u : 0u));
        if (bought) {
            EXPECT_NE(Analytics_Service::Get_Memory_Lines().back().find("BUY_PERK_004"), std::string::npos);
        }
        DataSaved::Instance()->m_Live_Data_Coin_Change->OnValueChanged.Remove_All_Listeners();
    }
}

// A list shorter than the perks answers nothing for the perks it lacks, never another perk's record,
// and nothing can be bought through it.
TEST_F(Data_Skill_Tree_Manager_Test, a_short_list_has_no_record_for_the_perks_it_lacks)
{
    std::vector<Data_Skill_Tree> records = Plain_Records();
    records.resize(10);
    const Data_Skill_Tree_Manager tree(records);
    ASSERT_NE(tree.Get_Data_Skill_Tree(S::Skill_10_Damage_15_Per), nullptr);
    EXPECT_EQ(tree.Get_Data_Skill_Tree(S::Skill_10_Damage_15_Per)->type_Skill_Tree, S::Skill_10_Damage_15_Per);
    EXPECT_EQ(tree.Get_Data_Skill_Tree(S::Skill_12_Hp_Door_20_Per), nullptr);
    DataSaved::Set_Coin(5000, false);
    EXPECT_EQ(tree.Buy(S::Skill_12_Hp_Door_20_Per), Buy_Result::Missing_Record);
    EXPECT_EQ(tree.Get_Tile(S::Skill_12_Hp_Door_20_Per).m_State, Tile_State::Locked);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5000);
}

} // namespace
