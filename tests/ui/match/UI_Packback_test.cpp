// The backpack: entries for the kinds kept in the save, placing one for free, the limit in every mode, and nothing lost to a refused build.
#include "ui/match/UI_Packback.h"

#include <gtest/gtest.h>

#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Item_Card.h"

namespace {

class UI_Packback_Test : public ui_test::Match_UI_Fixture {
protected:
    UI_Packback_Test()
    {
        // Nothing kept unless a test keeps it (a new save grants one repair station).
        for (int kind = 0; kind <= static_cast<int>(Type_Turret::Mine_Platinum); ++kind)
            DataSaved::Set_Sum_Item_Shop_Turret(static_cast<Type_Turret>(kind), 0);
    }

    Ground_Controller* Open_On_Free_Tile(Room_Controller& room)
    {
        Ground_Controller* tile = Free_Tile(room);
        if (tile) Packback().Open_UI(tile, Controller().Get_Player_Curr());
        return tile;
    }

    std::vector<Type_Turret> Kinds_Shown()
    {
        std::vector<Type_Turret> kinds;
        for (const Model_Item_Packback& entry : Packback().Get_Entries()) kinds.push_back(entry.card.type_Turret);
        return kinds;
    }

    int Index_Of(Type_Turret kind)
    {
        const std::vector<Type_Turret> kinds = Kinds_Shown();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(UI_Packback_Test, an_empty_backpack_shows_only_the_line_saying_so)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_TRUE(Packback().Get_Entries().empty());
    EXPECT_TRUE(Packback().Get_Is_Nothing_Shown());
}

// What is tested: two garlics and a turret kept, one garlic placed. Expected: one entry per kept kind
// in the shop's order with its count; placing builds it on the tile without a coin, spends one kept
// item and completes the backpack's hint in the save, logs its use and closes; the last one of a kind
// leaves the list the next time the backpack opens.
TEST_F(UI_Packback_Test, placing_builds_for_free_and_spends_one_kept_item)
{
    Analytics_Service::Use_Memory_Sink();
    Analytics_Service::Set_Analytics_Collection_Enabled(true);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Garlic, 2);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Turret, 1);
    DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Set_Purse(0, 0);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_EQ(Kinds_Shown(), (std::vector<Type_Turret>{Type_Turret::Turret, Type_Turret::Garlic}));
    const int garlic = Index_Of(Type_Turret::Garlic);
    EXPECT_EQ(Packback().Get_Entries()[static_cast<std::size_t>(garlic)].card.amount_Text, "x2");
    EXPECT_FALSE(Packback()._Btn_Item_OnClick(garlic));   // within the first quarter second
    Wait_Ready();
    ASSERT_TRUE(Packback()._Btn_Item_OnClick(garlic));
    EXPECT_EQ(Human().Get_Total_Builded(Type_Turret::Garlic), 1);
    EXPECT_EQ(Human().Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Garlic), 1);
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Use_Packback_Item());
    EXPECT_FALSE(Packback().Get_Object().Is_Active_Self());
    bool is_Logged = false;
    for (const std::string& line : Analytics_Service::Get_Memory_Lines())
        is_Logged = is_Logged || line.find("USE_TURRET_GARLIC_LEVEL_001") != std::string::npos;
    EXPECT_TRUE(is_Logged);

    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    Wait_Ready();
    ASSERT_TRUE(Packback()._Btn_Item_OnClick(Index_Of(Type_Turret::Garlic)));
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_EQ(Kinds_Shown(), std::vector<Type_Turret>{Type_Turret::Turret});
    Analytics_Service::Shutdown();
}

// What is tested: four turrets standing (the table's limit) and one more kept, in story and in
// challenge mode. Expected: the entry is inactive and cannot be placed in either mode — the backpack
// keeps the limit where the build panel lets challenge turrets past it — and nothing is spent.
TEST_F(UI_Packback_Test, a_kind_at_its_limit_cannot_be_placed_in_any_mode)
{
    for (const bool is_Challenge : {false, true}) {
        SCOPED_TRACE(is_Challenge ? "challenge" : "story");
        DataSaved::Set_Type_Mode_Gameplay_Playing(is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
        DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Turret, 1);
        Room_Controller* room = Start_And_Sleep();
        ASSERT_NE(room, nullptr);
        for (int i = 0; i < 4; ++i) ASSERT_NE(room->Build_Turret_From_Gift(Type_Turret::Turret, 1, false), nullptr);
        ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
        const int turret = Index_Of(Type_Turret::Turret);
        ASSERT_GE(turret, 0);
        const Model_Item_Card& card = Packback().Get_Entries()[static_cast<std::size_t>(turret)].card;
        EXPECT_FALSE(card.is_Can_Take);
        EXPECT_EQ(card.reason, "Limit reached");
        EXPECT_EQ(card.is_Limit_Shown, !is_Challenge);
        Wait_Ready();
        EXPECT_FALSE(Packback()._Btn_Item_OnClick(turret));
        EXPECT_EQ(Human().Get_Sum_Turret_Builded(), 4);
        EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Turret), 1);
        Restart_Match();
    }
}

// The backpack used to spend the kept item before a build that could still be refused, and the loss
// was saved. What is tested: the match ends, or the tile is taken, with the backpack open, and the
// player taps in that same frame. Expected: nothing is built and the kept item stays in the save.
TEST_F(UI_Packback_Test, a_refused_build_keeps_the_item_in_the_save)
{
    for (const bool is_End : {true, false}) {
        SCOPED_TRACE(is_End ? "match_ended" : "tile_taken");
        DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Mirror, 1);
        Room_Controller* room = Start_And_Sleep();
        ASSERT_NE(room, nullptr);
        Ground_Controller* tile = Open_On_Free_Tile(*room);
        ASSERT_NE(tile, nullptr);
        Wait_Ready();
        if (is_End) {
            Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
        } else {
            ASSERT_NE(tile->Start_Build_New_Turret(Type_Turret::Garlic, 0, false), nullptr);
        }
        EXPECT_FALSE(Packback()._Btn_Item_OnClick(Index_Of(Type_Turret::Mirror)));
        EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Mirror), 1);
        EXPECT_EQ(Human().Get_Total_Builded(Type_Turret::Mirror), 0);
        Run_Frames(1);
        EXPECT_FALSE(Packback().Get_Object().Is_Active_Self());
        Restart_Match();
    }
}

} // namespace
