// The computer planner: weighted target choice, pricing with requirements and caps, and phase progress.
#include "match/Data_Player.h"

#include <gtest/gtest.h>

#include "defence/Utils.h"
#include "save/DataSaved.h"
#include "tests/defence/Defence_Fixture.h"

namespace {

using defence_test::Rules_Fixture;

class Planner_Test : public Rules_Fixture {
protected:
    Planner_Test() : m_Player(Player(Type_Player::Player_2)) { m_Player.Set_Max_Turret_Can_Build(3); }

    void Own(Type_Turret kind, int level, int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_Player.Add_Turret(m_Next_Id, {m_Next_Id, kind, level});
            ++m_Next_Id;
            if (kind == Type_Turret::Turret) m_Player.Increase_Sum_Turret_Builded();
        }
    }
    void Plan(int phase, std::vector<Model_Ratio_Turret> ratios, std::vector<Model_Condition_Phase> conditions = {})
    {
        m_Player.Set_Phase_Data(phase, std::move(conditions), std::move(ratios));
    }

    Data_Player& m_Player;
    int m_Next_Id = 100;
};

TEST_F(Planner_Test, the_first_entry_whose_running_sum_passes_the_draw_is_chosen)
{
    Own(Type_Turret::Bed, 1);
    Plan(2, {{Type_Turret::Turret, 50}, {Type_Turret::Door, 30}, {Type_Turret::Bed, 20}});
    m_Player.Update_Target_Build_Or_Upgrade(62.5f);
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::Door);
    // Weights adding up to 60 choose nothing at that draw: the target stays.
    Plan(2, {{Type_Turret::Turret, 30}, {Type_Turret::Bed, 30}});
    m_Player.Update_Target_Build_Or_Upgrade(62.5f);
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::Door);
}

TEST_F(Planner_Test, without_energy_the_first_two_phases_fall_back_to_what_earns_it)
{
    struct Case {
        int phase;
        Type_Turret expected;
    };
    // The Cross costs energy to build; the occupant has none.
    const Case cases[] = {{0, Type_Turret::Bed}, {1, Type_Turret::Energy_Tower}, {2, Type_Turret::Cross}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Plan(c.phase, {{Type_Turret::Cross, 100}});
        m_Player.Update_Target_Build_Or_Upgrade(40.0f);
        EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), c.expected);
    }
}

TEST_F(Planner_Test, pricing_decides_buy_or_upgrade_by_count_cap_and_kind)
{
    struct Case {
        const char* name;
        Type_Turret target;
        int turrets_Built;
        Status_Action_Turrert action;
        int price_Coin;
    };
    // Turrets: build 80; the door at level 0 upgrades to level 1 for 40; an owned support building
    // (Garlic, built for 200) is upgraded, which at its only level costs its own price again.
    const Case cases[] = {
        {"three_turrets_at_cap_three_still_buys", Type_Turret::Turret, 3, Status_Action_Turrert::Buy, 80},
        {"four_turrets_upgrade_instead", Type_Turret::Turret, 4, Status_Action_Turrert::Upgrade, 70},
        {"door_at_level_zero_is_an_upgrade_to_one", Type_Turret::Door, 0, Status_Action_Turrert::Upgrade, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Player.Reset_Data();
        m_Player.Set_Max_Turret_Can_Build(3);
        Own(Type_Turret::Door, 0);
        if (c.turrets_Built > 0) Own(Type_Turret::Turret, 0, c.turrets_Built);
        Plan(2, {});
        m_Player.Set_Target_Build_Or_Update(c.target, Status_Action_Turrert::Buy, {});
        m_Player.Update_Price_Target_Build_Or_Upgrade();
        EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), c.target);
        EXPECT_EQ(m_Player.Get_Status_Action_Turrert(), c.action);
        EXPECT_EQ(m_Player.Get_Price_Buy_Or_Upgrade().price_Coin, c.price_Coin);
    }
}

TEST_F(Planner_Test, an_unmet_upgrade_requirement_turns_the_target_into_the_required_kind)
{
    // Turret level 3 needs the energy tower at its second level; a new tower is short of it.
    Own(Type_Turret::Turret, 2, 4);
    Own(Type_Turret::Energy_Tower, 0);
    Plan(2, {});
    m_Player.Set_Target_Build_Or_Update(Type_Turret::Turret, Status_Action_Turrert::Buy, {});
    m_Player.Update_Price_Target_Build_Or_Upgrade();
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::Energy_Tower);
    // Towers below the cap are bought rather than upgraded, so the plan buys a new one at level 0.
    EXPECT_EQ(m_Player.Get_Status_Action_Turrert(), Status_Action_Turrert::Buy);
    EXPECT_EQ(m_Player.Get_Price_Buy_Or_Upgrade().price_Coin, 60);
}

TEST_F(Planner_Test, an_item_at_its_last_level_is_dropped_as_a_target)
{
    Own(Type_Turret::Door, Utils::Get_Max_Level(Type_Turret::Door));
    Plan(2, {});
    m_Player.Set_Target_Build_Or_Update(Type_Turret::Door, Status_Action_Turrert::Upgrade, {});
    m_Player.Update_Price_Target_Build_Or_Upgrade();
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::None);
}

TEST_F(Planner_Test, perks_raise_a_turret_condition_but_never_past_the_cap)
{
    const Model_Condition_Phase two_Turrets{Type_Turret::Turret, 2, 0};
    EXPECT_EQ(m_Player.Get_Min_Number_Builded(two_Turrets), 2);
    Unlock(Type_Skill_Tree::Skill_7_Turret_Add_Max_2);
    EXPECT_EQ(m_Player.Get_Min_Number_Builded(two_Turrets), 3);
    m_Player.Set_Max_Turret_Can_Build(0);   // 3 + 1 from the perk
    const Model_Condition_Phase five_Turrets{Type_Turret::Turret, 5, 0};
    EXPECT_EQ(m_Player.Get_Min_Number_Builded(five_Turrets), 4);
    const Model_Condition_Phase two_Beds{Type_Turret::Bed, 2, 0};
    EXPECT_EQ(m_Player.Get_Min_Number_Builded(two_Beds), 2);
}

TEST_F(Planner_Test, a_phase_ends_when_all_its_conditions_hold_and_the_next_one_loads)
{
    Plan(0, {{Type_Turret::Turret, 100}}, {{Type_Turret::Turret, 2, 0}, {Type_Turret::Door, 0, 3}});
    Own(Type_Turret::Turret, 0, 2);
    Own(Type_Turret::Door, 1);
    m_Player.Check_To_Next_Phase();
    EXPECT_EQ(m_Player.Get_Phase_Curr(), 0);   // the door needs level 3 - 1 = 2
    m_Player.Remove_Turret(102);
    Own(Type_Turret::Door, 2);
    m_Player.Check_To_Next_Phase();
    EXPECT_EQ(m_Player.Get_Phase_Curr(), 1);
    // The working copies now hold phase 1 of the character's plan (none in these tables).
    EXPECT_TRUE(m_Player.Get_All_Condition().empty());
}

TEST_F(Planner_Test, choosing_a_kind_hands_its_weight_to_the_receiver)
{
    Own(Type_Turret::Bed, 1);
    Plan(2, {{Type_Turret::Door, 40, Type_Turret::Turret}, {Type_Turret::Turret, 60}});
    m_Player.Update_Target_Build_Or_Upgrade(10.0f);
    ASSERT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::Door);
    EXPECT_FLOAT_EQ(m_Player.Get_All_Ratio_Turret()[0].ratio, 0.0f);
    EXPECT_FLOAT_EQ(m_Player.Get_All_Ratio_Turret()[1].ratio, 100.0f);
}

} // namespace
