// Monster_Fixture: the shipped content and clip tables, a match on the first story map, and spawning.
#include "tests/support/Monster_Fixture.h"

#include "characters/Character_Controller.h"
#include "data/Level_Records_type.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Trigger_System.h"
#include "match/Data_Character_Join_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "tests/support/Content_Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

namespace {

// Loaded once per test program: the clip tables are read-only.
const engine::Skeleton_Library& Shipped_Clips()
{
    // The initialiser runs on the first call only, and the library then lives until the program
    // ends, so the pointer given to Set_Active stays valid through every test.
    static const engine::Skeleton_Library library = [] {
        engine::Skeleton_Library loaded;
        std::vector<std::string> errors;
        const std::filesystem::path file = std::filesystem::path(Content_Fixtures::Shipped_Dir()) / "animation" / "skeletons.json";
        EXPECT_TRUE(loaded.Load_File(file.string(), errors));
        return loaded;
    }();
    return library;
}

} // namespace

// Makes the shipped clips active and adds the input and trigger systems before any match is
// started. The record has four occupants, the human in slot 0 and three computers, for 600
// seconds. No monster kinds are passed, so monsters come from Spawn. The difficulty is written to
// the record directly because Set_Record takes none.
Monster_Fixture::Monster_Fixture()
{
    engine::Skeleton_Library::Set_Active(&Shipped_Clips());
    Get_Engine().Add_System(std::make_unique<engine::Input_System>());
    Get_Engine().Add_System(std::make_unique<engine::Trigger_System>());
    m_Content = Content_Fixtures::Shipped_Content();
    Set_Record(4, 600);
    m_Record->m_Type_Level = Type_Level::Easy;
}

Monster_Fixture::~Monster_Fixture()
{
    // The engine goes first, so its objects are destroyed while the clip library is still the
    // active one.
    m_Engine.reset();
    engine::Skeleton_Library::Set_Active(nullptr);
}

void Monster_Fixture::Start_Until_Clock()
{
    Start_Match();
    // Instance is asked first because the scene is built only at the end of the first frame; until
    // then there is no controller to ask for its clock.
    ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 60.0));
    // Every computer occupant in its bed behind its closed door: monsters then have rooms to go for.
    const int computers = static_cast<int>(m_Record->m_All_Player_Join_Game.size()) - 1;
    // The size is checked first because all_of answers true for an empty list. With four
    // occupants, two listed rooms are not enough; at three, each needs a live handle and a closed
    // door. A missing room or door counts as not ready, so the wait goes on, up to its own 60
    // seconds.
    ASSERT_TRUE(Run_Until([&] {
        const auto& rooms = Registry()->Get_All_Room_Has_Player();
        if (static_cast<int>(rooms.size()) < computers) return false;
        return std::all_of(rooms.begin(), rooms.end(), [](const auto& handle) {
            const Door_Controller* door = handle ? handle->Get_Door_Of_Room() : nullptr;
            return door && door->Get_Is_Door_Closed();
        });
    }, 60.0));
}

Character_Controller* Monster_Fixture::Human() { return Controller().Get_Curr_Character_Controller(); }

// Needs a running match with a human. It calls the end-of-walk step directly on the bed of the
// room the registry picks, so no frames are spent walking there.
void Monster_Fixture::Put_Human_To_Bed()
{
    Character_Controller* human = Human();
    ASSERT_NE(human, nullptr);
    Room_Controller* room = Registry()->Get_Room_Empty(human->Get_Object().Get_Position_2D(), true, human->Get_Type_Player());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(human->End_Move_To_Bed(*room->Get_Bed_Controller()));
    Run_Frames(1);
}

// Needs a started match, since the roster is reached through its instance. Kind and difficulty
// travel in the entry, while the level is passed beside it.
Base_Boss& Monster_Fixture::Spawn(Type_Player kind, int level, Type_Level difficulty)
{
    Model_Boss entry;
    entry.type_Boss = kind;
    entry.type_Level = difficulty;
    Base_Boss* boss = Boss_Manager::Instance()->Spawn_Boss(entry, level);
    EXPECT_NE(boss, nullptr);
    return *boss;
}

Room_Controller* Monster_Fixture::Room_Of(Type_Player slot)
{
    // Only rooms in the registry's list are searched, and handles whose room is gone are skipped.
    // A slot that owns none of them, such as the human before it has a bed, gets nullptr.
    for (const auto& handle : Registry()->Get_All_Room_Has_Player())
        if (Room_Controller* room = handle.Get(); room && room->Get_Player_Owner() == slot) return room;
    return nullptr;
}

Room_Controller& Monster_Fixture::Room_Named(const char* name)
{
    // Looks the name up among the children of the rooms' parent object. A missing parent, child or
    // component leaves found null, and the failure message then gives the name asked for.
    engine::Scene_Object* rooms = Registry()->Get_Parent_Room();
    Room_Controller* found = nullptr;
    if (engine::Scene_Object* object = rooms ? rooms->Find_Child(name) : nullptr) found = object->Get_Component<Room_Controller>();
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Reads the boss's own handle, so the boss must still be alive and have its movement linked.
Boss_Movement& Monster_Fixture::Movement(Base_Boss& boss) { return *boss.m_Boss_Movement.Get(); }

Boss_Animation& Monster_Fixture::Animation(Base_Boss& boss) { return *boss.m_Boss_Animation.Get(); }

engine::Vec2 Monster_Fixture::Position(const Base_Boss& boss) { return boss.Get_Object().Get_Position_2D(); }

} // namespace test_support
