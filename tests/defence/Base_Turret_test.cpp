// Items on tiles: building (one step, refused without paying), upgrading, removal with refund, taps.
#include "defence/Base_Turret.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "data/Game_Content.h"
#include "match/Data_Player.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Quest_Support.h"

namespace {

using defence_test::Rules_Fixture;

// Exercises building, buying, upgrading, removing and tapping items, then reads the outcome back
// from the places that must agree: the owner's Data_Player, the room with its free tiles and
// turret list, and the saved counters in DataSaved. A test first sets perks, mode and saved
// counters, then makes a room, usually through the helper below, and acts on it through Utils or
// the item itself. The parameterized and marker fixtures derive from this class to share that
// helper. Levels are counted from 0 in the items, while gifts, panels and quests count from 1.
// Expected amounts come from the fixture's price tables, for instance 80 coins for a turret and
// 200 for a garlic.
class Item_Test : public Rules_Fixture {
protected:
    // A room owned by `owner` whose occupant holds `coins` and `energy`.
    Room_Controller& Owned_Room(Type_Player owner, int coins, int energy = 0, int tiles = 4)
    {
        // The bed exists before the owner does: ownership is given to the room through its bed,
        // after one frame has run.
        Room_Controller& room = Make_Room(tiles);
        Run_Frames(1);
        room.Get_Bed_Controller()->Set_Player_Owner(owner);
        // Coins are added with false here. The marker tests pass true in the places where they
        // expect a coin change to move an arrow.
        Player(owner).Increase_Coin(coins, false);
        Player(owner).Increase_Energy(energy);
        return room;
    }
};

// ---- Building ----

// What is tested: a computer occupant's build on one of four free tiles.
// Expected: the tile is replaced in place by the item, which has the room's owner and room; the item is
// in the owner's list; the price is paid once, the kind counted once, the plan's target cleared.
TEST_F(Item_Test, a_build_replaces_the_tile_by_an_owned_item_paid_and_counted_once)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 500);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Set_Target_Build_Or_Update(Type_Turret::Garlic, Status_Action_Turrert::Buy, {});
    Ground_Controller* tile = Free_Tile(room, 2);
    // Copied by value before the build, because the tile is replaced and can't be asked for its
    // position afterwards.
    const engine::Vec3 at = tile->Get_Object().Get_Local_Position();
    ASSERT_TRUE(Utils::Check_Can_Build_Turret(&owner, Type_Player::Player_2, Type_Character::Student, Type_Turret::Garlic,
                                              {200, 0}, tile));
    // One of the four tiles is used up, and 500 - 200 leaves 300 coins. The garlic counter and the
    // per-kind total are separate records, so both are checked for a single increase.
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 3);
    EXPECT_EQ(owner.Get_Sum_Coin(), 300);
    EXPECT_EQ(owner.Get_Sum_Garlic_Builded(), 1);
    EXPECT_EQ(owner.Get_Total_Builded(Type_Turret::Garlic), 1);
    // A successful build clears the planned target. The refused builds further down check the
    // opposite, that the target is kept.
    EXPECT_EQ(owner.Get_Target_Build_Or_Update(), Type_Turret::None);
    // The build call reports only success, so the new item is looked up among the room's children
    // by its kind.
    Base_Turret* item = nullptr;
    for (engine::Scene_Object* child : room.Get_Object().Get_Children())
        if (Base_Turret* found = child->Get_Component<Base_Turret>(); found && found->Get_Type_Turret() == Type_Turret::Garlic)
            item = found;
    ASSERT_NE(item, nullptr);
    // Local positions can be compared directly because the item is found as a child of the same
    // room.
    EXPECT_EQ(item->Get_Object().Get_Local_Position(), at);
    EXPECT_EQ(item->Get_Type_Player(), Type_Player::Player_2);
    EXPECT_EQ(item->Get_Room_Controller(), &room);
}

// One row of the refusal table. Each row breaks a single condition and leaves the others
// fulfilled, so a failing row points at the check that let the build through.
struct Refused_Case {
    const char* name;
    Type_Turret kind;
    int coins;
    // How many turrets the owner's record claims before the attempt; no turret stands on a tile
    // for them.
    int turrets_Built;
    int repair_Stations_Built;
    bool has_Owner;
    bool has_Tile;
    bool has_Template;
};

class Refused_Build_Test : public Item_Test, public ::testing::WithParamInterface<Refused_Case> {};

// Check, pay and build are one step: whatever refuses the build, nothing is paid or counted and the
// tile stays free.
TEST_P(Refused_Build_Test, a_refused_computer_build_pays_and_counts_nothing)
{
    const Refused_Case& c = GetParam();
    // Points the kind at a template path that is not registered, so the item can't be created even
    // though owner, tile and money are fine. It is set before the room is made.
    if (!c.has_Template) m_Content.m_Data_Prefap_In_Game.m_All_Pref_Turrets[static_cast<std::size_t>(c.kind)] = "not/registered";
    Room_Controller& room = Make_Room(4);
    Run_Frames(1);
    // Without this call the room stays ownerless, yet Player_2 still receives the coins and energy
    // below, so a lack of money can't be what refuses that row.
    if (c.has_Owner) room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(c.coins, false);
    owner.Increase_Energy(100);
    // Raises the counters directly instead of building. Five real turrets would not fit on four
    // tiles, and this way all four are still free when the limit is tested.
    for (int i = 0; i < c.turrets_Built; ++i) owner.Increase_Sum_Turret_Builded();
    for (int i = 0; i < c.repair_Stations_Built; ++i) owner.Increase_Sum_Repair_Station_Builded();
    owner.Set_Target_Build_Or_Update(c.kind, Status_Action_Turrert::Buy, {});
    // The room has four free tiles in every row; the row without a tile passes nullptr instead.
    // That is why the free tile count below can be 4 throughout.
    Ground_Controller* tile = c.has_Tile ? Free_Tile(room) : nullptr;
    // Every row offers the same price of 80 coins and 20 energy, whatever the kind. With 100
    // energy in hand only the coins can fall short, as in the row with 79.
    EXPECT_FALSE(Utils::Check_Can_Build_Turret(&owner, Type_Player::Player_2, Type_Character::Student, c.kind, {80, 20}, tile));
    EXPECT_EQ(owner.Get_Sum_Coin(), c.coins);
    EXPECT_EQ(owner.Get_Sum_Energy(), 100);
    EXPECT_EQ(owner.Get_Sum_Turret_Builded(), c.turrets_Built);
    EXPECT_EQ(owner.Get_Sum_Repair_Station_Builded(), c.repair_Stations_Built);
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4);
    // The plan survives a refusal: the target still names the kind that was asked for.
    EXPECT_EQ(owner.Get_Target_Build_Or_Update(), c.kind);
}

// The limit rows start exactly at the limit: five turrets built refuse the sixth, one repair
// station refuses the second. The row's name becomes part of the test name, so it must be unique
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refused_Build_Test,
    ::testing::Values(Refused_Case{"tile_of_a_room_without_owner", Type_Turret::Turret, 500, 0, 0, false, true, true},
                      Refused_Case{"no_free_tile", Type_Turret::Turret, 500, 0, 0, true, false, true},
                      Refused_Case{"cannot_pay", Type_Turret::Turret, 79, 0, 0, true, true, true},
                      Refused_Case{"a_reward_kind_is_no_building", Type_Turret::Coin, 500, 0, 0, true, true, true},
                      Refused_Case{"the_bed_is_not_built_on_a_tile", Type_Turret::Bed, 500, 0, 0, true, true, true},
                      Refused_Case{"sixth_turret", Type_Turret::Turret, 500, 5, 0, true, true, true},
                      Refused_Case{"second_repair_station", Type_Turret::Repair_Station, 500, 0, 1, true, true, true},
                      Refused_Case{"kind_without_template", Type_Turret::Garlic, 500, 0, 0, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Item_Test, a_computer_occupant_holds_at_most_five_turrets_whatever_perks_it_owns)
{
    // The perk is unlocked to show that it does not lift the computer occupant's limit of five.
    Unlock(Type_Skill_Tree::Skill_20_Turret_Add_Max_2);
    // Seven tiles and 10000 coins cover all seven attempts (7 * 80 = 560), so neither space nor
    // money can stop the building before the limit does.
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 10000, 0, 7);
    Data_Player& owner = Player(Type_Player::Player_2);
    int built = 0;
    // A free tile is fetched anew for each attempt, since the previous one has been replaced by a
    // turret. Attempts six and seven still get a tile and are refused all the same.
    for (int i = 0; i < 7; ++i)
        built += Utils::Check_Can_Build_Turret(&owner, Type_Player::Player_2, Type_Character::Student, Type_Turret::Turret,
                                               {80, 0}, Free_Tile(room))
                     ? 1
                     : 0;
    EXPECT_EQ(built, 5);
    EXPECT_EQ(owner.Get_Sum_Turret_Builded(), 5);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 5);
    // Five payments of 80 leave 9600; the two refused attempts cost nothing.
    EXPECT_EQ(owner.Get_Sum_Coin(), 10000 - 5 * 80);
}

TEST_F(Item_Test, gift_levels_are_one_based_for_turrets_and_energy_towers_and_stop_at_the_last_level)
{
    // Six tiles for five gifts, each of which takes one. The owner has no coins, so a gift is
    // shown to be free as well.
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 0, 0, 6);
    struct Case { Type_Turret kind; int gift_Level; int level; };
    // Gift level 3 becomes level 2, and 0 is held at 0 instead of turning negative. 99 stops at 3,
    // the last level of the turret table. A garlic has a single level, so its gift level of 5 has
    // no effect.
    for (Case c : {Case{Type_Turret::Turret, 3, 2}, Case{Type_Turret::Turret, 0, 0}, Case{Type_Turret::Energy_Tower, 1, 0},
                   Case{Type_Turret::Garlic, 5, 0}, Case{Type_Turret::Turret, 99, 3}}) {
        Base_Turret* item = Gift(room, c.kind, c.gift_Level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Get_Level_Curr(), c.level) << static_cast<int>(c.kind) << " gift " << c.gift_Level;
        // The owner's record is looked up by the item's id. Several turrets with different levels
        // stand in this room, so a lookup by kind could not tell them apart.
        EXPECT_EQ(Player(Type_Player::Player_2).Get_Level_Turret(item->Get_Id()), c.level);
    }
}

// ---- The human's purchases ----

struct Buy_Case {
    const char* name;
    Type_Turret kind;
    int coins;
    // Items of this kind counted before the purchase; they are added to the record without taking
    // a tile.
    int already_Built;
    std::vector<Type_Skill_Tree> perks;
    bool is_Challenge;
    // The saved number of other players' deaths. With Skill_31 each one is a credit for a free
    // build or upgrade.
    int deaths;
    bool expected;
    // Coins left after the attempt: the full amount on a refusal, and also when a credit paid.
    int coins_After;
    int deaths_After;
};

class Buy_Test : public Item_Test, public ::testing::WithParamInterface<Buy_Case> {};

TEST_P(Buy_Test, the_build_panel_pays_the_price_within_the_limit)
{
    const Buy_Case& c = GetParam();
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    // Mode and saved deaths are set before the room is made and the purchase tried, because the
    // limit and the price paid depend on them.
    if (c.is_Challenge) DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    DataSaved::Set_Count_Other_Player_Die(c.deaths);
    Room_Controller& room = Owned_Room(Type_Player::Player_1, c.coins, 100);
    Data_Player& human = Player(Type_Player::Player_1);
    // Counts the items without building them, which lets a row start with nine turrets in a room
    // of four tiles.
    for (int i = 0; i < c.already_Built; ++i) Utils::Increase_Number_Turret(&human, c.kind);
    EXPECT_EQ(Utils::Buy_Turret_By_Player(Free_Tile(room), c.kind), c.expected);
    EXPECT_EQ(human.Get_Sum_Coin(), c.coins_After);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), c.deaths_After);
    // The room has four tiles by default, so a purchase leaves three and a refusal leaves all
    // four.
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), c.expected ? 3 : 4);
    // Only these two kinds have a limit among the rows; for a garlic the count is not compared.
    if (c.kind == Type_Turret::Turret || c.kind == Type_Turret::Repair_Station) {
        EXPECT_EQ(Utils::Get_Count_For_Limit(human, c.kind), c.already_Built + (c.expected ? 1 : 0));
    }
}

using S = Type_Skill_Tree;
// A human may hold four turrets, or six with Skill_7, so rows with 4 and 6 built are refused while
// 5 with the perk passes. A turret costs 80: 100 coins leave 20, and 79 are one short. The credit
// row buys a garlic with no coins and goes from two deaths to one; without the perk the same two
// deaths buy nothing and stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, Buy_Test,
    ::testing::Values(Buy_Case{"turret_bought", Type_Turret::Turret, 100, 0, {}, false, 0, true, 20, 0},
                      Buy_Case{"turret_at_its_limit", Type_Turret::Turret, 100, 4, {}, false, 0, false, 100, 0},
                      Buy_Case{"skill_7_raises_the_limit", Type_Turret::Turret, 100, 5, {S::Skill_7_Turret_Add_Max_2}, false, 0, true, 20, 0},
                      Buy_Case{"skill_7_limit_reached", Type_Turret::Turret, 100, 6, {S::Skill_7_Turret_Add_Max_2}, false, 0, false, 100, 0},
                      Buy_Case{"challenge_turrets_are_unlimited", Type_Turret::Turret, 100, 9, {}, true, 0, true, 20, 0},
                      Buy_Case{"challenge_repair_station_still_limited", Type_Turret::Repair_Station, 400, 1, {}, true, 0, false, 400, 0},
                      Buy_Case{"cannot_pay", Type_Turret::Turret, 79, 0, {}, false, 0, false, 79, 0},
                      Buy_Case{"free_credit_pays_for_it", Type_Turret::Garlic, 0, 0, {S::Skill_31_Upgrade_Free}, false, 2, true, 0, 1},
                      Buy_Case{"deaths_without_the_perk_are_no_credit", Type_Turret::Garlic, 0, 0, {}, false, 2, false, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Item_Test, a_refused_purchase_spends_no_free_build_credit_and_no_backpack_item)
{
    Unlock(Type_Skill_Tree::Skill_31_Upgrade_Free);
    // Two credits and three backpack garlics are in store, so the missing owner, and later the
    // missing tile, is the sole reason for the refusals.
    DataSaved::Set_Count_Other_Player_Die(2);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Garlic, 3);
    // An unowned room: its tiles cannot take a build.
    Room_Controller& room = Make_Room(4);
    Run_Frames(1);
    EXPECT_FALSE(Utils::Buy_Turret_By_Player(Free_Tile(room), Type_Turret::Garlic));
    EXPECT_FALSE(Utils::Build_Turret_From_Packback(Free_Tile(room), Type_Turret::Garlic));
    // A null tile is refused as well, even though a credit could have paid for the garlic.
    EXPECT_FALSE(Utils::Buy_Turret_By_Player(nullptr, Type_Turret::Garlic));
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 2);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Garlic), 3);

    // The same room gets an owner and the same backpack call now succeeds, which shows that
    // ownership was the missing condition.
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
    ASSERT_TRUE(Utils::Build_Turret_From_Packback(Free_Tile(room), Type_Turret::Garlic));
    // The backpack item itself is the payment, 3 down to 2. The human has no coins here, and the
    // free build credits checked at the end remain at 2.
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Garlic), 2);
    // A successful build from the backpack also marks the backpack step of the tutorial as done.
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Use_Packback_Item());
    EXPECT_EQ(Player(Type_Player::Player_1).Get_Sum_Garlic_Builded(), 1);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 2);
}

TEST_F(Item_Test, the_backpack_keeps_the_turret_limit_even_in_challenge_mode)
{
    // Challenge mode lifts the turret limit in the build panel, as the purchase table shows, but
    // not for items taken from the backpack.
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Turret, 2);
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    // Four turrets are the limit without perks. Raising the counter leaves the tiles free, so the
    // refusal can't come from a lack of space.
    for (int i = 0; i < 4; ++i) Player(Type_Player::Player_1).Increase_Sum_Turret_Builded();
    EXPECT_FALSE(Utils::Build_Turret_From_Packback(Free_Tile(room), Type_Turret::Turret));
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Turret), 2);
}

// ---- Upgrades ----

TEST_F(Item_Test, an_upgrade_pays_the_next_price_and_raises_the_level_and_the_owners_record)
{
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Student, true);   // a Student has no discount
    // 60 coins pay for the first upgrade (50) and leave 10, too little for the second (70).
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 60);
    Bed_Controller* bed = room.Get_Bed_Controller();
    Data_Player& owner = Player(Type_Player::Player_2);
    EXPECT_EQ(bed->Get_Price_Upgrade().price_Coin, 50);
    // The first argument is true in the calls for a computer occupant and false in those for the
    // human. The price is read from the bed again for every upgrade because it changes with the
    // level.
    ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, bed->Get_Price_Upgrade(), bed));
    EXPECT_EQ(bed->Get_Level_Curr(), 1);
    EXPECT_EQ(owner.Get_Level_Turret(Type_Turret::Bed), 1);
    EXPECT_EQ(owner.Get_Sum_Coin(), 10);
    EXPECT_EQ(bed->Get_Price_Upgrade().price_Coin, 70);
    EXPECT_FALSE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, bed->Get_Price_Upgrade(), bed));
    EXPECT_EQ(bed->Get_Level_Curr(), 1);
    EXPECT_EQ(owner.Get_Sum_Coin(), 10);
}

// The table's last level is the last: an upgrade there is refused and costs nothing, so no record past
// the table is ever reached (a bed there would earn nothing, a door would have no health).
TEST_F(Item_Test, an_item_at_its_tables_last_level_is_not_upgraded_and_pays_nothing)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 10000);
    Bed_Controller* bed = room.Get_Bed_Controller();
    Data_Player& owner = Player(Type_Player::Player_2);
    // Three upgrades lead from level 0 to 3 and cost 50 + 70 + 90 = 210 coins, leaving plenty for
    // a fourth.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, bed->Get_Price_Upgrade(), bed));
    ASSERT_EQ(bed->Get_Level_Curr(), 3);
    EXPECT_FALSE(bed->Get_Has_Next_Level());
    const int coins = owner.Get_Sum_Coin();
    // The price is made up here and the owner can afford it, so the refusal must come from the
    // level and not from the money.
    EXPECT_FALSE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, Model_Price{90, 0}, bed));
    // These two calls go past the payment step and straight to the item. The level must hold at 3
    // here too, so the bound is kept by the item and not just by Utils.
    bed->InCrease_Level();
    bed->Upgrade_Item_Success();
    EXPECT_EQ(bed->Get_Level_Curr(), 3);
    EXPECT_EQ(owner.Get_Sum_Coin(), coins);
    EXPECT_EQ(bed->Get_Coin_Increase(), 9 + 1);   // the last level's yield (+1 for a Student)
}

TEST_F(Item_Test, skill_31_with_two_recorded_deaths_makes_two_upgrades_free_then_they_are_paid)
{
    Unlock(Type_Skill_Tree::Skill_31_Upgrade_Free);
    DataSaved::Set_Count_Other_Player_Die(2);
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 100);
    Bed_Controller* bed = room.Get_Bed_Controller();
    Data_Player& human = Player(Type_Player::Player_1);
    // The prices are 50, 70 and 90. The first two upgrades each use up a recorded death instead of
    // coins, so only the third is paid, leaving 10 of 100.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Utils::Update_Turret(false, &human, Type_Player::Player_1, bed->Get_Price_Upgrade(), bed));
    EXPECT_EQ(bed->Get_Level_Curr(), 3);
    EXPECT_EQ(human.Get_Sum_Coin(), 100 - 90);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
}

TEST_F(Item_Test, the_tutorial_upgrade_steps_are_free_for_the_human_only)
{
    // The free steps belong to an unfinished tutorial on loading level 0. Within it, the mission
    // index decides which item is free: 1 for the bed, 2 for the door.
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Current_Loading_Level(0);
    struct Case { int index; Type_Turret kind; bool is_Free; };
    for (Case c : {Case{1, Type_Turret::Bed, true}, Case{2, Type_Turret::Door, true}, Case{2, Type_Turret::Bed, false},
                   Case{3, Type_Turret::Bed, false}}) {
        DataSaved::Set_Index_Claimed_Mission_Tutorial(c.index);
        // Each row gets a fresh room with items at level 0 and an owner without coins, so an
        // upgrade can succeed only by being free.
        Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
        // Both branches are cast to the common base because the conditional operator needs a
        // single type for bed and door.
        Base_Turret* item = c.kind == Type_Turret::Bed ? static_cast<Base_Turret*>(room.Get_Bed_Controller())
                                                       : static_cast<Base_Turret*>(room.Get_Door_Of_Room());
        // The question and the upgrade itself must give the same answer; if they differed, an item
        // could be announced as free and then refused.
        EXPECT_EQ(Utils::Check_Upgrade_Free(*item), c.is_Free) << c.index;
        EXPECT_EQ(Utils::Update_Turret(false, &Player(Type_Player::Player_1), Type_Player::Player_1, item->Get_Price_Upgrade(), item),
                  c.is_Free)
            << c.index;
    }
}

// ---- Removal ----

TEST_F(Item_Test, removal_refunds_half_the_current_price_and_puts_a_tile_back_once)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    Data_Player& human = Player(Type_Player::Player_1);
    // The garlic is a gift, so the human still has 0 coins and everything found later is the
    // refund. The refund follows the item's price, not what was paid for it.
    Base_Turret* garlic = Gift(room, Type_Turret::Garlic);
    ASSERT_NE(garlic, nullptr);
    // Taken before the removal, to check later that the returned tile lies exactly where the item
    // stood.
    const engine::Vec3 at = garlic->Get_Object().Get_Local_Position();
    ASSERT_EQ(human.Get_Sum_Garlic_Builded(), 1);
    ASSERT_EQ(room.Get_Count_Ground_Can_Build(), 3);
    ASSERT_TRUE(Utils::Remove_Item_With_Refund(garlic));
    EXPECT_EQ(human.Get_Sum_Coin(), 100);   // half of 200
    EXPECT_EQ(human.Get_Sum_Garlic_Builded(), 0);
    EXPECT_EQ(human.Get_Total_Builded(Type_Turret::Garlic), 0);
    ASSERT_EQ(room.Get_Count_Ground_Can_Build(), 4);
    bool tile_Back = false;
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build())
        tile_Back = tile_Back || tile->Get_Object().Get_Local_Position() == at;
    EXPECT_TRUE(tile_Back);
    // The same garlic is removed again, once through the refund and once directly. Neither may pay
    // or add a tile a second time: coins stay at 100 and free tiles at 4.
    EXPECT_FALSE(Utils::Remove_Item_With_Refund(garlic));
    garlic->Remove_Item_Success();
    EXPECT_EQ(human.Get_Sum_Coin(), 100);
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4);
    // The bed belongs to the room itself and can't be removed for a refund.
    EXPECT_FALSE(Utils::Remove_Item_With_Refund(room.Get_Bed_Controller()));
}

TEST_F(Item_Test, removing_a_cross_clears_the_owners_immunity_even_while_another_cross_stands)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    Base_Turret* first = Gift(room, Type_Turret::Cross);
    ASSERT_NE(Gift(room, Type_Turret::Cross), nullptr);
    // The immunity is switched on by hand, so the test depends on the removal alone.
    Player(Type_Player::Player_1).Set_Immortal(true);
    // Removal does not look for other crosses: the flag is cleared although the owner's list still
    // holds the second one.
    first->Remove_Item_Success();
    EXPECT_FALSE(Player(Type_Player::Player_1).Get_Immortal());
    EXPECT_TRUE(Player(Type_Player::Player_1).Check_Has_Turret(Type_Turret::Cross));
}

TEST_F(Item_Test, a_turret_joins_its_rooms_list_when_built_and_leaves_it_when_destroyed_by_a_monster)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_2, 0);
    Base_Turret* turret = Gift(room, Type_Turret::Turret);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    EXPECT_EQ(Player(Type_Player::Player_2).Get_Sum_Turret_Builded(), 1);
    // Destruction by a monster must undo the same records as a removal: the room's turret list,
    // the owner's count and the used tile. If one were left behind, a limit or a target list would
    // count a turret that is gone.
    turret->Remove_Item_By_Boss();
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 0);
    EXPECT_EQ(Player(Type_Player::Player_2).Get_Sum_Turret_Builded(), 0);
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4);
}

// ---- Whether an upgrade can be bought, and the arrows that say so ----

struct Can_Upgrade_Case {
    const char* name;
    Type_Turret kind;
    // Level before the upgrade, counted from 0; 3 is the last one in these tables.
    int level;
    int coins;
    int energy;
    // Also counted from 0, so the bed's requirement of a door at level 2 is met by a 1 here.
    int door_Level;
    bool has_Owner;
    bool expected;
    // The owner's best level of the required kind recorded by the check (-1: no requirement).
    int connect;
};

class Can_Upgrade_Test : public Item_Test, public ::testing::WithParamInterface<Can_Upgrade_Case> {};

// Bed: next prices 50, 70, 90; level 3 needs the door at level 2 (counted from 1). Turret: next prices
// 70, 95 + 10 energy, 130 + 15 energy; level 3 needs the energy tower at level 2. Door: 40, 55, 75.
TEST_P(Can_Upgrade_Test, an_upgrade_can_be_bought_below_the_last_level_with_its_requirement_and_its_price)
{
    const Can_Upgrade_Case& c = GetParam();
    Room_Controller& room = Make_Room(4);
    Run_Frames(1);
    if (c.has_Owner) room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    Door_Controller* door = room.Get_Door_Of_Room();
    // The level is set directly instead of by upgrading, so the price and the owner's record are
    // brought up to date by hand, in that order. The bed's requirement is compared with the door
    // level recorded for the owner.
    door->Set_Level_Curr(c.door_Level);
    door->Update_Model_Price();
    door->Add_Data_To_Player();
    Base_Turret_Can_Upgrade* item = nullptr;
    if (c.kind == Type_Turret::Bed) item = room.Get_Bed_Controller();
    if (c.kind == Type_Turret::Door) item = door;
    // Gift returns the general item type. The cast yields null for a kind that has no upgrades,
    // which the assertion below catches.
    if (c.kind == Type_Turret::Turret) item = dynamic_cast<Base_Turret_Can_Upgrade*>(Gift(room, Type_Turret::Turret, 1));
    ASSERT_NE(item, nullptr);
    item->Set_Level_Curr(c.level);
    item->Update_Model_Price();
    item->Add_Data_To_Player();
    // The money goes to Player_2 even when the room has no owner, so in that row the missing owner
    // alone forbids the upgrade.
    owner.Increase_Coin(c.coins, false);
    owner.Increase_Energy(c.energy);
    EXPECT_EQ(item->Check_Can_Upgrade(), c.expected);
    // Rows with -1 skip this. Otherwise the check must have recorded the level it found, whether
    // or not that was enough.
    if (c.connect >= 0) {
        EXPECT_EQ(item->Get_Level_Turret_Connect(), c.connect);
    }
    // Asking changes nothing.
    EXPECT_EQ(owner.Get_Sum_Coin(), c.coins);
    EXPECT_EQ(item->Get_Level_Curr(), c.level);
}

// The rows sit on both sides of each border. A bed at level 2 with its 90 coins passes with the
// door at 1, while 1000 coins don't help with the door at 0. A turret at level 1 needs 95 coins
// and 10 energy, so 9 energy refuse it. A connect of 0 stands for a door at its first level as
// well as for an energy tower that was never built.
INSTANTIATE_TEST_SUITE_P(
    Cases, Can_Upgrade_Test,
    ::testing::Values(Can_Upgrade_Case{"bed_at_the_exact_price", Type_Turret::Bed, 0, 50, 0, 0, true, true, -1},
                      Can_Upgrade_Case{"bed_one_coin_short", Type_Turret::Bed, 0, 49, 0, 0, true, false, -1},
                      Can_Upgrade_Case{"bed_whose_door_is_below_the_requirement", Type_Turret::Bed, 2, 1000, 0, 0, true, false, 0},
                      Can_Upgrade_Case{"bed_whose_door_meets_the_requirement", Type_Turret::Bed, 2, 90, 0, 1, true, true, 1},
                      Can_Upgrade_Case{"bed_at_the_last_level", Type_Turret::Bed, 3, 1000, 0, 3, true, false, -1},
                      Can_Upgrade_Case{"door_without_requirement", Type_Turret::Door, 0, 40, 0, 0, true, true, -1},
                      Can_Upgrade_Case{"turret_one_energy_short", Type_Turret::Turret, 1, 95, 9, 0, true, false, -1},
                      Can_Upgrade_Case{"turret_with_coins_and_energy", Type_Turret::Turret, 1, 95, 10, 0, true, true, -1},
                      Can_Upgrade_Case{"turret_without_the_energy_tower_it_needs", Type_Turret::Turret, 2, 1000, 100, 0, true,
                                       false, 0},
                      Can_Upgrade_Case{"bed_of_a_room_without_owner", Type_Turret::Bed, 0, 1000, 0, 0, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class Marker_Test : public Item_Test {
protected:
    // Reads the marker's own active flag, not the state of its parents. Tiles are accepted as
    // well, since they share the item base class; their marker is the "+".
    static bool Shown(const Base_Turret& item) { return item.m_Obj_Upgrade->Is_Active_Self(); }
};

// What is tested: the human's bed and door as its coins rise (the door follows every coin change, the
// bed looks at each payment: it earns 5 a second). Expected: each arrow shows exactly while its next
// level is affordable, a computer occupant's never do, and the build tiles' "+" show for the human only.
TEST_F(Marker_Test, the_humans_arrows_show_exactly_while_an_upgrade_is_affordable)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    Data_Player& human = Player(Type_Player::Player_1);
    Bed_Controller& bed = *room.Get_Bed_Controller();
    Door_Controller& door = *room.Get_Door_Of_Room();
    // Slightly more than a second, so that exactly one payment of 5 coins falls within it. The
    // assertion that follows secures this starting amount for the sums below.
    Run_Seconds(1.05);
    ASSERT_EQ(human.Get_Sum_Coin(), 5);
    EXPECT_FALSE(Shown(bed));
    EXPECT_FALSE(Shown(door));
    human.Increase_Coin(35, true);   // 40: the door's price
    EXPECT_TRUE(Shown(door));
    EXPECT_FALSE(Shown(bed));
    human.Increase_Coin(5, true);   // 45, and 50 after the next payment: the bed's price
    EXPECT_FALSE(Shown(bed));
    // The second payment brings 45 to 50, and the bed looks at its price at that moment.
    Run_Seconds(1.0);
    EXPECT_TRUE(Shown(bed));
    // 50 - 20 = 30 is below the door's 40, and its arrow goes at once. The bed's arrow is not
    // checked here because the bed looks again only at its next payment.
    human.Decrease_Coin(20);
    EXPECT_FALSE(Shown(door));
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build()) EXPECT_TRUE(Shown(*tile));

    // 5000 coins would cover any upgrade, so hidden arrows in this room are due to the owner being
    // a computer occupant.
    Room_Controller& other = Owned_Room(Type_Player::Player_2, 5000, 0);
    Player(Type_Player::Player_2).Increase_Coin(10, true);
    Run_Seconds(1.05);
    EXPECT_FALSE(Shown(*other.Get_Bed_Controller()));
    EXPECT_FALSE(Shown(*other.Get_Door_Of_Room()));
    for (Ground_Controller* tile : other.Get_All_Ground_Can_Build()) EXPECT_FALSE(Shown(*tile));

    // When the room loses its owner, the "+" on its tiles must go too.
    room.Set_Player_Owner(Type_Player::None);
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build()) EXPECT_FALSE(Shown(*tile));
}

// What is tested: the human upgrades its door and its bed to the last level with coins to spare.
// Expected: each arrow disappears with the last upgrade, not a payment later.
TEST_F(Marker_Test, an_arrow_goes_as_soon_as_its_item_reaches_the_last_level)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    Data_Player& human = Player(Type_Player::Player_1);
    Bed_Controller& bed = *room.Get_Bed_Controller();
    Door_Controller& door = *room.Get_Door_Of_Room();
    // Enough for both items up to the last level: the door costs 40 + 55 + 75 = 170 and the bed
    // 210.
    human.Increase_Coin(10000, true);
    // One payment has to pass before the bed's arrow can appear, as the bed checks its price then.
    Run_Seconds(1.05);
    for (Base_Turret_Can_Upgrade* item : {static_cast<Base_Turret_Can_Upgrade*>(&door), static_cast<Base_Turret_Can_Upgrade*>(&bed)}) {
        // The arrow must be visible before every single upgrade. The assertion on the upgrade also
        // guards the loop: a refused one would leave the level unchanged and the loop would run
        // forever.
        while (item->Get_Has_Next_Level()) {
            EXPECT_TRUE(Shown(*item)) << static_cast<int>(item->Get_Type_Turret()) << " at " << item->Get_Level_Curr();
            ASSERT_TRUE(Utils::Update_Turret(false, &human, Type_Player::Player_1, item->Get_Price_Upgrade(), item));
        }
        EXPECT_EQ(item->Get_Level_Curr(), 3);
        // No frame has run since the last upgrade, so the upgrade itself must have hidden the
        // arrow.
        EXPECT_FALSE(Shown(*item)) << static_cast<int>(item->Get_Type_Turret());
    }
    // A further coin change and a further payment trigger both checks again; neither may bring an
    // arrow back at the last level.
    human.Increase_Coin(1, true);
    Run_Seconds(1.05);
    EXPECT_FALSE(Shown(bed));
    EXPECT_FALSE(Shown(door));
}

TEST_F(Marker_Test, the_bed_and_door_tutorial_steps_show_their_arrow_without_coins)
{
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    DataSaved::Set_Current_Loading_Level(0);
    struct Case { int index; bool bed; bool door; };
    // Step 1 shows the bed's arrow, step 2 the door's, and step 3 neither.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        DataSaved::Set_Index_Claimed_Mission_Tutorial(c.index);
        Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
        // One payment passes in each row, so after three rows the human has at most 15 coins. That
        // is below the door's 40 and the bed's 50, so an arrow that shows can come only from the
        // tutorial step.
        Run_Seconds(1.05);
        EXPECT_EQ(Shown(*room.Get_Bed_Controller()), c.bed) << c.index;
        EXPECT_EQ(Shown(*room.Get_Door_Of_Room()), c.door) << c.index;
        // The room is released and destroyed, and one frame is run, so that its bed no longer
        // earns while the next row is measured.
        room.Set_Player_Owner(Type_Player::None);
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

// ---- Taps ----

TEST_F(Item_Test, a_tap_opens_the_panel_for_the_humans_own_items_only)
{
    Room_Controller& human_Room = Owned_Room(Type_Player::Player_1, 0);
    Bed_Controller* bed = human_Room.Get_Bed_Controller();
    bed->On_Ready_Click_Turret();
    ASSERT_EQ(Screens().Get_Count_Open_UI_Upgrade(), 1);
    // The panel receives the level to be reached and its price: 1 and 50 coins for a bed at level
    // 0, whose current price is 0.
    EXPECT_EQ(Screens().m_Last_Next.level, 1);
    EXPECT_EQ(Screens().m_Last_Next.price_Upgrades.price_Coin, 50);
    EXPECT_EQ(Screens().m_Last_Current.price_Coin, 0);
    Base_Turret* garlic = Gift(human_Room, Type_Turret::Garlic);
    garlic->On_Ready_Click_Turret();   // a single-level building still opens the panel (removal only)
    EXPECT_EQ(Screens().Get_Count_Open_UI_Upgrade(), 2);
    // A free tile opens the build panel, which has its own counter; the upgrade counter stays as
    // it is.
    Free_Tile(human_Room)->On_Ready_Click_Turret();
    EXPECT_EQ(Screens().Get_Count_Open_UI_Build(), 1);
    garlic->Set_Can_Click(false);   // only a Priest's holy water answers its own flag
    garlic->On_Ready_Click_Turret();
    EXPECT_EQ(Screens().Get_Count_Open_UI_Upgrade(), 3);

    // Taps on a computer occupant's bed and tile open nothing, so both counters keep the values
    // reached with the human's items.
    Room_Controller& other = Owned_Room(Type_Player::Player_2, 0);
    other.Get_Bed_Controller()->On_Ready_Click_Turret();
    Free_Tile(other)->On_Ready_Click_Turret();
    EXPECT_EQ(Screens().Get_Count_Open_UI_Upgrade(), 3);
    EXPECT_EQ(Screens().Get_Count_Open_UI_Build(), 1);
}

// The panel stops at level 19 even for a kind whose table goes further.
TEST_F(Item_Test, from_level_19_on_a_tap_shows_the_maximum_level_notice_even_when_the_table_goes_on)
{
    Data_Info_Turret& table = m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Turret)];
    // Extends the table to 25 levels by repeating its last record. The three lists are indexed by
    // the same level and must grow together. The added levels have no requirement, and std::vector
    // allows its own last element to be passed to push_back.
    while (table.m_All_Price_Upgrades.size() < 25) {
        table.m_All_Price_Upgrades.push_back(table.m_All_Price_Upgrades.back());
        table.model_Skills.push_back(table.model_Skills.back());
        table.m_Requirement_Upgrades.push_back({Type_Turret::None, 0});
    }
    struct Case { int level; bool opens_Panel; };
    // One tile for each of the five turrets. Gifts are not held to the human's limit of four
    // turrets.
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0, 0, 5);
    for (const Case& c : {Case{0, true}, Case{18, true}, Case{19, false}, Case{20, false}, Case{24, false}}) {
        // Gift levels count from 1, hence the + 1 to arrive at the level of the row.
        Base_Turret* turret = Gift(room, Type_Turret::Turret, c.level + 1);
        ASSERT_NE(turret, nullptr);
        ASSERT_EQ(turret->Get_Level_Curr(), c.level);
        // The counters run on through all rows, so each tap is measured by its difference. At
        // level 18 the panel opens and offers 19; at 19 the notice comes instead, although the
        // table goes on to 24.
        const int panels = Screens().Get_Count_Open_UI_Upgrade();
        const int notices = Screens().Get_Count_Max_Level();
        turret->On_Ready_Click_Turret();
        EXPECT_EQ(Screens().Get_Count_Open_UI_Upgrade(), panels + (c.opens_Panel ? 1 : 0)) << c.level;
        EXPECT_EQ(Screens().Get_Count_Max_Level(), notices + (c.opens_Panel ? 0 : 1)) << c.level;
        if (c.opens_Panel) {
            EXPECT_EQ(Screens().m_Last_Next.level, c.level + 1);
        }
    }
}

TEST_F(Item_Test, at_the_last_level_a_tap_shows_the_maximum_level_notice_instead_of_the_panel)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1, 0);
    Door_Controller* door = room.Get_Door_Of_Room();
    // Level 3 is the end of the door's own table, so here the table and not the fixed bound of 19
    // brings up the notice. The price is refreshed after the level is set directly.
    door->Set_Level_Curr(3);
    door->Update_Model_Price();
    door->On_Ready_Click_Turret();
    EXPECT_EQ(Screens().Get_Count_Open_UI_Upgrade(), 0);
    EXPECT_EQ(Screens().Get_Count_Max_Level(), 1);
}

} // namespace

namespace {

// What is tested: the human's bed, door and energy tower rising level by level, and a bible built,
// in a story night at the quest level, with the upgrade quests asking for level 3 (Lv 3, index 2);
// a computer occupant doing the same. Expected: each of the human's items keeps its next level as its
// quest's progress and completes the quest on reaching it; the bible completes the build quest; the
// computer occupant's items count for nothing.
TEST_F(Item_Test, the_humans_items_report_their_daily_quest_steps)
{
    // A local copy of the content, so that the quest conditions can be changed for this test
    // without touching the fixture's own tables.
    Game_Content quests = Content_Fixtures::Shipped_Content();
    // The bed and door tables of the fixture end at level 3, shown as Lv 4, so the Lv 8 these
    // quests ask for could not be reached. The condition is lowered to Lv 3.
    for (Type_Quest_Daily kind : {Type_Quest_Daily::Upgrade_Bed_LV_8, Type_Quest_Daily::Upgrade_Door_LV_8})
        quests.m_All_Data_Daily_Quest[static_cast<std::size_t>(kind)].m_Condition_Quest[0].m_Amount_Or_Level = 3;
    Daily_Quest_Manager& manager = Make_Object("Daily_Quest_Manager").Add_Component<Daily_Quest_Manager>();
    manager.Set_Content(&quests);
    using M = Type_Mission_Daily;
    // The same steps run for both owners. The computer occupant's round expects 0 progress and no
    // completion at every point where the human's expects a result.
    for (Type_Player owner : {Type_Player::Player_2, Type_Player::Player_1}) {
        SCOPED_TRACE(owner == Type_Player::Player_1 ? "the human" : "a computer occupant");
        const bool is_Human = owner == Type_Player::Player_1;
        // The order of the list fixes the slots: bed quest in Mission_1, door quest in Mission_2,
        // energy tower quest in Mission_3.
        test_support::Set_Quest_Day({Type_Quest_Daily::Upgrade_Bed_LV_8, Type_Quest_Daily::Upgrade_Door_LV_8,
                                     Type_Quest_Daily::Energy_Tower_LV_3});
        DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
        Room_Controller& room = Owned_Room(owner, 0);
        Run_Frames(2);
        EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_1), is_Human ? 1 : 0) << "the bed taken at Lv 1";
        Bed_Controller& bed = *room.Get_Bed_Controller();
        // The level is raised directly, without paying, as the owner has no coins. Progress counts
        // from 1: level 1 is stored as 2, and the quest completes at level 2, which is Lv 3.
        bed.InCrease_Level();
        EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_1), is_Human ? 2 : 0);
        EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_1));
        bed.InCrease_Level();
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_1), is_Human);
        Door_Controller& door = *room.Get_Door_Of_Room();
        door.InCrease_Level();
        door.InCrease_Level();
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_2), is_Human);
        // A gift level of 1 puts the tower at level 0, so it takes two raises to reach Lv 3, like
        // the bed and the door.
        Base_Turret* tower = Gift(room, Type_Turret::Energy_Tower, 1);
        ASSERT_NE(tower, nullptr);
        tower->InCrease_Level();
        EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_3), is_Human ? 2 : 0);
        tower->InCrease_Level();
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_3), is_Human);

        // A new set of quests replaces the first, so Mission_1 now stands for the build quest and
        // starts out incomplete.
        test_support::Set_Quest_Day({Type_Quest_Daily::Build_1_Of_2_Turret, Type_Quest_Daily::Kill_1_Monster,
                                     Type_Quest_Daily::Survive_1_Night});
        // A garlic is not one of the buildings this quest accepts, so it must leave the quest
        // open; the bible then completes it.
        ASSERT_NE(Gift(room, Type_Turret::Garlic), nullptr);
        EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_1));
        ASSERT_NE(Gift(room, Type_Turret::Bible), nullptr);
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_1), is_Human);
        // Clears the room away, with a frame to carry it out, before the next owner gets one.
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

} // namespace
