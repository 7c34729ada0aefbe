// Occupant state: the coin floor, counts and their signals, built items, the turret cap, muting after the end.
#include "match/Data_Player.h"

#include <gtest/gtest.h>

#include "match/Coin_InGame_Controller.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Drives an occupant's record through its public calls and checks both the stored values and the
// signal writes those calls cause. The earlier tests work on the fixture's own record; the last
// three fetch records from a Player_Manager, because the display pulse and the slot lookup belong
// to the roster. Watch is called just before the calls under test, so a probe counts only what
// happens after it. The coin floor and the turret cap run from tables of cases, one test per row.
class Data_Player_Test : public test_support::Save_Fixture {
protected:
    // Counts the writes of a signal and keeps the last value written.
    struct Probe {
        // Counts notifications, not changes: a call that leaves the amount as it was can still add
        // one.
        int writes = 0;
        bool last = false;
    };
    // The returned reference stays good while more probes are added, because the vector holds
    // pointers: when it grows it moves the pointers and leaves each Probe where it is.
    Probe& Watch(const Data_Player::Signal& signal)
    {
        m_Probes.push_back(std::make_unique<Probe>());
        Probe* probe = m_Probes.back().get();
        // The listener captures a plain pointer, so it does not become another owner of the signal
        // it is attached to.
        Bool_Global_Variable* raw = signal.get();
        signal->OnValueChanged.Add_Listener([probe, raw] {
            ++probe->writes;
            probe->last = raw->Value();
        });
        return *probe;
    }
    Data_Player m_Player{Type_Player::Player_2};
    std::vector<std::unique_ptr<Probe>> m_Probes;
};

// Each row is applied twice, first to coins and then to energy, so its expected amount and
// notified flag must hold for both.
struct Coin_Case {
    const char* name;
    int start;      // reached through Increase_Coin, so it may be negative
    int decrease;
    int expected;
    // Tells whether the decrease writes the signal. Taking from zero counts as a write even though
    // the amount stays zero.
    bool notified;
};

class Coin_Floor_Test : public Data_Player_Test, public ::testing::WithParamInterface<Coin_Case> {};

TEST_P(Coin_Floor_Test, decreasing_coins_and_energy_never_goes_below_zero)
{
    const Coin_Case& c = GetParam();
    Probe& coin = Watch(m_Player.Get_Live_Data_Coin_Change());
    Probe& energy = Watch(m_Player.Get_Live_Data_Energy_Change());
    // With false the increase must write no signal; otherwise the count below would be one too
    // high in every row.
    m_Player.Increase_Coin(c.start, false);
    m_Player.Decrease_Coin(c.decrease);
    EXPECT_EQ(m_Player.Get_Sum_Coin(), c.expected);
    EXPECT_EQ(coin.writes, c.notified ? 1 : 0);
    m_Player.Increase_Energy(c.start);
    // Increase_Energy takes no flag to silence it, so the writes so far are noted and only the
    // difference made by the decrease is checked.
    const int energy_Writes = energy.writes;
    m_Player.Decrease_Energy(c.decrease);
    EXPECT_EQ(m_Player.Get_Sum_Energy(), c.expected);
    EXPECT_EQ(energy.writes - energy_Writes, c.notified ? 1 : 0);
}

// 30 - 50 would be -20 and ends at 0, while 100 - 30 leaves 70. A balance already at -5 is neither
// lowered to -15 nor raised to 0, and its signal stays silent.
INSTANTIATE_TEST_SUITE_P(Cases, Coin_Floor_Test,
                         ::testing::Values(Coin_Case{"more_than_owned_leaves_zero", 30, 50, 0, true},
                                           Coin_Case{"less_than_owned_is_taken", 100, 30, 70, true},
                                           Coin_Case{"from_zero_stays_zero", 0, 10, 0, true},
                                           Coin_Case{"a_negative_balance_is_left_alone", -5, 10, -5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Data_Player_Test, counts_never_go_below_zero_and_each_kind_raises_its_own_signal)
{
    Probe& turret = Watch(m_Player.Get_Live_Data_Sum_Turret_Change());
    // A decrease at zero still writes the signal, with false. The first increase then writes true,
    // so the value tells whether at least one is built.
    m_Player.Decrease_Sum_Turret_Builded();
    EXPECT_EQ(m_Player.Get_Sum_Turret_Builded(), 0);
    EXPECT_EQ(turret.writes, 1);
    EXPECT_FALSE(turret.last);
    m_Player.Increase_Sum_Turret_Builded();
    EXPECT_EQ(m_Player.Get_Sum_Turret_Builded(), 1);
    EXPECT_TRUE(turret.last);

    // Member pointers let one sequence of calls run against each kind, so a kind wired to another
    // kind's counter or signal fails in its own row.
    struct Case {
        const char* kind;
        void (Data_Player::*increase)();
        void (Data_Player::*decrease)();
        int (Data_Player::*count)() const;
        const Data_Player::Signal* signal;   // none: the kind has no count signal
    };
    const Case cases[] = {
        {"repair station", &Data_Player::Increase_Sum_Repair_Station_Builded, &Data_Player::Decrease_Sum_Repair_Station_Builded,
         &Data_Player::Get_Sum_Repair_Station_Builded, &m_Player.Get_Live_Data_Repair_Station_Change()},
        {"garlic", &Data_Player::Increase_Sum_Garlic_Builded, &Data_Player::Decrease_Sum_Garlic_Builded,
         &Data_Player::Get_Sum_Garlic_Builded, &m_Player.Get_Live_Data_Garlic_Change()},
        {"compass", &Data_Player::Increase_Sum_Compass_Builded, &Data_Player::Decrease_Sum_Compass_Builded,
         &Data_Player::Get_Sum_Compass_Builded, &m_Player.Get_Live_Data_Compass_Change()},
        {"bible", &Data_Player::Increase_Sum_Bibble_Builded, &Data_Player::Decrease_Sum_Bibble_Builded,
         &Data_Player::Get_Sum_Bibble_Builded, &m_Player.Get_Live_Data_Bibble_Change()},
        {"atm", &Data_Player::Increase_Sum_ATM_Builded, &Data_Player::Decrease_Sum_ATM_Builded,
         &Data_Player::Get_Sum_ATM_Builded, &m_Player.Get_Live_Data_ATM_Change()},
        {"electrical", &Data_Player::Increase_Sum_Electric_Builded, &Data_Player::Decrease_Sum_Electric_Builded,
         &Data_Player::Get_Sum_Electric_Builded, &m_Player.Get_Live_Data_Electric_Change()},
        {"air conditioner", &Data_Player::Increase_Sum_Air_Conditioner_Builded,
         &Data_Player::Decrease_Sum_Air_Conditioner_Builded, &Data_Player::Get_Sum_Air_Conditioner_Builded,
         &m_Player.Get_Live_Data_Air_Conditioner_Change()},
        {"energy tower", &Data_Player::Increase_Sum_Energy_Tower_Builded, &Data_Player::Decrease_Sum_Energy_Tower_Builded,
         &Data_Player::Get_Sum_Energy_Tower_Builded, nullptr},
        {"holy water", &Data_Player::Increase_Sum_Holy_Water_Builded, &Data_Player::Decrease_Sum_Holy_Water_Builded,
         &Data_Player::Get_Sum_Holy_Water_Builded, nullptr},
        {"mirror", &Data_Player::Increase_Sum_Mirror_Builded, &Data_Player::Decrease_Sum_Mirror_Builded,
         &Data_Player::Get_Sum_Mirror_Builded, nullptr},
    };
    for (const Case& c : cases) {
        // All kinds share the same expectations, so the trace is what names the failing kind.
        SCOPED_TRACE(c.kind);
        // The probe must be attached before the calls. Two increases and three decreases take the
        // count through 1, 2, 1, 0 and 0, and the last decrease must not reach -1.
        Probe* probe = c.signal ? &Watch(*c.signal) : nullptr;
        (m_Player.*c.increase)();
        (m_Player.*c.increase)();
        (m_Player.*c.decrease)();
        (m_Player.*c.decrease)();
        (m_Player.*c.decrease)();
        EXPECT_EQ((m_Player.*c.count)(), 0);
        if (probe) {
            // All five calls write, including the decrease that finds the count at zero.
            EXPECT_EQ(probe->writes, 5);
        }
    }
}

TEST_F(Data_Player_Test, built_items_answer_levels_counts_and_presence_by_kind_and_by_id)
{
    // With nothing built, asking by kind answers 0 while asking by an unknown id answers -1, so
    // callers must not treat the two alike.
    EXPECT_EQ(m_Player.Get_Level_Turret(Type_Turret::Turret), 0);
    EXPECT_EQ(m_Player.Get_Level_Turret(7), -1);
    m_Player.Add_Turret(7, {7, Type_Turret::Turret, 2});
    m_Player.Add_Turret(9, {9, Type_Turret::Turret, 4});
    m_Player.Add_Turret(3, {3, Type_Turret::Mirror, 6});
    // By kind the highest level wins: 4 out of 2 and 4. The mirror's 6 is of another kind and does
    // not count.
    EXPECT_EQ(m_Player.Get_Level_Turret(Type_Turret::Turret), 4);
    EXPECT_EQ(m_Player.Get_Level_Turret(7), 2);
    EXPECT_EQ(m_Player.Get_Total_Builded(Type_Turret::Turret), 2);
    m_Player.Add_Turret(7, {7, Type_Turret::Turret, 5});   // the same id replaces
    EXPECT_EQ(m_Player.Get_Total_Builded(Type_Turret::Turret), 2);
    EXPECT_EQ(m_Player.Get_Level_Turret(Type_Turret::Turret), 5);
    m_Player.Remove_Turret(3);
    // Removing an id that was never added is harmless: the two turrets are still there below.
    m_Player.Remove_Turret(42);
    EXPECT_FALSE(m_Player.Check_Has_Turret(Type_Turret::Mirror));
    // Stops the test here on a wrong size, since the next line reads the first element.
    ASSERT_EQ(m_Player.Get_All_Turret_Player_Test().size(), 2u);
    // Replacing id 7 kept it ahead of id 9 instead of moving it to the end.
    EXPECT_EQ(m_Player.Get_All_Turret_Player_Test()[0].id, 7);
}

struct Cap_Case {
    const char* name;
    int m_Max;
    std::vector<Type_Skill_Tree> perks;
    int expected;
};

class Turret_Cap_Test : public Data_Player_Test, public ::testing::WithParamInterface<Cap_Case> {};

TEST_P(Turret_Cap_Test, the_turret_cap_defaults_to_three_and_adds_the_best_turret_perk_only)
{
    const Cap_Case& c = GetParam();
    // The perks are unlocked before the cap is set, so the result holds whether they are read when
    // the cap is stored or when it is asked for.
    for (Type_Skill_Tree perk : c.perks) DataSaved::Set_Unlock_Skill_Tree_Player(perk, true);
    m_Player.Set_Max_Turret_Can_Build(c.m_Max);
    EXPECT_EQ(m_Player.Get_Max_Turret_Can_Build(), c.expected);
}

using T = Type_Skill_Tree;
// A cap of zero or less becomes 3 before the bonus is added, so perk 13 alone gives 3 + 2 = 5.
// Bonuses do not add up: perks 7 and 13 together still give 5, not 6, and all three on a cap of 4
// give 4 + 3 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, Turret_Cap_Test,
    ::testing::Values(Cap_Case{"zero_means_three", 0, {}, 3}, Cap_Case{"negative_means_three", -2, {}, 3},
                      Cap_Case{"an_authored_cap_is_kept", 2, {}, 2},
                      Cap_Case{"perk_7_adds_one", 1, {T::Skill_7_Turret_Add_Max_2}, 2},
                      Cap_Case{"perk_13_without_20_adds_two", 0, {T::Skill_13_Turret_Add_Max_2}, 5},
                      Cap_Case{"perk_13_wins_over_7", 0, {T::Skill_7_Turret_Add_Max_2, T::Skill_13_Turret_Add_Max_2}, 5},
                      Cap_Case{"perk_20_adds_three", 4,
                               {T::Skill_7_Turret_Add_Max_2, T::Skill_13_Turret_Add_Max_2, T::Skill_20_Turret_Add_Max_2}, 7},
                      Cap_Case{"an_unrelated_perk_adds_nothing", 3, {T::Skill_6_Energy_Tower_Add_1}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Data_Player_Test, the_reset_clears_the_match_state_and_keeps_character_skin_and_cap)
{
    // The last argument selects the second skin, which must survive the reset.
    m_Player.Set_Type_Character(Type_Character::Miner, Type_Player::Player_1, true);
    m_Player.Set_Max_Turret_Can_Build(2);
    m_Player.Increase_Coin(50, true);
    m_Player.Increase_Sum_ATM_Builded();
    m_Player.Add_Turret(1, {1, Type_Turret::ATM, 1});
    m_Player.Set_Immortal(true);
    // Watched after the setup, so the single writes expected below come from Reset_Data alone.
    Probe& die = Watch(m_Player.Get_Live_Data_Die_Change());
    Probe& stun = Watch(m_Player.Get_Live_Data_Item_Support_Stun_Change());
    m_Player.Reset_Data();
    EXPECT_EQ(m_Player.Get_Sum_Coin(), 0);
    EXPECT_EQ(m_Player.Get_Sum_ATM_Builded(), 0);
    EXPECT_FALSE(m_Player.Check_Has_Turret(Type_Turret::ATM));
    EXPECT_FALSE(m_Player.Get_Immortal());
    EXPECT_EQ(die.writes, 1);
    EXPECT_FALSE(die.last);
    EXPECT_EQ(stun.writes, 1);
    EXPECT_EQ(m_Player.Get_Type_Character(), Type_Character::Miner);
    EXPECT_TRUE(m_Player.Get_Is_Using_Skin_2());
    EXPECT_TRUE(m_Player.Get_Is_AI());   // slot 2 is not the human's
    EXPECT_EQ(m_Player.Get_Max_Turret_Can_Build(), 2);
}

// What is tested: the match ends, then coins change and states are written.
// Expected: the coins are still counted; the coin signal, the display pulse and the other muted
// signals stay silent and the display keeps its last text; the death and attacked states still fire.
TEST_F(Data_Player_Test, after_the_match_ends_coin_changes_apply_but_muted_signals_stay_silent)
{
    Game_Controller& controller = Make_Object("Game_Controller").Add_Component<Game_Controller>();
    Player_Manager& roster = Make_Object("Player_Manager").Add_Component<Player_Manager>();
    Coin_InGame_Controller& display = Make_Object("Coin").Add_Component<Coin_InGame_Controller>();
    // The display must share the roster's signal before Add_Listener is called, so that it listens
    // to the one the human's coins pulse.
    display.m_Live_Data_Coin_In_Game = roster.m_Live_Data_Coin_UI;
    display.Add_Listener();
    Data_Player& human = *roster.Get_Data_Player(Type_Player::Player_1);
    human.Increase_Coin(40, true);
    // Proves the link works before the end, so the unchanged text later comes from muting and not
    // from a missing listener.
    EXPECT_EQ(display.Get_Text(), "40");

    Probe& coin = Watch(human.Get_Live_Data_Coin_Change());
    Probe& enter = Watch(human.Get_Live_Data_Enter_Room());
    Probe& immortal = Watch(human.Get_Live_Data_Immortal_Change());
    Probe& die = Watch(human.Get_Live_Data_Die_Change());
    Probe& attacking = Watch(human.Get_Live_Data_Attacking());
    Probe& meteorite = Watch(human.Get_Live_Data_Check_Can_Active_Meteorite());
    controller.Set_Is_End_Level();
    human.Increase_Coin(25, true);
    human.Decrease_Coin(5);
    human.Notify_Enter_Room(true);
    human.Set_Immortal(true);
    human.Notify_Die(true);
    human.Notify_Attacking(true);
    human.Notify_Check_Can_Active_Meteorite(true);
    // 40 + 25 - 5 = 60: the amount moves on while the display still shows 40.
    EXPECT_EQ(human.Get_Sum_Coin(), 60);
    EXPECT_EQ(display.Get_Text(), "40");
    EXPECT_EQ(coin.writes, 0);
    EXPECT_EQ(enter.writes, 0);
    EXPECT_EQ(immortal.writes, 0);
    // Only the signal is muted; the flag itself is stored.
    EXPECT_TRUE(human.Get_Immortal());
    EXPECT_EQ(die.writes, 1);
    EXPECT_EQ(attacking.writes, 1);
    EXPECT_EQ(meteorite.writes, 1);
}

TEST_F(Data_Player_Test, slots_outside_the_eight_occupants_find_no_record)
{
    Player_Manager& roster = Make_Object("Player_Manager").Add_Component<Player_Manager>();
    // The raw value 8 is cast in because it names no occupant slot. For such slots the character
    // and skin lookups answer None and false instead of reading through the null record.
    for (Type_Player slot : {Type_Player::None, static_cast<Type_Player>(8), Type_Player::Boss_Dracula}) {
        EXPECT_EQ(roster.Get_Data_Player(slot), nullptr);
        EXPECT_EQ(roster.Get_Type_Character(slot), Type_Character::None);
        EXPECT_FALSE(roster.Get_Is_Using_Skin_2(slot));
    }
    // The last valid slot must still be found, which guards against a bound that is one too tight.
    EXPECT_NE(roster.Get_Data_Player(Type_Player::Player_8), nullptr);
}

TEST_F(Data_Player_Test, only_the_humans_coin_changes_pulse_the_display)
{
    Make_Object("Game_Controller").Add_Component<Game_Controller>();
    Player_Manager& roster = Make_Object("Player_Manager").Add_Component<Player_Manager>();
    int pulses = 0;
    roster.m_Live_Data_Coin_UI->OnValueChanged.Add_Listener([&] { ++pulses; });
    // Passes true just as the human's call does, so the silence comes from the slot and not from
    // the flag.
    roster.Get_Data_Player(Type_Player::Player_3)->Increase_Coin(10, true);
    EXPECT_EQ(pulses, 0);
    roster.Get_Data_Player(Type_Player::Player_1)->Increase_Coin(10, true);
    EXPECT_EQ(pulses, 1);
}

} // namespace
