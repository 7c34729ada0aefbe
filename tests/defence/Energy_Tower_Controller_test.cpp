// The energy tower: its yield by level, character and perk handed to the bed every second, the end of
// the cycle with the bed, the upgrade arrow and the looks by level.
#include "defence/Energy_Tower_Controller.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Skeleton_Animation.h"
#include "engine/World_Text.h"
#include "match/Data_Player.h"
#include "engine/Engine.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Content_Fixtures.h"

namespace {

using defence_test::Turret_Fixture;

class Energy_Tower_Test : public Turret_Fixture {
protected:
    Energy_Tower_Controller& Tower(Room_Controller& room, int level = 0)
    {
        auto* tower = dynamic_cast<Energy_Tower_Controller*>(Gift(room, Type_Turret::Energy_Tower, level + 1));
        EXPECT_NE(tower, nullptr);
        Run_Frames(1);
        return *tower;
    }
};

struct Yield_Case {
    const char* name;
    Type_Character character;
    int level;
    bool is_Perk;
    int per_Second;
};

class Yield_Test : public Energy_Tower_Test, public ::testing::WithParamInterface<Yield_Case> {};

// What is tested: one tower of the case's level (table energy 1, 2, 3, 4) in a computer occupant's room.
// Expected: from the bed's second payment on, the occupant gains the case's energy each second, and the
// tower's label shows it.
TEST_P(Yield_Test, a_tower_hands_its_energy_to_the_bed_every_second)
{
    const Yield_Case& c = GetParam();
    if (c.is_Perk) Unlock(Type_Skill_Tree::Skill_6_Energy_Tower_Add_1);
    Room_Controller& room = Owned_Room(Type_Player::Player_2, c.character);
    Energy_Tower_Controller& tower = Tower(room, c.level);
    Data_Player& owner = Player(Type_Player::Player_2);
    Run_Seconds(2.05);
    const int after_Two = owner.Get_Sum_Energy();
    Run_Seconds(3.0);
    EXPECT_EQ(owner.Get_Sum_Energy() - after_Two, 3 * c.per_Second);
    EXPECT_EQ(tower.Get_Data_Energy_With_Perk(), c.per_Second);
    EXPECT_EQ(tower.m_Txt_Energy->Get_Text(), "+" + std::to_string(c.per_Second));
}

INSTANTIATE_TEST_SUITE_P(Cases, Yield_Test,
                         ::testing::Values(Yield_Case{"student_level_0", Type_Character::Student, 0, false, 1},
                                           Yield_Case{"student_level_3", Type_Character::Student, 3, false, 4},
                                           Yield_Case{"student_with_perk", Type_Character::Student, 0, true, 2},
                                           Yield_Case{"scientist_at_least_two", Type_Character::Scientist, 0, false, 2},
                                           Yield_Case{"scientist_with_perk", Type_Character::Scientist, 0, true, 3},
                                           Yield_Case{"scientist_level_2", Type_Character::Scientist, 2, false, 4},
                                           Yield_Case{"scientist_level_3", Type_Character::Scientist, 3, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Energy_Tower_Test, the_cycle_ends_with_the_bed_and_an_unowned_tower_hands_in_nothing)
{
    Room_Controller& room = Owned_Room();
    Tower(room);
    Tower(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    Run_Seconds(3.05);
    EXPECT_GE(owner.Get_Sum_Energy(), 4);
    room.Get_Bed_Controller()->On_Died();
    const int at_Death = owner.Get_Sum_Energy();
    Run_Seconds(3.0);
    EXPECT_EQ(owner.Get_Sum_Energy(), at_Death);
}

TEST_F(Energy_Tower_Test, the_humans_tower_shows_its_arrow_when_its_upgrade_is_affordable)
{
    Room_Controller& room = Owned_Room(Type_Player::Player_1);
    room.Get_Bed_Controller()->Set_Enabled(false);
    Energy_Tower_Controller& tower = Tower(room);
    EXPECT_FALSE(tower.m_Obj_Upgrade->Is_Active_Self());
    Player(Type_Player::Player_1).Increase_Coin(60, true);
    EXPECT_TRUE(tower.m_Obj_Upgrade->Is_Active_Self());
}

// What is tested: the tower's looks from level 0 to 9 with the shipped clip tables and two smoke effects.
// Expected: the turning animation at levels 0 ("spin") and 1 ("animation") instead of the still picture,
// none from level 2; orange smoke at levels 4 and 5, none at 6 and 7, grey smoke from level 8, one puff
// at each smoke place.
TEST_F(Energy_Tower_Test, the_tower_turns_at_its_first_two_levels_and_smokes_from_level_four)
{
    engine::Skeleton_Library library;
    std::vector<std::string> errors;
    ASSERT_TRUE(library.Load_File(Content_Fixtures::Shipped_Dir() + "/animation/skeletons.json", errors));
    const engine::Skeleton_Library* before = engine::Skeleton_Library::Get_Active();
    engine::Skeleton_Library::Set_Active(&library);
    m_Content.m_Anim_Energy_Tower = {"anim/turret/energy_tower", "anim/turret/energy_tower"};
    m_Content.m_Data_Effect.m_Pref_Effect_Smoke = "effect/smoke";
    m_Content.m_Data_Effect.m_Pref_Effect_Smoke_Orange = "effect/smoke_orange";
    for (const char* name : {"effect/smoke", "effect/smoke_orange"})
        Get_Engine().Get_Templates().Register(name, [](engine::Scene_Object&) {});
    // Ten levels for the tower, from the fixture's four.
    Data_Info_Turret& table = m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Energy_Tower)];
    while (table.model_Skills.size() < 10) {
        table.model_Skills.push_back(table.model_Skills.back());
        table.m_All_Price_Upgrades.push_back({10, 0});
        table.model_Names.push_back(table.model_Names.back());
    }
    Room_Controller& room = Owned_Room();
    Energy_Tower_Controller& tower = Tower(room);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(100000, false);
    const struct {
        const char* animation;
        const char* smoke;
    } looks[] = {{"spin", nullptr},    {"animation", nullptr}, {nullptr, nullptr},      {nullptr, nullptr},
                 {nullptr, "orange"},  {nullptr, "orange"},    {nullptr, nullptr},      {nullptr, nullptr},
                 {nullptr, "grey"},    {nullptr, "grey"}};
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) {
            ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, tower.Get_Price_Upgrade(), &tower));
        }
        Run_Frames(1);
        const auto& look = looks[level];
        engine::Skeleton_Animation& turning = *tower.m_Anim_Tower;
        EXPECT_EQ(turning.Get_Object().Is_Active_Self(), look.animation != nullptr);
        if (look.animation) {
            EXPECT_EQ(std::string(turning.Get_Current_Name()), look.animation);
        }
        EXPECT_EQ(tower.m_Model_Icon->Is_Enabled(), look.animation == nullptr);
        std::size_t puffs = 0;
        std::string name;
        for (engine::Scene_Object* child : tower.m_Parent_Effect->Get_Children())
            if (child->Is_Alive()) {
                ++puffs;
                name = child->Get_Name();
            }
        EXPECT_EQ(puffs, look.smoke ? tower.m_Pos_Smoke.size() : 0u);
        if (look.smoke) {
            EXPECT_EQ(name, std::string(look.smoke) == "grey" ? "smoke" : "smoke_orange");
        }
    }
    engine::Skeleton_Library::Set_Active(before);
}

} // namespace
