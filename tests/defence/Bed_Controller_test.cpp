// The bed: the payment every second with its multipliers, hand-ins, yield by level, the Student skill,
// the sleeper's death and its outcomes.
#include "defence/Bed_Controller.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/defence/Defence_Fixture.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using defence_test::Match_Room_Fixture;
using defence_test::Rules_Fixture;

class Bed_Test : public Rules_Fixture {
protected:
    // Lays `owner` down in a fresh room and answers its bed; the first payment comes one second later.
    Bed_Controller& Sleep(Type_Player owner, int tiles = 3)
    {
        Room_Controller& room = Make_Room(tiles);
        Run_Frames(1);
        m_Room = &room;
        room.Get_Bed_Controller()->Set_Player_Owner(owner);
        return *room.Get_Bed_Controller();
    }
    Room_Controller* m_Room = nullptr;
};

// ---- Payment ----

struct Pay_Case {
    const char* name;
    bool is_Money_X2;
    bool is_Skill_2;
    int per_Second;
};

class Payment_Test : public Bed_Test, public ::testing::WithParamInterface<Pay_Case> {};

// What is tested: a Student (table coin 4, +1 for the Student) lies down; the money-doubling item and the
// Student's second skill are switched on as the case says. Expected: nothing before the first second,
// then the case's coins at the end of every second, and the label shows the same amount.
TEST_P(Payment_Test, a_sleeper_is_paid_every_second_with_both_doublings)
{
    const Pay_Case& c = GetParam();
    Unlock(Type_Skill_Tree::Skill_15_Skill_2_Student);
    Bed_Controller& bed = Sleep(Type_Player::Player_1);
    Data_Player& human = Player(Type_Player::Player_1);
    if (c.is_Money_X2) human.Notify_Item_Support_Money_X2(true);
    if (c.is_Skill_2) human.Notify_Active_Skill_2(true);
    Run_Seconds(0.98);
    EXPECT_EQ(human.Get_Sum_Coin(), 0);
    Run_Seconds(0.04);
    EXPECT_EQ(human.Get_Sum_Coin(), c.per_Second);
    Run_Seconds(2.0);
    EXPECT_EQ(human.Get_Sum_Coin(), 3 * c.per_Second);
    EXPECT_EQ(bed.m_Txt_Coin->Get_Text(), "+" + std::to_string(c.per_Second));
}

INSTANTIATE_TEST_SUITE_P(Cases, Payment_Test,
                         ::testing::Values(Pay_Case{"plain", false, false, 5}, Pay_Case{"money_doubling", true, false, 10},
                                           Pay_Case{"student_skill", false, true, 10}, Pay_Case{"both", true, true, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bed_Test, hand_ins_of_mines_and_towers_are_paid_at_the_end_of_their_second_and_never_doubled)
{
    Bed_Controller& bed = Sleep(Type_Player::Player_1);
    Data_Player& human = Player(Type_Player::Player_1);
    human.Notify_Item_Support_Money_X2(true);
    Run_Seconds(0.5);
    bed.Increase_Coin_From_Other(3);
    bed.Increase_Energy_From_Other(2);
    Run_Seconds(0.52);
    EXPECT_EQ(human.Get_Sum_Coin(), 10 + 3);
    EXPECT_EQ(human.Get_Sum_Energy(), 2);
    Run_Seconds(1.0);
    EXPECT_EQ(human.Get_Sum_Coin(), 10 + 3 + 10);   // a hand-in is paid once
    EXPECT_EQ(bed.m_Txt_Coin->Get_Text(), "+10");   // the mines' share is not shown
}

TEST_F(Bed_Test, an_upgrade_raises_the_yield_and_the_picture)
{
    Bed_Controller& bed = Sleep(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(50, false);
    ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, bed.Get_Price_Upgrade(), &bed));
    EXPECT_EQ(bed.Get_Coin_Increase(), 5 + 1);
    EXPECT_EQ(bed.m_Sprite_Bed->Get_Sprite_Name(), m_Content.Get_Sprite_Bed_By_Level(1).sprite_Bed);
    Run_Seconds(1.02);
    EXPECT_EQ(owner.Get_Sum_Coin(), 6);
}

TEST_F(Bed_Test, a_bed_set_an_owner_twice_still_pays_once_a_second)
{
    Bed_Controller& bed = Sleep(Type_Player::Player_1);
    bed.Set_Type_Player(Type_Player::Player_1);
    Run_Seconds(3.02);
    EXPECT_EQ(Player(Type_Player::Player_1).Get_Sum_Coin(), 3 * 5);
}

// ---- The sleeper's skin ----

// What is tested: the sleeper's picture is the character's skeleton in the skin the save keeps for that
// character, whatever the occupant's own flag says (a computer Student sleeps in the skin the player
// chose for Students). Expected: the saved flag alone picks the first or the second skin's asset.
TEST_F(Bed_Test, the_sleeper_wears_the_skin_saved_for_its_character_not_the_occupants_own)
{
    auto& assets = m_Content.m_Data_Skeleton_Asset;
    assets.m_All_Asset_Anim_Character.assign(static_cast<std::size_t>(Type_Character::Student) + 1, "anim/first/plain");
    assets.m_All_Asset_Anim_Character_V2.assign(static_cast<std::size_t>(Type_Character::Student) + 1, "anim/second/fancy");
    struct Case {
        bool saved;
        bool occupant;
        const char* expected;
    };
    for (Case c : {Case{false, true, "anim/first/plain"}, Case{true, false, "anim/second/fancy"},
                   Case{true, true, "anim/second/fancy"}, Case{false, false, "anim/first/plain"}}) {
        DataSaved::Set_Is_Using_Skin_2(Type_Character::Student, c.saved);
        Player(Type_Player::Player_2).Set_Type_Character(Type_Character::Student, Type_Player::Player_1, c.occupant);
        Bed_Controller& bed = Sleep(Type_Player::Player_2);
        ASSERT_EQ(bed.Get_Type_Character(), Type_Character::Student);
        const std::string* asset = bed.Get_Sleeper_Skeleton_Asset();
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(*asset, c.expected) << "saved " << c.saved << ", occupant " << c.occupant;
    }
}

// ---- The Student's second skill ----

TEST_F(Bed_Test, the_humans_student_skill_lasts_five_seconds_and_needs_its_perk)
{
    Bed_Controller& bed = Sleep(Type_Player::Player_1);
    Player(Type_Player::Player_1).Notify_Active_Skill_2(true);
    EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student());   // no perk
    Unlock(Type_Skill_Tree::Skill_15_Skill_2_Student);
    Player(Type_Player::Player_1).Notify_Active_Skill_2(true);
    EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
    Run_Seconds(4.9);
    EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
    Run_Seconds(0.2);
    EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student());
}

TEST_F(Bed_Test, a_computer_student_uses_its_skill_on_its_own_and_again_after_the_pause)
{
    Unlock(Type_Skill_Tree::Skill_15_Skill_2_Student);
    Bed_Controller& human_Bed = Sleep(Type_Player::Player_1);
    Bed_Controller& bed = Sleep(Type_Player::Player_2);
    EXPECT_TRUE(bed.Is_Invoking("Start_Active_Skill_2"));   // 4 or 5 minutes after lying down
    human_Bed.Start_Active_Skill_2();
    EXPECT_FALSE(human_Bed.Get_Is_Playing_Skill_2_Student());   // the human uses the button
    bed.Start_Active_Skill_2();
    EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
    Run_Seconds(5.1);
    EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student());
    Run_Seconds(149.7);
    EXPECT_FALSE(bed.Get_Is_Playing_Skill_2_Student());
    Run_Seconds(0.4);   // 150 s after the skill ended
    EXPECT_TRUE(bed.Get_Is_Playing_Skill_2_Student());
}

// ---- Tutorial signal ----

TEST_F(Bed_Test, the_cross_tutorial_signal_follows_the_humans_energy_at_each_payment)
{
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Current_Loading_Level(0);
    DataSaved::Set_Index_Claimed_Mission_Tutorial(6);
    Sleep(Type_Player::Player_1);
    const auto& signal = Data_In_Game::Instance()->Get_Live_Data_Can_Build_Crucific_Tutorial();
    Data_Player& human = Player(Type_Player::Player_1);
    human.Increase_Energy(63);
    Run_Seconds(1.02);
    EXPECT_FALSE(signal->Value());
    human.Increase_Energy(1);
    Run_Seconds(1.0);
    EXPECT_TRUE(signal->Value());
    human.Decrease_Energy(10);
    Run_Seconds(1.0);
    EXPECT_FALSE(signal->Value());
}

// ---- Death ----

// What is tested: a monster kills a computer occupant's sleeper (the death sound, then the death).
// Expected: one other death counted; the room released and no longer occupied; a dead-bed tile at the
// bed's place showing the bed of its level; later hand-ins and price updates change nothing; a second
// death call does nothing.
TEST_F(Bed_Test, a_computer_occupants_death_is_counted_once_and_releases_its_room)
{
    Bed_Controller& bed = Sleep(Type_Player::Player_2);
    Room_Controller& room = *m_Room;
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(50, false);
    ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, bed.Get_Price_Upgrade(), &bed));
    const engine::Vec3 at = bed.Get_Object().Get_Local_Position();
    const int free_Tiles = room.Get_Count_Ground_Can_Build();
    DataSaved::Set_Count_Other_Player_Die(0);
    bed.Play_Sound_Character_Die();
    bed.On_Died();
    EXPECT_TRUE(bed.Get_Is_Die());
    EXPECT_TRUE(owner.Get_Live_Data_Die_Change()->Value());
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 1);
    EXPECT_EQ(room.Get_Player_Owner(), Type_Player::None);
    EXPECT_EQ(room.Get_Bed_Controller(), nullptr);
    EXPECT_EQ(m_Registry->Get_Count_All_Room_Has_Player(), 0);
    EXPECT_FALSE(owner.Check_Has_Turret(Type_Turret::Bed));
    ASSERT_EQ(room.Get_Count_Ground_Can_Build(), free_Tiles + 1);
    Ground_Controller* dead_Bed = nullptr;
    for (Ground_Controller* tile : room.Get_All_Ground_Can_Build())
        if (tile->Get_Object().Get_Local_Position() == at) dead_Bed = tile;
    ASSERT_NE(dead_Bed, nullptr);
    EXPECT_EQ(dead_Bed->Get_Type_Player(), Type_Player::None);
    ASSERT_TRUE(dead_Bed->m_Sprite_Bed);
    EXPECT_EQ(dead_Bed->m_Sprite_Bed->Get_Sprite_Name(), m_Content.Get_Sprite_Bed_By_Level(1).sprite_Bed);

    const int coin_Increase = bed.Get_Coin_Increase();
    bed.Increase_Coin_From_Other(50);
    bed.Update_Model_Price();
    EXPECT_EQ(bed.Get_Coin_Increase(), coin_Increase);
    bed.On_Died();
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 1);
    const int coins = owner.Get_Sum_Coin();
    Run_Seconds(2.0);
    EXPECT_EQ(owner.Get_Sum_Coin(), coins);
}

// ---- In a match ----

class Bed_Match_Test : public Match_Room_Fixture {};

// What is tested: the human sleeps, then its bed is destroyed, twice. Expected: the match ends once with
// the loss, through the match controller's guarded ending (one interstitial, game time frozen); the room
// is released; nothing is added to the other-deaths count.
TEST_F(Bed_Match_Test, the_humans_death_in_its_bed_ends_the_match_once_and_releases_its_room)
{
    Set_Record(2, 60);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Bed_Controller* bed = room->Get_Bed_Controller();
    Run_Seconds(1.5);
    EXPECT_GT(Player(Type_Player::Player_1).Get_Sum_Coin(), 0);
    DataSaved::Set_Count_Other_Player_Die(0);
    bed->Play_Sound_Character_Die();
    bed->On_Died();
    bed->On_Died();
    EXPECT_TRUE(Controller().Get_Is_Show_UI_Win_Lose());
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial(), 1);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
    EXPECT_EQ(room->Get_Player_Owner(), Type_Player::None);
    EXPECT_EQ(room->Get_Bed_Controller(), nullptr);
    Run_Seconds(2.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
}

TEST_F(Bed_Match_Test, a_computer_occupants_death_leaves_the_match_running)
{
    Set_Record(3, 60);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 3; }, 20.0));
    Room_Controller* other = nullptr;
    for (const auto& handle : Registry()->Get_All_Room_Has_Player())
        if (handle && handle.Get() != room) other = handle.Get();
    ASSERT_NE(other, nullptr);
    DataSaved::Set_Count_Other_Player_Die(0);
    const int in_Map = Controller().Get_Sum_Player_In_Map();
    other->Get_Bed_Controller()->On_Died();
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 1);
    EXPECT_EQ(Controller().Get_Sum_Player_In_Map(), in_Map - 1);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    EXPECT_EQ(Registry()->Get_Count_All_Room_Has_Player(), 2);
    EXPECT_EQ(other->Get_Player_Owner(), Type_Player::None);
}

} // namespace
