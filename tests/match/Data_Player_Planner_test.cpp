// The computer planner: weighted target choice, pricing with requirements and caps, and phase progress.
#include "match/Data_Player.h"

#include <gtest/gtest.h>

#include "core/Enum_Names.h"
#include "defence/Bed_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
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

    float Total_Weight() const
    {
        float total = 0.0f;
        for (const Model_Ratio_Turret& entry : m_Player.Get_All_Ratio_Turret()) total += entry.ratio;
        return total;
    }
    std::vector<float> Weights() const
    {
        std::vector<float> weights;
        for (const Model_Ratio_Turret& entry : m_Player.Get_All_Ratio_Turret()) weights.push_back(entry.ratio);
        return weights;
    }
    Status_Action_Turrert Price(Type_Turret target)
    {
        m_Player.Set_Target_Build_Or_Update(target, Status_Action_Turrert::Buy, {});
        m_Player.Update_Price_Target_Build_Or_Upgrade();
        return m_Player.Get_Status_Action_Turrert();
    }

    Data_Player& m_Player;
    int m_Next_Id = 100;
};

constexpr Status_Action_Turrert k_Buy = Status_Action_Turrert::Buy;
constexpr Status_Action_Turrert k_Upgrade = Status_Action_Turrert::Upgrade;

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
        int energy = 0;
        Type_Turret drawn = Type_Turret::Cross;
    };
    // The Cross costs energy to build; the occupant has none. With energy in hand, or for an upgrade
    // that costs none (the door's next level), what was drawn stands.
    const Case cases[] = {{0, Type_Turret::Bed}, {1, Type_Turret::Energy_Tower}, {2, Type_Turret::Cross},
                          {0, Type_Turret::Cross, 5}, {0, Type_Turret::Door, 0, Type_Turret::Door}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " " + std::string(Enum_Name(c.drawn)));
        m_Player.Reset_Data();
        m_Player.Increase_Energy(c.energy);
        Plan(c.phase, {{c.drawn, 100}});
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

TEST_F(Planner_Test, the_draw_takes_the_first_entry_whose_running_sum_exceeds_it)
{
    struct Case {
        float drawn;
        Type_Turret expected;
    };
    // Running sums 50, 80, 100: a draw equal to a sum belongs to the next entry.
    const Case cases[] = {{1.0f, Type_Turret::Turret}, {49.9f, Type_Turret::Turret}, {50.0f, Type_Turret::Door},
                          {79.9f, Type_Turret::Door}, {80.0f, Type_Turret::Bed},   {99.0f, Type_Turret::Bed}};
    Own(Type_Turret::Bed, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        Plan(2, {{Type_Turret::Turret, 50}, {Type_Turret::Door, 30}, {Type_Turret::Bed, 20}});
        m_Player.Update_Target_Build_Or_Upgrade(c.drawn);
        EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), c.expected);
        EXPECT_FLOAT_EQ(m_Player.Get_Random_Target(), c.drawn);
    }
}

// What is tested: where the chosen entry's weight goes. Expected: it moves whole to the receiver's
// entry (named by the entry, or the condition after the one nearly met, or the one after that), in
// whichever order the two stand, and stays put when no entry could take it; the total never changes.
TEST_F(Planner_Test, a_chosen_weight_moves_whole_to_its_receiver_and_is_never_lost)
{
    struct Case {
        const char* name;
        int phase;
        std::vector<Model_Ratio_Turret> ratios;
        std::vector<Model_Condition_Phase> conditions;
        float drawn;
        Type_Turret target;
        std::vector<float> after;
    };
    const Model_Condition_Phase one_Turret{Type_Turret::Turret, 1, 0};
    const Model_Condition_Phase door_Level_3{Type_Turret::Door, 0, 3};
    const Model_Condition_Phase bed_Level_2{Type_Turret::Bed, 0, 2};
    const Case cases[] = {
        {"receiver_after_the_chosen_entry", 2,
         {{Type_Turret::Door, 40, Type_Turret::Turret}, {Type_Turret::Turret, 60}}, {}, 10.0f, Type_Turret::Door, {0, 100}},
        {"receiver_before_the_chosen_entry", 2,
         {{Type_Turret::Turret, 60}, {Type_Turret::Door, 40, Type_Turret::Turret}}, {}, 70.0f, Type_Turret::Door, {100, 0}},
        // No turret yet, one asked for: the turret condition is nearly met, so the door's takes over.
        {"receiver_from_the_next_condition", 2,
         {{Type_Turret::Turret, 50}, {Type_Turret::Door, 30}, {Type_Turret::Bed, 20}}, {one_Turret, door_Level_3}, 10.0f,
         Type_Turret::Turret, {0, 80, 20}},
        // The named receiver's own condition is nearly met too, so the weight goes one condition on.
        {"receiver_passed_on_by_its_condition", 2,
         {{Type_Turret::Turret, 50, Type_Turret::Door}, {Type_Turret::Door, 30}, {Type_Turret::Bed, 20}},
         {door_Level_3, bed_Level_2}, 10.0f, Type_Turret::Turret, {0, 30, 70}},
        {"receiver_without_an_entry_takes_nothing", 2,
         {{Type_Turret::Turret, 50, Type_Turret::Energy_Tower}, {Type_Turret::Door, 50}}, {}, 10.0f, Type_Turret::Turret,
         {50, 50}},
        {"no_receiver_and_no_condition", 2, {{Type_Turret::Turret, 50}, {Type_Turret::Door, 50}}, {}, 10.0f,
         Type_Turret::Turret, {50, 50}},
        // Without energy the Cross gives way to the bed, but it is the Cross's entry that hands its weight on.
        {"a_fallback_target_moves_the_drawn_entry", 0,
         {{Type_Turret::Cross, 40, Type_Turret::Door}, {Type_Turret::Door, 30}, {Type_Turret::Bed, 30}}, {}, 10.0f,
         Type_Turret::Bed, {0, 70, 30}},
    };
    Own(Type_Turret::Bed, 1);
    Own(Type_Turret::Door, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan(c.phase, c.ratios, c.conditions);
        m_Player.Update_Target_Build_Or_Upgrade(c.drawn);
        EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), c.target);
        EXPECT_EQ(Weights(), c.after);
        EXPECT_FLOAT_EQ(Total_Weight(), 100.0f);
    }
}

// What is tested: many purchases in one phase, each followed by a fresh draw, on a plan whose
// receivers stand before and after their givers, and whose towers would hand their weight to the
// condition after theirs, a kind without weight. Expected: every draw chooses a target and the weights
// still add up to 100 at the end.
TEST_F(Planner_Test, draw_after_draw_the_weights_keep_their_total_and_a_target_is_always_chosen)
{
    Own(Type_Turret::Bed, 1);
    Own(Type_Turret::Door, 1);
    Plan(3,
         {{Type_Turret::Door, 20, Type_Turret::Turret},
          {Type_Turret::Turret, 30, Type_Turret::Bed},
          {Type_Turret::Bed, 25, Type_Turret::Door},
          {Type_Turret::Energy_Tower, 25}},
         {{Type_Turret::Energy_Tower, 1, 0}, {Type_Turret::Repair_Station, 1, 0}});
    for (float drawn = 1.0f; drawn <= 99.0f; drawn += 6.5f) {
        SCOPED_TRACE(drawn);
        m_Player.Reset_Target_Build();
        m_Player.Update_Target_Build_Or_Upgrade(drawn);
        EXPECT_NE(m_Player.Get_Target_Build_Or_Update(), Type_Turret::None);
    }
    EXPECT_FLOAT_EQ(Total_Weight(), 100.0f);
}

TEST_F(Planner_Test, pricing_holds_turret_purchases_to_the_computer_limit_and_the_phase_count)
{
    struct Case {
        const char* name;
        int cap;
        int turrets_Built;
        int condition_Count;  // turrets the phase asks for; 0 for no condition
        Status_Action_Turrert action;
    };
    const Case cases[] = {
        // A cap past the build rule's five turrets still cannot place a sixth: the plan upgrades.
        {"five_turrets_with_a_cap_of_eight_upgrade", 8, 5, 0, k_Upgrade},
        {"four_turrets_with_a_cap_of_eight_still_buy", 8, 4, 0, k_Buy},
        // The phase's own count lifts the cap for the purchase decision.
        {"a_phase_asking_for_five_lifts_a_cap_of_three", 3, 4, 5, k_Buy},
        {"a_phase_asking_for_two_leaves_a_cap_of_three", 3, 4, 2, k_Upgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Player.Reset_Data();
        m_Player.Set_Max_Turret_Can_Build(c.cap);
        Own(Type_Turret::Turret, 0, c.turrets_Built);
        std::vector<Model_Condition_Phase> conditions;
        if (c.condition_Count > 0) conditions.push_back({Type_Turret::Turret, c.condition_Count, 0});
        Plan(2, {}, conditions);
        EXPECT_EQ(Price(Type_Turret::Turret), c.action);
        EXPECT_EQ(m_Player.Get_Price_Buy_Or_Upgrade().price_Coin, c.action == k_Buy ? 80 : 70);
    }
}

TEST_F(Planner_Test, no_target_is_never_priced)
{
    Plan(2, {});
    m_Player.Set_Target_Build_Or_Update(Type_Turret::None, k_Upgrade, {12, 3});
    m_Player.Update_Price_Target_Build_Or_Upgrade();
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::None);
    EXPECT_EQ(m_Player.Get_Status_Action_Turrert(), k_Upgrade);
    EXPECT_EQ(m_Player.Get_Price_Buy_Or_Upgrade().price_Coin, 12);
}

TEST_F(Planner_Test, a_bed_upgrade_short_of_its_door_level_prices_the_door_instead)
{
    // The bed's level 3 needs the door at its second level (level 1).
    Own(Type_Turret::Bed, 2);
    Own(Type_Turret::Door, 0);
    Plan(2, {});
    EXPECT_EQ(Price(Type_Turret::Bed), k_Upgrade);
    EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::Door);
    EXPECT_EQ(m_Player.Get_Price_Buy_Or_Upgrade().price_Coin, 40);
}

// What is tested: requirements that lead round in a circle (the loader refuses them; this is the
// game's own guard should such tables reach it). Expected: pricing ends, drops the target so the next
// cycle draws another, and says why once.
TEST_F(Planner_Test, a_requirement_cycle_ends_the_pricing_and_drops_the_target)
{
    // Bed level 3 needs door level 1, and now door level 1 needs bed level 3.
    m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Door)].m_Requirement_Upgrades[1] = {Type_Turret::Bed, 4};
    Own(Type_Turret::Bed, 2);
    Own(Type_Turret::Door, 0);
    Plan(2, {});
    for (int cycle = 0; cycle < 3; ++cycle) {
        Price(Type_Turret::Bed);
        EXPECT_EQ(m_Player.Get_Target_Build_Or_Update(), Type_Turret::None);
    }
    EXPECT_EQ(Count_Warnings_Containing("lead round in a circle"), 1u);
}

TEST_F(Planner_Test, perks_raise_turret_and_tower_counts_within_the_cap_and_the_computer_limit)
{
    struct Case {
        const char* name;
        Type_Skill_Tree perk;
        int cap;
        Model_Condition_Phase condition;
        int expected;
    };
    const Case cases[] = {
        {"best_perk_adds_three", Type_Skill_Tree::Skill_20_Turret_Add_Max_2, 10, {Type_Turret::Energy_Tower, 2, 0}, 5},
        {"second_perk_adds_two", Type_Skill_Tree::Skill_13_Turret_Add_Max_2, 10, {Type_Turret::Energy_Tower, 2, 0}, 4},
        {"the_cap_bounds_it", Type_Skill_Tree::Skill_20_Turret_Add_Max_2, 1, {Type_Turret::Energy_Tower, 2, 0}, 4},
        // Turrets stop at five, the most a computer occupant's own builds place.
        {"five_turrets_at_most", Type_Skill_Tree::Skill_20_Turret_Add_Max_2, 10, {Type_Turret::Turret, 4, 0}, 5},
        // A condition on a level has no count to raise.
        {"a_level_condition_gets_no_count", Type_Skill_Tree::Skill_20_Turret_Add_Max_2, 10, {Type_Turret::Turret, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Type_Skill_Tree perk : {Type_Skill_Tree::Skill_7_Turret_Add_Max_2, Type_Skill_Tree::Skill_13_Turret_Add_Max_2,
                                     Type_Skill_Tree::Skill_20_Turret_Add_Max_2})
            DataSaved::Set_Unlock_Skill_Tree_Player(perk, false);
        Unlock(c.perk);
        m_Player.Set_Max_Turret_Can_Build(c.cap);
        EXPECT_EQ(m_Player.Get_Min_Number_Builded(c.condition), c.expected);
    }
}

TEST_F(Planner_Test, phases_without_a_test_and_the_last_phase_never_advance)
{
    struct Case {
        const char* name;
        int phase;
        std::vector<Model_Condition_Phase> conditions;
        int expected_Phase;
    };
    // The occupant holds one turret (and its bed).
    const Case cases[] = {
        {"no_conditions", 2, {}, 2},
        {"phase_five_is_the_last", 5, {{Type_Turret::Turret, 1, 0}}, 5},
        {"none_ends_when_any_weighted_kind_reaches_the_count", 1, {{Type_Turret::None, 1, 0}}, 2},
        {"none_waits_while_no_weighted_kind_reaches_it", 1, {{Type_Turret::None, 2, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Player.Reset_Data();
        Own(Type_Turret::Turret, 0);
        Plan(c.phase, {{Type_Turret::Energy_Tower, 50}, {Type_Turret::Turret, 50}}, c.conditions);
        m_Player.Check_To_Next_Phase();
        EXPECT_EQ(m_Player.Get_Phase_Curr(), c.expected_Phase);
    }
}

// What is tested: the purchases the build rules report, in two phases. Expected: each is counted as a
// new item or an upgrade against the phase it was made in, and the phase list grows with the phases.
TEST_F(Planner_Test, paid_builds_and_upgrades_are_counted_against_their_phase)
{
    Room_Controller& room = Make_Room(3);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    m_Player.Increase_Coin(1000, false);
    EXPECT_TRUE(m_Player.Get_Built_By_Phase() == std::vector<int>{0});
    EXPECT_EQ(m_Player.Get_Last_Purchase_At(), -1);

    Bed_Controller* bed = room.Get_Bed_Controller();
    ASSERT_TRUE(Utils::Update_Turret(true, &m_Player, Type_Player::Player_2, bed->Get_Price_Upgrade(), bed));
    Run_Seconds(2.0);
    Plan(1, {});
    ASSERT_TRUE(Utils::Check_Can_Build_Turret(&m_Player, Type_Player::Player_2, Type_Character::Student,
                                              Type_Turret::Garlic, {200, 0}, Free_Tile(room)));
    ASSERT_TRUE(Utils::Check_Can_Build_Turret(&m_Player, Type_Player::Player_2, Type_Character::Student,
                                              Type_Turret::Energy_Tower, {60, 0}, Free_Tile(room)));
    // A refused purchase counts nothing.
    EXPECT_FALSE(Utils::Check_Can_Build_Turret(&m_Player, Type_Player::Player_2, Type_Character::Student,
                                               Type_Turret::Repair_Station, {300, 20}, Free_Tile(room)));
    EXPECT_EQ(m_Player.Get_Built_By_Phase(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_Player.Get_Upgraded_By_Phase(), (std::vector<int>{1, 0}));
    EXPECT_EQ(m_Player.Get_Phase_Started_At(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_Player.Get_Last_Purchase_At(), 2);
    m_Player.Reset_Data();
    EXPECT_TRUE(m_Player.Get_Built_By_Phase().empty());
}

} // namespace
