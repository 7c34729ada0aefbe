// The monster brain on the small row map: room choices, waits and strikes on the game clock, races, deaths.
#include "monsters/Base_Boss.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Nav_Agent.h"
#include "engine/Trigger_System.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Report.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Boss_Templates.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/support/Match_Fixture.h"
#include "tests/support/Monster_Fixture.h"
#include "ui/match/UI_Win_Lose.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The row map: room i spans x 1 + 6i .. 5 + 6i, y 4 .. 8, its door in the bottom wall facing the corridor
// below (y 0 .. 3). Monsters are built from the template builder without art; the content has no monster
// tables, so they strike 10 a second.
class Brain_Test : public test_support::Match_Fixture {
protected:
    Brain_Test()
    {
        Get_Engine().Add_System(std::make_unique<engine::Trigger_System>());
        // Templates without art or tables, so that the roster can spawn them.
        for (const char* kind : {"dracula", "succubus", "baital_vampire", "were_wolf", "minotaurus", "medusa"})
            m_Content.m_Data_Prefap_In_Game.m_All_Prefap_Boss.push_back(std::string("prefab/monster/") + kind);
    }

    // `rooms` rooms, `occupants` of them (all by default) with an occupant in bed behind its closed
    // door, and the clock running; the human lies in room `human`.
    void Start_With_Rooms(int rooms, int human, int occupants = -1)
    {
        if (occupants < 0) occupants = rooms;
        Use_Map(test_support::Make_Row_Map(rooms));
        Set_Record(occupants, 600);
        Start_Match();
        ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Check_Spawn_Character_Done(); }, 5.0));
        ASSERT_TRUE(Controller().Get_Curr_Character_Controller()->End_Move_To_Bed(*Bed(human)));
        ASSERT_TRUE(Run_Until([&] {
            if (Registry()->Get_Count_All_Room_Has_Player() < occupants) return false;
            for (const auto& handle : Registry()->Get_All_Room_Has_Player())
                if (!handle || !handle->Get_Door_Of_Room() || !handle->Get_Door_Of_Room()->Get_Is_Door_Closed()) return false;
            return true;
        }, 30.0));
        // The clock's tick drives the monsters' checks.
        ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    }
    Room_Controller* Room(int index) { return Registry()->Find_Room_Contains({3.0f + 6.0f * static_cast<float>(index), 6.0f}); }
    Bed_Controller* Bed(int index) { return Room(index)->Get_Bed_Controller(); }
    Door_Controller* Door(int index) { return Room(index)->Get_Door_Of_Room(); }
    Room_Controller* Human_Room() { return Registry()->Get_Room_Curr_Player(); }

    // A monster standing in the corridor; `is_Quiet` leaves its brain asleep, for calling its parts by hand.
    Base_Boss& Make_Monster(Vec2 at, bool is_Quiet = false)
    {
        Model_Boss entry;
        entry.type_Boss = Type_Player::Boss_Dracula;
        Base_Boss& boss = *Boss_Manager::Instance()->Spawn_Boss(entry, 0);
        boss.Get_Object().Set_Position(at);
        if (is_Quiet) boss.Set_Enabled(false);
        return boss;
    }
    // A live monster (its first frame run), sent by hand at `room`'s door.
    Base_Boss& Send_To_Door(Room_Controller& room, Vec2 from = {3.0f, 1.0f})
    {
        Base_Boss& boss = Make_Monster(from);
        Run_Frames(1);
        boss.Set_Room_Attacking(&room);
        boss.Move_And_Attack_Door();
        return boss;
    }
    static Boss_Movement& Movement(Base_Boss& boss) { return *boss.m_Boss_Movement.Get(); }
};

// ---- The room choice ----

// What is tested: successive room choices of one monster on seeded draws. Each expected letter is one
// choice: A and B the first and second occupied rooms (registry order), H the human's room, O any other
// room (the O of one pass never repeat), E the room the case marks (a room without its door, or with the
// human walking inside), N no room, ? any room, S the room of the choice before.
enum class Choice_Set_Up { None, Door_Of_Room_3_Broken, Human_Inside_Room_2, Forced, Monster_Play };

struct Choice_Case {
    const char* name;
    int rooms;
    int human;
    Choice_Set_Up set_Up;
    std::string expected;
};

class Room_Choice_Test : public Brain_Test, public ::testing::WithParamInterface<Choice_Case> {};

TEST_P(Room_Choice_Test, successive_choices_follow_the_monsters_rules)
{
    const Choice_Case& c = GetParam();
    Start_With_Rooms(c.rooms, c.human);
    Base_Boss& boss = Make_Monster({3.0f, 2.0f}, true);
    boss.Reset_Room_Choice();
    Room_Controller* marked = nullptr;
    switch (c.set_Up) {
    case Choice_Set_Up::None: break;
    case Choice_Set_Up::Door_Of_Room_3_Broken: Door(3)->Get_Object().Destroy(); break;
    case Choice_Set_Up::Human_Inside_Room_2: Room(2)->Set_Has_Character_In_Room(true); break;
    case Choice_Set_Up::Forced: boss.Force_Attack_PLayer(); break;
    case Choice_Set_Up::Monster_Play:
        DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
        boss.Force_Attack_PLayer();   // never the human's room in monster play
        break;
    }
    for (int i = 0; i < c.rooms; ++i)
        if (Room(i) && !Door(i)) marked = Room(i);
    for (int i = 0; i < c.rooms; ++i)
        if (Room(i) && Room(i)->Get_Has_Character_Inside_Room()) marked = Room(i);
    std::string got;
    std::set<Room_Controller*> pass;
    Room_Controller* previous = nullptr;
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        Room_Controller* room = boss.Get_Random_Room_Has_Player();
        char letter = 'N';
        if (!room) letter = 'N';
        else if (room == marked) letter = 'E';
        else if (c.expected[k] == '?') letter = '?';
        else if (c.expected[k] == 'S') letter = room == previous ? 'S' : '!';
        else if (c.expected[k] == 'A' || c.expected[k] == 'B')
            letter = room == Registry()->Get_Room_Has_Player_By_Index(0) ? 'A' : room == Registry()->Get_Room_Has_Player_By_Index(1) ? 'B' : '?';
        else if (room == Human_Room()) letter = 'H';
        else {
            letter = 'O';
            EXPECT_TRUE(pass.insert(room).second) << "an ordinary room came twice in one pass, at choice " << k;
            if (static_cast<int>(pass.size()) == c.rooms - 1) pass.clear();
        }
        got += letter;
        boss.Set_Room_Attacking(room);
        previous = room;
    }
    EXPECT_EQ(got, c.expected);
}

const Choice_Case k_Choice_Cases[] = {
    {"two_rooms_alternate_starting_with_the_second", 2, 0, Choice_Set_Up::None, "BABABA"},
    {"one_room_is_always_chosen", 1, 0, Choice_Set_Up::None, "AAA"},
    {"three_rooms_send_it_to_the_human_every_third_choice", 3, 1, Choice_Set_Up::None, "OOHOOHOOH"},
    {"five_rooms_send_it_to_the_human_every_third_choice", 5, 2, Choice_Set_Up::None, "OOHOOHOOHOOH"},
    {"an_exposed_sleeper_comes_first", 5, 0, Choice_Set_Up::Door_Of_Room_3_Broken, "EEEE"},
    {"a_forced_choice_takes_the_human_once", 3, 2, Choice_Set_Up::Forced, "HOOHOOH"},
    {"a_human_walking_inside_a_queued_room_draws_every_other_choice", 4, 0, Choice_Set_Up::Human_Inside_Room_2, "EENENENE"},
    {"in_monster_play_the_first_queued_room_stays_and_nothing_is_forced", 4, 0, Choice_Set_Up::Monster_Play, "?SSS"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Room_Choice_Test, ::testing::ValuesIn(k_Choice_Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- On the game clock ----

// What is tested: the door of a room that has just been taken is still sliding shut when a monster is
// sent at it. Expected: it waits, looking again every 0.125 s, and strikes within that after the door shut.
TEST_F(Brain_Test, a_monster_waits_at_a_door_still_open_and_strikes_within_an_eighth_of_a_second_of_its_closing)
{
    Start_With_Rooms(3, 0, 2);
    Room_Controller* free_Room = nullptr;
    for (int i = 0; i < 3; ++i)
        if (Room(i)->Get_Player_Owner() == Type_Player::None) free_Room = Room(i);
    ASSERT_NE(free_Room, nullptr);
    Base_Boss& boss = Send_To_Door(*free_Room, free_Room->Get_Position_Door_Attack(Type_Player::Boss_Dracula).XY());
    free_Room->Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_7);
    boss.Move_And_Attack_Door();
    Door_Controller* door = free_Room->Get_Door_Of_Room();
    ASSERT_FALSE(door->Get_Is_Door_Closed());
    EXPECT_TRUE(boss.Is_Invoking("Loop_Check_Can_Attack_Door"));
    ASSERT_TRUE(Run_Until([&] { return door->Get_Is_Door_Closed(); }, 2.0));
    EXPECT_FALSE(boss.Get_Is_Registered_Attacking());
    const double closed = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Is_Registered_Attacking(); }, 1.0));
    EXPECT_LE(Game_Time() - closed, 0.125 + 0.021);
    EXPECT_FALSE(boss.Is_Invoking("Loop_Check_Can_Attack_Door"));
}

// What is tested: a monster at a door in a story level and in a challenge level. Expected: in the story it
// chooses again 20 s after it reached the door (with two rooms, the other one); in the challenge it keeps
// striking the same door.
class Give_Up_Test : public Brain_Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Give_Up_Test, a_door_is_given_up_after_twenty_seconds_in_story_levels_and_never_in_challenge_levels)
{
    {
        const bool is_Challenge = GetParam();
        DataSaved::Set_Type_Mode_Gameplay_Playing(is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
        Start_With_Rooms(2, 0);
        Base_Boss& boss = Make_Monster({6.0f, 1.0f});
        ASSERT_TRUE(Run_Until([&] { return boss.Get_Is_Registered_Attacking(); }, 10.0));
        Room_Controller* first = boss.Get_Room_Attacking();
        EXPECT_EQ(first, Registry()->Get_Room_Has_Player_By_Index(1));
        const double arrived = Game_Time();
        const bool left = Run_Until([&] { return boss.Get_Room_Attacking() != first; }, 30.0);
        if (is_Challenge) {
            EXPECT_FALSE(left);
            EXPECT_TRUE(boss.Get_Is_Registered_Attacking());
        } else {
            ASSERT_TRUE(left);
            EXPECT_NEAR(Game_Time() - arrived, Base_Boss::k_Time_Attack_Door, 0.021);
            EXPECT_EQ(boss.Get_Room_Attacking(), Registry()->Get_Room_Has_Player_By_Index(0));
            EXPECT_FALSE(first->Check_Contain_In_Boss_Attacking(boss));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Give_Up_Test, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "challenge" : "story"); });

// A monster whose every choice comes back empty, counting its choices.
class Empty_Choice_Boss : public Base_Boss {
public:
    Room_Controller* Get_Random_Room_Has_Player() override
    {
        ++m_Choices;
        return nullptr;
    }
    int m_Choices = 0;
};

// What is tested: a monster whose choices find no room, with rooms occupied and with none. Expected: with
// rooms it tries again a second after each empty choice and stands for good after the fifth; a call in
// between replaces the pending retry rather than adding one; with nothing occupied it stands at once.
class Empty_Choice_Test : public Brain_Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Empty_Choice_Test, empty_choices_are_retried_each_second_five_times_at_most_and_not_at_all_without_rooms)
{
    {
        const bool has_Rooms = GetParam();
        if (has_Rooms) {
            Start_With_Rooms(2, 0);
        } else {
            Use_Map(test_support::Make_Row_Map(2));
            Set_Record(1, 600);
            Start_Match();
            ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Check_Spawn_Character_Done(); }, 5.0));
            ASSERT_EQ(Registry()->Get_Count_All_Room_Has_Player(), 0);
        }
        engine::Scene_Object& object = Make_Object("Stranded");
        object.Set_Position(Vec2{3.0f, 1.0f});
        object.Add_Component<engine::Nav_Agent>();
        Empty_Choice_Boss& boss = object.Add_Component<Empty_Choice_Boss>();
        object.Add_Component<Boss_Movement>();
        object.Add_Component<Boss_Animation>();
        Run_Frames(1);
        EXPECT_EQ(boss.m_Choices, 1);
        if (!has_Rooms) {
            EXPECT_FALSE(boss.Get_Is_Retrying_Choice());
            Run_Seconds(3.0);
            EXPECT_EQ(boss.m_Choices, 1);
        } else {
            Run_Seconds(0.5);
            boss.Start_Move_To_Door();   // while a retry is pending
            EXPECT_EQ(boss.m_Choices, 2);
            Run_Seconds(0.6);
            EXPECT_EQ(boss.m_Choices, 2) << "the replaced retry fired";
            Run_Seconds(0.5);
            EXPECT_EQ(boss.m_Choices, 3);
            Run_Seconds(2.0);
            EXPECT_EQ(boss.m_Choices, 5);
            EXPECT_EQ(boss.Get_Count_Check_Null_Room(), 5);
            EXPECT_FALSE(boss.Get_Is_Retrying_Choice());
            Run_Seconds(5.0);
            EXPECT_EQ(boss.m_Choices, 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Empty_Choice_Test, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "occupied" : "none_occupied"); });

// ---- Sleepers ----

// What is tested: a monster at a computer occupant's broken door, then at the human's. Expected: each time
// it walks to the bed, and the sleeper dies a second after it arrived; the computer occupant's death is
// counted for the free-upgrade perk and reported with its clock second, and the human's ends the match
// with a loss.
TEST_F(Brain_Test, a_sleeper_dies_a_second_after_the_monster_reaches_its_bed_and_the_humans_death_loses)
{
    Start_With_Rooms(2, 0);
    Room_Controller* computer = Registry()->Get_Room_Has_Player_By_Index(1);
    const Type_Player occupant = computer->Get_Player_Owner();
    Base_Boss& boss = Send_To_Door(*computer);
    const int counted = DataSaved::Get_Count_Other_Player_Die();
    boss.Set_Active_Collider_Detect_Target(false);
    computer->Get_Door_Of_Room()->Get_Object().Destroy();
    boss.Destroy_Door_Complete();
    boss.Set_Active_Collider_Detect_Target(false);   // the bumper would strike the bed before arrival
    ASSERT_TRUE(Movement(boss).Get_Is_Moving());
    ASSERT_TRUE(Run_Until([&] { return !Movement(boss).Get_Is_Moving(); }, 10.0));
    const double arrived = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return computer->Get_Bed_Controller() == nullptr; }, 3.0));
    EXPECT_NEAR(Game_Time() - arrived, 1.0, 0.021);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), counted + 1);
    const Match_Report report = Match_Report::Collect();
    ASSERT_EQ(report.m_Monsters.size(), 1u);
    ASSERT_EQ(report.m_Monsters[0].m_Kills.size(), 1u);
    EXPECT_EQ(report.m_Monsters[0].m_Kills[0].m_Occupant, occupant);
    for (const auto& entry : report.m_Occupants)
        if (entry.m_Slot == occupant) {
            EXPECT_TRUE(entry.m_Is_Dead);
            EXPECT_EQ(entry.m_Died_At, report.m_Monsters[0].m_Kills[0].m_Clock_Second);
            EXPECT_TRUE(entry.m_Is_Door_Broken);
        }

    // With one occupied room left, the next choice is the human's.
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Room_Attacking() == Human_Room(); }, 2.0));
    Human_Room()->Get_Door_Of_Room()->Get_Object().Destroy();
    boss.Destroy_Door_Complete();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 10.0));
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
}

// ---- Races ----

// What is tested: the door breaks while a monster walks to it. Expected: it never registers at the door,
// goes for the sleeper instead, and kills it.
TEST_F(Brain_Test, a_door_that_breaks_while_the_monster_walks_to_it_sends_it_to_the_bed)
{
    Start_With_Rooms(2, 0);
    Room_Controller* room = Registry()->Get_Room_Has_Player_By_Index(1);
    Base_Boss& boss = Send_To_Door(*room, {11.0f, 0.5f});
    ASSERT_TRUE(Movement(boss).Get_Is_Moving_To_Point());
    Run_Seconds(0.3);
    room->Get_Door_Of_Room()->On_Died();
    ASSERT_EQ(room->Get_Door_Of_Room(), nullptr);
    bool registered = false;
    ASSERT_TRUE(Run_Until([&] {
        registered = registered || room->Check_Contain_In_Boss_Attacking(boss);
        return room->Get_Bed_Controller() == nullptr;
    }, 15.0));
    EXPECT_FALSE(registered);
}

// What is tested: the bed goes while the monster walks in to it, and, for another monster, the sleeper dies
// of another cause while it strikes the door. Expected: the first ends its walk at once and chooses another
// room; the second gives the room up within a second (the clock tick); neither kills anyone.
TEST_F(Brain_Test, a_bed_that_goes_while_a_monster_walks_in_or_strikes_the_door_sends_it_elsewhere)
{
    Start_With_Rooms(3, 0);
    Room_Controller* walked_In = Registry()->Get_Room_Has_Player_By_Index(1);
    Room_Controller* struck = Registry()->Get_Room_Has_Player_By_Index(2);
    Base_Boss& walker = Send_To_Door(*walked_In);
    walked_In->Get_Door_Of_Room()->Get_Object().Destroy();
    walker.Destroy_Door_Complete();
    Base_Boss& striker = Send_To_Door(*struck, struck->Get_Position_Door_Attack(Type_Player::Boss_Dracula).XY());
    ASSERT_TRUE(Run_Until([&] { return striker.Get_Is_Registered_Attacking(); }, 2.0));
    Run_Seconds(0.3);
    ASSERT_TRUE(Movement(walker).Get_Is_Moving());
    walked_In->Get_Bed_Controller()->On_Died();
    struck->Get_Bed_Controller()->On_Died();
    Run_Frames(2);
    EXPECT_NE(walker.Get_Room_Attacking(), walked_In);
    EXPECT_FALSE(walker.Get_Is_Attacking_Player() && walker.Get_Room_Attacking() == walked_In);
    ASSERT_TRUE(Run_Until([&] { return striker.Get_Room_Attacking() != struck; }, 1.05));
    EXPECT_FALSE(struck->Check_Contain_In_Boss_Attacking(striker));
    for (const Boss_Report& report : Boss_Manager::Instance()->Get_Reports()) EXPECT_TRUE(report.m_Kills.empty());
}

// ---- The waiting line ----

// What is tested: under the Line_Up policy every room is crowded (two attackers each) and the human's room
// has a line. Expected: the monster joins the line of a room without one, at a slot on open floor outside
// every room; when that room's sleeper dies, it leaves the line and chooses again within a second.
TEST_F(Brain_Test, with_every_room_crowded_a_monster_waits_in_line_and_leaves_it_when_the_room_is_lost)
{
    RootManager& root = Make_Root_Manager();
    Start_With_Rooms(3, 0);
    root.m_Type_AI_Boss = Type_AI_Boss::Line_Up;
    ASSERT_TRUE(RootManager::Check_AB_Boss_Line_Up());
    // The human's room has a line already, so the monster lines up at one of the other two.
    Room(0)->Add_Boss_Line_Up(Make_Object("Waiting").Add_Component<Match_Boss>());
    std::vector<Match_Boss*> crowd;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) {
            Match_Boss& attacker = Make_Object("Attacker").Add_Component<Match_Boss>();
            attacker.Get_Object().Set_Position(Room(i)->Get_Position_Door_Attack(Type_Player::Boss_Dracula));
            attacker.Set_Room_Attacking(Room(i));
            Room(i)->Add_Boss_Attacking(attacker, false);
            crowd.push_back(&attacker);
        }
    Base_Boss& boss = Make_Monster({6.0f, 1.0f});
    Run_Frames(1);
    Room_Controller* line = boss.Get_Room_Attacking();
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line, Room(0));
    EXPECT_TRUE(line->Check_Contain_In_Boss_Line_Up(boss));
    const engine::Vec3 slot = boss.Get_Pos_Line_Up();
    EXPECT_TRUE(Registry()->Get_Nav_Mesh().Is_Walkable(slot.XY()));
    EXPECT_EQ(Registry()->Find_Room_Contains(slot.XY()), nullptr);
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Is_Ready_In_Pos_Line_Up(); }, 5.0));
    EXPECT_LT(engine::Distance(boss.Get_Object().Get_Position_2D(), slot.XY()), Boss_Movement::k_Distance_Arrived);
    EXPECT_FALSE(boss.Get_Is_Registered_Attacking());

    line->Get_Bed_Controller()->On_Died();
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Room_Attacking() != line; }, 1.05));
    EXPECT_FALSE(line->Check_Contain_In_Boss_Line_Up(boss));
}

// ---- On the first story map, with the shipped tables ----

class Brain_Match_Test : public test_support::Monster_Fixture {
protected:
    Room_Controller* Human_Room()
    {
        Room_Controller* room = Registry()->Get_Room_Curr_Player();
        EXPECT_NE(room, nullptr);
        return room;
    }
    void Wait_For_Human_Door()
    {
        ASSERT_TRUE(Run_Until([&] { return Human_Room()->Get_Door_Of_Room()->Get_Is_Door_Closed(); }, 2.0));
    }
};

// What is tested: a Succubus (a strike every 0.9 s) at the human's door. Expected: the blows land 0.9 s
// apart, each worth its damage.
TEST_F(Brain_Match_Test, strikes_land_one_strike_interval_apart)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Wait_For_Human_Door();
    Room_Controller* room = Human_Room();
    Door_Controller* door = room->Get_Door_Of_Room();
    Base_Boss& boss = Spawn(Type_Player::Boss_Succubus);
    Run_Frames(1);
    boss.Set_Room_Attacking(room);
    boss.Get_Object().Set_Position(room->Get_Position_Door_Attack(boss.m_Type_Boss).XY());
    boss.Move_And_Attack_Door();
    std::vector<double> blows;
    float health = door->Get_Curr_HP();
    ASSERT_TRUE(Run_Until([&] {
        if (door->Get_Curr_HP() < health) {
            EXPECT_FLOAT_EQ(health - door->Get_Curr_HP(), boss.Get_Damage());
            health = door->Get_Curr_HP();
            blows.push_back(Game_Time());
        }
        return blows.size() == 4;
    }, 6.0));
    EXPECT_FLOAT_EQ(boss.Get_Attack_Speed(), 0.9f);
    for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], 0.9, 0.021) << i;
}

// What is tested: the AI_ATK policy with four occupied rooms. Expected: while the human's door is whole,
// every choice is the human's room; once it has taken a blow, the monster's ordinary passes resume.
TEST_F(Brain_Match_Test, under_ai_atk_a_monster_goes_for_the_human_while_the_humans_door_is_whole)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Wait_For_Human_Door();
    Make_Root_Manager().m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
    ASSERT_EQ(Registry()->Get_Count_All_Room_Has_Player(), 4);
    Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    EXPECT_EQ(boss.Get_Room_Attacking(), Human_Room());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(boss.Get_Random_Room_Has_Player(), Human_Room()) << i;
    Human_Room()->Get_Door_Of_Room()->Take_Damage(1.0f, nullptr);
    EXPECT_NE(boss.Get_Random_Room_Has_Player(), Human_Room());
}

} // namespace
