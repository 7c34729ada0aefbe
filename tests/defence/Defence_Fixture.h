// Defence_Fixture: small tables with round numbers, a hand-built room, and the small-map match for defence tests.
#pragma once

#include "data/Game_Content.h"
#include "defence/Defence_Screens.h"
#include "match/Match_Boss.h"
#include "tests/support/Match_Fixture.h"
#include "tests/support/Save_Fixture.h"

#include <functional>
#include <vector>

class Base_Turret;
class Bed_Controller;
class Data_Player;
class Door_Controller;
class Ground_Controller;
class Level_Controller;
class Room_Controller;
class Turret_Controller;
namespace test_support {
class Fake_Boss;
}

namespace defence_test {

// Four levels for the bed, door, turret and energy tower, one for every support building:
//   bed coin 4, 5, 7, 9; upgrade prices 50, 70, 90 coins; level 3 needs the door at level 2 (from 1)
//   door HP 400, 510, 650, 800; upgrade prices 40, 55, 75 coins
//   turret build 80 coins, upgrades 70 / 95+10 energy / 130+15 energy; level 3 needs energy tower 2
//   energy tower build 60, energy 1, 2, 3, 4 a second
//   support buildings: 100 + 10 x kind coins (Repair_Station 300 + 20 energy, Cross 150 + 64 energy),
//   Mine_Bronze pays 3 coins
// Build panel: turrets limited to 4, repair stations to 1, everything else unlimited. Templates are
// named "prefab/turret/<kind value>", "bed/broken" and "prefab/bullet_player"; the turret's effects (stun,
// scare, charm and its heart, electric) are named as shipped.
void Fill_Tables(Game_Content& content);

// A screens stand-in that remembers what the items asked for and answers the fix-door panel as told.
class Recording_Screens final : public Defence_Screens {
public:
    void Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                         const Model_Price& current) override;
    void Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done) override;

    bool m_Fix_Door = true;
    std::vector<int> m_Fix_Door_Offers;
    Model_Info_Turret m_Last_Next;
    Model_Price m_Last_Current;
};

// A monster that does nothing of its own and remembers every order the room and the door give it.
class Recording_Boss final : public Match_Boss {
public:
    struct Line_Order {
        engine::Vec3 position;
        engine::Vec3 look_At;
    };
    void Force_Move_And_Attack_Door(Room_Controller& room) override;
    void Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At) override;
    void Destroy_Door_Complete() override { ++m_Door_Broken; }
    bool Check_Tut_Use_Item() const override { return m_Is_Tut_Use_Item; }

    std::vector<Room_Controller*> m_Attack_Orders;
    std::vector<Line_Order> m_Line_Orders;
    int m_Door_Broken = 0;
    bool m_Is_Tut_Use_Item = false;
};

// What is tested here: items, rooms, beds and doors without a match controller. The scene holds the
// content holder, the roster (every slot plays a Student; Player_1 is the human) and a registry; rooms
// are built from the registered templates as the map placer builds them.
class Rules_Fixture : public test_support::Save_Fixture {
protected:
    Rules_Fixture();
    ~Rules_Fixture() override;

    // A room whose `tiles` free tiles lie in a row right of the bed, with the door below the bed (it
    // closes one cell to the right and faces down). Run a frame before relying on first-run steps.
    Room_Controller& Make_Room(int tiles = 4, engine::Vec2 origin = {});
    Data_Player& Player(Type_Player slot);
    Ground_Controller* Free_Tile(Room_Controller& room, int index = 0);
    // A gift build of `kind` (level one-based) for the room's owner.
    Base_Turret* Gift(Room_Controller& room, Type_Turret kind, int level = 1);
    Recording_Screens& Screens();
    void Unlock(Type_Skill_Tree skill);

    Game_Content m_Content;
    Level_Controller* m_Registry = nullptr;
    Recording_Screens* m_Screens = nullptr;
};

// What is tested here: one room with one turret and monsters that stand where they are put. The scene
// adds the roster of monsters and the 0.25 s detection beat to the rules fixture's.
class Turret_Fixture : public Rules_Fixture {
protected:
    Turret_Fixture();

    // An owned room (`tiles` free tiles) whose occupant plays `character`, after its first frame.
    Room_Controller& Owned_Room(Type_Player owner = Type_Player::Player_2, Type_Character character = Type_Character::Student,
                                int tiles = 4);
    // A turret of `level` (zero-based) given to the room, after its first frame.
    Turret_Controller& Build_Turret(Room_Controller& room, int level = 0);
    // A live monster in the roster, standing `offset` away from `from`.
    test_support::Fake_Boss& Monster(engine::Vec3 from, engine::Vec2 offset, const char* name = "Monster");
    // Bullets in flight.
    int Count_Bullets() const;
};

// What is tested here: whole matches on the row map with the tables above. Room i's turret cells are
// (2 + 6i, 5), (4 + 6i, 5), (2 + 6i, 6).
class Match_Room_Fixture : public test_support::Match_Fixture {
protected:
    Match_Room_Fixture();
    ~Match_Room_Fixture() override;

    // Runs until the clock starts, then lays the human down in a free room and answers it.
    Room_Controller* Start_And_Sleep();
    // Runs until every computer occupant lies in a room.
    bool Wait_For_Computers(double max_Seconds = 20.0);
    Data_Player& Player(Type_Player slot);
};

} // namespace defence_test
