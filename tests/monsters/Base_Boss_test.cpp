// The monster brain on the small row map: room choices, waits and strikes on the game clock, races, deaths; its health, burns, stuns, retreat and death on the shipped map.
#include "monsters/Base_Boss.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "core/Bool_Global_Variable.h"
#include "core/Recycle_Bin.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Stun_Building.h"
#include "engine/Nav_Agent.h"
#include "engine/Trigger_System.h"
#include "match/Challenge_Waves.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Report.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Boss_Templates.h"
#include "monsters/Health_Bar.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/support/Match_Fixture.h"
#include "tests/support/Monster_Fixture.h"
#include "ui/match/Layout_Anim_Boss_Die.h"
#include "ui/match/UI_Win_Lose.h"

#include <algorithm>
#include <functional>
#include <memory>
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


// ---- Health, stuns and death ----

// What is tested: one monster in a match on the shipped first story map with only the human, asleep in
// its room, so that no turret of a computer occupant hurts the monster meanwhile.
class Health_Test : public test_support::Monster_Fixture {
protected:
    // The clock running, the human in bed and one Dracula past its first frame.
    Base_Boss& Start_With_Monster(Type_Mode_Gameplay mode = Type_Mode_Gameplay::Story,
                                  const std::vector<Model_Info_Level_Boss>& monsters = {})
    {
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode);
        Set_Record(1, 600, monsters);
        m_Record->m_Type_Level = Type_Level::Easy;
        Start_Until_Clock();
        Put_Human_To_Bed();
        Base_Boss* boss = nullptr;
        if (monsters.empty()) {
            boss = &Spawn(Type_Player::Boss_Dracula);
        } else {
            const auto& all = Boss_Manager::Instance()->Get_All_Boss();
            EXPECT_FALSE(all.empty());
            boss = all.empty() ? nullptr : dynamic_cast<Base_Boss*>(all.front().Get());
        }
        Run_Frames(1);
        return *boss;
    }
    Room_Controller& Human_Room() { return *Registry()->Get_Room_Curr_Player(); }
    static Health_Bar& Bar(Base_Boss& boss) { return *boss.m_Health_Bar.Get(); }
    static float Fraction(Base_Boss& boss) { return Bar(boss).Get_Percent_Curr_Health(); }
    // One ordinary hit (no sound) that leaves `fraction` of the maximum.
    static void Hurt_To(Base_Boss& boss, float fraction)
    {
        boss.Take_Damage(Bar(boss).Get_Curr_Health() - fraction * boss.Get_Max_Health(), false, false);
    }
};

// What is tested: Witch hits and the Witch's poison, tick by tick on a monster of 10000 health. Each
// step is a hit (turret id, damage), the poison, or a tick, with the health it takes away.
// Expected: a hit of 100 burns 10 on each of the next six ticks and then is gone; a second hit of the
// same turret starts its burn afresh; two turrets burn side by side; the poison takes 2 % five times.
struct Burn_Step {
    enum Kind { Hit, Poison, Tick } kind;
    int id_Turret;
    float damage;
    float loss;
};

struct Burn_Case {
    const char* name;
    std::vector<Burn_Step> steps;
    std::size_t entries_At_End;
};

class Burn_Test : public Health_Test, public ::testing::WithParamInterface<Burn_Case> {};

TEST_P(Burn_Test, burns_take_their_ticks_and_end)
{
    const Burn_Case& c = GetParam();
    Base_Boss& boss = Start_With_Monster();
    Bar(boss).Increae_Max_Health(10000.0f, true);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Burn_Step& step = c.steps[i];
        const float before = Bar(boss).Get_Curr_Health();
        switch (step.kind) {
        case Burn_Step::Hit: boss.Take_Damage_With_Effect(true, step.damage, Type_Bullet_Skill::Witch, step.id_Turret); break;
        case Burn_Step::Poison: boss.Burn_Health_By_Skill_2_Witch(); break;
        case Burn_Step::Tick: boss.Burn_Health(); break;
        }
        EXPECT_NEAR(before - Bar(boss).Get_Curr_Health(), step.loss, 0.01f) << "step " << i;
    }
    EXPECT_EQ(boss.Get_All_Turret_Burn_Health().size(), c.entries_At_End);
}

namespace burns {
constexpr Burn_Step Tick(float loss) { return {Burn_Step::Tick, 0, 0.0f, loss}; }
constexpr Burn_Step Hit(int id, float damage) { return {Burn_Step::Hit, id, damage, damage}; }
} // namespace burns

INSTANTIATE_TEST_SUITE_P(
    Cases, Burn_Test,
    ::testing::Values(
        Burn_Case{"one_hit_burns_six_ticks_then_is_gone",
                  {burns::Hit(7, 100.0f), burns::Tick(10), burns::Tick(10), burns::Tick(10), burns::Tick(10), burns::Tick(10),
                   burns::Tick(10), burns::Tick(0), burns::Tick(0)},
                  0},
        Burn_Case{"a_second_hit_of_the_same_turret_replaces_its_burn",
                  {burns::Hit(7, 100.0f), burns::Tick(10), burns::Tick(10), burns::Hit(7, 50.0f), burns::Tick(5),
                   burns::Tick(5), burns::Tick(5), burns::Tick(5), burns::Tick(5), burns::Tick(5), burns::Tick(0)},
                  0},
        Burn_Case{"two_turrets_burn_side_by_side",
                  {burns::Hit(1, 100.0f), burns::Tick(10), burns::Hit(2, 60.0f), burns::Tick(16), burns::Tick(16),
                   burns::Tick(16), burns::Tick(16), burns::Tick(16), burns::Tick(6), burns::Tick(0)},
                  0},
        Burn_Case{"the_poison_takes_two_per_cent_five_times",
                  {{Burn_Step::Poison, 0, 0.0f, 0.0f}, burns::Tick(200), burns::Tick(200), burns::Tick(200), burns::Tick(200),
                   burns::Tick(200), burns::Tick(0)},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// What is tested: a tick whose first burn kills the monster while three burns are listed (the entries
// must not be walked after the death emptied them). Expected: dead, no burns left, the others unused.
TEST_F(Health_Test, a_burn_tick_that_kills_ends_the_tick_cleanly)
{
    Base_Boss& boss = Start_With_Monster();
    for (int id : {3, 4, 5}) boss.Take_Damage_With_Effect(true, 100.0f, Type_Bullet_Skill::Witch, id);
    Hurt_To(boss, 0.0f);
    ASSERT_FALSE(boss.Get_Is_Live());
    boss.Burn_Health();
    EXPECT_TRUE(boss.Get_All_Turret_Burn_Health().empty());
    Base_Boss& other = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    Bar(other).Increae_Max_Health(25.0f, true);
    for (int id : {3, 4, 5}) other.Take_Damage_With_Effect(true, 100.0f, Type_Bullet_Skill::Witch, id);
    Bar(other).Increae_Max_Health(5.0f, true);
    other.Burn_Health();
    EXPECT_FALSE(other.Get_Is_Live());
    EXPECT_TRUE(other.Get_All_Turret_Burn_Health().empty());
}

// What is tested: two stun causes on one monster, each started at its own second: a trap of the targeted
// room (its 0.0125 s delay, its own stun time), the Vampire Hunter (5 s), a mirror of the room (its stun
// time) and the stun item (held from `on` to `off`). Expected: stunned from the first start without a
// break exactly until the last cause ends, then free; never stunned for good.
enum class Stun_Cause { Trap, Hunter, Mirror, Item };

struct Stun_Start {
    Stun_Cause cause;
    double at;
    double off;  // the stun item only
};

struct Stun_Case {
    const char* name;
    Stun_Start first;
    Stun_Start second;
};

class Stun_Test : public Health_Test, public ::testing::WithParamInterface<Stun_Case> {};

TEST_P(Stun_Test, the_monster_stays_stunned_exactly_until_the_last_cause_ends)
{
    const Stun_Case& c = GetParam();
    Base_Boss& boss = Start_With_Monster();
    // The trap fires whenever it is ready; the mirror on its own chance, so it is asked until it does.
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per, true);
    Room_Controller& room = Human_Room();
    auto* trap = dynamic_cast<Stun_Building*>(room.Build_Turret_From_Gift(Type_Turret::Trap, 1, false));
    auto* mirror = dynamic_cast<Stun_Building*>(room.Build_Turret_From_Gift(Type_Turret::Mirror, 1, false));
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(mirror, nullptr);
    Run_Frames(1);
    const std::shared_ptr<Bool_Global_Variable> item = Data_In_Game::Instance()->Get_Live_Data_Item_SP_Stun();
    const auto start = [&](const Stun_Start& s) {
        boss.Set_Room_Attacking(&room);
        switch (s.cause) {
        case Stun_Cause::Trap: boss.Check_Stun_By_Trap(); break;
        case Stun_Cause::Hunter: Boss_Manager::Instance()->Set_Active_Skill_2_Vampire_Hunter(); break;
        case Stun_Cause::Mirror: {
            bool fired = false;
            for (int i = 0; i < 100 && !fired; ++i) fired = !boss.Check_Can_Active_Skill();
            ASSERT_TRUE(fired);
            break;
        }
        case Stun_Cause::Item: item->Set_Value(true); break;
        }
    };
    // Each cause ends its own time after it actually started (on a frame), the item when it is let go.
    double started[2] = {-1.0, -1.0};
    double item_Off = -1.0;
    const auto end_Of = [&](const Stun_Start& s, double at) {
        switch (s.cause) {
        case Stun_Cause::Trap: return at + Base_Boss::k_Time_Delay_Stun_By_Trap + trap->Get_Time_Stun();
        case Stun_Cause::Hunter: return at + Base_Boss::k_Time_Stun_By_Skill_2_Vampire_Hunter;
        case Stun_Cause::Mirror: return at + static_cast<double>(mirror->Get_Time_Stun());
        case Stun_Cause::Item: return item_Off;
        }
        return at;
    };
    const double t0 = Game_Time();
    double stun_Began = -1.0;
    double stun_Ended = -1.0;
    const Stun_Start* causes[2] = {&c.first, &c.second};
    // Game time counts whole microseconds; the differences of two readings are compared with a margin.
    constexpr double k_Margin = 1e-6;
    while (Game_Time() - t0 < 10.0) {
        const double now = Game_Time() - t0;
        for (int i = 0; i < 2; ++i) {
            if (started[i] < 0.0 && now + k_Margin >= causes[i]->at) {
                started[i] = now;
                start(*causes[i]);
            }
            if (causes[i]->cause == Stun_Cause::Item && item_Off < 0.0 && now + k_Margin >= causes[i]->off) {
                item_Off = now;
                item->Set_Value(false);
            }
        }
        Run_Frames(1);
        const double after = Game_Time() - t0;
        if (boss.Get_Is_Stunning() && stun_Began < 0.0) stun_Began = after;
        if (stun_Began >= 0.0 && stun_Ended < 0.0 && !boss.Get_Is_Stunning()) stun_Ended = after;
        if (stun_Ended >= 0.0) {
            EXPECT_FALSE(boss.Get_Is_Stunning()) << "stunned again at " << after;
        }
    }
    const double expected_End = std::max(end_Of(c.first, started[0]), end_Of(c.second, started[1]));
    ASSERT_GE(stun_Began, 0.0);
    EXPECT_LE(stun_Began, std::min(c.first.at, c.second.at) + 0.041);
    ASSERT_GE(stun_Ended, 0.0) << "still stunned";
    // Released on the first frame at or after its time.
    EXPECT_GE(stun_Ended, expected_End - k_Margin);
    EXPECT_LT(stun_Ended, expected_End + 0.021);
    EXPECT_FALSE(boss.Get_Is_Stun_By_Trap() || boss.Get_Is_Stun_By_Mirror() || boss.Get_Is_Stun_By_Item_SP());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stun_Test,
    ::testing::Values(Stun_Case{"trap_then_hunter", {Stun_Cause::Trap, 0.0, 0.0}, {Stun_Cause::Hunter, 1.0, 0.0}},
                      Stun_Case{"hunter_then_trap", {Stun_Cause::Hunter, 0.0, 0.0}, {Stun_Cause::Trap, 1.0, 0.0}},
                      Stun_Case{"hunter_then_trap_outlasting_it", {Stun_Cause::Hunter, 0.0, 0.0}, {Stun_Cause::Trap, 4.0, 0.0}},
                      Stun_Case{"trap_and_hunter_together", {Stun_Cause::Trap, 0.0, 0.0}, {Stun_Cause::Hunter, 0.0, 0.0}},
                      Stun_Case{"mirror_then_item_held_longer", {Stun_Cause::Mirror, 0.0, 0.0}, {Stun_Cause::Item, 1.0, 6.0}},
                      Stun_Case{"mirror_then_item_let_go_first", {Stun_Cause::Mirror, 0.0, 0.0}, {Stun_Cause::Item, 0.5, 1.5}},
                      Stun_Case{"item_then_mirror", {Stun_Cause::Item, 0.0, 2.0}, {Stun_Cause::Mirror, 1.0, 0.0}},
                      Stun_Case{"item_held_over_the_whole_mirror", {Stun_Cause::Item, 0.0, 6.0}, {Stun_Cause::Mirror, 1.0, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// What is tested: a monster that arrives while the stun item holds, and what a release of the item does to
// a monster that it never stunned. Expected: the newcomer is stunned from its first frame and freed with
// the item; the item's release leaves a trap's stun alone.
TEST_F(Health_Test, the_stun_item_holds_newcomers_and_its_release_frees_only_its_own)
{
    Base_Boss& first = Start_With_Monster();
    const std::shared_ptr<Bool_Global_Variable> item = Data_In_Game::Instance()->Get_Live_Data_Item_SP_Stun();
    item->Set_Value(true);
    EXPECT_TRUE(first.Get_Is_Stunning());
    Base_Boss& newcomer = Spawn(Type_Player::Boss_Succubus);
    Run_Frames(1);
    EXPECT_TRUE(newcomer.Get_Is_Stunning());
    EXPECT_TRUE(newcomer.Get_Is_Stun_By_Item_SP());
    item->Set_Value(false);
    EXPECT_FALSE(first.Get_Is_Stunning());
    EXPECT_FALSE(newcomer.Get_Is_Stunning());

    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per, true);
    Room_Controller& room = Human_Room();
    ASSERT_NE(room.Build_Turret_From_Gift(Type_Turret::Trap, 1, false), nullptr);
    Run_Frames(1);
    first.Set_Room_Attacking(&room);
    first.Check_Stun_By_Trap();
    Run_Frames(1);
    ASSERT_TRUE(first.Get_Is_Stunning());
    item->Set_Value(false);
    EXPECT_TRUE(first.Get_Is_Stunning());
    EXPECT_TRUE(first.Get_Is_Stun_By_Trap());
    // Without a room there is no mirror to ask: a skill may act.
    newcomer.Set_Room_Attacking(nullptr);
    EXPECT_TRUE(newcomer.Check_Can_Active_Skill());
}

// What is tested: a monster hurt below a fifth, or not, in a story and a challenge level. Expected: only
// in story levels below 20 % it drops its room, walks to the nearest restore point, heals a quarter of
// its maximum once a second there (4 steps from 19 %), and when full chooses a room again.
struct Retreat_Case {
    const char* name;
    Type_Mode_Gameplay mode;
    float fraction;
    bool is_Retreating;
};

class Retreat_Test : public Health_Test, public ::testing::WithParamInterface<Retreat_Case> {};

TEST_P(Retreat_Test, below_a_fifth_a_story_monster_retreats_heals_and_hunts_again)
{
    const Retreat_Case& c = GetParam();
    Base_Boss& boss = Start_With_Monster(c.mode);
    ASSERT_NE(boss.Get_Room_Attacking(), nullptr);
    Hurt_To(boss, c.fraction);
    EXPECT_EQ(boss.Get_Is_Moving_To_Health_Point(), c.is_Retreating);
    if (!c.is_Retreating) {
        EXPECT_NE(boss.Get_Room_Attacking(), nullptr);
        return;
    }
    EXPECT_EQ(boss.Get_Room_Attacking(), nullptr);
    const engine::Vec2 point = Registry()->Get_Nearest_Point_Health(Position(boss));
    EXPECT_TRUE(Bar(boss).Get_Is_Show_Progress());
    std::vector<std::pair<double, float>> steps;
    float last = Fraction(boss);
    ASSERT_TRUE(Run_Until([&] {
        if (Fraction(boss) != last) {
            last = Fraction(boss);
            steps.emplace_back(Game_Time(), last);
        }
        return !boss.Get_Is_Moving_To_Health_Point();
    }, 30.0));
    EXPECT_LT(engine::Distance(Position(boss), point), 0.2f);
    const std::vector<float> expected = {c.fraction + 0.25f, c.fraction + 0.5f, c.fraction + 0.75f, 1.0f};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].second, expected[i], 1e-4f) << i;
        if (i > 0) {
            EXPECT_NEAR(steps[i].first - steps[i - 1].first, 1.0, 0.021) << i;
        }
    }
    // Full again, it has chosen a room (the choice took in that it came from a restore point).
    EXPECT_NE(boss.Get_Room_Attacking(), nullptr);
    EXPECT_FALSE(boss.Get_Is_Receive_Damage_By_Holy_Water());
}

INSTANTIATE_TEST_SUITE_P(Cases, Retreat_Test,
                         ::testing::Values(Retreat_Case{"story_below_a_fifth", Type_Mode_Gameplay::Story, 0.19f, true},
                                           Retreat_Case{"story_above_a_fifth", Type_Mode_Gameplay::Story, 0.21f, false},
                                           Retreat_Case{"challenge_below_a_fifth", Type_Mode_Gameplay::Challenge, 0.19f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: a monster going for a room whose owner built holy water, hurt below a quarter twice
// (a challenge level, so that it does not retreat meanwhile), without and with the perk. Expected: the
// first time one extra hit of 10 % (15 % with the perk), the second time none.
class Holy_Water_Test : public Health_Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Holy_Water_Test, holy_water_strikes_once_below_a_quarter_until_the_next_restore)
{
    const bool is_Perk = GetParam();
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_29_Holy_Water_15_Per, is_Perk);
    Base_Boss& boss = Start_With_Monster(Type_Mode_Gameplay::Challenge);
    Room_Controller& room = Human_Room();
    ASSERT_NE(room.Build_Turret_From_Gift(Type_Turret::Holy_Water, 1, false), nullptr);
    ASSERT_TRUE(room.Check_Has_Holy_Water_Conditioner());
    boss.Set_Room_Attacking(&room);
    Hurt_To(boss, 0.3f);
    EXPECT_NEAR(Fraction(boss), 0.3f, 1e-4f);
    Hurt_To(boss, 0.24f);
    EXPECT_NEAR(Fraction(boss), is_Perk ? 0.09f : 0.14f, 1e-4f);
    EXPECT_TRUE(boss.Get_Is_Receive_Damage_By_Holy_Water());
    Hurt_To(boss, 0.05f);
    EXPECT_NEAR(Fraction(boss), 0.05f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Perk, Holy_Water_Test, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "with_the_perk" : "without_the_perk"); });

// What is tested: kills and deaths in each kind of level. Expected: a story kill pays 100 Money into the
// save with a pop-up, and every kill is counted in the save and by the match; a challenge kill pays
// nothing; a forced death pays and counts nothing. In every case the monster leaves the roster at once,
// its bar stops, and its body goes 3 s later; a challenge kill that leaves none alive lights the
// next-wave button.
struct Death_Case {
    const char* name;
    Type_Mode_Gameplay mode;
    bool is_Forced;
    int money;
    int counted;
};

class Death_Test : public Health_Test, public ::testing::WithParamInterface<Death_Case> {};

TEST_P(Death_Test, a_death_pays_and_counts_by_its_kind_and_the_body_goes_three_seconds_later)
{
    const Death_Case& c = GetParam();
    Base_Boss& boss = Start_With_Monster(c.mode);
    const int money = DataSaved::Get_Sum_Money();
    const int died = DataSaved::Get_Sum_Vampire_Died();
    engine::Handle<Base_Boss> handle = &boss;
    if (c.is_Forced) {
        boss.Force_Boss_Die();
    } else {
        boss.Take_Damage(boss.Get_Max_Health() * 2.0f, true, true);
    }
    const double died_At = Game_Time();
    EXPECT_FALSE(boss.Get_Is_Live());
    EXPECT_EQ(Boss_Manager::Instance()->Get_Count_Boss_In_Game(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), money + c.money);
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), died + c.counted);
    EXPECT_EQ(Controller().Get_Count_Boss_Killed(), c.counted);
    // A challenge kill that leaves none alive lights the next-wave button.
    ASSERT_NE(Controller().Get_Challenge_Waves(), nullptr);
    EXPECT_EQ(Controller().Get_Challenge_Waves()->Get_Is_Anim_Btn_Active(),
              c.mode == Type_Mode_Gameplay::Challenge && !c.is_Forced);
    EXPECT_TRUE(Bar(boss).Get_Is_Die());
    EXPECT_EQ(Bar(boss).Get_Is_Show_Level(), false);
    int popups = 0;
    for (engine::Scene_Object* child : Recycle_Bin::Get_Bin_Object()->Get_Children())
        if (const auto* popup = child->Is_Alive() ? child->Get_Component<Layout_Anim_Boss_Die>() : nullptr) {
            ++popups;
            EXPECT_EQ(popup->Get_Amount(), Base_Boss::k_Reward_Money_Kill);
        }
    EXPECT_EQ(popups, c.money > 0 ? 1 : 0);
    // Later blows change nothing.
    boss.Take_Damage(10.0f, true, true);
    boss.Take_Damage_Percent(0.5f);
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), died + c.counted);
    ASSERT_TRUE(Run_Until([&] { return !handle; }, 5.0));
    EXPECT_NEAR(Game_Time() - died_At, Base_Boss::k_Time_Remove_After_Die, 0.021);
    const Match_Report report = Match_Report::Collect();
    ASSERT_EQ(report.m_Monsters.size(), 1u);
    EXPECT_EQ(report.m_Monsters[0].m_Is_Killed, !c.is_Forced);
    EXPECT_FALSE(report.m_Monsters[0].m_Is_Alive);
}

INSTANTIATE_TEST_SUITE_P(Cases, Death_Test,
                         ::testing::Values(Death_Case{"story_kill", Type_Mode_Gameplay::Story, false, 100, 1},
                                           Death_Case{"challenge_kill", Type_Mode_Gameplay::Challenge, false, 0, 1},
                                           Death_Case{"forced_death", Type_Mode_Gameplay::Story, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: a story level of two Draculas, the second due 30 s after the clock start. Expected:
// killing the first releases the second at once (the roster is empty when the release asks), and
// killing that one wins the night by killing every monster, 3 s later.
TEST_F(Health_Test, a_kill_that_empties_the_map_releases_the_next_group_and_the_last_kill_wins)
{
    Base_Boss& first = Start_With_Monster(Type_Mode_Gameplay::Story, {{Type_Player::Boss_Dracula, 2}});
    ASSERT_EQ(Controller().Get_Count_Boss_Released(), 1);
    first.Take_Damage(first.Get_Max_Health(), true, false);
    EXPECT_EQ(Controller().Get_Count_Boss_Released(), 2);
    ASSERT_EQ(Boss_Manager::Instance()->Get_Count_Boss_In_Game(), 1);
    auto* second = dynamic_cast<Base_Boss*>(Boss_Manager::Instance()->Get_All_Boss().front().Get());
    ASSERT_NE(second, nullptr);
    // Released one level above the strongest so far, it climbs first; blows meanwhile are ignored.
    ASSERT_TRUE(Run_Until([&] { return second->Get_Is_Live() && !second->Get_Is_Increasing_Level_Auto(); }, 3.0));
    second->Take_Damage(second->Get_Max_Health(), true, false);
    const double killed_At = Game_Time();
    EXPECT_EQ(Controller().Get_Sum_Boss_In_Map(), 0);
    EXPECT_EQ(Controller().Get_Count_Boss_Killed(), 2);
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 5.0));
    EXPECT_NEAR(Game_Time() - killed_At, 3.0, 0.021);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    EXPECT_EQ(Controller().Get_Count_Boss_Killed(), 2);
}

// What is tested: damage while a monster catches up its target level, and after the end of the match.
// Expected: both leave its health as it was.
TEST_F(Health_Test, damage_during_a_catch_up_or_after_the_end_is_ignored)
{
    Start_With_Monster();
    Base_Boss& climbing = Spawn(Type_Player::Boss_Dracula, 3);
    Run_Frames(1);
    ASSERT_TRUE(climbing.Get_Is_Increasing_Level_Auto());
    const float health = climbing.Get_Curr_Health();
    climbing.Take_Damage(10.0f, true, true);
    climbing.Take_Damage_With_Effect(true, 10.0f, Type_Bullet_Skill::Witch, 1);
    EXPECT_FLOAT_EQ(climbing.Get_Curr_Health(), health);
    EXPECT_TRUE(climbing.Get_All_Turret_Burn_Health().empty());
    ASSERT_TRUE(Run_Until([&] { return !climbing.Get_Is_Increasing_Level_Auto(); }, 3.0));
    Controller().Set_Is_End_Level();
    const float later = climbing.Get_Curr_Health();
    climbing.Take_Damage(10.0f, true, true);
    climbing.Take_Damage_Percent(0.5f);
    EXPECT_FLOAT_EQ(climbing.Get_Curr_Health(), later);
    EXPECT_TRUE(climbing.Get_Is_Live());
}

} // namespace
