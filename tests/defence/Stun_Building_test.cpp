// The trap and the mirror: their chances on seeded draws, with and without their perks, and the cooldown
// that follows a stun.
#include "defence/Stun_Building.h"

#include <gtest/gtest.h>

#include "defence/Mirror_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Trap_Controller.h"
#include "tests/defence/Defence_Fixture.h"

namespace {

using defence_test::Turret_Fixture;

class Stun_Building_Test : public Turret_Fixture {
protected:
    Stun_Building& Build(Room_Controller& room, Type_Turret kind)
    {
        auto* building = dynamic_cast<Stun_Building*>(Gift(room, kind));
        EXPECT_NE(building, nullptr);
        Run_Frames(1);
        return *building;
    }
};

struct Chance_Case {
    const char* name;
    Type_Turret kind;
    bool is_Perk;
    double share;
};

class Chance_Test : public Stun_Building_Test, public ::testing::WithParamInterface<Chance_Case> {};

// What is tested: 4000 checks of a building that is not cooling, with the game's seeded generator.
// Expected: the trap is ready on half of them (all with Skill_18), the mirror on 49 in 98 (59 with Skill_8).
TEST_P(Chance_Test, a_ready_building_stuns_on_its_share_of_checks)
{
    const Chance_Case& c = GetParam();
    if (c.is_Perk)
        Unlock(c.kind == Type_Turret::Trap ? Type_Skill_Tree::Skill_18_Trap_Skill_50_Per : Type_Skill_Tree::Skill_8_Mirror_Skill_10_Per);
    Stun_Building& building = Build(Owned_Room(), c.kind);
    constexpr int k_Checks = 4000;
    int ready = 0;
    for (int i = 0; i < k_Checks; ++i) ready += building.Get_Is_Ready() ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(ready) / k_Checks, c.share, 0.025);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chance_Test,
                         ::testing::Values(Chance_Case{"trap", Type_Turret::Trap, false, 0.5},
                                           Chance_Case{"trap_with_perk", Type_Turret::Trap, true, 1.0},
                                           Chance_Case{"mirror", Type_Turret::Mirror, false, 49.0 / 98.0},
                                           Chance_Case{"mirror_with_perk", Type_Turret::Mirror, true, 59.0 / 98.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Cooldown_Case {
    const char* name;
    Type_Turret kind;
    double cooldown;
};

class Stun_Cooldown_Test : public Stun_Building_Test, public ::testing::WithParamInterface<Cooldown_Case> {};

// What is tested: the room's query finds the building ready (as often as it takes), then asks again and
// again. Expected: the stun time once, then nothing until the cooldown has passed, then stuns again.
TEST_P(Stun_Cooldown_Test, a_building_that_has_stunned_waits_out_its_cooldown)
{
    const Cooldown_Case& c = GetParam();
    Room_Controller& room = Owned_Room();
    Stun_Building& building = Build(room, c.kind);
    const auto query = [&] { return c.kind == Type_Turret::Trap ? room.Check_Is_Stun_By_Trap() : room.Check_Stun_By_Mirror(); };
    const auto stuns_Within = [&](int checks) {
        for (int i = 0; i < checks; ++i)
            if (query() > 0.0f) return true;
        return false;
    };
    ASSERT_TRUE(stuns_Within(100));
    EXPECT_TRUE(building.Get_Is_Cooling());
    EXPECT_FLOAT_EQ(building.Get_Time_Stun(), 3.0f);
    Run_Seconds(c.cooldown - 0.1);
    EXPECT_FALSE(stuns_Within(100));
    Run_Seconds(0.15);
    EXPECT_FALSE(building.Get_Is_Cooling());
    EXPECT_TRUE(stuns_Within(100));
}

INSTANTIATE_TEST_SUITE_P(Cases, Stun_Cooldown_Test,
                         ::testing::Values(Cooldown_Case{"trap", Type_Turret::Trap, 5.0},
                                           Cooldown_Case{"mirror", Type_Turret::Mirror, 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stun_Building_Test, removing_a_trap_or_mirror_takes_it_out_of_the_rooms_queries)
{
    Unlock(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per);
    Room_Controller& room = Owned_Room();
    Stun_Building& trap = Build(room, Type_Turret::Trap);
    trap.Remove_Item_Success();
    Run_Frames(1);
    EXPECT_EQ(room.Check_Is_Stun_By_Trap(), -1.0f);
}

} // namespace
