// Placing a map: rooms with their tiles by template name, door shifts and directions, and the reports.
#include "match/Map_Placer.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Data_In_Game.h"
#include "match/Level_Controller.h"
#include "tests/support/Match_Fixture.h"

namespace {

// Places small row maps through Map_Placer and checks the rooms, beds and doors that result. The
// fixture fills the match content and hands it to a Data_In_Game object before a test body runs.
// The parameterised test then rewrites one door record per case, while the plain test registers
// templates before placing two rooms. Both reach the placed rooms through the Level_Controller, by
// a point inside each room.
class Map_Placer_Test : public test_support::Save_Fixture {
protected:
    Map_Placer_Test()
    {
        test_support::Fill_Match_Content(m_Content, {});
        Make_Object("Data_In_Game").Add_Component<Data_In_Game>(m_Content);
    }
    Game_Content m_Content;
};

struct Door_Case {
    const char* name;
    Type_Direction move;
    // World position after the one-cell shift: the closed cell (4, 10) with a move to the Left
    // gives (3, 10), and None leaves it at (4, 10).
    engine::Vec3 expected_Position;
    Type_Direction expected_Close;
};

class Door_Placement_Test : public Map_Placer_Test, public ::testing::WithParamInterface<Door_Case> {};

TEST_P(Door_Placement_Test, a_door_stands_one_cell_off_its_recorded_cell_and_closes_back_onto_it)
{
    const Door_Case& c = GetParam();
    Data_Map_Layout map = test_support::Make_Row_Map(1);
    for (Prefap_Holder& holder : map.m_All_Room[0].list_Prefap_Holder) {
        if (holder.type_Tile != Type_Tile::Door) continue;
        holder.position = {3.0f, 6.0f, 0.0f};   // map cell (4, 10): the room starts at (1, 4)
        holder.type_Direction_Move_Door = c.move;
    }
    Map_Placer::Place_Map(Get_Scene(), map, engine::Vec3{});
    // This point is in world space and picks the room; it only happens to have the same numbers as
    // the door's room-relative position above.
    Door_Controller* door = Level_Controller::Instance()->Find_Room_Contains({3.0f, 6.0f})->Get_Door_Of_Room();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Get_Object().Get_Position(), c.expected_Position);
    EXPECT_EQ(door->Get_Type_Direction_Close(), c.expected_Close);
    // The same in each case: the side the door is on does not follow the direction it moves.
    EXPECT_EQ(door->Get_Type_Direction_Door(), Type_Direction::Bottom);
    EXPECT_EQ(door->Get_Pos_Closed(), (engine::Vec3{4.0f, 10.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Door_Placement_Test,
                         ::testing::Values(Door_Case{"left", Type_Direction::Left, {3.0f, 10.0f, 0.0f}, Type_Direction::Right},
                                           Door_Case{"top", Type_Direction::Top, {4.0f, 11.0f, 0.0f}, Type_Direction::Bottom},
                                           Door_Case{"none", Type_Direction::None, {4.0f, 10.0f, 0.0f}, Type_Direction::None}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Map_Placer_Test, tiles_are_made_from_their_template_names_and_beds_and_doors_join_their_rooms)
{
    int grounds = 0;
    // Must come before Register_Tile_Templates, so that the name is already taken when
    // placeholders are registered; a replaced template would leave the count at 0.
    Get_Engine().Get_Templates().Register(m_Content.m_Data_Prefap_In_Game.m_All_Pref_Tiles[0],
                                          [&](engine::Scene_Object&) { ++grounds; });
    Map_Placer::Register_Tile_Templates(Get_Engine().Get_Templates(), m_Content);
    Level_Controller* registry = Map_Placer::Place_Map(Get_Scene(), test_support::Make_Row_Map(2), engine::Vec3{});
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->Get_Sum_Room(), 2);
    EXPECT_EQ(grounds, 2 * 8);   // the registered template was kept, not replaced by a placeholder
    // One point in each room, six cells apart; each bed is expected in its point's column, at (3,
    // 7) and (9, 7).
    for (engine::Vec2 inside : {engine::Vec2{3.0f, 6.0f}, engine::Vec2{9.0f, 6.0f}}) {
        Room_Controller* room = registry->Find_Room_Contains(inside);
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->Get_Bed_Controller(), nullptr);
        EXPECT_EQ(room->Get_Bed_Controller()->Get_Object().Get_Tag(), "Bed");
        EXPECT_EQ(room->Get_Position_Bed().XY(), (engine::Vec2{inside.x, 7.0f}));
        EXPECT_NE(room->Get_Door_Of_Room(), nullptr);
        EXPECT_TRUE(room->Check_Is_Empty_Slot_To_Build());
    }
    EXPECT_EQ(Count_Warnings_Containing("no template"), 0u);
}

} // namespace
