// Defence_Fixture: the round-number tables, the recording screens, the hand-built room and the match.
#include "tests/defence/Defence_Fixture.h"

#include "characters/Character_Controller.h"
#include "core/Recycle_Bin.h"
#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Bullet_Controller.h"
#include "defence/Defence_Templates.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Turret_Controller.h"
#include "engine/Engine.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "match/Update_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "tests/support/Fake_Boss.h"

#include <gtest/gtest.h>

namespace defence_test {

namespace {

// Builds one kind's table from lists that share an index, where entry n of skills, prices and
// requirements describes level n. A caller must therefore keep the lists in step. The names carry
// the kind and level numbers, so a test can tell from a shown text which table and level it came
// from.
Data_Info_Turret Table(Type_Turret kind, const std::vector<Model_Skill>& skills, const std::vector<Model_Price>& prices,
                       const std::vector<Model_Requirement>& requirements)
{
    Data_Info_Turret table;
    table.type_Turret = kind;
    // The longer list sets the number of names, because a kind may have a price and no skill.
    // Ground has 0 skills and 1 price, so it still gets one name, for level 0.
    const std::size_t levels = std::max(skills.size(), prices.size());
    for (std::size_t level = 0; level < levels; ++level)
        table.model_Names.push_back({"Kind " + std::to_string(static_cast<int>(kind)) + " L" + std::to_string(level),
                                     "Loại " + std::to_string(static_cast<int>(kind)) + " C" + std::to_string(level)});
    table.description_EN = "About kind " + std::to_string(static_cast<int>(kind));
    table.description_VI = "Về loại " + std::to_string(static_cast<int>(kind));
    table.model_Skills = skills;
    table.m_All_Price_Upgrades = prices;
    table.m_Requirement_Upgrades = requirements;
    return table;
}

// Coin, Hp and Energy fill the first, second and third field in turn and leave the other five at
// zero, so a level made with them yields one thing only.
Model_Skill Coin(int coin) { return Model_Skill{coin, 0, 0, 0.0f, 0.0f, 0.0f}; }
Model_Skill Hp(int hp) { return Model_Skill{0, hp, 0, 0.0f, 0.0f, 0.0f}; }
Model_Skill Energy(int energy) { return Model_Skill{0, 0, energy, 0.0f, 0.0f, 0.0f}; }
constexpr Model_Requirement k_None{Type_Turret::None, 0};

} // namespace

// Replaces the content's tables with small round numbers that the tests' expected values are
// worked out from. Changing a number here means changing those sums too.
void Fill_Tables(Game_Content& content)
{
    // Emptying the list first keeps a second fill from appending. Every branch of the switch
    // pushes exactly one table, so a table's index equals its Type_Turret value; a new case must
    // keep that.
    content.m_All_Info_Turrets.clear();
    for (int kind = 0; kind <= static_cast<int>(Type_Turret::Wall); ++kind) {
        const auto type = static_cast<Type_Turret>(kind);
        switch (type) {
        case Type_Turret::Bed:
            // Level 0 yields 4 coins, which a Student's bonus of 1 makes 5 a second; level 1 costs
            // 50 and yields 5 + 1 = 6. Only the step to level 3 has a requirement, a Door with the
            // number 2.
            content.m_All_Info_Turrets.push_back(Table(type, {Coin(4), Coin(5), Coin(7), Coin(9)},
                                                       {{0, 0}, {50, 0}, {70, 0}, {90, 0}},
                                                       {k_None, k_None, k_None, {Type_Turret::Door, 2}}));
            break;
        case Type_Turret::Door:
            content.m_All_Info_Turrets.push_back(
                Table(type, {Hp(400), Hp(510), Hp(650), Hp(800)}, {{0, 0}, {40, 0}, {55, 0}, {75, 0}}, {k_None, k_None, k_None, k_None}));
            break;
        case Type_Turret::Turret:
            // The level 3 row is the only one with a requirement, an Energy_Tower with the number
            // 2, and the second part of the price is above zero only from level 2 on.
            content.m_All_Info_Turrets.push_back(Table(
                type,
                {{0, 0, 0, 10.0f, 3.0f, 1.0f}, {0, 0, 0, 12.5f, 3.1f, 0.97f}, {0, 0, 0, 15.0f, 3.2f, 0.94f}, {0, 0, 0, 18.0f, 3.3f, 0.9f}},
                {{80, 0}, {70, 0}, {95, 10}, {130, 15}}, {k_None, k_None, k_None, {Type_Turret::Energy_Tower, 2}}));
            break;
        case Type_Turret::Energy_Tower:
            content.m_All_Info_Turrets.push_back(Table(type, {Energy(1), Energy(2), Energy(3), Energy(4)},
                                                       {{60, 0}, {60, 0}, {80, 0}, {110, 0}}, {k_None, k_None, k_None, k_None}));
            break;
        case Type_Turret::Ground:
        case Type_Turret::Wall: content.m_All_Info_Turrets.push_back(Table(type, {}, {{0, 0}}, {})); break;
        default: {
            // Spreads the prices so that each kind handled here costs a different amount by
            // default: kind 5 costs 100 + 10 * 5 = 150. Repair_Station and Cross then get their
            // own two-part prices.
            Model_Price price{100 + 10 * kind, 0};
            if (type == Type_Turret::Repair_Station) price = {300, 20};
            // The bed test of the cross tutorial signal works at the same boundary: 63 energy
            // leaves the signal off and 64 turns it on.
            if (type == Type_Turret::Cross) price = {150, 64};
            content.m_All_Info_Turrets.push_back(
                Table(type, {type == Type_Turret::Mine_Bronze ? Coin(3) : Model_Skill{}}, {price}, {k_None}));
            break;
        }
        }
    }
    Data_Tab_Buy_Turret basic;
    basic.type_Tab = Type_Tab_Buy_Turret::Tab_Basic;
    basic.m_All_Data_In_Tab = {{Type_Turret::Turret, Type_Buy_Turret::Limited, 4},
                               {Type_Turret::Energy_Tower, Type_Buy_Turret::Unlimited, 0},
                               {Type_Turret::Repair_Station, Type_Buy_Turret::Limited, 1}};
    Data_Tab_Buy_Turret others;
    others.type_Tab = Type_Tab_Buy_Turret::Tab_High_Tech;
    // Walks the enum from Mirror to Mine_Platinum, so a kind inserted between the two joins this
    // tab by itself.
    for (int kind = static_cast<int>(Type_Turret::Mirror); kind <= static_cast<int>(Type_Turret::Mine_Platinum); ++kind)
        others.m_All_Data_In_Tab.push_back({static_cast<Type_Turret>(kind), Type_Buy_Turret::Unlimited, 0});
    // The assignment replaces any earlier tabs, so no clearing is needed here.
    content.m_All_Tab = {basic, others};

    Data_Prefap_In_Game& prefabs = content.m_Data_Prefap_In_Game;
    prefabs.m_All_Pref_Turrets.clear();
    for (int kind = 0; kind <= static_cast<int>(Type_Turret::Wall); ++kind)
        prefabs.m_All_Pref_Turrets.push_back("prefab/turret/" + std::to_string(kind));
    prefabs.m_Pref_Bed_Die = "bed/broken";
    // Bullet_Test creates its bullets by this exact name, so the two strings must change together.
    prefabs.m_Pref_Bullet_PLayer = "prefab/bullet_player";
    Data_Effect& effects = content.m_Data_Effect;
    effects.m_Pref_Effect_Stun = "effect/stun_stars";
    effects.m_Pref_Effect_Scare = "effect/scare";
    effects.m_Pref_Effect_Charm = "effect/charm";
    effects.m_Pref_Effect_Health_Fly = "effect/heart_fly";
    effects.m_Pref_Effect_Electric = "effect/electric";
    // Tile names already in the content are kept, unlike the other lists, which are overwritten.
    // Make_Room picks from this list by Type_Tile value, so the order must follow the enum.
    if (prefabs.m_All_Pref_Tiles.empty())
        for (int tile = 0; tile <= static_cast<int>(Type_Tile::Wall_Bottom_Right_Corner_C); ++tile)
            prefabs.m_All_Pref_Tiles.push_back("tile/kind_" + std::to_string(tile));
    content.m_Data_Random_Turret_AI.m_All_Item = {{Type_Turret::Turret, 1, 50, Type_Turret::None},
                                                  {Type_Turret::Garlic, 0, 50, Type_Turret::None}};
}

// ---- Recording screens ----

void Recording_Screens::Open_UI_Upgrade(Base_Turret& item, Type_Player owner, const Model_Info_Turret& next,
                                        const Model_Price& current)
{
    // The real screen logic runs first; the two models are then kept for the test to inspect.
    Defence_Screens::Open_UI_Upgrade(item, owner, next, current);
    m_Last_Next = next;
    m_Last_Current = current;
}

void Recording_Screens::Open_UI_Fix_Door_Now(int saves_Left, std::function<void(bool is_Fixed)> done)
{
    // Records the offer before answering, so the list is already up to date if the callback looks
    // at it. The answer is m_Fix_Door and comes within this call, with no wait for a player; an
    // empty callback is skipped.
    m_Fix_Door_Offers.push_back(saves_Left);
    if (done) done(m_Fix_Door);
}

// ---- Recording monster ----

void Recording_Boss::Force_Move_And_Attack_Door(Room_Controller& room)
{
    // The order is still carried out by the base class, and the room's address is noted so that a
    // test can compare which room was meant.
    Match_Boss::Force_Move_And_Attack_Door(room);
    m_Attack_Orders.push_back(&room);
}

void Recording_Boss::Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At)
{
    // Only notes the order; this override does not move the monster.
    m_Line_Orders.push_back({position, look_At});
}

// ---- Rules fixture ----

Rules_Fixture::Rules_Fixture()
{
    // The tables come first because the template registration and Data_In_Game both receive this
    // content.
    Fill_Tables(m_Content);
    // Tests start with the tutorial done; one that needs it sets the flag back itself, as the
    // bed's tutorial signal test does.
    DataSaved::Set_Is_Complete_Tutorial(true);
    Defence_Templates::Register(Get_Engine().Get_Templates(), m_Content);
    Make_Object("Data_In_Game").Add_Component<Data_In_Game>(m_Content);
    Make_Object("Recycle_Bin").Add_Component<Recycle_Bin>();
    Make_Object("Player_Manager").Add_Component<Player_Manager>();
    m_Screens = &Make_Object("Screens").Add_Component<Recording_Screens>();
    m_Registry = &Make_Object("Map").Add_Component<Level_Controller>();
}

// A destructor's body runs before its own members and base classes are destroyed, so the engine
// and its scene objects go while the fixture's content still exists. Members of a derived test
// class are already gone by then.
Rules_Fixture::~Rules_Fixture() { m_Engine.reset(); }

// Builds a room by hand around `origin`: bed at (0, 1), door at (-1, -1) and a row of ground tiles
// from (1, 0) to (tiles, 0). It has no owner yet; the caller gives one through the bed.
Room_Controller& Rules_Fixture::Make_Room(int tiles, engine::Vec2 origin)
{
    engine::Scene& scene = Get_Scene();
    engine::Template_Registry& templates = Get_Engine().Get_Templates();
    engine::Scene_Object& object = Make_Object("Room");
    object.Set_Position(engine::Vec3{origin});
    Room_Controller& room = object.Add_Component<Room_Controller>();
    room.Set_Level_Controller(m_Registry);
    // With 3 tiles at the origin the bounds run from (-1, -2) to (4, 2), which leaves one unit
    // beyond the last tile.
    room.Set_Bounds(origin + engine::Vec2{-1.0f, -2.0f}, origin + engine::Vec2{static_cast<float>(tiles) + 1.0f, 2.0f});
    const auto& names = m_Content.m_Data_Prefap_In_Game.m_All_Pref_Tiles;
    // The room is passed as parent, so the local positions below are relative to `origin`.
    engine::Scene_Object* bed_Object = templates.Instantiate(scene, names[static_cast<std::size_t>(Type_Tile::Bed)], &object);
    bed_Object->Set_Local_Position(engine::Vec3{0.0f, 1.0f, 0.0f});
    bed_Object->Get_Component<Bed_Controller>()->Set_Room_Controller(&room);
    engine::Scene_Object* door_Object = templates.Instantiate(scene, names[static_cast<std::size_t>(Type_Tile::Door)], &object);
    door_Object->Set_Local_Position(engine::Vec3{-1.0f, -1.0f, 0.0f});
    Door_Controller* door = door_Object->Get_Component<Door_Controller>();
    door->Set_Room_Controller(&room);
    door->Set_Directions(Type_Direction::Right, Type_Direction::Bottom);
    for (int i = 0; i < tiles; ++i) {
        engine::Scene_Object* tile = templates.Instantiate(scene, names[static_cast<std::size_t>(Type_Tile::Ground)], &object);
        tile->Set_Local_Position(engine::Vec3{static_cast<float>(i + 1), 0.0f, 0.0f});
        tile->Get_Component<Ground_Controller>()->Set_Room_Controller(&room);
    }
    // The room is registered as empty only once its bed, door and tiles are in place and linked to
    // it.
    m_Registry->Add_Data_To_Room_Empty(room);
    return room;
}

Data_Player& Rules_Fixture::Player(Type_Player slot) { return *Player_Manager::Instance()->Get_Data_Player(slot); }

Ground_Controller* Rules_Fixture::Free_Tile(Room_Controller& room, int index)
{
    // The index counts within the tiles that are free now, so the same index can mean another tile
    // after something is built. Past the end the answer is nullptr.
    std::vector<Ground_Controller*> tiles = room.Get_All_Ground_Can_Build();
    return index < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(index)] : nullptr;
}

Base_Turret* Rules_Fixture::Gift(Room_Controller& room, Type_Turret kind, int level)
{
    return room.Build_Turret_From_Gift(kind, level, false);
}

Recording_Screens& Rules_Fixture::Screens() { return *m_Screens; }

// The perk goes into the static save, so a test can grant it midway, as the Student skill test
// does between two activations.
void Rules_Fixture::Unlock(Type_Skill_Tree skill) { DataSaved::Set_Unlock_Skill_Tree_Player(skill, true); }

// ---- Turret fixture ----

Turret_Fixture::Turret_Fixture()
{
    Make_Object("Boss_Manager").Add_Component<Boss_Manager>();
    Make_Object("Update_Manager").Add_Component<Update_Manager>();
}

Room_Controller& Turret_Fixture::Owned_Room(Type_Player owner, Type_Character character, int tiles)
{
    // The character is chosen before the bed gets its owner, so the sleeper lies down as that
    // character.
    Player_Manager::Instance()->Set_Type_Character(owner, character);
    Room_Controller& room = Make_Room(tiles);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(owner);
    return room;
}

Turret_Controller& Turret_Fixture::Build_Turret(Room_Controller& room, int level)
{
    // The level is passed on one higher: level 0 here is asked for as gift level 1.
    Base_Turret* item = Gift(room, Type_Turret::Turret, level + 1);
    EXPECT_NE(item, nullptr);
    Run_Frames(1);
    return *dynamic_cast<Turret_Controller*>(item);
}

test_support::Fake_Boss& Turret_Fixture::Monster(engine::Vec3 from, engine::Vec2 offset, const char* name)
{
    test_support::Fake_Boss& boss = Make_Object(name).Add_Component<test_support::Fake_Boss>();
    // Places the monster relative to `from`, usually a turret's position, before Boss_Manager
    // learns of it. From (2, 1) an offset of (3, 0) gives (5, 1); the z of `from` is dropped.
    boss.Get_Object().Set_Position(engine::Vec3{from.x + offset.x, from.y + offset.y, 0.0f});
    Boss_Manager::Instance()->Add_Boss(boss);
    return boss;
}

int Turret_Fixture::Count_Bullets() const
{
    int count = 0;
    // Counts bullets still in flight: objects no longer alive and bullets that have ended are left
    // out.
    for (const auto& object : m_Engine->Get_Scenes().Get_Active_Scene().Get_Objects())
        if (object->Is_Alive())
            if (Bullet_Controller* bullet = object->Get_Component<Bullet_Controller>(); bullet && !bullet->Get_Is_End()) ++count;
    return count;
}

// ---- Match fixture ----

Match_Room_Fixture::Match_Room_Fixture()
{
    Data_Map_Layout map = test_support::Make_Row_Map(3);
    for (std::size_t i = 0; i < map.m_All_Room.size(); ++i) {
        // Shifts the same three spots by 6 for each room: the third room has x = 12 and gets (14,
        // 5), (16, 5) and (14, 6). This must happen before Use_Map receives the map.
        const int x = 6 * static_cast<int>(i);
        map.m_All_Room[i].m_All_Location_Of_Turret_AI = {{2 + x, 5}, {4 + x, 5}, {2 + x, 6}};
    }
    Use_Map(map);
    Fill_Tables(m_Content);
    DataSaved::Set_Is_Complete_Tutorial(true);
}

Match_Room_Fixture::~Match_Room_Fixture() { m_Engine.reset(); }

// Starts a match and puts the human straight to bed without the walk. Answers nullptr if the clock
// has not started within 15 seconds, if the human, room or bed is lacking, or if the bed did not
// take the human, so callers check the result first.
Room_Controller* Match_Room_Fixture::Start_And_Sleep()
{
    Start_Match();
    // The instance is tested first so that Controller() is not used before the match scene has
    // one.
    if (!Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 15.0)) return nullptr;
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    Room_Controller* room = Registry()->Get_Room_Empty({0.0f, 0.0f}, false, Controller().Get_Player_Curr());
    if (!human || !room || !room->Get_Bed_Controller()) return nullptr;
    human->End_Move_To_Bed(*room->Get_Bed_Controller());
    // Reads the owner back from the room, so a refused bed counts as a failure.
    return room->Get_Player_Owner() == Controller().Get_Player_Curr() ? room : nullptr;
}

bool Match_Room_Fixture::Wait_For_Computers(double max_Seconds)
{
    // One participant is the human and the rest are computers. With 3 in the record this gives 2,
    // and the wait below asks for 2 + 1 = 3 occupied rooms. The human's room counts too, so the
    // human must be in bed for the wait to succeed.
    const int computers = static_cast<int>(m_Record->m_All_Player_Join_Game.size()) - 1;
    return Run_Until([&] { return Registry() && Registry()->Get_Count_All_Room_Has_Player() >= computers + 1; }, max_Seconds);
}

Data_Player& Match_Room_Fixture::Player(Type_Player slot) { return *Players().Get_Data_Player(slot); }

} // namespace defence_test
