// The mines: the coin of the kind (more for a Miner) handed to the bed every second, never doubled.
#include "defence/Mine_Controller.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/World_Text.h"
#include "match/Data_Player.h"
#include "tests/defence/Defence_Fixture.h"

namespace {

using defence_test::Turret_Fixture;

struct Mine_Case {
    const char* name;
    Type_Character character;
    int table_Coin;
    int per_Second;
};

class Mine_Test : public Turret_Fixture {};
class Mine_Yield_Test : public Mine_Test, public ::testing::WithParamInterface<Mine_Case> {};

// What is tested: a bronze mine of the case's table coin in a computer occupant's room, its bed kept
// from paying its own yield. Expected: the occupant gains the case's coins each second, the label says so.
TEST_P(Mine_Yield_Test, a_mine_hands_its_coins_to_the_bed_every_second)
{
    const Mine_Case& c = GetParam();
    m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Mine_Bronze)].model_Skills[0].coin = c.table_Coin;
    Room_Controller& room = Owned_Room(Type_Player::Player_2, c.character);
    auto* mine = dynamic_cast<Mine_Controller*>(Gift(room, Type_Turret::Mine_Bronze));
    ASSERT_NE(mine, nullptr);
    Run_Frames(1);
    Data_Player& owner = Player(Type_Player::Player_2);
    Run_Seconds(2.05);
    const int after_Two = owner.Get_Sum_Coin();
    Run_Seconds(3.0);
    const int own = room.Get_Bed_Controller()->Get_Coin_Per_Payment();
    EXPECT_EQ(owner.Get_Sum_Coin() - after_Two, 3 * (c.per_Second + own));
    EXPECT_EQ(mine->Get_Coin_Increase(), c.per_Second);
    EXPECT_EQ(mine->m_Txt_Coin->Get_Text(), "+" + std::to_string(c.per_Second));
}

INSTANTIATE_TEST_SUITE_P(Cases, Mine_Yield_Test,
                         ::testing::Values(Mine_Case{"student", Type_Character::Student, 3, 3},
                                           Mine_Case{"miner", Type_Character::Miner, 3, 4},
                                           Mine_Case{"miner_silver", Type_Character::Miner, 8, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mine_Test, a_mine_of_a_dead_sleeper_hands_in_nothing_more)
{
    Room_Controller& room = Owned_Room();
    ASSERT_NE(Gift(room, Type_Turret::Mine_Bronze), nullptr);
    Run_Seconds(2.05);
    Data_Player& owner = Player(Type_Player::Player_2);
    room.Get_Bed_Controller()->On_Died();
    const int at_Death = owner.Get_Sum_Coin();
    Run_Seconds(3.0);
    EXPECT_EQ(owner.Get_Sum_Coin(), at_Death);
}

} // namespace
