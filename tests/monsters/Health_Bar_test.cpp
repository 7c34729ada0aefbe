// The health model: damage and healing with their callbacks, the bar's visibility rules and the dead state.
#include "monsters/Health_Bar.h"

#include <gtest/gtest.h>

#include "tests/support/Engine_Fixture.h"

#include <string>
#include <vector>

namespace {

class Health_Bar_Test : public test_support::Engine_Fixture {
protected:
    // A bar of `max` at full health, awake.
    Health_Bar& Make_Bar(float max = 200.0f)
    {
        Health_Bar& bar = Make_Object("Bar").Add_Component<Health_Bar>();
        bar.Increae_Max_Health(max, true);
        Run_Frames(1);
        return bar;
    }
    // Records which callbacks ran, in order.
    std::vector<std::string> m_Calls;
    Health_Bar::Action Record(const char* name)
    {
        return [this, name] { m_Calls.emplace_back(name); };
    }
};

// What is tested: a sequence of changes on a bar of 200. Each step gives the health after it, the
// callbacks it ran and whether the bar shows.
struct Step_Case {
    const char* name;
    enum Kind { Damage, Heal_Percent, Heal_Percent_Done, Heal_Number, Immortal, Set_Percent } kind;
    float amount;
    float health_After;
    std::vector<std::string> calls;
    bool is_Shown;
};

TEST_F(Health_Bar_Test, each_change_clamps_calls_back_and_shows_or_hides_the_bar)
{
    const Step_Case steps[] = {
        {"a_hit_shows_the_bar", Step_Case::Damage, 50.0f, 150.0f, {"survived"}, true},
        {"a_heal_short_of_full", Step_Case::Heal_Percent_Done, 0.1f, 170.0f, {"increased"}, true},
        {"a_heal_past_full_clamps_and_hides", Step_Case::Heal_Percent, 0.25f, 200.0f, {"full"}, false},
        {"a_number_heal_at_full_is_full_again", Step_Case::Heal_Number, 30.0f, 200.0f, {"full"}, false},
        {"immortal_is_thirty_per_cent", Step_Case::Immortal, 0.0f, 60.0f, {}, false},
        {"a_fraction_is_set", Step_Case::Set_Percent, 0.5f, 100.0f, {}, false},
        {"a_hit_to_exactly_zero_dies_and_hides", Step_Case::Damage, 100.0f, 0.0f, {"died"}, false},
        {"a_second_hit_at_zero_dies_again", Step_Case::Damage, 5.0f, 0.0f, {"died"}, false},
    };
    Health_Bar& bar = Make_Bar();
    for (const Step_Case& step : steps) {
        SCOPED_TRACE(step.name);
        m_Calls.clear();
        switch (step.kind) {
        case Step_Case::Damage: bar.Take_Damage(step.amount, Record("died"), Record("survived")); break;
        case Step_Case::Heal_Percent: bar.Increase_Curr_Health(step.amount, Record("full")); break;
        case Step_Case::Heal_Percent_Done: bar.Increase_Curr_Health(step.amount, Record("increased"), Record("full")); break;
        case Step_Case::Heal_Number: bar.Increase_Curr_Health_By_Number(step.amount, Record("full")); break;
        case Step_Case::Immortal: bar.Set_Immortal(); break;
        case Step_Case::Set_Percent: bar.Set_Percent_Curr_Health(step.amount); break;
        }
        EXPECT_FLOAT_EQ(bar.Get_Curr_Health(), step.health_After);
        EXPECT_EQ(m_Calls, step.calls);
        EXPECT_EQ(bar.Get_Is_Show_Progress(), step.is_Shown);
        EXPECT_FLOAT_EQ(bar.Get_Progress(), step.health_After / 200.0f);
    }
    EXPECT_FALSE(bar.Get_Is_Show_Level());
}

// What is tested: the two show requests on a full and on a hurt bar, with auto-hide on and off.
TEST_F(Health_Bar_Test, a_plain_show_keeps_a_full_bar_hidden_under_auto_hide_and_a_forced_one_shows_it)
{
    const struct {
        bool is_Auto_Hide;
        bool is_Full;
        bool is_Forced;
        bool is_Shown;
    } cases[] = {
        {true, true, false, false}, {true, true, true, true},  {true, false, false, true}, {true, false, true, true},
        {false, true, false, true}, {false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto-hide " << c.is_Auto_Hide << ", full " << c.is_Full << ", forced " << c.is_Forced);
        Health_Bar& bar = Make_Bar();
        bar.m_Is_Auto_Hide_Health_Bar = c.is_Auto_Hide;
        if (!c.is_Full) bar.Set_Percent_Curr_Health(0.5f);
        if (c.is_Forced) {
            bar.Set_Force_Show_Progress(true);
        } else {
            bar.Set_Show_Progress(true);
        }
        EXPECT_EQ(bar.Get_Is_Show_Progress(), c.is_Shown);
    }
}

TEST_F(Health_Bar_Test, the_maximum_grows_keeping_or_refilling_the_health_and_a_forecast_changes_nothing)
{
    Health_Bar& bar = Make_Bar(100.0f);
    bar.Take_Damage(40.0f, {}, {});
    EXPECT_FLOAT_EQ(bar.Get_Percent_Health_Feature(30.0f), 0.3f);
    EXPECT_FLOAT_EQ(bar.Get_Percent_Health_Feature(500.0f), 0.0f);
    EXPECT_FLOAT_EQ(bar.Get_Curr_Health(), 60.0f);
    bar.Increae_Max_Health(300.0f, false);
    EXPECT_FLOAT_EQ(bar.Get_Curr_Health(), 60.0f);
    EXPECT_FLOAT_EQ(bar.Get_Percent_Curr_Health(), 0.2f);
    EXPECT_FALSE(bar.Check_Is_Full_Health());
    bar.Increae_Max_Health(300.0f, true);
    EXPECT_TRUE(bar.Check_Is_Full_Health());
}

// What is tested: a dead bar, plain (a kill) and forced (a death without reward), then later requests.
// Expected: the fill is empty for good; only the forced one hides the bar and the label; nothing heals.
TEST_F(Health_Bar_Test, a_dead_bar_stays_empty_and_a_forced_death_hides_it)
{
    for (const bool is_Force : {false, true}) {
        SCOPED_TRACE(is_Force ? "forced" : "plain");
        Health_Bar& bar = Make_Bar();
        bar.Set_Force_Show_Progress(true);
        bar.Update_State_Die(is_Force);
        EXPECT_TRUE(bar.Get_Is_Die());
        EXPECT_FLOAT_EQ(bar.Get_Progress(), 0.0f);
        EXPECT_EQ(bar.Get_Is_Show_Progress(), !is_Force);
        EXPECT_EQ(bar.Get_Is_Show_Level(), !is_Force);
        m_Calls.clear();
        bar.Increase_Curr_Health(1.0f, Record("full"));
        bar.Take_Damage(10.0f, Record("died"), Record("survived"));
        bar.Set_Percent_Curr_Health(1.0f);
        EXPECT_TRUE(m_Calls.empty());
        EXPECT_FLOAT_EQ(bar.Get_Progress(), 0.0f);
    }
}

} // namespace
