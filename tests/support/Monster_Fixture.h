// Monster_Fixture: a match on a shipped story map with the shipped monsters, clips and sensors.
#pragma once

#include "core/Enums_type.h"
#include "engine/Math_Types.h"
#include "tests/support/Match_Fixture.h"

class Base_Boss;
class Character_Controller;
class Bed_Controller;
class Boss_Animation;
class Boss_Movement;
class Door_Controller;
class Room_Controller;

namespace test_support {

// What is tested: monsters in a match on the shipped content's first story map (rooms in two rows
// facing a corridor), with the shipped templates, clip tables and trigger contacts. Monsters are spawned
// through the roster in the tests; the record releases none by itself.
class Monster_Fixture : public Match_Fixture {
protected:
    Monster_Fixture();
    ~Monster_Fixture() override;

    // Starts the match and runs until its clock has started and every computer occupant lies in its
    // room behind a closed door; the human still stands at its start point.
    void Start_Until_Clock();
    // The human lies down in the free room nearest to it, so that no monster sees it in the corridors.
    void Put_Human_To_Bed();
    Character_Controller* Human();
    Base_Boss& Spawn(Type_Player kind, int level = 0, Type_Level difficulty = Type_Level::Easy);
    // The room the occupant of `slot` owns, or none.
    Room_Controller* Room_Of(Type_Player slot);
    // The room of the map with that name ("Room_3").
    Room_Controller& Room_Named(const char* name);

    static Boss_Movement& Movement(Base_Boss& boss);
    static Boss_Animation& Animation(Base_Boss& boss);
    static engine::Vec2 Position(const Base_Boss& boss);
};

} // namespace test_support
