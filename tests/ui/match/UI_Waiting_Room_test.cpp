// The waiting room: its rows and the set-up record on seeded draws, the join timing, leaving, monster mode.
#include "ui/match/UI_Waiting_Room.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/Game_Content.h"
#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"
#include "ui/match/Item_Waiting_Room_Boss.h"
#include "ui/match/Item_Waiting_Room_Player.h"

namespace {

// The shipped content with the first story level replaced by `level`.
class UI_Waiting_Room_Test : public test_support::Save_Fixture {
protected:
    UI_Waiting_Room_Test()
    {
        Make_Data_Saved();
        Get_Engine().Get_Scenes().Register_Scene(UI_Waiting_Room::k_Scene_Match, [this](engine::Scene&) { ++m_Match_Loads; });
    }

    UI_Waiting_Room& Open(const Data_Info_Level& level)
    {
        m_Content = std::make_unique<Game_Content>(Content_Fixtures::Shipped_Content());
        m_Content->m_Data_Info_Level_Normal_Manager.m_All_Level[0] = level;
        engine::Scene_Object& root = Make_Object("Canvas");
        root.Add_Component<engine::UI_Canvas>();
        UI_Waiting_Room& room = UI_Waiting_Room::Create(root, *m_Content, m_Record);
        room.Set_Action_Leave([this] { ++m_Leaves; });
        room.Open_UI();
        Run_Frames(1);
        return room;
    }

    static Data_Info_Level Level(int occupants, std::vector<Model_Info_Level_Boss> kinds, std::vector<Model_Time> times)
    {
        Data_Info_Level level;
        level.m_Name_Level = {"Test Night", "Đêm thử"};
        level.m_Time_Complete = {5, 0, 0};
        level.m_Level_Boss = Type_Level::Normal;
        level.m_All_Boss = std::move(kinds);
        level.m_Time_Spawner_Boss = std::move(times);
        level.m_All_Player = {{Type_Level::Hard, occupants}};
        return level;
    }

    std::unique_ptr<Game_Content> m_Content;
    std::shared_ptr<Data_Character_Join_Game> m_Record = std::make_shared<Data_Character_Join_Game>();
    int m_Match_Loads = 0;
    int m_Leaves = 0;
};

TEST(UI_Waiting_Room_Grid, four_monster_kinds_take_two_columns_any_other_count_three)
{
    for (int kinds : {1, 3, 4, 5, 6}) EXPECT_EQ(UI_Waiting_Room::Get_Grid_Columns_Boss(kinds), kinds == 4 ? 2 : 3) << kinds;
}

// What is tested: a level of 3 occupants of class Hard and 2 kinds of 2 monsters. Expected: 3 occupant
// rows (slots 0..2, slot 0 the human with its equipped character and no name), 2 monster rows with
// their counts, the record's monsters taking the arrival times 0..3 in kind order, the title with the
// night and the level's name.
TEST_F(UI_Waiting_Room_Test, the_rows_and_the_record_follow_the_level)
{
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Miner);
    UI_Waiting_Room& room = Open(Level(3, {{Type_Player::Boss_Dracula, 2}, {Type_Player::Boss_Medusa, 2}},
                                       {{0, 10, 0}, {0, 20, 0}, {0, 30, 1}, {0, 40, 1}}));
    EXPECT_EQ(room.Get_Txt_Title(), "Night 1 · Test Night");
    ASSERT_EQ(room.Get_All_Item_Player().size(), 3u);
    ASSERT_EQ(room.Get_All_Item_Boss().size(), 2u);
    EXPECT_EQ(room.Get_Grid_Columns(), 3);
    const Item_Waiting_Room_Player& human = *room.Get_All_Item_Player()[0];
    EXPECT_TRUE(human.Get_Is_Player_Control());
    EXPECT_EQ(human.Get_Info().type_Character, Type_Character::Miner);
    EXPECT_TRUE(human.Get_Info().name.empty());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(room.Get_All_Item_Player()[i]->Get_Info().type_Player, static_cast<Type_Player>(i));
        EXPECT_EQ(room.Get_All_Item_Player()[i]->Get_Info().type_Level, Type_Level::Hard);
        EXPECT_EQ(room.Get_All_Item_Player()[i]->Get_Is_Joined(), i == 0);
    }
    EXPECT_EQ(room.Get_All_Item_Boss()[1]->Get_Txt_Amount(), "x2");
    EXPECT_EQ(room.Get_All_Item_Boss()[1]->Get_Txt_Name(), "Medusa");
    const auto& monsters = m_Record->Get_All_Boss_Join_Game();
    ASSERT_EQ(monsters.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(monsters[i].time_Spawn), 10 * static_cast<int>(i + 1));
    EXPECT_TRUE(room.Get_Is_Ready_Shown());
    EXPECT_FALSE(room.Get_Is_Waiting());
}

// What is tested: content shorter than the level needs — two names for eleven occupants, one arrival
// time for three monsters — on a fixed seed. Expected: eight occupants (the slots there are), every
// computer occupant named from the short list, the monsters past the list arriving at the clock's
// start, each shortfall said once; the same seed draws the same room again.
TEST_F(UI_Waiting_Room_Test, short_content_is_set_up_without_reading_past_it_and_the_same_seed_draws_the_same_room)
{
    std::vector<Model_Player_Join_Game> first;
    for (int run = 0; run < 2; ++run) {
        Get_Engine().Get_Random().Set_Seed(11);
        Clear_Log();
        Data_Info_Level level = Level(11, {{Type_Player::Boss_Were_Wolf, 3}}, {{0, 45, 0}});
        UI_Waiting_Room* room = nullptr;
        {
            auto content = std::make_unique<Game_Content>(Content_Fixtures::Shipped_Content());
            content->m_All_Name_Player = {"Ann", "Bo"};
            content->m_Data_Info_Level_Normal_Manager.m_All_Level[0] = level;
            m_Content = std::move(content);
            engine::Scene_Object& root = Make_Object("Canvas");
            root.Add_Component<engine::UI_Canvas>();
            room = &UI_Waiting_Room::Create(root, *m_Content, m_Record);
            room->Open_UI();
            Run_Frames(1);
        }
        const auto& players = m_Record->Get_All_Player_Join_Game();
        ASSERT_EQ(players.size(), 8u);
        EXPECT_EQ(room->Get_All_Item_Player().size(), 8u);
        for (std::size_t i = 1; i < players.size(); ++i) EXPECT_TRUE(players[i].name == "Ann" || players[i].name == "Bo");
        const auto& monsters = m_Record->Get_All_Boss_Join_Game();
        ASSERT_EQ(monsters.size(), 3u);
        EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(monsters[0].time_Spawn), 45);
        EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(monsters[2].time_Spawn), 0);
        EXPECT_EQ(Count_Warnings_Containing("more than 8 occupants"), 1u);
        EXPECT_EQ(Count_Warnings_Containing("arrival times"), 2u);
        if (run == 0) {
            first = players;
        } else {
            for (std::size_t i = 0; i < players.size(); ++i) {
                EXPECT_EQ(players[i].name, first[i].name);
                EXPECT_EQ(players[i].type_Character, first[i].type_Character);
            }
        }
        room->Get_Object().Get_Parent()->Destroy();
        Run_Frames(1);
    }
}

// What is tested: the join timing after ready, on the engine's clock. Expected: nobody joins in the
// first second; the elapsed counter counts seconds; every row has joined within 5 s; the match loads
// 1 s after the last join, once.
TEST_F(UI_Waiting_Room_Test, after_ready_everyone_joins_within_five_seconds_and_the_match_loads_a_second_later)
{
    UI_Waiting_Room& room = Open(Level(4, {{Type_Player::Boss_Dracula, 1}, {Type_Player::Boss_Succubus, 1}}, {{0, 5, 0}, {0, 9, 0}}));
    room._Btn_Ready_OnClick();
    EXPECT_FALSE(room.Get_Is_Ready_Shown());
    EXPECT_TRUE(room.Get_Is_Waiting());
    EXPECT_EQ(room.m_Sum_Player_Ready, 6);
    Run_Seconds(0.98);
    EXPECT_EQ(room.m_Sum_Player_Ready, 6);
    Run_Seconds(0.1);
    EXPECT_EQ(room.Get_Txt_Timing(), "1S");
    double last_Join = -1.0;
    for (double t = 1.0; t <= 5.05 && room.m_Sum_Player_Ready > 0; t += 0.02) {
        Run_Frames(1);
        if (room.m_Sum_Player_Ready == 0) last_Join = Game_Time();
    }
    ASSERT_EQ(room.m_Sum_Player_Ready, 0);
    for (const auto& row : room.Get_All_Item_Player()) EXPECT_TRUE(row->Get_Is_Joined());
    EXPECT_TRUE(room.Get_Is_Load_Armed());
    EXPECT_EQ(m_Match_Loads, 0);
    Run_Seconds(0.95);
    EXPECT_EQ(m_Match_Loads, 0);
    Run_Seconds(0.1);
    EXPECT_EQ(m_Match_Loads, 1);
    EXPECT_GT(last_Join, 0.0);
}

// What is tested: leaving after ready, before everyone joined. Expected: the back button closes the
// room and runs the leave action; no row joins afterwards and the match never loads.
TEST_F(UI_Waiting_Room_Test, leaving_stops_the_joins_and_the_pending_load)
{
    UI_Waiting_Room& room = Open(Level(2, {{Type_Player::Boss_Dracula, 1}}, {{0, 5, 0}}));
    room._Btn_Ready_OnClick();
    Run_Seconds(0.5);
    room._Btn_Close_OnClick();
    EXPECT_FALSE(room.Get_Object().Is_Active_Self());
    EXPECT_EQ(m_Leaves, 1);
    Run_Seconds(8.0);
    EXPECT_FALSE(room.Get_All_Item_Player()[1]->Get_Is_Joined());
    EXPECT_EQ(m_Match_Loads, 0);
}

// What is tested: monster mode with the equipped Medusa. Expected: the Medusa row is the human's
// (its count 1, no name shown); every occupant is a computer one; the other kind keeps its own times.
TEST_F(UI_Waiting_Room_Test, in_monster_mode_the_humans_monster_is_its_own_row)
{
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    DataSaved::Set_Skin_Boss_Equipped(Type_Player::Boss_Medusa);
    UI_Waiting_Room& room = Open(Level(3, {{Type_Player::Boss_Medusa, 2}, {Type_Player::Boss_Dracula, 1}}, {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}}));
    const Item_Waiting_Room_Boss& own = *room.Get_All_Item_Boss()[0];
    EXPECT_TRUE(own.Get_Is_Player_Control());
    EXPECT_EQ(own.Get_Info().amount, 1);
    EXPECT_EQ(own.Get_Txt_Name(), "");
    EXPECT_FALSE(room.Get_All_Item_Boss()[1]->Get_Is_Player_Control());
    for (const auto& row : room.Get_All_Item_Player()) EXPECT_FALSE(row->Get_Is_Player_Control());
    const auto& monsters = m_Record->Get_All_Boss_Join_Game();
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(Data_Character_Join_Game::Get_Second_By_Time(monsters[1].time_Spawn), 3);
}

} // namespace
