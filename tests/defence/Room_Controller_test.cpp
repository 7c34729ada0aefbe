// The room: taking and releasing it, reserved turret tiles, gift builds, the computer build step,
// attackers and the meteorite signal, stun queries, random turrets and the waiting line.
#include "defence/Room_Controller.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "core/Tags.h"
#include "data/Content_Loader.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Trigger_Shape.h"
#include "engine/Trigger_System.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Content_Fixtures.h"

namespace {

using defence_test::Match_Room_Fixture;
using defence_test::Recording_Boss;
using defence_test::Rules_Fixture;

// The tests here follow one pattern: make a room, run a frame, claim it through its bed, then step
// simulated time and read the result. Timings such as 0.9, 1.05 or 1.1 seconds sit just before or
// just after a one-second timer, so changing a delay in the room means revisiting them.
class Room_Test : public Rules_Fixture {
protected:
    // `tiles` free tiles at x = 1 .. tiles, with the computer occupant's turret cells at these x.
    Room_Controller& Room_With_Cells(int tiles, const std::vector<float>& cells)
    {
        Room_Controller& room = Make_Room(tiles);
        std::vector<engine::Vec3> locations;
        for (float x : cells) locations.emplace_back(x, 0.0f, 0.0f);
        // The cells are set before a frame has run. The room reads them about a second after its
        // start, so a later call could miss the reservation.
        room.Set_All_Location_Of_Turret_AI(locations);
        return room;
    }
    // Gives the tiles' x values in ascending order. The reserved list is shuffled, so a direct
    // comparison with an expected list would fail at random.
    static std::vector<float> Xs(const std::vector<Ground_Controller*>& tiles)
    {
        std::vector<float> xs;
        for (Ground_Controller* tile : tiles) xs.push_back(tile->Get_Object().Get_Position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The sleeper earns every second; these tests count only what the build step spends.
    static void Quiet_Bed(Room_Controller& room) { room.Get_Bed_Controller()->Set_Enabled(false); }
    // The component records the orders it gets in m_Attack_Orders and m_Line_Orders, so a test can
    // read what the room or the registry told the monster to do.
    Recording_Boss& Boss(const char* name = "Boss") { return Make_Object(name).Add_Component<Recording_Boss>(); }
    // Walks the children of the room's scene object instead of asking the controller, so the count
    // shows what really stands in the scene. An item that is still attached but no longer alive is
    // left out.
    int Count_Items(Room_Controller& room, Type_Turret kind)
    {
        int count = 0;
        for (engine::Scene_Object* child : room.Get_Object().Get_Children())
            if (Base_Turret* item = child->Get_Component<Base_Turret>(); item && item->Is_Alive() && item->Get_Type_Turret() == kind)
                ++count;
        return count;
    }
};

// ---- Ownership ----

TEST_F(Room_Test, taking_a_room_hands_the_owner_to_every_item_and_releasing_it_takes_it_back)
{
    Room_Controller& room = Make_Room(3);
    Run_Frames(1);
    bool entered = false;
    // The listener must be in place before the bed is claimed, since the signal is raised during
    // that call. It captures a local by reference, which is fine as long as the signal is not
    // raised after the test body ends.
    Player(Type_Player::Player_2).Get_Live_Data_Enter_Room()->OnValueChanged.Add_Listener([&] { entered = true; });
    // The claim goes in through the bed, and the bed passes the owner on to the room, the door and
    // the tiles. Calling the room directly would leave that path untested.
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    EXPECT_TRUE(entered);
    EXPECT_EQ(room.Get_Player_Owner(), Type_Player::Player_2);
    EXPECT_EQ(room.Get_Bed_Controller()->Get_Type_Player(), Type_Player::Player_2);
    EXPECT_EQ(room.Get_Door_Of_Room()->Get_Type_Player(), Type_Player::Player_2);
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build()) EXPECT_EQ(tile->Get_Type_Player(), Type_Player::Player_2);
    EXPECT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 1);
    // Taking the room also enters its bed among the player's items, although the player has bought
    // nothing.
    EXPECT_TRUE(Player(Type_Player::Player_2).Check_Has_Turret(Type_Turret::Bed));

    // A release goes through the room itself, with None as the owner, and must reach the same
    // tiles and door that the claim reached.
    room.Set_Player_Owner(Type_Player::None);
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build()) EXPECT_EQ(tile->Get_Type_Player(), Type_Player::None);
    EXPECT_EQ(room.Get_Door_Of_Room()->Get_Type_Player(), Type_Player::None);
}

// ---- Reserved turret tiles ----

TEST_F(Room_Test, one_second_after_start_the_turret_cells_are_reserved_in_order_until_one_is_no_free_tile)
{
    struct Case { int tiles; std::vector<float> cells; std::vector<float> reserved; };
    // In {1, 9, 2} no tile lies at x = 9, so the reservation stops there and tile 2 stays free
    // although it exists. The last row lists eight good cells and gets six, which pins the upper
    // limit of six reserved tiles.
    for (const Case& c : {Case{4, {1, 3}, {1, 3}}, Case{4, {1, 9, 2}, {1}}, Case{4, {}, {}},
                          Case{8, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}}}) {
        Room_Controller& room = Room_With_Cells(c.tiles, c.cells);
        Run_Frames(1);
        // Nothing is reserved after the first frame. Code that needs the reserved list has to wait
        // for the one-second delay.
        EXPECT_EQ(room.Get_Count_Ground_Using_Build_Turret(), 0);
        Run_Seconds(1.05);
        EXPECT_EQ(Xs(room.Get_All_Ground_Using_Build_Turret()), c.reserved);
        // A reservation moves a tile from one list to the other. With 4 tiles and cells {1, 3} the
        // counts are 2 + 2; a tile kept in both lists would give 6.
        EXPECT_EQ(room.Get_Count_Ground_Can_Build() + room.Get_Count_Ground_Using_Build_Turret(), c.tiles);
        // The next case builds its room at the same place, so the old one has to be gone first.
        // The frame after the call lets the destruction finish.
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

// ---- Gift builds ----

TEST_F(Room_Test, a_gift_takes_its_preferred_list_and_falls_back_to_the_other)
{
    struct Case { const char* name; int tiles; std::vector<float> cells; Type_Turret kind; float expected_X; };
    // Turrets look in the reserved list first and other kinds in the free list first. In the
    // garlic row with cell {3} the free tiles are 1 and 2, and a pick between two takes the first,
    // hence x = 1. Without reserved tiles a turret picks from 1 and 2 in the same way.
    for (const Case& c : {Case{"turret_on_a_reserved_tile", 3, {3}, Type_Turret::Turret, 3},
                          Case{"turret_on_a_free_tile_without_reserved_ones", 2, {}, Type_Turret::Turret, 1},
                          Case{"garlic_on_a_free_tile", 3, {3}, Type_Turret::Garlic, 1},
                          Case{"garlic_on_a_reserved_tile_without_free_ones", 2, {1, 2}, Type_Turret::Garlic, 1}}) {
        Room_Controller& room = Room_With_Cells(c.tiles, c.cells);
        Run_Frames(1);
        // The reservation must be done before the gift. Without this wait the reserved list would
        // be empty and the first row's turret would land on a free tile.
        Run_Seconds(1.05);
        room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
        Base_Turret* item = Gift(room, c.kind);
        ASSERT_NE(item, nullptr) << c.name;
        // With two or more tiles the pick never takes the last one (deliberate), so a shuffled reserved
        // list of two gives whichever came first; the cases keep the choice unambiguous or check the list.
        if (c.cells.size() == 2) {
            // The expected x of that row is not used. The count falling from 2 to 1 shows that the
            // garlic took a reserved tile.
            EXPECT_EQ(room.Get_Count_Ground_Using_Build_Turret(), 1) << c.name;
        } else {
            EXPECT_EQ(item->Get_Object().Get_Position().x, c.expected_X) << c.name;
        }
        // The player gives up the room before it is destroyed, because the next case claims a new
        // room for the same player.
        room.Set_Player_Owner(Type_Player::None);
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

TEST_F(Room_Test, with_two_free_tiles_a_random_pick_always_takes_the_first_and_with_one_that_one)
{
    // The pick is random, so one trial proves little. An even choice between two tiles would pass
    // all six trials by luck once in 64 runs.
    for (int trial = 0; trial < 6; ++trial) {
        // The rooms of earlier trials stay in the scene, so each new one is placed 10 units
        // further along.
        Room_Controller& room = Make_Room(2, {10.0f * static_cast<float>(trial), 0.0f});
        Run_Frames(1);
        room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
        // Both positions are read before the first gift, because a gift takes its tile out of this
        // list and index 1 would then be out of range.
        const float first = room.Get_All_Ground_Can_Build()[0]->Get_Object().Get_Position().x;
        const float second = room.Get_All_Ground_Can_Build()[1]->Get_Object().Get_Position().x;
        EXPECT_EQ(Gift(room, Type_Turret::Garlic)->Get_Object().Get_Position().x, first);
        // One tile is left now, so the rule that skips the last tile must not apply. If it did, a
        // room could never fill its last tile.
        EXPECT_EQ(Gift(room, Type_Turret::Garlic)->Get_Object().Get_Position().x, second);
        room.Set_Player_Owner(Type_Player::None);
    }
}

TEST_F(Room_Test, a_gift_with_no_tile_left_or_no_owner_builds_and_counts_nothing)
{
    // A single tile makes both refusals visible: the first call fails for want of an owner, the
    // third for want of a tile.
    Room_Controller& room = Make_Room(1);
    Run_Frames(1);
    EXPECT_EQ(Gift(room, Type_Turret::Garlic), nullptr);   // no owner yet
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
    ASSERT_NE(Gift(room, Type_Turret::Garlic), nullptr);
    EXPECT_EQ(Gift(room, Type_Turret::Garlic), nullptr);
    // Three gifts were asked for and one was placed. A refused gift must leave the counter alone,
    // so the sum is 1.
    EXPECT_EQ(Player(Type_Player::Player_1).Get_Sum_Garlic_Builded(), 1);
    EXPECT_FALSE(room.Check_Is_Empty_Slot_To_Build());
}

// ---- The computer build step ----

// What is tested: a computer occupant with 400 coins whose plan asks to buy a turret, then a garlic,
// then to upgrade the bed. Expected: each purchase happens within about a second, on a reserved tile
// for the turret and a free one for the garlic; the price is paid and the target cleared each time.
TEST_F(Room_Test, the_computer_build_step_spends_its_coins_on_its_plan)
{
    Room_Controller& room = Room_With_Cells(4, {4});
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    // With the bed still earning, the exact coin sums below would not hold. They run 400 - 80 =
    // 320, then 320 - 200 = 120, then 120 - 50 = 70.
    Quiet_Bed(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(400, false);
    owner.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {80, 0});
    // The reservation and the first build step both fall due about a second from here. The window
    // covers two steps, so a step that comes before the tile is reserved is made up for by the
    // next one.
    Run_Seconds(2.1);
    // This is an assertion that stops the test, because the next line reads the first turret of
    // the list.
    ASSERT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    EXPECT_EQ(room.Get_All_Turret_In_Room()[0]->Get_Object().Get_Position().x, 4.0f);
    EXPECT_EQ(owner.Get_Sum_Coin(), 320);
    // The target holds one purchase at a time and is cleared once it is paid. Otherwise the second
    // step in the window would buy another turret.
    EXPECT_EQ(owner.Get_Target_Build_Or_Update(), Type_Turret::None);

    // The garlic has to go to one of the three free tiles, as the only reserved tile is already
    // taken by the turret.
    owner.Set_Target_Build_Or_Update(Type_Turret::Garlic, Status_Action_Turrert::Buy, {200, 0});
    Run_Seconds(1.1);
    EXPECT_EQ(Count_Items(room, Type_Turret::Garlic), 1);
    EXPECT_EQ(owner.Get_Sum_Coin(), 120);

    owner.Set_Target_Build_Or_Update(Type_Turret::Bed, Status_Action_Turrert::Upgrade, {50, 0});
    Run_Seconds(1.1);
    // Levels count from 0, so a single upgrade gives level 1.
    EXPECT_EQ(room.Get_Bed_Controller()->Get_Level_Curr(), 1);
    EXPECT_EQ(owner.Get_Sum_Coin(), 70);
    EXPECT_EQ(owner.Get_Target_Build_Or_Update(), Type_Turret::None);
}

TEST_F(Room_Test, a_computer_occupant_without_reserved_tiles_upgrades_its_turret_instead_of_adding_one)
{
    // With no cells nothing gets reserved, so the build step has no tile for a turret even though
    // four tiles are free.
    Room_Controller& room = Room_With_Cells(4, {});
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Quiet_Bed(room);
    Base_Turret* turret = Gift(room, Type_Turret::Turret);
    ASSERT_NE(turret, nullptr);   // gifts still place turrets on free tiles
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(1000, false);
    owner.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {80, 0});
    Run_Seconds(2.1);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    EXPECT_EQ(turret->Get_Level_Curr(), 1);
    // The plan carries the purchase price of 80, but the upgrade charges its own price of 70: 1000
    // - 70 = 930. Two steps fit into 2.1 seconds, yet a single upgrade is paid.
    EXPECT_EQ(owner.Get_Sum_Coin(), 930);
}

// What is tested: a turret purchase in a room with no turret cell and no turret (a monster's skill can
// leave a room so). Expected: the step turns to the bed or the door instead of waiting on the turret
// for the rest of the match.
TEST_F(Room_Test, a_turret_purchase_with_no_cell_and_no_turret_to_upgrade_turns_to_the_bed_or_door)
{
    Room_Controller& room = Room_With_Cells(4, {});
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Quiet_Bed(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(1000, false);
    owner.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {80, 0});
    for (int cycle = 0; cycle < 12 && owner.Get_Sum_Coin() == 1000; ++cycle) Run_Seconds(1.0);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 0);
    EXPECT_EQ(room.Get_Bed_Controller()->Get_Level_Curr() + room.Get_Door_Of_Room()->Get_Level_Curr(), 1);
    EXPECT_LT(owner.Get_Sum_Coin(), 1000);
}

TEST_F(Room_Test, the_plans_turret_ceiling_turns_a_turret_purchase_into_an_upgrade)
{
    Room_Controller& room = Room_With_Cells(5, {1, 2, 3, 4});
    Run_Frames(1);
    // Here the reservation is finished before the room is taken, so the first build step surely
    // finds a reserved tile and the time windows below can be one step wide.
    Run_Seconds(1.05);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Quiet_Bed(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    // Four tiles are reserved and one turret is allowed. The ceiling is therefore what blocks the
    // second turret, not a lack of space.
    owner.Set_Max_Turret_Can_Build(1);
    owner.Increase_Coin(1000, false);
    owner.Increase_Energy(100);
    // The first step runs a second after the room was taken; later ones every second after it.
    owner.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {80, 0});
    Run_Seconds(1.1);
    ASSERT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    for (int i = 0; i < 2; ++i) {
        owner.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {80, 0});
        // The first window ended about 0.1 seconds after a step, so each new target waits about
        // 0.9 seconds and each one-second window holds exactly one step.
        Run_Seconds(1.0);
    }
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    EXPECT_EQ(room.Get_All_Turret_In_Room()[0]->Get_Level_Curr(), 2);
    // One purchase for 80 and two upgrades for 70 and 95 leave 755 coins. Level 2 on the line
    // above matches the two upgrades.
    EXPECT_EQ(owner.Get_Sum_Coin(), 1000 - 80 - 70 - 95);
    EXPECT_EQ(owner.Get_Sum_Energy(), 100 - 10);
}

TEST_F(Room_Test, computer_upgrades_stop_at_the_tables_last_level)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Quiet_Bed(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(10000, false);
    // Eight requests for a door that can rise three times leave five that must change nothing.
    // Without the stop, the level would run past the table.
    for (int i = 0; i < 8; ++i) {
        // The target carries an empty price, yet 40, 55 and 75 coins are paid. The cost of an
        // upgrade comes from the item, not from the plan.
        owner.Set_Target_Build_Or_Update(Type_Turret::Door, Status_Action_Turrert::Upgrade, {});
        Run_Seconds(1.0);
    }
    EXPECT_EQ(room.Get_Door_Of_Room()->Get_Level_Curr(), 3);
    EXPECT_EQ(owner.Get_Sum_Coin(), 10000 - 40 - 55 - 75);
    EXPECT_GT(room.Get_Door_Of_Room()->Get_Max_HP(), 0.0f);
}

TEST_F(Room_Test, a_released_room_runs_no_build_step)
{
    Room_Controller& room = Room_With_Cells(4, {1});
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Quiet_Bed(room);
    // The release comes before any time has passed, so the timer started by the claim has not
    // fired yet. Coins, a plan and free tiles are all there afterwards, which leaves the release
    // as the one thing holding the build back.
    room.Set_Player_Owner(Type_Player::None);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(1000, false);
    owner.Set_Target_Build_Or_Update(Type_Turret::Garlic, Status_Action_Turrert::Buy, {200, 0});
    // Three seconds are enough for more than one step, so a timer that keeps running after the
    // release would show up as spent coins.
    Run_Seconds(3.0);
    EXPECT_EQ(owner.Get_Sum_Coin(), 1000);
    EXPECT_EQ(Count_Items(room, Type_Turret::Garlic), 0);
}

// ---- Perk gifts of computer occupants ----

TEST_F(Room_Test, random_turret_perks_give_a_computer_occupant_one_or_two_gifts_a_second_after_it_takes_the_room)
{
    struct Case { std::vector<Type_Skill_Tree> perks; int gifts; };
    // The loop does not take a perk back, so the case without perks has to come first. In the last
    // case both perks are unlocked and two gifts come, not three: the larger perk replaces the
    // smaller one.
    for (const Case& c : {Case{{}, 0}, Case{{Type_Skill_Tree::Skill_9_Get_1_Random_Turret}, 1},
                          Case{{Type_Skill_Tree::Skill_9_Get_1_Random_Turret, Type_Skill_Tree::Skill_24_Get_2_Random_Turret}, 2}}) {
        for (Type_Skill_Tree perk : c.perks) Unlock(perk);
        Room_Controller& room = Make_Room(4);
        Run_Frames(1);
        room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_3);
        // At 0.9 seconds no gift may have arrived. The further 0.2 seconds carry the clock past
        // the one-second delay.
        Run_Seconds(0.9);
        EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4);
        Run_Seconds(0.2);
        // The kind of gift is random, so the test counts the tiles used. No cells are reserved, so
        // a turret takes a free tile like other items.
        EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4 - c.gifts);
        room.Set_Player_Owner(Type_Player::None);
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

TEST_F(Room_Test, a_reward_kind_in_the_gift_table_is_never_taken_for_a_building)
{
    Unlock(Type_Skill_Tree::Skill_24_Get_2_Random_Turret);
    // The table is cut down to a single reward kind, which leaves the draw nothing that could be
    // built. Four free tiles at the end mean that the perk placed nothing at all.
    m_Content.m_Data_Random_Turret_AI.m_All_Item = {{Type_Turret::Coin, 0, 100, Type_Turret::None}};
    Room_Controller& room = Make_Room(4);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_3);
    Run_Seconds(1.2);
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 4);
    EXPECT_EQ(Count_Items(room, Type_Turret::Mine_Platinum), 0);
}

// ---- Turrets for monster skills ----

TEST_F(Room_Test, a_random_turret_list_handed_out_is_the_callers_own_copy)
{
    Room_Controller& room = Make_Room(4);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
    for (int i = 0; i < 3; ++i) ASSERT_NE(Gift(room, Type_Turret::Turret), nullptr);
    // The next call asks for a different number. If both calls filled one shared list, this result
    // would change under the caller that still holds it.
    const Room_Controller::Turret_List first = room.Get_Random_Turret(2);
    // Raw pointers are kept for comparison. The checks below then show that the second call
    // changed neither the order nor the content of the first list.
    const std::vector<Base_Turret*> kept = {first[0].Get(), first[1].Get()};
    const Room_Controller::Turret_List second = room.Get_Random_Turret(3);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Get(), kept[0]);
    EXPECT_EQ(first[1].Get(), kept[1]);
    EXPECT_EQ(second.size(), 3u);
    // Asking for more turrets than there are gives all of them, here three instead of nine.
    EXPECT_EQ(room.Get_Random_Turret(9).size(), 3u);

    // A removal has to undo three things at once. From three turrets one remains, the player's
    // counter drops from 3 to 1, and the free tiles rise from 1 to 3.
    room.Remove_Random_Turret_In_Room(2);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 1);
    EXPECT_EQ(Player(Type_Player::Player_1).Get_Sum_Turret_Builded(), 1);
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), 3);
    // Five are asked for while one is left. The call removes that one and stops; afterwards the
    // list of random turrets is empty.
    room.Remove_Random_Turret_In_Room(5);
    EXPECT_FALSE(room.Check_Can_Remove_Random_Turret_In_Room());
    EXPECT_TRUE(room.Get_Random_Turret(2).empty());
}

// ---- Monsters at the door ----

TEST_F(Room_Test, the_attack_count_never_goes_below_zero_and_the_meteorite_signal_follows_it)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    Match_Boss& a = Make_Object("Boss_A").Add_Component<Match_Boss>();
    Match_Boss& b = Make_Object("Boss_B").Add_Component<Match_Boss>();
    room.Set_Status_Attacking(a);
    room.Set_Status_Attacking(b);
    EXPECT_EQ(room.Get_Total_Boss_Attack(), 2);
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), 2);
    EXPECT_TRUE(owner.Get_Live_Data_Attacking()->Value());
    EXPECT_TRUE(owner.Get_Live_Data_Check_Can_Active_Meteorite()->Value());
    room.Stop_Status_Attacking(a);
    room.Stop_Status_Attacking(b);
    // This is the third stop for two attackers. Without a floor at zero the total would be -1, and
    // the next real attacker would bring it to 0, as if nobody were at the door.
    room.Stop_Status_Attacking(b);
    EXPECT_EQ(room.Get_Total_Boss_Attack(), 0);
    // The two signals end at different times: this one drops with the last attacker, the meteorite
    // signal about a second later. The checks at 0.9 and 1.1 seconds enclose that delay.
    EXPECT_FALSE(owner.Get_Live_Data_Attacking()->Value());
    EXPECT_TRUE(owner.Get_Live_Data_Check_Can_Active_Meteorite()->Value());
    Run_Seconds(0.9);
    EXPECT_TRUE(owner.Get_Live_Data_Check_Can_Active_Meteorite()->Value());
    Run_Seconds(0.2);
    EXPECT_FALSE(owner.Get_Live_Data_Check_Can_Active_Meteorite()->Value());
}

// What is tested: the room's trap query asks only while the room has an owner and a bed, and uses up
// the trap that answers. Expected: -1 without owner, the trap's stun time once, -1 while it cools, -1
// once the bed is gone; no turret attacks without a monster.
TEST_F(Room_Test, a_trap_stuns_only_for_an_owned_room_with_its_bed_and_one_query_uses_it_up)
{
    Unlock(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per);
    Room_Controller& room = Make_Room(3);
    Run_Frames(1);
    EXPECT_EQ(room.Check_Is_Stun_By_Trap(), -1.0f);   // no owner
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    ASSERT_NE(Gift(room, Type_Turret::Trap), nullptr);
    ASSERT_NE(Gift(room, Type_Turret::Garlic), nullptr);   // a plain item never stuns
    EXPECT_EQ(room.Check_Is_Stun_By_Trap(), 3.0f);
    EXPECT_EQ(room.Check_Is_Stun_By_Trap(), -1.0f);   // cooling
    EXPECT_FALSE(room.Check_Has_Turret_Is_Attacking());
    Run_Seconds(5.1);
    room.Get_Bed_Controller()->Get_Object().Destroy();
    Run_Frames(1);
    EXPECT_EQ(room.Check_Is_Stun_By_Trap(), -1.0f);   // no bed
}

TEST_F(Room_Test, a_waiting_line_slot_steps_one_tile_on_and_a_blocked_one_gives_the_door_spot_unstored)
{
    // The blocked case below depends on trigger shapes, so the system that handles them is added
    // before the room and the wall exist.
    auto& triggers = Get_Engine().Add_System(std::make_unique<engine::Trigger_System>());
    (void)triggers;
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Match_Boss& first = Make_Object("First").Add_Component<Match_Boss>();
    first.Get_Object().Set_Position(engine::Vec3{0.0f, -3.0f, 0.0f});
    // The attacker is registered before a slot is asked for, because the line is measured from
    // where it stands and not from the door spot.
    room.Set_Status_Attacking(first);
    Match_Boss& waiting = Make_Object("Waiting").Add_Component<Match_Boss>();
    room.Add_Boss_Line_Up(waiting);
    // The door spot is (0, -1.8); the first attacker stands below it, so the slot lies one tile beyond.
    const engine::Vec3 slot = room.Get_Position_Line_Up();
    EXPECT_EQ(slot, (engine::Vec3{0.0f, -4.0f, 0.0f}));
    EXPECT_EQ(room.Get_Data_Pos_Line_Up().size(), 1u);
    EXPECT_EQ(room.Get_Position_Line_Up(), slot);   // one monster, one slot: reused

    engine::Scene_Object& wall = Make_Object("Wall");
    wall.Set_Tag(Tags::Collider_Line_Up);
    // The box is large enough to cover the places near the door where a second slot could go, so
    // the search cannot find a way around it.
    wall.Add_Component<engine::Trigger_Shape>().Set_Box({40.0f, 40.0f});
    Run_Frames(1);
    // A second waiting monster is needed here. With one monster the stored slot would be handed
    // out again and the wall would not be looked at.
    room.Add_Boss_Line_Up(Make_Object("Second").Add_Component<Match_Boss>());
    EXPECT_EQ(room.Get_Position_Line_Up(), room.Get_Position_Door());
    // The door spot is a stand-by answer and is not kept. Stored as a slot, it would send later
    // monsters in the line onto the attackers' place.
    EXPECT_EQ(room.Get_Data_Pos_Line_Up().size(), 1u);
}

TEST_F(Room_Test, a_monster_faces_the_door_from_either_side)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    Match_Boss& boss = Make_Object("Boss").Add_Component<Match_Boss>();
    const engine::Vec3 door = room.Get_Position_Door();
    boss.Get_Object().Set_Position(engine::Vec3{door.x + 3.0f, door.y, 0.0f});
    // The result is an x value between the monster and the door. From 3 units to the right it is 2
    // units to the right, so the monster turns left; the second half mirrors this.
    EXPECT_EQ(room.Get_Pos_Look_At(boss), door.x + 2.0f);
    boss.Get_Object().Set_Position(engine::Vec3{door.x - 3.0f, door.y, 0.0f});
    EXPECT_EQ(room.Get_Pos_Look_At(boss), door.x - 2.0f);
}

TEST_F(Room_Test, a_point_is_inside_only_strictly_within_the_rooms_rectangle)
{
    // Make_Room(4) spans (-1, -2) to (5, 2).
    struct Case { float x; float y; bool inside; };
    const Room_Controller& room = Make_Room(4);
    // The rows go just inside an edge and then exactly onto it: 4.99 is inside, 5.0 is not. Two
    // rooms that share a wall therefore do not both claim a point on it.
    for (const Case& c : {Case{0.0f, 0.0f, true}, Case{-0.99f, -1.99f, true}, Case{4.99f, 1.99f, true},
                          Case{-1.0f, 0.0f, false}, Case{5.0f, 0.0f, false}, Case{0.0f, -2.0f, false},
                          Case{0.0f, 2.0f, false}, Case{-1.0f, -2.0f, false}, Case{6.0f, 0.0f, false},
                          Case{0.0f, 3.0f, false}, Case{-3.0f, -1.0f, false}})
        EXPECT_EQ(room.Check_Inside_In_Room(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

// ---- Attackers ----

struct Crowd_Case {
    const char* name;
    bool is_Line_Up;
    // The second room exists in each case; this number decides whether it gets an owner. The
    // registry may send a monster to it only when it is occupied.
    int occupied_Rooms;
    // Indices into three monsters, in the order they start hitting the door.
    std::vector<int> attacks;
    // Chooses between Add_Boss_Attacking with true and Set_Status_Attacking. The two ways in treat
    // a third attacker differently when there is no other room to send it to.
    bool is_From_Roster;
    int attackers_Left;
    // Where the third monster was sent (-1: nowhere, 0: this room again, 1: the other room).
    int third_Sent_To;
};

// The class joins the room helpers with the test parameter, so each row of the table below runs as
// a test of its own under its own name.
class Crowd_Test : public Room_Test, public ::testing::WithParamInterface<Crowd_Case> {};

// What is tested: monsters start hitting the door of room 0, with one or two occupied rooms, under
// either monster policy. Expected: only under Line_Up and only once a third distinct monster is listed
// does the room hand it to the registry, which sends it to the other room or back to this door.
TEST_P(Crowd_Test, a_third_attacker_under_the_line_up_policy_is_handed_to_the_registry)
{
    const Crowd_Case& c = GetParam();
    // Set after the component woke: a release start resets the policy to Normal.
    Make_Root_Manager().m_Type_AI_Boss = c.is_Line_Up ? Type_AI_Boss::Line_Up : Type_AI_Boss::Normal;
    // Confirms that the policy has taken effect. If it were reset, the Line_Up rows would run
    // under the wrong policy and their results would mean nothing.
    ASSERT_EQ(RootManager::Check_AB_Boss_Line_Up(), c.is_Line_Up);
    Room_Controller& room = Make_Room(2);
    Room_Controller& other = Make_Room(2, {20.0f, 0.0f});
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    if (c.occupied_Rooms > 1) other.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_3);
    std::vector<Recording_Boss*> bosses = {&Boss("A"), &Boss("B"), &Boss("C")};
    // An index can come up twice. The order {0, 1, 0, 1} makes four calls but lists two monsters,
    // so it must not count as a crowd.
    for (int index : c.attacks) {
        Recording_Boss& boss = *bosses[static_cast<std::size_t>(index)];
        if (c.is_From_Roster) {
            room.Add_Boss_Attacking(boss, true);
        } else {
            room.Set_Status_Attacking(boss);
        }
    }
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), c.attackers_Left);
    std::vector<Room_Controller*> expected;
    if (c.third_Sent_To == 0) expected.push_back(&room);
    if (c.third_Sent_To == 1) expected.push_back(&other);
    // Comparing whole lists checks the target and the number of orders together. An empty expected
    // list means that the monster must have received no order.
    EXPECT_EQ(bosses[2]->m_Attack_Orders, expected);
    EXPECT_TRUE(bosses[0]->m_Attack_Orders.empty());
    EXPECT_TRUE(bosses[1]->m_Attack_Orders.empty());
    // A monster sent elsewhere must leave this room's list at once. Otherwise it would count as an
    // attacker at two doors.
    if (c.third_Sent_To == 1) {
        EXPECT_FALSE(room.Check_Contain_In_Boss_Attacking(*bosses[2]));
    }
}

// The last two rows differ in the way in. With no other room, Set_Status_Attacking takes the third
// monster off the list, leaving 2, and sends it back to this door; from the roster it stays
// listed, leaving 3, and gets the same order.
INSTANTIATE_TEST_SUITE_P(
    Cases, Crowd_Test,
    ::testing::Values(Crowd_Case{"two_attackers_stay", true, 2, {0, 1}, false, 2, -1},
                      Crowd_Case{"a_third_goes_to_the_less_crowded_room", true, 2, {0, 1, 2}, false, 2, 1},
                      Crowd_Case{"the_normal_policy_keeps_every_attacker", false, 2, {0, 1, 2}, false, 3, -1},
                      Crowd_Case{"a_monster_listed_twice_counts_once", true, 2, {0, 1, 0, 1}, false, 2, -1},
                      Crowd_Case{"alone_the_third_is_taken_off_and_sent_back_to_this_door", true, 1, {0, 1, 2}, false, 2, 0},
                      Crowd_Case{"from_the_roster_alone_the_third_stays_listed_and_attacks", true, 1, {0, 1, 2}, true, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Room_Test, the_last_attacker_is_taken_off_the_list_and_departed_monsters_are_skipped)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Recording_Boss& a = Boss("A");
    Recording_Boss& b = Boss("B");
    Recording_Boss& c = Boss("C");
    for (Recording_Boss* boss : {&a, &b, &c}) room.Add_Boss_Attacking(*boss, false);
    // The destroyed monster is the last one in the list, so a lookup that does not skip it would
    // return a dead entry below.
    c.Get_Object().Destroy();
    Run_Frames(1);
    // The support-item tutorial asks the first attacker.
    EXPECT_FALSE(room.Check_Tut_Use_Item());
    a.m_Is_Tut_Use_Item = true;
    EXPECT_TRUE(room.Check_Tut_Use_Item());
    a.m_Is_Tut_Use_Item = false;
    // The call also removes what it returns, so repeated calls work through the list from the
    // back: first b, as c is gone, then a, then null on an empty list.
    EXPECT_EQ(room.Get_Last_Boss_Attacking(), &b);
    EXPECT_FALSE(room.Check_Contain_In_Boss_Attacking(b));
    EXPECT_EQ(room.Get_Last_Boss_Attacking(), &a);
    EXPECT_EQ(room.Get_Last_Boss_Attacking(), nullptr);
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), 0);
    // With no attackers left there is no first one to ask, and the answer has to be false.
    EXPECT_FALSE(room.Check_Tut_Use_Item());
}

TEST_F(Room_Test, the_attack_check_drops_every_attacker_whose_target_is_no_longer_this_room)
{
    Room_Controller& room = Make_Room(2);
    Room_Controller& other = Make_Room(2, {20.0f, 0.0f});
    Run_Frames(1);
    Recording_Boss& staying = Boss("Staying");
    Recording_Boss& gone_Elsewhere = Boss("Elsewhere");
    Recording_Boss& without_Target = Boss("Without_Target");
    // The third monster is listed without being given a target. It stands for the case in which
    // the target is null and not merely a different room.
    for (Recording_Boss* boss : {&staying, &gone_Elsewhere, &without_Target}) room.Add_Boss_Attacking(*boss, false);
    staying.Set_Room_Attacking(&room);
    gone_Elsewhere.Set_Room_Attacking(&other);
    // Called directly, so the test does not depend on when the room runs this check itself.
    room.Loop_Check_Boss_Attacking();
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), 1);
    EXPECT_TRUE(room.Check_Contain_In_Boss_Attacking(staying));
}

// ---- The waiting line ----

struct Line_Case {
    const char* name;
    // The monster taken out of the line of four (-1: the first, through Remove_First_Boss_Line_Up;
    // 9: one that is not in the line).
    int removed;
    // Destroy the monster at this index before the removal (-1: none).
    int departed;
    // Line index of the monster sent to the door, and the indices that step up one slot, in order.
    int sent;
    // Both of these count in the line after the departed monster is dropped, while the removed
    // index counts in the original four. With M0 gone, index 0 is M1, and {1, 2} are M2 and M3.
    std::vector<int> stepped_Up;
};

class Line_Test : public Room_Test, public ::testing::WithParamInterface<Line_Case> {};

// What is tested: a line of four monsters on the slots (0, -3), (0, -4), (0, -5), (0, -6) in front of
// a door whose attack spot is (0, -1.8). Expected: the removed monster is sent to the door and leaves
// the line; each one behind it moves to the slot ahead, facing the door from slot 0, otherwise the
// slot ahead of it; the ones in front do not move.
TEST_P(Line_Test, a_monster_taken_from_the_line_goes_to_the_door_and_those_behind_step_up)
{
    const Line_Case& c = GetParam();
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    const engine::Vec3 door = room.Get_Position_Door();
    // The expected slots and facing points below are built on this spot, so a change in the
    // fixture's geometry stops the test here.
    ASSERT_EQ(door, (engine::Vec3{0.0f, -1.8f, 0.0f}));
    std::vector<engine::Vec3> slots;
    for (float y : {-3.0f, -4.0f, -5.0f, -6.0f}) {
        slots.emplace_back(0.0f, y, 0.0f);
        // The slots are entered by hand. Without the search for free places, the test covers just
        // the removal and the moving up.
        room.Add_Pos_Line_Up(slots.back());
    }
    std::vector<Recording_Boss*> line;
    for (const char* name : {"M0", "M1", "M2", "M3"}) {
        line.push_back(&Boss(name));
        room.Add_Boss_Line_Up(*line.back());
    }
    Recording_Boss& outsider = Boss("Outsider");
    if (c.departed >= 0) {
        line[static_cast<std::size_t>(c.departed)]->Get_Object().Destroy();
        // The frame completes the destruction, so the removal meets an entry whose monster no
        // longer exists.
        Run_Frames(1);
    }
    // Positions in the line once the departed monster is dropped.
    std::vector<Recording_Boss*> live;
    for (int i = 0; i < 4; ++i)
        if (i != c.departed) live.push_back(line[static_cast<std::size_t>(i)]);

    if (c.removed == -1) {
        room.Remove_First_Boss_Line_Up();
    } else if (c.removed == 9) {
        room.Remove_And_Sort_Line_Up(outsider);
    } else {
        room.Remove_And_Sort_Line_Up(*line[static_cast<std::size_t>(c.removed)]);
    }

    EXPECT_TRUE(outsider.m_Attack_Orders.empty());
    const int before = static_cast<int>(live.size());
    // The departed monster does not count either. With one destroyed and one sent, four become
    // two; when an outsider is passed in, all four stay.
    EXPECT_EQ(room.Get_Count_Boss_Line_Up(), c.sent >= 0 ? before - 1 : before);
    for (int i = 0; i < before; ++i) {
        Recording_Boss& boss = *live[static_cast<std::size_t>(i)];
        if (i == c.sent) {
            EXPECT_EQ(boss.m_Attack_Orders, std::vector<Room_Controller*>{&room}) << i;
            EXPECT_FALSE(room.Check_Contain_In_Boss_Line_Up(boss)) << i;
            EXPECT_TRUE(boss.m_Line_Orders.empty()) << i;
            continue;
        }
        EXPECT_TRUE(boss.m_Attack_Orders.empty()) << i;
        const bool steps = std::find(c.stepped_Up.begin(), c.stepped_Up.end(), i) != c.stepped_Up.end();
        if (!steps) {
            EXPECT_TRUE(boss.m_Line_Orders.empty()) << i;
            continue;
        }
        ASSERT_EQ(boss.m_Line_Orders.size(), 1u) << i;
        // For example, when M1 is taken out, M2 has index 2 and moves to slot 1 at (0, -4), facing
        // slot 0 at (0, -3). The indices in stepped_Up start at 1, so the subtraction cannot go
        // below zero.
        const std::size_t slot = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(boss.m_Line_Orders[0].position, slots[slot]) << i;
        EXPECT_EQ(boss.m_Line_Orders[0].look_At, slot == 0 ? door : slots[slot - 1]) << i;
    }
    // The slots themselves stay where they are, for the next monsters.
    EXPECT_EQ(room.Get_Data_Pos_Line_Up(), slots);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Line_Test,
    ::testing::Values(Line_Case{"the_first", -1, -1, 0, {1, 2, 3}},
                      Line_Case{"one_in_the_middle", 1, -1, 1, {2, 3}},
                      Line_Case{"the_last", 3, -1, 3, {}},
                      Line_Case{"the_first_after_a_departed_head", -1, 0, 0, {1, 2}},
                      Line_Case{"one_not_in_the_line", 9, -1, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Room_Test, taking_the_first_of_an_empty_line_does_nothing)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Remove_First_Boss_Line_Up();
    EXPECT_EQ(room.Get_Count_Boss_Line_Up(), 0);
    Recording_Boss& boss = Boss();
    room.Add_Boss_Line_Up(boss);
    // Adding the same monster again must not give it a second place, or it would later be sent to
    // the door twice.
    room.Add_Boss_Line_Up(boss);
    EXPECT_EQ(room.Get_Count_Boss_Line_Up(), 1);
    room.Remove_First_Boss_Line_Up();
    // The line is empty again by now. The single attack order below shows that this call sent
    // nobody.
    room.Remove_First_Boss_Line_Up();
    EXPECT_EQ(boss.m_Attack_Orders.size(), 1u);
}

TEST_F(Room_Test, the_bed_position_of_a_room_whose_bed_is_gone_is_the_sentinel_and_the_callback_runs)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    int called = 0;
    // While the bed exists its own position comes back. The counter ends at 1 over both calls, so
    // the callback belongs to the missing bed.
    EXPECT_EQ(room.Get_Position_Bed([&] { ++called; }).y, 1.0f);
    // No frame runs between this and the query, so the room has to notice the lost bed within the
    // same frame.
    room.Get_Bed_Controller()->Get_Object().Destroy();
    EXPECT_EQ(room.Get_Position_Bed([&] { ++called; }), (engine::Vec3{-999.0f, -999.0f, -999.0f}));
    EXPECT_EQ(called, 1);
}

// ---- Tutorial ----

// A turret that only remembers being pointed at by the tutorial.
class Tutorial_Turret final : public Base_Turret {
public:
    // The kind is set in the constructor, so the room already sees a turret when the object is
    // handed to it.
    Tutorial_Turret() { type_Turret = Type_Turret::Turret; }
    // Replaces the base behaviour completely. No hand is spawned here, so the hands counted in the
    // test come from tiles alone.
    void Show_Tut_5() override { ++m_Shown; }
    int m_Shown = 0;
};

// What is tested: the human's room on the first story level, with one reserved tile, three free tiles
// and two turrets, as the claimed tutorial mission advances. Expected: at 3 the hand points at the
// reserved tile, at 4 the first turret shows its upgrade hand, at 5 the hand points at a free tile;
// other steps point at nothing.
TEST_F(Room_Test, each_tutorial_step_points_at_its_own_thing_in_the_humans_room)
{
    struct Case { int index; int first_Turret; int on_Reserved; int on_Free; };
    m_Content.m_Data_Prefap_In_Game.m_Pref_Hand_Tut = "hand/tutorial";
    // An empty template is enough: the test counts the objects spawned from it and does not look
    // at what they contain.
    Get_Engine().Get_Templates().Register("hand/tutorial", [](engine::Scene_Object&) {});
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    DataSaved::Set_Current_Loading_Level(0);
    // Counts the children under each tile's m_Pos_Tut, the place where the hand is attached.
    const auto hands = [](const std::vector<Ground_Controller*>& tiles) {
        int count = 0;
        for (Ground_Controller* tile : tiles) count += static_cast<int>(tile->m_Pos_Tut->Get_Children().size());
        return count;
    };
    for (const Case& c : {Case{3, 0, 1, 0}, Case{4, 1, 0, 0}, Case{5, 0, 0, 1}, Case{2, 0, 0, 0}, Case{6, 0, 0, 0}}) {
        Room_Controller& room = Room_With_Cells(4, {1});
        Run_Frames(1);
        Run_Seconds(1.05);
        room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
        Quiet_Bed(room);
        std::vector<Tutorial_Turret*> turrets;
        for (const char* name : {"Turret_1", "Turret_2"}) {
            // The turrets are attached directly instead of through gifts. A gift would take up the
            // one reserved tile that step 3 has to point at.
            turrets.push_back(&Make_Object(name, &room.Get_Object()).Add_Component<Tutorial_Turret>());
            turrets.back()->Set_Room_Controller(&room);
        }
        // The index is stored before the signal is raised, because the signal carries no step
        // number and the listeners have to look it up.
        DataSaved::Set_Index_Claimed_Mission_Tutorial(c.index);
        Data_In_Game::Instance()->Get_Live_Data_Index_Claimed_Mission_Tutorial()->Set_Value(true);
        Run_Frames(1);
        EXPECT_EQ(turrets[0]->m_Shown, c.first_Turret) << c.index;
        EXPECT_EQ(turrets[1]->m_Shown, 0) << c.index;
        EXPECT_EQ(hands(room.Get_All_Ground_Using_Build_Turret()), c.on_Reserved) << c.index;
        EXPECT_EQ(hands(room.Get_All_Ground_Can_Build()), c.on_Free) << c.index;
        // The next case claims a new room for the same player, so this one is released and removed
        // along with its hand.
        room.Set_Player_Owner(Type_Player::None);
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

TEST_F(Room_Test, the_turret_tutorial_step_in_a_room_without_turrets_points_at_nothing)
{
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    DataSaved::Set_Current_Loading_Level(0);
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_1);
    // Step 4 points at the first turret, and this room has none. The signal has to pass without
    // reading from the empty list.
    DataSaved::Set_Index_Claimed_Mission_Tutorial(4);
    Data_In_Game::Instance()->Get_Live_Data_Index_Claimed_Mission_Tutorial()->Set_Value(true);
    EXPECT_EQ(room.Get_Sum_Turret_In_Room(), 0);
}

// ---- After the match ----

class Room_Match_Test : public Match_Room_Fixture {};

// What is tested: a computer occupant with coins and a plan to buy, once the match has ended.
// Expected: its build, its room's build step, its upgrades and a gift all refuse; nothing is paid,
// counted or placed, and its plan's target is kept.
TEST_F(Room_Match_Test, a_computer_build_refused_after_the_match_has_ended_pays_and_counts_nothing)
{
    Set_Record(2, 120);
    ASSERT_NE(Start_And_Sleep(), nullptr);
    ASSERT_TRUE(Wait_For_Computers());
    Room_Controller* room = nullptr;
    // Picks a room that does not belong to the human, since the build step under test is the
    // computer's.
    for (const auto& handle : Registry()->Get_All_Room_Has_Player())
        if (handle && handle->Get_Player_Owner() != Controller().Get_Player_Curr()) room = handle.Get();
    ASSERT_NE(room, nullptr);
    const Type_Player owner = room->Get_Player_Owner();
    Data_Player& computer = Player(owner);
    // Coins, energy and a plan are supplied before the match ends. With all of them at hand, the
    // end of the match is the remaining reason for a refusal.
    computer.Increase_Coin(5000, false);
    computer.Increase_Energy(500);
    computer.Set_Target_Build_Or_Update(Type_Turret::Garlic, Status_Action_Turrert::Buy, {200, 0});
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    // The snapshots are taken after the match has ended. While it runs, beds still pay and
    // computers still build, so earlier values could differ for good reasons.
    const int coins = computer.Get_Sum_Coin();
    const int energy = computer.Get_Sum_Energy();
    const int free_Tiles = room->Get_Count_Ground_Can_Build();
    const int reserved_Tiles = room->Get_Count_Ground_Using_Build_Turret();
    const int bed_Level = room->Get_Bed_Controller()->Get_Level_Curr();
    const int door_Level = room->Get_Door_Of_Room()->Get_Level_Curr();
    const int garlics = computer.Get_Sum_Garlic_Builded();
    const int turrets = computer.Get_Sum_Turret_Builded();
    // A free tile is needed twice: the next call takes the first one, and without one the build
    // could be refused for lack of space.
    ASSERT_GT(free_Tiles, 0);

    EXPECT_FALSE(Utils::Check_Can_Build_Turret(&computer, owner, room->Get_Type_Character(), Type_Turret::Garlic, {200, 0},
                                               room->Get_All_Ground_Can_Build()[0]));
    // These three calls give no result to check, so the values compared at the end show whether
    // they did anything.
    room->Check_Can_Build_Target();
    room->Upgrade_Turret_AI(true);
    room->Update_Check_Can_Build_Target();
    EXPECT_EQ(room->Build_Turret_From_Gift(Type_Turret::Turret, 1, false), nullptr);
    EXPECT_FALSE(Utils::Update_Turret(true, &computer, owner, room->Get_Door_Of_Room()->Get_Price_Upgrade(),
                                      room->Get_Door_Of_Room()));
    // A few frames let delayed work come through before the values are compared.
    Run_Frames(5);

    EXPECT_EQ(computer.Get_Sum_Coin(), coins);
    EXPECT_EQ(computer.Get_Sum_Energy(), energy);
    EXPECT_EQ(computer.Get_Sum_Garlic_Builded(), garlics);
    EXPECT_EQ(computer.Get_Sum_Turret_Builded(), turrets);
    // A refusal must not clear the plan. Clearing is the sign of a paid purchase, as in the build
    // step tests above.
    EXPECT_EQ(computer.Get_Target_Build_Or_Update(), Type_Turret::Garlic);
    EXPECT_EQ(room->Get_Count_Ground_Can_Build(), free_Tiles);
    EXPECT_EQ(room->Get_Count_Ground_Using_Build_Turret(), reserved_Tiles);
    EXPECT_EQ(room->Get_Bed_Controller()->Get_Level_Curr(), bed_Level);
    EXPECT_EQ(room->Get_Door_Of_Room()->Get_Level_Curr(), door_Level);
}

// ---- A whole match with the shipped content ----

class Shipped_Match_Test : public test_support::Match_Fixture {
protected:
    // The shipped tables have to replace the fixture's content before the match is started, so
    // they are loaded here and not in the test body.
    Shipped_Match_Test()
    {
        Content_Report report;
        Game_Content shipped;
        // The outcome is stored because a fatal assertion cannot be used in a constructor. The
        // test checks it first.
        m_Loaded = Content_Loader::Load(Content_Fixtures::Shipped_Dir(), shipped, report);
        m_Content = std::move(shipped);
        DataSaved::Set_Is_Complete_Tutorial(true);
    }
    // This body runs before the inherited members are destroyed, so the engine and its objects go
    // while the content they may refer to still exists.
    ~Shipped_Match_Test() override { m_Engine.reset(); }
    bool m_Loaded = false;
};

// What is tested: four occupants on the first story map with the shipped tables. Expected: every
// occupant takes its own room, its door closes, and its bed pays it every second.
TEST_F(Shipped_Match_Test, four_occupants_take_rooms_on_the_first_shipped_map_and_are_paid_every_second)
{
    ASSERT_TRUE(m_Loaded);
    Set_Record(4, 120);
    Start_Match();
    // The instance is tested first, as the controller may not exist yet in the early frames of the
    // match.
    ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 15.0));
    Room_Controller* mine = Registry()->Get_Room_Empty({0.0f, 0.0f}, false, Type_Player::Player_1);
    ASSERT_NE(mine, nullptr);
    // Goes straight to the end of the walk, so the test does not have to wait for the human's
    // character to cross the map.
    Controller().Get_Curr_Character_Controller()->End_Move_To_Bed(*mine->Get_Bed_Controller());
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 4; }, 30.0));
    Run_Seconds(1.1);
    std::vector<int> coins;
    // The list is indexed by the numeric value of the player, and the loop further down uses the
    // same value to find the starting sum.
    for (int slot = 0; slot < 4; ++slot) coins.push_back(Players().Get_Data_Player(static_cast<Type_Player>(slot))->Get_Sum_Coin());
    Run_Seconds(3.0);
    for (const auto& handle : Registry()->Get_All_Room_Has_Player()) {
        Room_Controller* room = handle.Get();
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(room->Get_Door_Of_Room()->Get_Is_Door_Closed());
        EXPECT_GT(room->Get_Door_Of_Room()->Get_Max_HP(), 0.0f);
        const int slot = static_cast<int>(room->Get_Player_Owner());
        const int per_Second = room->Get_Bed_Controller()->Get_Coin_Per_Payment();
        EXPECT_GT(per_Second, 0);
        // Three seconds must bring at least three payments: a bed that pays 2 has to add 6 or
        // more. The lower bound leaves room for other income.
        EXPECT_GE(Players().Get_Data_Player(room->Get_Player_Owner())->Get_Sum_Coin() - coins[static_cast<std::size_t>(slot)],
                  3 * per_Second);
    }
}

} // namespace

namespace {

// What is tested: the numbers the monster side reads from an attacked room's air conditioners and
// holy water. Expected: nothing without the item; the item's share, the perk's larger share, less 0.1
// per level of skill H (at most two) for the air conditioner, and 0.05 more for a Priest owner with
// the Priest's second skill for the holy water (a Priest's room always has its free one).
TEST_F(Room_Test, air_conditioners_and_holy_water_give_the_monster_side_their_shares)
{
    struct Case {
        const char* what;
        bool is_Air;
        Type_Turret item;
        Type_Character character;
        bool is_Perk;
        bool is_Priest_Skill;
        bool has_H;
        int level_H;
        float expected;
    };
    const Case cases[] = {
        {"no air conditioner", true, Type_Turret::Garlic, Type_Character::Student, true, false, false, 0, 1.0f},
        {"an air conditioner", true, Type_Turret::Air_Conditioner, Type_Character::Student, false, false, false, 0, 1.3f},
        {"with the perk", true, Type_Turret::Air_Conditioner, Type_Character::Student, true, false, false, 0, 1.5f},
        {"skill H at level 1", true, Type_Turret::Air_Conditioner, Type_Character::Student, true, false, true, 1, 1.4f},
        {"skill H past level 2", true, Type_Turret::Air_Conditioner, Type_Character::Student, false, false, true, 5, 1.1f},
        {"no holy water", false, Type_Turret::Garlic, Type_Character::Student, true, true, false, 0, 0.0f},
        {"holy water", false, Type_Turret::Holy_Water, Type_Character::Student, false, false, false, 0, 0.10f},
        {"holy water with the perk", false, Type_Turret::Holy_Water, Type_Character::Student, true, false, false, 0, 0.15f},
        {"a Priest without the second skill", false, Type_Turret::Holy_Water, Type_Character::Priest, false, false, false, 0, 0.10f},
        {"a Priest with the second skill and the perk", false, Type_Turret::Holy_Water, Type_Character::Priest, true, true, false, 0, 0.20f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        if (c.is_Perk) {
            Unlock(Type_Skill_Tree::Skill_25_Air_Conditioner_20_Per);
            Unlock(Type_Skill_Tree::Skill_29_Holy_Water_15_Per);
        }
        DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Priest, c.is_Priest_Skill);
        Player_Manager::Instance()->Set_Type_Character(Type_Player::Player_2, c.character);
        Room_Controller& room = Make_Room(3);
        Run_Frames(1);
        room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
        ASSERT_NE(Gift(room, c.item), nullptr);
        const float got = c.is_Air ? room.Get_Ratio_Attack_Interval_Air_Conditioner(c.has_H, c.level_H) : room.Get_Percent_Holy_Water();
        EXPECT_NEAR(got, c.expected, 1e-5f);
        room.Get_Object().Destroy();
        Run_Frames(1);
    }
}

} // namespace
