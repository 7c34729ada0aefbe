// The room registry: free-room searches, monster room choices, the line-up variant and the map's points.
#include "match/Level_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Match_Boss.h"
#include "save/DataSaved.h"
#include "tests/support/Save_Fixture.h"

namespace {

// A monster that remembers the orders it was given.
class Fake_Boss : public Match_Boss {
public:
    void Force_Move_And_Attack_Door(Room_Controller& room) override
    {
        // The base still runs, so the order has its normal effect on the monster as well as being
        // noted.
        Match_Boss::Force_Move_And_Attack_Door(room);
        m_Orders.push_back(&room);
    }
    void Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At) override
    {
        (void)look_At;
        // The base is not called here: a place in the line is noted but the monster is not moved.
        m_Line_Slots.push_back(position);
    }
    // Rooms in the order the attack orders came. The pointers do not own the rooms.
    std::vector<Room_Controller*> m_Orders;
    // One entry per call, so the size tells how often the monster was told to move up.
    std::vector<engine::Vec3> m_Line_Slots;
};

// Builds a small map by hand around one registry. The order is rooms first, then Start_Registry,
// then the owners. The registry shuffles its own free list, so tests name a room by its index in
// m_Rooms, which keeps the order of creation.
class Level_Controller_Test : public test_support::Save_Fixture {
protected:
    Level_Controller_Test() { m_Registry = &Make_Object("Map").Add_Component<Level_Controller>(); }

    // A room whose door monsters hit at `door` (x, y) and whose bed lies just inside.
    Room_Controller& Make_Room(const std::string& name, engine::Vec2 door)
    {
        engine::Scene_Object& object = Make_Object(name.c_str());
        Room_Controller& room = object.Add_Component<Room_Controller>();
        // The room needs this link: tests set an owner on the room alone and expect the registry's
        // lists to follow.
        room.Set_Level_Controller(m_Registry);
        // With a door at (10, 0) the room spans (8, 0) to (12, 4), the bed lies at (10, 3) and the
        // line-up places are (10, -1), (10, -2) and (10, -3), outside the door with the nearest
        // one first.
        room.Set_Bounds(door + engine::Vec2{-2.0f, 0.0f}, door + engine::Vec2{2.0f, 4.0f});
        engine::Scene_Object& bed_Object = Make_Object("Bed", &object);
        bed_Object.Set_Position(engine::Vec3{door + engine::Vec2{0.0f, 3.0f}});
        bed_Object.Add_Component<Bed_Controller>().Set_Room_Controller(&room);
        engine::Scene_Object& door_Object = Make_Object("Door", &object);
        door_Object.Set_Position(engine::Vec3{door});
        Door_Controller& door_Controller = door_Object.Add_Component<Door_Controller>();
        door_Controller.Set_Room_Controller(&room);
        door_Controller.Set_Directions(Type_Direction::None, Type_Direction::None);
        for (float step : {1.0f, 2.0f, 3.0f}) room.Add_Pos_Line_Up(engine::Vec3{door + engine::Vec2{0.0f, -step}});
        // The room is handed over last, when its bed, door and line-up places are in place.
        m_Registry->Add_Data_To_Room_Empty(room);
        m_Rooms.push_back(&room);
        return room;
    }
    void Make_Rooms(int count)
    {
        // Doors stand 10 apart on y = 0. Names count from 1 and indexes from 0, so m_Rooms[2] is
        // Room_3 with its door at x = 20.
        for (int i = 0; i < count; ++i) Make_Room("Room_" + std::to_string(i + 1), {10.0f * static_cast<float>(i), 0.0f});
    }
    // Lets the registry start (it shuffles its free list then).
    void Start_Registry() { Run_Frames(1); }
    // Goes through the room and not the registry, as a real occupant would. The order of these
    // calls matters, because the list of occupied rooms keeps it.
    void Occupy(int index, Type_Player owner) { m_Rooms[static_cast<std::size_t>(index)]->Set_Player_Owner(owner); }
    // A new object per call gives each monster its own instance id, under which the registry keeps
    // its turn count.
    Fake_Boss& Make_Boss() { return Make_Object("Boss").Add_Component<Fake_Boss>(); }
    // Turns a missing room into "none", so that a table can expect it like a room name.
    std::string Name(const Room_Controller* room) { return room ? room->Get_Object().Get_Name() : "none"; }

    Level_Controller* m_Registry = nullptr;
    std::vector<Room_Controller*> m_Rooms;
};

// ---- Rooms for occupants ----

TEST_F(Level_Controller_Test, six_computer_occupants_starting_one_after_another_get_six_different_rooms)
{
    Make_Rooms(6);
    Start_Registry();
    std::set<Room_Controller*> handed;
    // The set drops duplicates, so a size of 6 means that no room was given twice. Null would
    // count as an entry too, hence the separate check for it.
    for (int i = 0; i < 6; ++i) handed.insert(m_Registry->Get_Random_Room());
    EXPECT_EQ(handed.size(), 6u);
    EXPECT_FALSE(handed.count(nullptr));
    // Handing out takes a room off the list of untargeted rooms only. The rooms have no owner yet,
    // which is why a seventh request can still be answered.
    EXPECT_TRUE(m_Registry->Get_All_Room_Not_Has_Player_Move().empty());
    EXPECT_NE(m_Registry->Get_Random_Room(), nullptr);   // a seventh wraps round
}

struct Free_Room_Case {
    const char* name;
    std::vector<int> occupied;     // rooms with an owner (Player_2)
    std::vector<int> targeted;     // rooms handed to a computer occupant already
    // True asks for the nearest door among untargeted rooms. False is the search for a late
    // computer, which falls back to targeted rooms when no other is free.
    bool is_Nearest;
    // Measured against the doors, not the beds.
    engine::Vec2 body;
    Type_Player asker;
    bool tutorial_Room_2;          // room 2 is the first level's tutorial room
    // Gives room 2 to Player_1 before the search, so the tutorial rule has nothing left to offer.
    bool tutorial_Taken;
    std::string expected;          // "any" for a room drawn at random from the untargeted ones
};

class Free_Room_Test : public Level_Controller_Test, public ::testing::WithParamInterface<Free_Room_Case> {};

TEST_P(Free_Room_Test, a_body_is_given_the_free_room_the_rules_name)
{
    const Free_Room_Case& c = GetParam();
    Make_Rooms(4);   // doors at x = 0, 10, 20, 30
    if (c.tutorial_Room_2) {
        Make_Object("Marker");
        // The tutorial room and the saved progress (first level, tutorial not complete) are set
        // before the registry starts, and the check after the start confirms that the room was
        // picked up.
        m_Registry->Set_Tutorial("Room_2", &Make_Object("Tut_Marker"));
        DataSaved::Set_Current_Loading_Level(0);
        DataSaved::Set_Is_Complete_Tutorial(false);
    }
    Start_Registry();
    if (c.tutorial_Room_2) {
        ASSERT_EQ(Name(m_Registry->Get_Room_Tut()), "Room_2");
    }
    if (c.tutorial_Taken) m_Rooms[1]->Set_Player_Owner(Type_Player::Player_1);
    // Owners come before the hand-out below, because a room with an owner leaves the untargeted
    // list and can no longer be drawn.
    for (int i : c.occupied) Occupy(i, Type_Player::Player_2);
    // Targeting by hand: Get_Random_Room draws from the shuffled list, so hand out until the wanted rooms are gone.
    for (int i : c.targeted)
        while (std::any_of(m_Registry->Get_All_Room_Not_Has_Player_Move().begin(),
                           m_Registry->Get_All_Room_Not_Has_Player_Move().end(),
                           [&](const auto& h) { return h.Get() == m_Rooms[static_cast<std::size_t>(i)]; }))
            m_Registry->Get_Random_Room();
    Room_Controller* room = m_Registry->Get_Room_Empty(c.body, c.is_Nearest, c.asker);
    // The hand-out may draw other rooms before the wanted one. With room 0 occupied and room 1
    // targeted, it takes one to three draws, so the rooms left over differ with the shuffle. The
    // test can therefore ask only for some room without an owner.
    if (c.expected == "any") {
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->Get_Player_Owner(), Type_Player::None);
    } else {
        EXPECT_EQ(Name(room), c.expected);
    }
}

// A body at x = 21 is 21, 11, 1 and 9 away from the four doors, so Room_3 wins, and Room_4 wins
// once Room_3 is occupied. At x = 5 the first two doors tie at 5 and Room_1 is given. The human at
// x = 30 stands at the door of Room_4 and is still sent to tutorial Room_2. A computer at x = 9 is
// 1 away from Room_2 but gets Room_1, at 9, ahead of Room_3, at 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, Free_Room_Test,
    ::testing::Values(
        Free_Room_Case{"nearest_door_wins", {}, {}, true, {21.0f, 0.0f}, Type_Player::Player_1, false, false, "Room_3"},
        Free_Room_Case{"a_tie_goes_to_the_earlier_room", {}, {}, true, {5.0f, 0.0f}, Type_Player::Player_1, false, false, "Room_1"},
        Free_Room_Case{"occupied_rooms_are_not_offered", {2}, {}, true, {21.0f, 0.0f}, Type_Player::Player_1, false, false, "Room_4"},
        Free_Room_Case{"nothing_untargeted_gives_no_nearest_room", {}, {0, 1, 2, 3}, true, {0.0f, 0.0f}, Type_Player::Player_1, false, false, "none"},
        Free_Room_Case{"a_late_computer_takes_an_untargeted_room", {0}, {1}, false, {0.0f, 0.0f}, Type_Player::Player_3, false, false, "any"},
        Free_Room_Case{"with_all_targeted_a_late_computer_takes_the_nearest_free_room", {0}, {1, 2, 3}, false, {29.0f, 0.0f}, Type_Player::Player_3, false, false, "Room_4"},
        Free_Room_Case{"with_every_room_occupied_there_is_none", {0, 1, 2, 3}, {}, false, {0.0f, 0.0f}, Type_Player::Player_3, false, false, "none"},
        Free_Room_Case{"the_tutorial_room_goes_to_the_human", {}, {}, true, {30.0f, 0.0f}, Type_Player::Player_1, true, false, "Room_2"},
        Free_Room_Case{"the_tutorial_room_never_goes_to_a_computer", {}, {}, true, {9.0f, 0.0f}, Type_Player::Player_2, true, false, "Room_1"},
        Free_Room_Case{"a_taken_tutorial_room_is_not_offered_again", {}, {}, true, {9.0f, 0.0f}, Type_Player::Player_1, true, true, "Room_1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level_Controller_Test, a_room_handed_to_a_computer_is_never_the_nearest_room_but_stays_free)
{
    Make_Rooms(4);
    Start_Registry();
    Room_Controller* handed = m_Registry->Get_Random_Room();
    ASSERT_NE(handed, nullptr);
    // Seen from its own door the handed room is at distance 0, so nothing but its being targeted
    // can keep it from winning the search.
    const engine::Vec2 at_Its_Door = handed->Get_Position_Door().XY();
    Room_Controller* nearest = m_Registry->Get_Room_Empty(at_Its_Door, true, Type_Player::Player_1);
    ASSERT_NE(nearest, nullptr);
    EXPECT_NE(nearest, handed);
    // The nearest search leaves the room in the list: asking again gives it again.
    EXPECT_EQ(m_Registry->Get_Room_Empty(at_Its_Door, true, Type_Player::Player_1), nearest);
    // A target is no claim: the room has no owner until a body takes it.
    EXPECT_EQ(handed->Get_Player_Owner(), Type_Player::None);
}

TEST_F(Level_Controller_Test, a_room_that_gets_an_owner_leaves_both_free_lists_and_its_occupants_death_never_frees_it)
{
    Make_Rooms(3);
    Start_Registry();
    Occupy(1, Type_Player::Player_2);
    ASSERT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 1);
    // The lists hold handles, so the room inside each handle is what gets compared.
    auto listed = [](const auto& list, const Room_Controller* room) {
        return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == room; });
    };
    EXPECT_FALSE(listed(m_Registry->Get_All_Room_Empty(), m_Rooms[1]));
    EXPECT_FALSE(listed(m_Registry->Get_All_Room_Not_Has_Player_Move(), m_Rooms[1]));
    // The death takes the room off the occupied list but does not put it back on the free one. A
    // map therefore runs out of rooms to offer as they are taken, even when their sleepers die.
    m_Rooms[1]->Get_Bed_Controller()->On_Died();
    EXPECT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 0);
    EXPECT_FALSE(listed(m_Registry->Get_All_Room_Empty(), m_Rooms[1]));
    // Asked from the room's own door, where it would win if it were still on offer.
    EXPECT_EQ(m_Registry->Get_Room_Empty({10.0f, 0.0f}, true, Type_Player::Player_3) == m_Rooms[1], false);
}

TEST_F(Level_Controller_Test, rechecking_rebuilds_the_occupied_list_from_the_owned_beds)
{
    Make_Rooms(3);
    Start_Registry();
    Occupy(2, Type_Player::Player_2);
    Occupy(0, Type_Player::Player_3);
    // Takes the room off the list while its bed still has an owner, so that the list and the beds
    // disagree and the recheck has something to restore.
    m_Registry->Remove_Data_To_Room_Has_Player(*m_Rooms[2]);
    ASSERT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 1);
    m_Registry->Recheck_Room_Has_Player();
    ASSERT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 2);
    // Room 2 was taken first, yet it comes second after the rebuild. The order of taking is lost
    // in a recheck, so code that relies on index 0 being the earliest room must not expect it to
    // survive one.
    EXPECT_EQ(m_Registry->Get_Room_Has_Player_By_Index(0), m_Rooms[0]);   // scene order
    EXPECT_EQ(m_Registry->Get_Room_Has_Player_By_Index(1), m_Rooms[2]);
    // An index past the end or below zero gives null instead of reading outside the list.
    EXPECT_EQ(m_Registry->Get_Room_Has_Player_By_Index(2), nullptr);
    EXPECT_EQ(m_Registry->Get_Room_Has_Player_By_Index(-1), nullptr);
}

// ---- Rooms for monsters ----

TEST_F(Level_Controller_Test, with_two_occupied_rooms_each_monster_alternates_starting_with_the_first)
{
    Make_Rooms(3);
    Start_Registry();
    Occupy(2, Type_Player::Player_2);   // A: taken first
    Occupy(0, Type_Player::Player_3);   // B
    Fake_Boss& first = Make_Boss();
    Fake_Boss& second = Make_Boss();
    std::vector<std::string> choices;
    for (int i = 0; i < 4; ++i) choices.push_back(Name(m_Registry->Find_Room_Normal(first)));
    // The second monster begins at Room_3 although the first has already chosen four times, and
    // the first then goes on at Room_3 for its fifth choice. The turn belongs to the monster, not
    // to the pair of rooms.
    choices.push_back(Name(m_Registry->Find_Room_Normal(second)));
    choices.push_back(Name(m_Registry->Find_Room_Normal(first)));
    choices.push_back(Name(m_Registry->Find_Room_Normal(second)));
    EXPECT_EQ(choices, (std::vector<std::string>{"Room_3", "Room_1", "Room_3", "Room_1", "Room_3", "Room_3", "Room_1"}));
}

TEST_F(Level_Controller_Test, an_exposed_sleeper_is_chosen_first_by_every_monster)
{
    Make_Rooms(4);
    Start_Registry();
    for (int i = 0; i < 4; ++i) Occupy(i, static_cast<Type_Player>(i));
    // Destroying the door leaves the sleeper alive with nothing in front of the bed, which is what
    // makes the room exposed.
    m_Rooms[2]->Get_Door_Of_Room()->Get_Object().Destroy();
    // A new monster each time, so the answer cannot come from a turn that an earlier choice moved
    // on.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_Registry->Find_Room_Normal(Make_Boss()), m_Rooms[2]);
}

TEST_F(Level_Controller_Test, a_monster_visits_other_rooms_and_is_sent_to_the_humans_room_every_third_choice)
{
    Make_Rooms(4);
    Start_Registry();
    for (int i = 0; i < 4; ++i) Occupy(i, static_cast<Type_Player>(i));   // room 1 is the human's
    Fake_Boss& boss = Make_Boss();
    // Asking for the turn count draws and stores it, here 3 because four rooms are occupied. The
    // choices below then use this stored number.
    ASSERT_EQ(m_Registry->Get_Turn_Force_Boss_Attack_Player(boss.Get_Instance_Id(), boss.m_Type_Level), 3);
    // The first two choices of a cycle are two different rooms out of Room_2 to Room_4, the third
    // is the human's. Three cycles show that the count starts again after it was reached.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        Room_Controller* a = m_Registry->Find_Room_Normal(boss);
        Room_Controller* b = m_Registry->Find_Room_Normal(boss);
        Room_Controller* c = m_Registry->Find_Room_Normal(boss);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, m_Rooms[0]);
        EXPECT_NE(b, m_Rooms[0]);
        EXPECT_NE(a, b);
        EXPECT_EQ(c, m_Rooms[0]);
    }
}

TEST_F(Level_Controller_Test, a_human_walking_inside_a_queued_room_draws_every_other_monster_choice)
{
    Make_Rooms(4);
    Start_Registry();
    // The shift by one gives all four rooms computer owners, so the room below is chosen for who
    // walks in it and not for its owner.
    for (int i = 0; i < 4; ++i) Occupy(i, static_cast<Type_Player>(i + 1));
    m_Rooms[3]->Set_Has_Character_In_Room(true);
    Fake_Boss& boss = Make_Boss();
    std::vector<std::string> choices;
    for (int i = 0; i < 4; ++i) choices.push_back(Name(m_Registry->Find_Room_Normal(boss)));
    // Counter 0, 1, 2, 3 on entry: chosen when it is 0 or odd, none when even and not 0.
    EXPECT_EQ(choices, (std::vector<std::string>{"Room_4", "Room_4", "none", "Room_4"}));
}

TEST_F(Level_Controller_Test, the_line_up_check_is_true_with_no_other_occupied_room_and_falls_back_to_the_normal_choice)
{
    Make_Rooms(2);
    Start_Registry();
    Occupy(0, Type_Player::Player_2);
    // Leaving out the only occupied room leaves none to look at, and that counts as true.
    EXPECT_TRUE(m_Registry->Check_Has_Room_Line_Up(m_Rooms[0]));
    Fake_Boss& boss = Make_Boss();
    // The fallback does not apply the exclusion: the room left behind is given again, since it is
    // the only one there is.
    EXPECT_EQ(m_Registry->Find_Room_To_Line_Up(m_Rooms[0], boss), m_Rooms[0]);   // the only occupied room
    EXPECT_EQ(m_Registry->Find_Room_V2(m_Rooms[0], boss), m_Rooms[0]);
}

TEST_F(Level_Controller_Test, the_line_up_room_is_the_one_with_the_fewest_monsters_waiting)
{
    Make_Rooms(3);
    Start_Registry();
    for (int i = 0; i < 3; ++i) Occupy(i, static_cast<Type_Player>(i + 1));
    m_Rooms[0]->Add_Boss_Line_Up(Make_Boss());
    m_Rooms[0]->Add_Boss_Line_Up(Make_Boss());
    m_Rooms[2]->Add_Boss_Line_Up(Make_Boss());
    Fake_Boss& boss = Make_Boss();
    EXPECT_TRUE(m_Registry->Check_Has_Room_Line_Up(nullptr));
    // The lines are 2, 0 and 1 long and null leaves no room out, so Room_2 wins. With Room_2 left
    // out the choice is between 2 and 1, and Room_3 wins.
    EXPECT_EQ(m_Registry->Find_Room_To_Line_Up(nullptr, boss), m_Rooms[1]);
    EXPECT_EQ(m_Registry->Find_Room_To_Line_Up(m_Rooms[1], boss), m_Rooms[2]);
}

TEST_F(Level_Controller_Test, a_crowded_room_sends_its_last_attacker_to_a_less_crowded_room)
{
    Make_Rooms(2);
    Start_Registry();
    Occupy(0, Type_Player::Player_2);
    Occupy(1, Type_Player::Player_3);
    Fake_Boss& a = Make_Boss();
    Fake_Boss& b = Make_Boss();
    Fake_Boss& c = Make_Boss();
    // Three attackers are more than the two a room keeps. They are added in order, so c is the
    // last and the one to go.
    for (Fake_Boss* boss : {&a, &b, &c}) m_Rooms[0]->Add_Boss_Attacking(*boss, false);
    m_Registry->Room_Is_Full_Attacking(*m_Rooms[0], c, false);
    // The monster is taken off this room's list as well as sent away. Without that the room would
    // still count as crowded after the order.
    EXPECT_EQ(m_Rooms[0]->Get_Count_Boss_Attacking(), 2);
    EXPECT_EQ(c.m_Orders, std::vector<Room_Controller*>{m_Rooms[1]});
    EXPECT_TRUE(a.m_Orders.empty());
}

TEST_F(Level_Controller_Test, the_line_up_beat_releases_one_waiting_monster_per_tick_and_drops_departed_attackers)
{
    Make_Rooms(2);
    Start_Registry();
    Occupy(0, Type_Player::Player_2);
    Occupy(1, Type_Player::Player_3);
    Fake_Boss& first = Make_Boss();
    Fake_Boss& second = Make_Boss();
    Fake_Boss& third = Make_Boss();
    for (Fake_Boss* boss : {&first, &second, &third}) m_Rooms[0]->Add_Boss_Line_Up(*boss);
    Fake_Boss& gone_Elsewhere = Make_Boss();
    m_Rooms[1]->Add_Boss_Attacking(gone_Elsewhere, false);
    // The monster still stands on the list of room 1 but its own target is now room 0. That
    // mismatch is how the beat knows that an attacker has left.
    gone_Elsewhere.Set_Room_Attacking(m_Rooms[0]);

    // One beat does both jobs: it sends the first in line to the door and lets the rest step up,
    // and it clears departed attackers from the lists. The line goes from 3 to 2 here and to 1 on
    // the next beat.
    m_Registry->Loop_Line_Up();
    EXPECT_EQ(first.m_Orders, std::vector<Room_Controller*>{m_Rooms[0]});
    // The single entry comes from the beat. Joining the line gave no order of this kind, or there
    // would be two.
    EXPECT_EQ(second.m_Line_Slots.size(), 1u);   // moved up to slot 0
    EXPECT_TRUE(third.m_Orders.empty());
    EXPECT_EQ(m_Rooms[0]->Get_Count_Boss_Line_Up(), 2);
    EXPECT_EQ(m_Rooms[1]->Get_Count_Boss_Attacking(), 0);
    m_Registry->Loop_Line_Up();
    EXPECT_EQ(second.m_Orders, std::vector<Room_Controller*>{m_Rooms[0]});
    EXPECT_EQ(m_Rooms[0]->Get_Count_Boss_Line_Up(), 1);
}

// ---- The monster room searches as one table ----

enum class Search { Normal, V2, Line_Up, Lower_2, Check_Line_Up };

// What is tested: one call of a monster room search on a map of `rooms` rooms. Rooms in `occupied`
// get an owner in that order (the human's slot for `human`, computer slots for the others); each
// room then has `attackers[i]` monsters attacking and `waiting[i]` in line; doors in `broken` are
// gone while their sleepers live; the human walks inside room `inside`. `prev` is the room a monster
// comes from (the excluded room of the less-crowded search), -1 for none.
// Expected: the answer is one of `expected` ("none" for no room, "true"/"false" for the check); a
// set where the rule draws at random among equals.
struct Monster_Search_Case {
    const char* name;
    Search search;
    int rooms;
    // The order counts: {2, 0} makes Room_3 the first taken, which decides where the choice
    // between two rooms starts.
    std::vector<int> occupied;
    // Index of the human's room, or -1 when only computers sleep on the map.
    int human;
    // Indexed by room and not by order of taking. The list may be shorter than the number of
    // rooms, and rooms past its end then have no attackers.
    std::vector<int> attackers;
    std::vector<int> waiting;
    std::vector<int> broken;
    // Index of the room the human walks in, or -1 for nowhere. This is separate from owning a
    // room.
    int inside;
    int prev;
    // Holds more than one name where the rule draws at random, so that the test does not depend on
    // the draw.
    std::set<std::string> expected;
};

class Monster_Search_Test : public Level_Controller_Test, public ::testing::WithParamInterface<Monster_Search_Case> {};

TEST_P(Monster_Search_Test, a_monster_search_answers_the_room_the_rules_name)
{
    const Monster_Search_Case& c = GetParam();
    Make_Rooms(c.rooms);
    Start_Registry();
    int computer = static_cast<int>(Type_Player::Player_2);
    // Computer slots are counted apart from the room index, so the human's room uses none up. With
    // {0, 1, 2, 3} and human 0, Room_1 gets Player_1 and Room_2 to Room_4 get Player_2 to
    // Player_4.
    for (int i : c.occupied) Occupy(i, i == c.human ? Type_Player::Player_1 : static_cast<Type_Player>(computer++));
    for (std::size_t i = 0; i < c.attackers.size(); ++i)
        for (int k = 0; k < c.attackers[i]; ++k) {
            Fake_Boss& boss = Make_Boss();
            // The monster's target and the room's list must agree, as an attacker that is listed
            // here but aims elsewhere counts as departed.
            boss.Set_Room_Attacking(m_Rooms[i]);
            m_Rooms[i]->Add_Boss_Attacking(boss, false);
        }
    for (std::size_t i = 0; i < c.waiting.size(); ++i)
        for (int k = 0; k < c.waiting[i]; ++k) m_Rooms[i]->Add_Boss_Line_Up(Make_Boss());
    // Comes after the owners are set, so that a sleeper is already in the room that loses its
    // door.
    for (int i : c.broken) m_Rooms[static_cast<std::size_t>(i)]->Get_Door_Of_Room()->Get_Object().Destroy();
    if (c.inside >= 0) m_Rooms[static_cast<std::size_t>(c.inside)]->Set_Has_Character_In_Room(true);
    Room_Controller* prev = c.prev >= 0 ? m_Rooms[static_cast<std::size_t>(c.prev)] : nullptr;
    // The asking monster is on no list and has made no choice yet, so it neither changes the
    // counts nor carries a turn over.
    Fake_Boss& boss = Make_Boss();

    std::string answer;
    switch (c.search) {
    case Search::Normal: answer = Name(m_Registry->Find_Room_Normal(boss)); break;
    case Search::V2: answer = Name(m_Registry->Find_Room_V2(prev, boss)); break;
    case Search::Line_Up: answer = Name(m_Registry->Find_Room_To_Line_Up(prev, boss)); break;
    case Search::Lower_2:
        // This search takes the instance id of the room to leave out instead of the room itself.
        // -1 leaves out none.
        answer = Name(m_Registry->Find_Room_Has_Lower_2_Player(
            prev ? static_cast<std::int64_t>(prev->Get_Object().Get_Instance_Id()) : -1));
        break;
    case Search::Check_Line_Up: answer = m_Registry->Check_Has_Room_Line_Up(prev) ? "true" : "false"; break;
    }
    EXPECT_TRUE(c.expected.count(answer)) << "answered " << answer;
    // No search gives an order: the monster decides what to do with the room it is told.
    EXPECT_TRUE(boss.m_Orders.empty());
}

using S = Search;
// The rows of the second version show its order of decisions. Room_3 and Room_1 are taken in that
// order, so the normal choice is Room_3. With a monster waiting at Room_3 the line-up rule comes
// first and gives Room_1, whose line is empty. With nobody waiting and one attacker at Room_3 the
// normal choice stands. With two attackers it turns to Room_1, which has none. The less-crowded
// search counts a room as open up to one attacker, and a room without an owner is not offered even
// when it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Monster_Search_Test,
    ::testing::Values(
        // The normal choice.
        Monster_Search_Case{"normal_with_no_occupied_room_gives_none", S::Normal, 2, {}, -1, {}, {}, {}, -1, -1, {"none"}},
        Monster_Search_Case{"normal_with_one_occupied_room_gives_it", S::Normal, 3, {1}, -1, {}, {}, {}, -1, -1, {"Room_2"}},
        Monster_Search_Case{"normal_with_two_rooms_starts_with_the_first_taken", S::Normal, 3, {2, 0}, -1, {}, {}, {}, -1, -1, {"Room_3"}},
        Monster_Search_Case{"normal_goes_for_an_exposed_sleeper_first", S::Normal, 4, {0, 1, 2, 3}, 0, {}, {}, {3}, -1, -1, {"Room_4"}},
        Monster_Search_Case{"normal_first_choice_of_four_is_not_the_humans_room", S::Normal, 4, {0, 1, 2, 3}, 0, {}, {}, {}, -1, -1,
                            {"Room_2", "Room_3", "Room_4"}},
        Monster_Search_Case{"normal_follows_the_human_walking_inside_a_room", S::Normal, 4, {0, 1, 2, 3}, -1, {}, {}, {}, 2, -1, {"Room_3"}},
        // The less-crowded search.
        Monster_Search_Case{"lower_2_takes_rooms_with_at_most_one_attacker", S::Lower_2, 3, {0, 1, 2}, -1, {2, 1, 0}, {}, {}, -1, -1,
                            {"Room_2", "Room_3"}},
        Monster_Search_Case{"lower_2_leaves_out_the_given_room", S::Lower_2, 3, {0, 1, 2}, -1, {2, 1, 0}, {}, {}, -1, 2, {"Room_2"}},
        Monster_Search_Case{"lower_2_with_every_room_crowded_gives_none", S::Lower_2, 2, {0, 1}, -1, {2, 3}, {}, {}, -1, -1, {"none"}},
        Monster_Search_Case{"lower_2_never_offers_a_room_without_owner", S::Lower_2, 3, {0}, -1, {2}, {}, {}, -1, -1, {"none"}},
        // The line-up check.
        Monster_Search_Case{"check_is_true_when_a_monster_waits_at_another_room", S::Check_Line_Up, 2, {0, 1}, -1, {}, {0, 1}, {}, -1, -1, {"true"}},
        Monster_Search_Case{"check_is_false_while_a_room_has_at_most_one_attacker", S::Check_Line_Up, 2, {0, 1}, -1, {2, 1}, {}, {}, -1, -1, {"false"}},
        Monster_Search_Case{"check_is_true_when_every_other_room_is_crowded", S::Check_Line_Up, 2, {0, 1}, -1, {0, 2}, {}, {}, -1, 0, {"true"}},
        Monster_Search_Case{"check_ignores_the_line_at_the_room_left_behind", S::Check_Line_Up, 2, {0, 1}, -1, {}, {2, 0}, {}, -1, 0, {"false"}},
        Monster_Search_Case{"check_is_true_with_no_other_occupied_room", S::Check_Line_Up, 2, {0}, -1, {}, {}, {}, -1, 0, {"true"}},
        // The line-up room.
        Monster_Search_Case{"line_up_takes_the_room_with_the_fewest_waiting", S::Line_Up, 3, {0, 1, 2}, -1, {}, {2, 0, 1}, {}, -1, -1, {"Room_2"}},
        Monster_Search_Case{"line_up_leaves_out_the_room_left_behind", S::Line_Up, 3, {0, 1, 2}, -1, {}, {2, 0, 1}, {}, -1, 1, {"Room_3"}},
        Monster_Search_Case{"line_up_draws_among_equally_short_lines", S::Line_Up, 3, {0, 1, 2}, -1, {}, {1, 0, 0}, {}, -1, -1, {"Room_2", "Room_3"}},
        Monster_Search_Case{"line_up_with_no_other_room_falls_back_to_the_normal_choice", S::Line_Up, 2, {1}, -1, {}, {}, {}, -1, 1, {"Room_2"}},
        // The second version.
        Monster_Search_Case{"v2_lines_up_while_a_monster_waits_somewhere", S::V2, 3, {2, 0}, -1, {}, {0, 0, 1}, {}, -1, -1, {"Room_1"}},
        Monster_Search_Case{"v2_keeps_a_normal_choice_with_fewer_than_two_attackers", S::V2, 3, {2, 0}, -1, {0, 0, 1}, {}, {}, -1, -1, {"Room_3"}},
        Monster_Search_Case{"v2_turns_from_a_crowded_normal_choice_to_a_less_crowded_room", S::V2, 3, {2, 0}, -1, {0, 0, 2}, {}, {}, -1, -1,
                            {"Room_1"}},
        Monster_Search_Case{"v2_with_no_occupied_room_gives_none", S::V2, 2, {}, -1, {}, {}, {}, -1, -1, {"none"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The turn count is drawn from the number of occupied rooms when a monster first asks, and kept.
TEST_F(Level_Controller_Test, the_turn_count_is_two_below_three_occupied_rooms_and_three_from_then_on)
{
    struct Case {
        int occupied;
        int turn;
    };
    // The numbers of occupied rooms must rise from row to row: owners are added on top of the
    // earlier rows and are not taken away.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 3}};
    Make_Rooms(4);
    Start_Registry();
    int taken = 0;
    // A fresh key per row stands for a monster that has not asked before. With a reused key the
    // stored count would come back and the row would test nothing.
    std::uint64_t key = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.occupied) + " occupied rooms");
        for (; taken < c.occupied; ++taken) Occupy(taken, static_cast<Type_Player>(taken + 1));
        // The first call only works out the count, the second also stores it under the key. The
        // two are asked with different levels and must still agree.
        EXPECT_EQ(m_Registry->Init_Turn_Force_Has_Player(Type_Level::Hard), c.turn);
        EXPECT_EQ(m_Registry->Get_Turn_Force_Boss_Attack_Player(key++, Type_Level::Easy), c.turn);
    }
    // Key 1 was stored while no room was occupied. Four are occupied now, which would give 3 if
    // the count were drawn again.
    EXPECT_EQ(m_Registry->Get_Turn_Force_Boss_Attack_Player(1, Type_Level::Easy), 2) << "a stored turn count changed";
}

// What is tested: a monster first chooses while two rooms are occupied (turn count 2), then two more
// rooms are taken, the human's among them. Expected: its second choice is the human's room; from then
// on its turn count is drawn afresh (3 with four rooms), so every third choice is.
TEST_F(Level_Controller_Test, a_monster_whose_turn_count_is_two_goes_for_the_human_on_its_second_choice)
{
    Make_Rooms(4);
    Start_Registry();
    Occupy(1, Type_Player::Player_2);
    Occupy(2, Type_Player::Player_3);
    Fake_Boss& boss = Make_Boss();
    // This choice has to come while two rooms are occupied, because the first request fixes the
    // count at 2.
    ASSERT_NE(m_Registry->Find_Room_Normal(boss), nullptr);   // the alternation of two rooms
    ASSERT_EQ(m_Registry->Get_Turn_Force_Boss_Attack_Player(boss.Get_Instance_Id(), boss.m_Type_Level), 2);
    Occupy(0, Type_Player::Player_1);
    Occupy(3, Type_Player::Player_4);
    std::vector<bool> is_Human;
    for (int i = 0; i < 5; ++i) {
        Room_Controller* room = m_Registry->Find_Room_Normal(boss);
        ASSERT_NE(room, nullptr);
        is_Human.push_back(room == m_Rooms[0]);
    }
    // With a count of 2 the second of these choices is the human's room. The count is then drawn
    // again as 3, so the next one is three choices later, at the fifth. The choice made earlier
    // between two rooms used up none of the count, or the human's room would have come first here.
    EXPECT_EQ(is_Human, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(m_Registry->Get_Turn_Force_Boss_Attack_Player(boss.Get_Instance_Id(), boss.m_Type_Level), 3);
}

// What is tested: a room that more than two monsters attack, on a map where it is the only occupied
// room. Expected: asked by the room, its last attacker is taken off the list and sent back at this
// room; asked by the roster, the monster the roster names is; with no attacker listed nobody moves.
struct Full_Attacking_Case {
    const char* name;
    int attackers;
    // Decides which monster is moved: false takes the last one on the room's own list, true takes
    // the monster passed in the call.
    bool is_From_Boss_Manager;
    bool last_Ordered;
    bool named_Ordered;
    // One fewer when the room asks, because its last attacker is taken off the list. Unchanged
    // when the roster asks.
    int attackers_After;
};

class Full_Attacking_Test : public Level_Controller_Test, public ::testing::WithParamInterface<Full_Attacking_Case> {};

TEST_P(Full_Attacking_Test, a_crowded_room_that_is_the_only_occupied_one_keeps_its_monsters_at_its_door)
{
    const Full_Attacking_Case& c = GetParam();
    Make_Rooms(2);
    Start_Registry();
    Room_Controller& room = *m_Rooms[1];
    Occupy(1, Type_Player::Player_2);
    ASSERT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 1);
    std::vector<Fake_Boss*> attackers;
    for (int k = 0; k < c.attackers; ++k) {
        attackers.push_back(&Make_Boss());
        room.Add_Boss_Attacking(*attackers.back(), false);
    }
    // Never added to the room's list, so an order to it can come only from being named in the
    // call.
    Fake_Boss& named = Make_Boss();
    m_Registry->Room_Is_Full_Attacking(room, named, c.is_From_Boss_Manager);
    const std::vector<Room_Controller*> sent_Back{&room};
    const std::vector<Room_Controller*> unmoved;
    // The list is empty in one case, and back() and front() may not be called then.
    if (!attackers.empty()) {
        // The order points at the same room, since there is no other occupied one to send the
        // monster to.
        EXPECT_EQ(attackers.back()->m_Orders, c.last_Ordered ? sent_Back : unmoved);
        EXPECT_TRUE(attackers.front()->m_Orders.empty());
    }
    EXPECT_EQ(named.m_Orders, c.named_Ordered ? sent_Back : unmoved);
    EXPECT_EQ(room.Get_Count_Boss_Attacking(), c.attackers_After);
}

// Three attackers are one above the two that a room keeps. In the last row the room asks with an
// empty list: there is no last attacker to take, and the named monster is not used in its place.
INSTANTIATE_TEST_SUITE_P(Cases, Full_Attacking_Test,
                         ::testing::Values(Full_Attacking_Case{"asked_by_the_room", 3, false, true, false, 2},
                                           Full_Attacking_Case{"asked_by_the_roster", 3, true, false, true, 3},
                                           Full_Attacking_Case{"asked_by_the_room_with_no_attacker_listed", 0, false, false,
                                                               false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Start and restore points ----

TEST_F(Level_Controller_Test, after_the_first_start_point_the_random_ones_use_up_all_others_before_point_0_returns)
{
    std::vector<engine::Vec2> points;
    // The x of a point equals its index, so a drawn x tells which point it was.
    for (int i = 0; i < 8; ++i) points.push_back({static_cast<float>(i), 0.0f});
    m_Registry->Set_Point_Display_Player(points);
    // Uses up point 0, so the seven random draws that follow must give exactly the points 1 to 7,
    // without a repeat.
    EXPECT_EQ(m_Registry->Get_First_Position_Player_Start_Game().x, 0.0f);
    std::set<float> drawn;
    for (int i = 0; i < 7; ++i) drawn.insert(m_Registry->Get_Random_Position_Player_Start_Game().x);
    EXPECT_EQ(drawn, (std::set<float>{1, 2, 3, 4, 5, 6, 7}));
    std::set<float> next_Round;
    // All eight are used up by now, so the draws start over with the full set. Eight different
    // results show that point 0 is back and that a new round does not repeat a point either.
    for (int i = 0; i < 8; ++i) next_Round.insert(m_Registry->Get_Random_Position_Player_Start_Game().x);
    EXPECT_EQ(next_Round.size(), 8u);
}

TEST_F(Level_Controller_Test, restore_points_never_draw_the_last_one_and_the_nearest_keeps_the_first_of_equals)
{
    m_Registry->Set_All_Point_Restore_Health({{0.0f, 0.0f}, {4.0f, 0.0f}, {8.0f, 0.0f}});
    // With three points the random draw is between the first two. Fifty draws make it very
    // unlikely that a draw over all three would pass.
    for (int i = 0; i < 50; ++i) EXPECT_NE(m_Registry->Get_Random_Pos_Point_Restore_Health().x, 8.0f);
    // From (2, 0) the first two points are both 2 away and the earlier one is kept.
    EXPECT_EQ(m_Registry->Get_Nearest_Point_Health({2.0f, 0.0f}).x, 0.0f);
    // The last point is left out of the random draw but not out of this search: from (7, 1) it is
    // about 1.4 away and the middle one about 3.2.
    EXPECT_EQ(m_Registry->Get_Nearest_Point_Health({7.0f, 1.0f}).x, 8.0f);
    // A single point is also the last one, and it must still be drawn, since leaving it out would
    // leave nothing to choose from.
    m_Registry->Set_All_Point_Restore_Health({{3.0f, 3.0f}});
    EXPECT_EQ(m_Registry->Get_Random_Pos_Point_Restore_Health().x, 3.0f);
}

} // namespace
