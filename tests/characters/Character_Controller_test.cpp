// The occupants' bodies on the row map: walking to beds, the joystick, door locks, re-tagging, lying down and death.
#include "characters/Character_Controller.h"

#include <gtest/gtest.h>

#include "characters/Collider_Lock_Player_Move.h"
#include "core/Tags.h"
#include "data/Content_Loader.h"
#include "match/Match_Setup.h"
#include "tests/support/Content_Fixtures.h"
#include "engine/Audio_Clip.h"
#include "engine/Nav_Agent.h"
#include "engine/Trigger_Shape.h"
#include "match/Data_Player.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "tests/characters/Body_Fixture.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"
#include "ui/match/UI_Notice_InGame.h"
#include "ui/match/UI_Win_Lose.h"

#include <string>
#include <vector>

namespace {

using engine::Key;
using engine::Vec2;

class Character_Test : public test_support::Body_Fixture {
protected:
    Character_Controller* Computer()
    {
        for (Character_Controller* body : Controller().Get_All_Player())
            if (!body->Is_Human()) return body;
        return nullptr;
    }
    // The sound holder, kept across the scene load, with a short run clip.
    SoundController& Make_Sound()
    {
        engine::Scene_Object& object = Make_Object("Sound");
        SoundController& sound = object.Add_Component<SoundController>();
        std::vector<std::int16_t> samples(4410, 0);
        sound.Set_AudioClip(Type_Sound::Character_Run, engine::Audio_Clip::Create("run", 1, std::move(samples)));
        Get_Engine().Get_Scenes().Keep_Across_Scenes(object);
        return sound;
    }
};

// What is tested: a computer occupant sent to a room at match start. Expected: it walks the baked
// grid (never standing on a wall), at 2.4 units a second along its path, and lying down gives its room
// to it and removes the body.
TEST_F(Character_Test, a_computer_body_walks_the_grid_to_its_bed_and_its_room_gets_the_owner)
{
    Set_Record(2, 120);
    Start_Until_Bodies();
    Character_Controller* computer = Computer();
    ASSERT_NE(computer, nullptr);
    engine::Handle<Character_Controller> body = computer;
    ASSERT_TRUE(Run_Until([&] { return computer->Get_Is_Moving(); }, 5.0));
    Bed_Controller* bed = computer->Get_Target_Move();
    ASSERT_NE(bed, nullptr);
    Room_Controller* room = bed->Get_Room_Controller();
    EXPECT_EQ(computer->Get_Speed(), Character_Controller::k_Speed_AI);
    EXPECT_EQ(computer->Get_Curr_Anim(), Type_Animation::Run);
    const float path = computer->m_Agent->Get_Remaining_Distance();
    ASSERT_GT(path, 1.0f);
    const double sent = Get_Engine().Get_Time().Get_Time();
    const engine::Nav_Grid& grid = Registry()->Get_Nav_Mesh();
    int off_Grid = 0;
    ASSERT_TRUE(Run_Until([&] {
        if (Character_Controller* walker = body.Get(); walker && !grid.Is_Walkable(walker->Get_Object().Get_Position_2D()))
            ++off_Grid;
        return !body;
    }, 20.0));
    EXPECT_EQ(off_Grid, 0);
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - sent, path / Character_Controller::k_Speed_AI, 0.05);
    EXPECT_EQ(room->Get_Player_Owner(), Type_Player::Player_2);
    EXPECT_EQ(Registry()->Get_Room_Has_Player_By_Index(0), room);
    ASSERT_EQ(m_Character_Screens->Get_Positions_Registered().size(), 1u);
    EXPECT_EQ(m_Character_Screens->Get_Positions_Registered()[0].first, Type_Player::Player_2);
}

// What is tested: the human held W from below the first room's door. Expected: the body runs at 3 a
// second with the run sound, through the free room's door, lies down the moment its bed sensor touches
// the bed; the room is the human's, the camera is left in place, the joystick hidden, the sound stopped.
TEST_F(Character_Test, the_human_walks_by_keys_into_a_free_room_and_lies_down_on_touching_its_bed)
{
    SoundController& sound = Make_Sound();
    Set_Record(1, 120);
    Start_Until_Bodies();
    Put_Human({3.0f, 2.0f});
    const engine::Scene_Object* camera = Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera);
    ASSERT_EQ(camera->Get_Parent(), &Human()->Get_Object());
    Key_Down(Key::W);
    Run_Frames(6);
    ASSERT_NE(Human(), nullptr);
    EXPECT_TRUE(Human()->Get_Is_Moving_By_Joystick());
    EXPECT_EQ(Human()->Get_Curr_Anim(), Type_Animation::Run);
    EXPECT_TRUE(sound.Get_Run_Source()->Is_Playing());
    EXPECT_NEAR(Human_Position().y, 2.0f + 5 * 0.02f * Character_Controller::k_Speed_Human, 0.01f);

    const double start = Get_Engine().Get_Time().Get_Time();
    const float from_Y = Human_Position().y;
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Curr_Character_Controller() == nullptr; }, 5.0));
    // The sensor (radius 0.2) touches the bed's cell (half 0.5) 0.7 below the bed at y = 7.
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - start, (6.3 - from_Y) / Character_Controller::k_Speed_Human, 0.05);
    Key_Up(Key::W);
    Run_Frames(1);
    EXPECT_EQ(Room(0).Get_Player_Owner(), Type_Player::Player_1);
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), &Room(0));
    ASSERT_NE(Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera), nullptr);
    EXPECT_EQ(Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera)->Get_Parent(), nullptr);
    EXPECT_FALSE(Controller().m_Obj_Joystick->Is_Active_Self());
    EXPECT_FALSE(sound.Get_Run_Source()->Is_Playing());
    EXPECT_EQ(m_Character_Screens->Get_Count_Go_To_Bed_Done(), 1);
    EXPECT_TRUE(m_Character_Screens->Get_Select_Turret_Picks().empty());
}

// What is tested: each way of steering in the open corridor. Expected: the body walks the way it is
// steered and faces it (mirrored when facing left), and stands when the source lets go.
TEST_F(Character_Test, keys_and_a_controllers_stick_steer_the_human_and_turn_it_to_face_the_way)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    Put_Human({10.0f, 2.0f});
    m_Input->Inject(engine::Input_Event::Controller_Added(7));
    struct Case {
        const char* name;
        engine::Input_Event press;
        engine::Input_Event release;
        float way;
    };
    const Case cases[] = {
        {"key D", engine::Input_Event::Key_Down(Key::D), engine::Input_Event::Key_Up(Key::D), 1.0f},
        {"arrow left", engine::Input_Event::Key_Down(Key::Left), engine::Input_Event::Key_Up(Key::Left), -1.0f},
        {"stick right", engine::Input_Event::Controller_Axis_Moved(7, engine::Controller_Axis::Left_X, 1.0f),
         engine::Input_Event::Controller_Axis_Moved(7, engine::Controller_Axis::Left_X, 0.0f), 1.0f},
        {"stick left", engine::Input_Event::Controller_Axis_Moved(7, engine::Controller_Axis::Left_X, -1.0f),
         engine::Input_Event::Controller_Axis_Moved(7, engine::Controller_Axis::Left_X, 0.0f), -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float before = Human_Position().x;
        m_Input->Inject(c.press);
        Run_Frames(10);
        // Nine or ten frames' steps, as the first frame of a walk may or may not step already.
        EXPECT_NEAR((Human_Position().x - before) * c.way, 9.5f * 0.02f * Character_Controller::k_Speed_Human, 0.031f);
        EXPECT_EQ(Human()->Get_Is_Look_Right(), c.way > 0.0f);
        EXPECT_EQ(Human()->m_Obj_Look_At->Is_Mirrored(), c.way < 0.0f);
        m_Input->Inject(c.release);
        Run_Frames(2);
        EXPECT_FALSE(Human()->Get_Is_Moving_By_Joystick());
        const float stopped = Human_Position().x;
        Run_Frames(3);
        EXPECT_EQ(Human_Position().x, stopped);
    }
}

// What is tested: the human held W below the door of a room another occupant owns, then S. Expected:
// it is held at the door's lock point (0.6 outside the closed door): never above it, while the door's
// marker is off; walking down is free, and 0.5 away the hold ends and the marker is back.
TEST_F(Character_Test, a_body_held_at_another_occupants_door_cannot_pass_its_lock_point_but_may_walk_away)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    Bed(1).Set_Player_Owner(Type_Player::Player_2);
    Door_Controller& door = Door(1);
    const Vec2 lock = Collider_Lock_Player_Move::Get_Pos_Lock(door).XY();
    EXPECT_EQ(lock, (Vec2{9.0f, 3.4f}));
    ASSERT_NE(door.m_Collider_Lock_Player_Move.Get(), nullptr);
    Put_Human({9.0f, 1.5f});
    Key_Down(Key::W);
    float highest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        Run_Frames(1);
        highest = std::max(highest, Human_Position().y);
    }
    EXPECT_TRUE(Human()->Get_Is_Lock_Move());
    EXPECT_EQ(Human()->Get_Door_Controller(), &door);
    EXPECT_EQ(Human()->Get_Direction_Door(), Type_Direction::Top);
    EXPECT_LE(highest, lock.y + 1e-4f);
    EXPECT_GT(highest, lock.y - 0.1f);
    EXPECT_FALSE(door.m_Collider_Lock_Player_Move->Is_Active_Self());
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), nullptr);

    Key_Up(Key::W);
    Key_Down(Key::S);
    Run_Frames(5);
    EXPECT_LT(Human_Position().y, highest - 0.2f);   // away from the door is free
    ASSERT_TRUE(Run_Until([&] { return !Human()->Get_Is_Lock_Move(); }, 1.0));
    EXPECT_LT(Human_Position().y, lock.y - 0.5f + 0.07f);
    EXPECT_TRUE(door.m_Collider_Lock_Player_Move->Is_Active_Self());
    Key_Up(Key::S);

    // A free room's door holds nobody.
    Put_Human({15.0f, 2.0f});
    Key_Down(Key::W);
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Curr_Character_Controller() == nullptr; }, 4.0));
    EXPECT_EQ(Room(2).Get_Player_Owner(), Type_Player::Player_1);
}

// A stand-in for a monster's detector over the whole map: it counts the bodies it sees arrive by tag.
class Tag_Detector : public engine::Component {
public:
    void On_Trigger_Enter(engine::Trigger_Shape& other) override
    {
        if (other.Get_Object().Get_Component<Character_Controller>()) m_Tags_Seen.push_back(other.Get_Object().Get_Tag());
    }
    std::vector<std::string> m_Tags_Seen;
};

// What is tested: the human walks into a free room and out again without touching the bed. Expected:
// within one check (0.125 s) of crossing in it is "Untagged" and the room knows the human is inside;
// outside again it is "Character" and the room forgets. Each change is seen at once by a detector that
// already touched the body, and the check's repeats announce nothing more.
TEST_F(Character_Test, the_human_is_untagged_inside_a_room_and_tagged_character_again_outside)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    engine::Scene_Object& detector_Object = Make_Object("Detector");
    detector_Object.Set_Position(Vec2{10.0f, 5.0f});
    detector_Object.Add_Component<engine::Trigger_Shape>().Set_Box({40.0f, 20.0f});
    Tag_Detector& detector = detector_Object.Add_Component<Tag_Detector>();
    Put_Human({3.0f, 2.5f});
    Run_Frames(2);
    ASSERT_EQ(detector.m_Tags_Seen, std::vector<std::string>{"Character"});

    Key_Down(Key::W);
    ASSERT_TRUE(Run_Until([&] { return Human_Position().y > 5.2f; }, 3.0));
    Key_Up(Key::W);
    Run_Seconds(0.15);
    EXPECT_EQ(Human()->Get_Object().Get_Tag(), Tags::Untagged);
    EXPECT_TRUE(Human()->Get_Is_Inside_Room());
    EXPECT_EQ(Human()->Get_Room_Inside(), &Room(0));
    EXPECT_TRUE(Room(0).Get_Has_Character_Inside_Room());
    EXPECT_FALSE(Human()->Check_Is_Inside_Room_Tut());

    Key_Down(Key::S);
    ASSERT_TRUE(Run_Until([&] { return Human_Position().y < 3.2f; }, 3.0));
    Key_Up(Key::S);
    Run_Seconds(0.15);
    EXPECT_EQ(Human()->Get_Object().Get_Tag(), Tags::Character);
    EXPECT_FALSE(Room(0).Get_Has_Character_Inside_Room());
    Run_Seconds(1.0);
    EXPECT_EQ(detector.m_Tags_Seen, (std::vector<std::string>{"Character", "Untagged", "Character"}));
}

// What is tested: the human's bed sensor on an owned bed, then on a free bed that a computer body is
// running to. Expected: the owned bed keeps its owner and the body stands; the free one takes the human
// at once, and the computer body turns to another free room and lies down there.
TEST_F(Character_Test, touching_an_owned_bed_does_nothing_and_a_free_one_is_taken_even_from_a_computers_run)
{
    Set_Record(2, 120);
    Start_Until_Bodies();
    Run_Seconds(3.5);   // the opening is over and the computer occupant was sent out
    Character_Controller* computer = Computer();
    ASSERT_NE(computer, nullptr);
    Bed(2).Set_Player_Owner(Type_Player::Player_5);
    computer->Set_Target_Move(&Bed(0));

    Put_Human(Bed(2).Get_Pos_Character().XY());
    Run_Frames(3);
    ASSERT_NE(Human(), nullptr);
    EXPECT_EQ(Room(2).Get_Player_Owner(), Type_Player::Player_5);

    Put_Human(Bed(0).Get_Pos_Character().XY());
    Run_Frames(2);
    EXPECT_EQ(Controller().Get_Curr_Character_Controller(), nullptr);
    EXPECT_EQ(Room(0).Get_Player_Owner(), Type_Player::Player_1);
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 3; }, 15.0));
    EXPECT_EQ(Room(1).Get_Player_Owner(), Type_Player::Player_2);
}

// What is tested: with auto-sleep, the human still walking by keys when the countdown ends. Expected:
// the joystick's hiding does not stop the walk auto-sleep began; the body reaches the nearest free room,
// and the clock starts 1.15 s after it lies down.
TEST_F(Character_Test, a_key_held_when_auto_sleep_takes_over_does_not_stop_its_walk_and_the_clock_starts_after_1_15_s)
{
    Make_Root_Manager();
    ASSERT_TRUE(RootManager::Check_AB_Auto_Sleep());
    Set_Record(1, 120);
    Start_Until_Bodies();
    Put_Human({13.0f, 2.0f});
    Key_Down(Key::D);
    UI_Notice_Count_Down_Start_Game* countdown = UI_Notice_InGame::Instance()->m_UI_Notice_Count_Down_Start_Game.Get();
    ASSERT_TRUE(Run_Until([&] { return countdown->Get_Object().Is_Active_Self(); }, 5.0));
    ASSERT_TRUE(Run_Until([&] { return !countdown->Get_Object().Is_Active_Self(); }, 5.0));
    Run_Frames(1);
    ASSERT_NE(Human(), nullptr);
    EXPECT_TRUE(Human()->Get_Is_Auto_Sleep());
    EXPECT_TRUE(Human()->Get_Is_Moving());
    EXPECT_EQ(Human()->Get_Target_Move(), &Bed(2));   // the room whose door is nearest
    EXPECT_TRUE(m_Character_Screens->Get_Is_Follow_Me_Shown());
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Room_Curr_Player() != nullptr; }, 5.0));
    Key_Up(Key::D);
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), &Room(2));
    EXPECT_FALSE(m_Character_Screens->Get_Is_Follow_Me_Shown());
    const double lay_Down = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 3.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - lay_Down, Character_Controller::k_Delay_Clock_After_Auto_Sleep, 0.021);
}

// What is tested: a monster catches the walking human. Expected: the body stands, held, whatever the
// joystick says, until the monster kills it.
TEST_F(Character_Test, a_body_caught_by_a_monster_ignores_the_joystick)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    Put_Human({10.0f, 2.0f});
    Key_Down(Key::D);
    Run_Frames(3);
    Human()->Stop_By_Boss();
    const Vec2 caught = Human_Position();
    Run_Frames(10);
    EXPECT_EQ(Human_Position(), caught);
    EXPECT_TRUE(Human()->Get_Is_Lock_Move());
    EXPECT_FALSE(Human()->Get_Is_Moving_By_Joystick());
}

// What is tested: the human's body killed while it walks, then a second ending. Expected: one result,
// the loss, with game time frozen; the occupant's die signal is raised, the living count drops, the
// camera outlives the body. A computer body's death ends nothing.
TEST_F(Character_Test, the_humans_death_ends_the_match_once_and_a_computers_ends_nothing)
{
    Set_Record(3, 120);
    Start_Until_Bodies();
    Character_Controller* computer = Computer();
    ASSERT_NE(computer, nullptr);
    computer->On_Died();
    Run_Frames(1);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    EXPECT_EQ(Controller().Get_Sum_Player_In_Map(), 2);

    Data_Player* human_Data = Players().Get_Data_Player(Type_Player::Player_1);
    ASSERT_NE(human_Data, nullptr);
    Human()->On_Died();
    Run_Frames(1);
    EXPECT_TRUE(human_Data->Get_Live_Data_Die_Change()->Value());
    EXPECT_EQ(Controller().Get_Curr_Character_Controller(), nullptr);
    EXPECT_EQ(Controller().Get_Sum_Player_In_Map(), 1);
    ASSERT_NE(Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera), nullptr);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    Run_Seconds(1.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial(), 1);
}

// What is tested: a match set up from the first shipped story level, on its shipped map, with its
// sensors on and auto-sleep as shipped. Expected: every body walks the grid (never on a wall) to a room
// of its own; the human reaches the tutorial room; the clock starts.
TEST_F(Character_Test, on_the_first_shipped_level_every_body_walks_the_grid_to_a_room_of_its_own)
{
    Content_Report report;
    ASSERT_TRUE(Content_Loader::Load(Content_Fixtures::Shipped_Dir(), m_Content, report));
    Make_Root_Manager();
    engine::Random random(5);
    Match_Setup::Build_For_Current_Level(m_Content, random, *m_Record);
    const std::size_t occupants = m_Record->m_All_Player_Join_Game.size();
    // The shipped countdown: the level's first monster comes with the clock, and a shorter countdown
    // would let it meet the computer occupants still on their way.
    m_Settings.m_Time_Spawn_Boss_Start_Game = In_Game_Scene_Settings{}.m_Time_Spawn_Boss_Start_Game;
    Start_Until_Bodies();
    const engine::Nav_Grid& grid = Registry()->Get_Nav_Mesh();
    int off_Grid = 0;
    ASSERT_TRUE(Run_Until([&] {
        for (Character_Controller* body : Controller().Get_All_Player())
            if (!grid.Is_Walkable(body->Get_Object().Get_Position_2D())) ++off_Grid;
        return Registry()->Get_Count_All_Room_Has_Player() == static_cast<int>(occupants);
    }, 90.0));
    EXPECT_EQ(off_Grid, 0);
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), Registry()->Get_Room_Tut());
    EXPECT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 5.0));
}

// ---- The random-turret perks ----

struct Perk_Case {
    const char* name;
    bool is_Skill_9;
    bool is_Skill_24;
    std::vector<int> picks;
};

class Perk_Test : public Character_Test, public ::testing::WithParamInterface<Perk_Case> {};

TEST_P(Perk_Test, lying_down_opens_the_turret_pick_with_the_perks_count_and_never_three)
{
    const Perk_Case& c = GetParam();
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_9_Get_1_Random_Turret, c.is_Skill_9);
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_24_Get_2_Random_Turret, c.is_Skill_24);
    Set_Record(1, 120);
    Start_Until_Bodies();
    ASSERT_TRUE(Human()->End_Move_To_Bed(Bed(1)));
    EXPECT_EQ(m_Character_Screens->Get_Select_Turret_Picks(), c.picks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Perk_Test,
                         ::testing::Values(Perk_Case{"no_perk", false, false, {}},
                                           Perk_Case{"one_turret", true, false, {1}},
                                           Perk_Case{"two_turrets", false, true, {2}},
                                           Perk_Case{"both_perks", true, true, {2}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
