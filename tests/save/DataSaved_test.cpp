// The saved values: fresh-install defaults, grants, stored names, the currency, energy and unlock rules,
// damaged values, signals and the batch-based player actions.
#include "save/DataSaved.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Enum_Names.h"
#include "core/MyExtensions.h"
#include "engine/Localization.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"
#include "save/UtilGame.h"
#include "tests/support/Save_Fixture.h"

namespace {

using engine::Preference_Value;

// The fixture for the saved values. It adds two things to the shared save fixture: counters that
// show how often a signal was raised, and time stamps taken from the test's own clock, so
// expectations can be compared exactly. The component is not made here. A test that needs its
// signals or its first-install grants calls Make_Data_Saved itself, and a test that wants an
// untouched store leaves it out.
class DataSaved_Test : public test_support::Save_Fixture {
protected:
    // Counts every notification of one signal of the component.
    int Count(const std::shared_ptr<Bool_Global_Variable>& signal)
    {
        // The listener holds its own copy of the pointer, so the counter stays valid for as long
        // as either the signal or m_Counters refers to it, whichever goes first.
        auto count = std::make_shared<int>(0);
        m_Counters.push_back(count);
        signal->OnValueChanged.Add_Listener([count] { ++*count; });
        return static_cast<int>(m_Counters.size()) - 1;
    }
    // Takes the index that Count returned. The count runs from the moment Count was called, so
    // changes made before that are not in it.
    int Raised(int counter) const { return *m_Counters[static_cast<std::size_t>(counter)]; }

    // The two stamp forms the saved dates use. Both read the fixture's clock, which moves only
    // when a test moves it, so a date that defaults to the present equals the value computed here.
    std::int64_t Today() const { return MyExtensions::Get_TimeStamp_Not_Second(m_Clock->Now()); }
    std::int64_t Now() const { return MyExtensions::Get_TimeStamp(m_Clock->Now()); }

    // Entries are only ever appended, so an index handed out by Count keeps naming the same
    // counter for the whole test.
    std::vector<std::shared_ptr<int>> m_Counters;
};

// ---- Fresh install ----

TEST_F(DataSaved_Test, a_fresh_install_reads_exactly_the_defaults)
{
    // The component must exist before the table is read: Student and Dracula are owned and one
    // repair station is in the backpack because its first-install grants wrote them, while most
    // other rows are plain defaults of an empty store.
    Make_Data_Saved();
    // Each reader widens its result to 64 bits, so numbers, flags (0 or 1) and enum values can
    // share one table.
    struct Case {
        const char* what;
        std::function<std::int64_t()> read;
        std::int64_t expected;
    };
    // The rows for energy belong together: 10 is the cap that holds without a RootManager, so the
    // full flag has to read 1 beside it. An enum row pins the stored number and not just the name,
    // since the number is what a save contains.
    const Case cases[] = {
        {"coins", [] { return DataSaved::Get_Sum_Coin(); }, 0},
        {"Money", [] { return DataSaved::Get_Sum_Money(); }, 0},
        {"energy", [] { return DataSaved::Get_Sum_Energy(); }, 10},
        {"energy full", [] { return DataSaved::Get_Is_Full_Energy(); }, 1},
        {"energy unlimited", [] { return DataSaved::Get_Is_Energy_Infinity(); }, 0},
        {"Door_Protect items", [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect); }, 1},
        {"Stun items", [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun); }, 1},
        {"Speed_X2 items", [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Speed_X2); }, 1},
        {"Meteorite items", [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Meteorite); }, 1},
        {"Money_X2 items", [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Money_X2); }, 1},
        {"backpack repair stations", [] { return DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station); }, 1},
        {"backpack turrets", [] { return DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Turret); }, 0},
        {"Student owned", [] { return DataSaved::Get_Skin_Character_Bought(Type_Character::Student); }, 1},
        {"Miner owned", [] { return DataSaved::Get_Skin_Character_Bought(Type_Character::Miner); }, 0},
        {"Student equipped", [] { return static_cast<int>(DataSaved::Get_Skin_Character_Equipped()); }, 0},
        {"Dracula owned", [] { return DataSaved::Get_Skin_Boss_Bought(Type_Player::Boss_Dracula); }, 1},
        {"Medusa owned", [] { return DataSaved::Get_Skin_Boss_Bought(Type_Player::Boss_Medusa); }, 0},
        {"Dracula equipped", [] { return static_cast<int>(DataSaved::Get_Skin_Boss_Equipped()); }, 100},
        {"sound on", [] { return DataSaved::Get_Status_Sound(); }, 1},
        {"music on", [] { return DataSaved::Get_Status_Music(); }, 1},
        {"vibration on", [] { return DataSaved::Get_Status_Vibration(); }, 1},
        {"first match free", [] { return DataSaved::Get_Is_Free_First_Play(); }, 1},
        {"first trial free", [] { return DataSaved::Get_Is_Free_First_Try_Skin(); }, 1},
        {"free spin", [] { return DataSaved::Get_Is_Free_Spin(); }, 1},
        {"quest day counter", [] { return DataSaved::Get_Sum_Day_Played(); }, 0},
        {"new quest day", [] { return DataSaved::Get_Is_New_Day(); }, 1},
        {"quest kind of slot 1", [] { return static_cast<int>(DataSaved::Get_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_1)); }, 9},
        {"skin being tried", [] { return static_cast<int>(DataSaved::Get_Skin_Trying()); }, 9999},
        {"mode play", [] { return static_cast<int>(DataSaved::Get_Type_Mode_Play()); }, 0},
        {"player mode", [] { return DataSaved::Is_Player_Mode(); }, 1},
        {"story level", [] { return DataSaved::Get_Current_Loading_Level(); }, 0},
        {"unlocked story", [] { return DataSaved::Get_Max_Level_Unlocked_Index(); }, 0},
        {"level 0 complete", [] { return DataSaved::Get_Level_Complete(0); }, 0},
        {"ads removed", [] { return DataSaved::Get_Is_Remove_Ads(); }, 0},
        {"tutorial complete", [] { return DataSaved::Get_Is_Complete_Tutorial(); }, 0},
        {"reward waiting", [] { return DataSaved::Get_Is_Collecting_Reward(); }, 0},
        {"matches played", [] { return DataSaved::Get_Sum_Played(); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
    EXPECT_EQ(DataSaved::Get_Current_Language(), "English");
    EXPECT_FALSE(DataSaved::Is_Vietnamese_Lang());
    // A date that was never stored reads as the present. The first four use the form of Today, the
    // free spin the form of Now, so swapping the two forms in a getter shows up here.
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Energy(), Today());
    EXPECT_EQ(DataSaved::Get_Last_Claim_Date(), Today());
    EXPECT_EQ(DataSaved::Get_Last_Date_Played(), Today());
    EXPECT_EQ(DataSaved::Get_Last_Date_Show_Sale(), Today());
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Free_Spin(), Now());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// What is tested: a default is computed on each read and not saved as a side effect. Expected: the
// store stays empty, even after getters whose default comes from the clock or from another saved
// value. The component is left out on purpose, because its grants would write.
TEST_F(DataSaved_Test, reading_a_fresh_store_writes_nothing)
{
    DataSaved::Get_Sum_Coin();
    DataSaved::Get_Sum_Energy();
    DataSaved::Get_Last_Time_Claim_Energy();
    DataSaved::Get_Level_Night_Story_Quest();
    EXPECT_TRUE(m_Contents->values.empty());
}

TEST_F(DataSaved_Test, first_install_grants_are_made_once_and_never_again)
{
    Make_Data_Saved();
    // Two separate markers guard the grants, one for the characters and one for the backpack
    // station, so a save can hold one without the other.
    EXPECT_EQ(Stored(DataSaved::k_Key_First_Install_App), Preference_Value(1));
    EXPECT_EQ(Stored(DataSaved::k_Key_First_Tut_Use_Packback), Preference_Value(1));

    // The player gives the station away and sells Student (as a test can); a new run grants nothing back.
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 0);
    DataSaved::Set_Skin_Character_Bought(Type_Character::Student, false);
    // The old engine is destroyed before the new one is built. A plain assignment would construct
    // the second engine while the first was still alive.
    m_Engine.reset();
    m_Engine = std::make_unique<engine::Engine>(engine::Engine_Config{42, true});
    Reopen();
    Make_Data_Saved();
    // The station count is 0 and Student is not owned, which is just what a store without grants
    // would show. Only the markers tell the new run that the grants were already made.
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 0);
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Type_Character::Student));
}

TEST_F(DataSaved_Test, a_save_from_before_the_backpack_marker_gets_the_repair_station_once)
{
    // Only the install marker is set, which is the state of a save that has the characters' marker
    // but not the backpack's.
    UtilGame::SetBool(DataSaved::k_Key_First_Install_App, true);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 2);
    Make_Data_Saved();
    // 2 stations become 3: the grant adds one to what the player has and does not overwrite the
    // count with 1.
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 3);
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Type_Character::Student)) << "the first marker was present";
}

// What is tested: the install marker is saved together with the grants it stands for. Expected:
// when one grant cannot be written, neither the marker nor the other character is kept, so the
// next run finds no marker and makes the grants in full.
TEST_F(DataSaved_Test, a_failed_first_install_grant_leaves_no_marker_so_the_next_run_grants_it)
{
    Fail_Writes_Touching("KEY_Skin_Character_Bought_Student");
    Make_Data_Saved();
    EXPECT_FALSE(Has(DataSaved::k_Key_First_Install_App));
    // Dracula's own key was not the failing one. It is missing because it shared the change with
    // Student's.
    EXPECT_FALSE(Has("KEY_Skin_Boss_Bought_Boss_Dracula"));
    // The store accepts writes again, and the fresh engine below stands for the next start of the
    // game.
    m_Contents->failing_key.clear();
    m_Engine.reset();
    m_Engine = std::make_unique<engine::Engine>(engine::Engine_Config{42, true});
    Make_Data_Saved();
    EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Student));
    EXPECT_TRUE(DataSaved::Get_Skin_Boss_Bought(Type_Player::Boss_Dracula));
}

TEST_F(DataSaved_Test, the_component_is_kept_across_scenes_and_a_second_one_destroys_itself)
{
    DataSaved& first = Make_Data_Saved();
    Get_Engine().Get_Scenes().Register_Scene("Home", [](engine::Scene&) {});
    Get_Engine().Get_Scenes().Load_Scene("Home");
    // The frames let the scene change go through before the instance is looked at; a component
    // that belonged to the old scene would be gone by then.
    Run_Frames(2);
    EXPECT_EQ(DataSaved::Instance(), &first);
    // The second component must give way to the first. The frame after it gives its destruction
    // time to take effect, and the instance must still be the first one, with the listeners that
    // hang on it.
    Make_Data_Saved();
    Run_Frames(1);
    EXPECT_EQ(DataSaved::Instance(), &first);
}

// ---- Stored names ----

TEST_F(DataSaved_Test, stored_names_are_composed_exactly)
{
    // Each row pairs a setter with the complete name under which its value must land in the store.
    struct Case {
        std::function<void()> write;
        const char* stored_name;
    };
    // A stored name is the logical key, the member's name where there is one, and a fixed suffix:
    // KEY_Skin_Character_Bought_ + Zues + _none_studio.bedlock.game. Some families put no
    // underscore before the member, as in KEY_Is_Using_Skin_2Miner. Spelling and separators are
    // part of the save format: after a change to either, values saved under the old name would no
    // longer be found and would read as defaults.
    const Case cases[] = {
        {[] { DataSaved::Set_Skin_Character_Bought(Type_Character::Zues, true); },
         "KEY_Skin_Character_Bought_Zues_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Is_Using_Skin_2(Type_Character::Miner, true); },
         "KEY_Is_Using_Skin_2Miner_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_2, Type_Quest_Daily::Kill_1_Monster); },
         "KEY_Type_Quest_Mission_DailyMission_2_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true); },
         "KEY_Unlock_Skill_Tree_Player_Skill_31_Upgrade_Free_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Challenge, 12, true); },
         "KEY_Is_First_Time_Collect_Reward_Challenge_12_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Level_Complete_Mode_Challenge(3); },
         "KEY_LEVEL_COMPLETE_MODE_CHALLENGE_3_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Type_Character_Playing(Type_Player::Player_8, Type_Character::Witch, true); },
         "KEY_Type_Character_Playing_Player_8_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Mine_Gold, 2); },
         "KEY_Sum_Item_Shop_Turret_Mine_Gold_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Coin(5); }, "key_coin_none_studio.bedlock.game"},
        {[] { DataSaved::Set_Current_Language("Vietnamese"); }, "Current_Language_none_studio.bedlock.game"},
    };
    for (const Case& c : cases) {
        // Without the clearing, a name written by an earlier row could satisfy a later one.
        m_Contents->values.clear();
        c.write();
        // Only the presence of the name is checked, because a setter may write more than one
        // value: completing a level also raises the unlocked maximum.
        EXPECT_TRUE(m_Contents->values.contains(c.stored_name)) << c.stored_name;
    }
}

// ---- Currency ----

TEST_F(DataSaved_Test, currency_rules_hold_for_every_case)
{
    // The signals are members of the component, so it has to exist for the signal column to mean
    // anything.
    Make_Data_Saved();
    enum class Op { Increase, Decrease, Set };
    // The signals column counts notifications of the row's own currency. It is separate from
    // is_Notify because the two do not always agree: a decrease notifies even when is_Notify is
    // false.
    struct Case {
        const char* what;
        bool is_Money;
        int start;
        Op op;
        int value;
        bool is_Notify;
        int expected;
        int signals;
    };
    constexpr int k_Max = std::numeric_limits<int>::max();
    // The edge rows, traced: one below the maximum plus 10 stays at the maximum and does not wrap
    // to a negative; 20 minus 50 stops at 0; a decrease by -50 leaves 20 but still raises its
    // signal; a set of -7 stores 0. An increase by 0 or less returns without a signal, while a
    // decrease signals in each row shown.
    const Case cases[] = {
        {"increase adds", false, 20, Op::Increase, 30, true, 50, 1},
        {"increase without notify is silent", false, 20, Op::Increase, 30, false, 50, 0},
        {"increase by 0 changes nothing", false, 20, Op::Increase, 0, true, 20, 0},
        {"increase by a negative changes nothing", false, 20, Op::Increase, -5, true, 20, 0},
        {"increase saturates instead of wrapping", false, k_Max - 1, Op::Increase, 10, true, k_Max, 1},
        {"decrease stops at 0 and notifies even when asked not to", false, 20, Op::Decrease, 50, false, 0, 1},
        {"decrease subtracts", false, 20, Op::Decrease, 5, true, 15, 1},
        {"a negative decrease credits nothing", false, 20, Op::Decrease, -50, true, 20, 1},
        {"set stores", false, 20, Op::Set, 7, true, 7, 1},
        {"set without notify is silent", false, 20, Op::Set, 7, false, 7, 0},
        {"a negative set stores 0", false, 20, Op::Set, -7, false, 0, 0},
        {"Money increase adds", true, 3, Op::Increase, 4, true, 7, 1},
        {"Money decrease stops at 0", true, 3, Op::Decrease, 4, false, 0, 1},
        {"Money set stores", true, 3, Op::Set, 100, true, 100, 1},
    };
    DataSaved& saved = *DataSaved::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The starting balance is written silently and before the counters are attached, so only
        // the operation under test is counted.
        if (c.is_Money) DataSaved::Set_Money(c.start, false);
        else DataSaved::Set_Coin(c.start, false);
        // Money is announced through the signal named Blood_Change, and coins through Coin_Change.
        int counter = Count(c.is_Money ? saved.m_Live_Data_Blood_Change : saved.m_Live_Data_Coin_Change);
        int other = Count(c.is_Money ? saved.m_Live_Data_Coin_Change : saved.m_Live_Data_Blood_Change);
        switch (c.op) {
        case Op::Increase:
            c.is_Money ? DataSaved::Increase_Money(c.value, c.is_Notify) : DataSaved::Increase_Coin(c.value, c.is_Notify);
            break;
        case Op::Decrease:
            c.is_Money ? DataSaved::Decrease_Money(c.value, c.is_Notify) : DataSaved::Decrease_Coin(c.value, c.is_Notify);
            break;
        case Op::Set: c.is_Money ? DataSaved::Set_Money(c.value, c.is_Notify) : DataSaved::Set_Coin(c.value, c.is_Notify); break;
        }
        EXPECT_EQ(c.is_Money ? DataSaved::Get_Sum_Money() : DataSaved::Get_Sum_Coin(), c.expected);
        EXPECT_EQ(Raised(counter), c.signals);
        // The other currency's signal must stay quiet, which catches a setter that announces the
        // wrong one.
        EXPECT_EQ(Raised(other), 0);
        // All rows share one component, so listeners are taken off again; otherwise each signal
        // would gather another one with every row.
        saved.m_Live_Data_Coin_Change->OnValueChanged.Remove_All_Listeners();
        saved.m_Live_Data_Blood_Change->OnValueChanged.Remove_All_Listeners();
    }
}

// What is tested: the currency functions are static and may be called before the component exists.
// Expected: the balance changes as usual, 0 + 10 - 3 = 7, and the missing signals are passed over.
TEST_F(DataSaved_Test, without_the_component_currency_changes_are_stored_and_nothing_is_raised)
{
    DataSaved::Increase_Coin(10);
    DataSaved::Decrease_Coin(3);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 7);
}

// What is tested: a purchase spends and grants as one change, or not at all.
// Actions: spend with a short balance, with a grant that refuses, with a failing store, and for real.
// Expected: only the real purchase changes the balance and the stock, and only it raises the coin signal.
TEST_F(DataSaved_Test, a_purchase_spends_and_grants_together_or_not_at_all)
{
    DataSaved& saved = Make_Data_Saved();
    int coin_signals = Count(saved.m_Live_Data_Coin_Change);
    auto grant_stun = [] {
        DataSaved::Increase_Sum_Item_Support(Type_Item_Support::Stun, 2);
        return true;
    };
    DataSaved::Set_Coin(30, false);

    // The price is one coin above the balance. The next call has a negative price, which is
    // refused as well, since subtracting -1 would give a coin away.
    EXPECT_FALSE(DataSaved::Try_Spend_Coin_And(31, grant_stun));
    EXPECT_FALSE(DataSaved::Try_Spend_Coin_And(-1, grant_stun));
    // This grant raises the stock and only then refuses. Its increase has to be undone together
    // with the payment, so the stock check below still expects 1.
    EXPECT_FALSE(DataSaved::Try_Spend_Coin_And(10, [] {
        DataSaved::Increase_Sum_Item_Support(Type_Item_Support::Stun, 2);
        return false;
    }));
    // Here the grant itself succeeds and the store fails on the stock's key. The coins must come
    // back too, although their own key could be written.
    Fail_Writes_Touching("KEY_Sum_Item_Support_Stun");
    EXPECT_FALSE(DataSaved::Try_Spend_Coin_And(10, grant_stun));
    m_Contents->failing_key.clear();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 30);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun), 1);
    EXPECT_EQ(Raised(coin_signals), 0);

    // A price equal to the balance is allowed: 30 - 30 = 0 coins, and the stock goes from its
    // default of 1 to 3.
    EXPECT_TRUE(DataSaved::Try_Spend_Coin_And(30, grant_stun));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun), 3);
    EXPECT_EQ(Raised(coin_signals), 1);

    DataSaved::Set_Money(5, false);
    // With an empty grant the call is a plain spend, and it still checks the balance.
    EXPECT_TRUE(DataSaved::Try_Spend_Money_And(5, {}));
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 0);
}

// What is tested: a listener never acts on a change that may yet be dropped. Expected: a signal
// raised inside a batch is held back, comes once the batch is committed, and does not come at all
// when the batch is abandoned.
TEST_F(DataSaved_Test, signals_raised_inside_a_batch_wait_for_it_and_vanish_with_it)
{
    DataSaved& saved = Make_Data_Saved();
    int coin_signals = Count(saved.m_Live_Data_Coin_Change);
    int seen_at_signal = -1;
    // This listener records the balance it finds when the signal arrives. The start value -1
    // cannot be a balance, so a 5 proves that the listener ran and already saw the committed
    // coins.
    saved.m_Live_Data_Coin_Change->OnValueChanged.Add_Listener([&] { seen_at_signal = DataSaved::Get_Sum_Coin(); });
    {
        Save_Batch batch;
        DataSaved::Increase_Coin(5);
        EXPECT_EQ(Raised(coin_signals), 0);
        batch.Commit();
    }
    EXPECT_EQ(Raised(coin_signals), 1);
    EXPECT_EQ(seen_at_signal, 5);
    {
        // The batch ends without Commit, so both the 5 coins and their signal are dropped: the
        // balance stays 5 and the count stays 1.
        Save_Batch abandoned;
        DataSaved::Increase_Coin(5);
    }
    EXPECT_EQ(Raised(coin_signals), 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5);
}

// ---- Pending result reward ----

TEST_F(DataSaved_Test, a_pending_reward_is_credited_and_cleared_in_one_change)
{
    DataSaved& saved = Make_Data_Saved();
    int coin_signals = Count(saved.m_Live_Data_Coin_Change);
    EXPECT_EQ(DataSaved::Collect_Pending_Reward(), std::nullopt) << "nothing is pending yet";

    // Energy starts below the cap and not full, so the 1 energy that comes with a won match can be
    // seen: 4 becomes 5. Starting at 10 the cap would hide it.
    DataSaved::Set_Energy(4, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Is_Win_Game(true);
    ASSERT_TRUE(DataSaved::Store_Pending_Reward(40, 12));
    EXPECT_TRUE(DataSaved::Get_Is_Collecting_Reward());

    // The failure is placed on the money part of the waiting reward, which must be cleared when it
    // is paid. The coins may not be credited either, and the reward must keep waiting, or a retry
    // would pay twice or never.
    Fail_Writes_Touching("KEY_Blood_Reward_In_Game");
    EXPECT_EQ(DataSaved::Collect_Pending_Reward(), std::nullopt);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_TRUE(DataSaved::Get_Is_Collecting_Reward());
    m_Contents->failing_key.clear();

    // With the store working again the same reward is paid in full: the failed attempt used
    // nothing up.
    auto reward = DataSaved::Collect_Pending_Reward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->m_Coin, 40);
    EXPECT_EQ(reward->m_Money, 12);
    EXPECT_EQ(reward->m_Energy, 1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 40);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 12);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 5);
    // Payment also resets the waiting flag, the win flag and both amounts, so the next match
    // starts from nothing and a second collection finds nothing to pay.
    EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
    EXPECT_FALSE(DataSaved::Get_Is_Win_Game());
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 0);
    EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 0);
    EXPECT_EQ(Raised(coin_signals), 0) << "the collection notice raises the signals after its counting effect";
    EXPECT_EQ(DataSaved::Collect_Pending_Reward(), std::nullopt) << "a reward is paid once";
}

// ---- Energy ----

TEST_F(DataSaved_Test, energy_rules_hold_for_every_case)
{
    Make_Data_Saved();
    enum class Op { Increase, Force, Infinity, Decrease, Set };
    // The amount and the full flag are separate saved values, so each row gives a start for both
    // and expects a result for both.
    struct Case {
        const char* what;
        int cap;
        int start;
        bool start_full;
        Op op;
        int value;
        int expected;
        bool expected_full;
        int signals;
    };
    // Traced for a cap of 10: a capped 8 + 5 gives 10 and sets full, a forced 8 + 5 gives 13. A
    // start of 12 is above the cap and a capped increase must neither add to it nor cut it back,
    // so nothing is raised. With the cap at 15, 12 + 10 gives 15, while 5 + 5 gives 10, which is
    // no longer full. A plain set to 10 leaves the flag false: only the increases and decreases
    // look after it.
    const Case cases[] = {
        {"capped increase stops at the cap and sets full", 10, 8, false, Op::Increase, 5, 10, true, 1},
        {"capped increase below the cap", 10, 3, false, Op::Increase, 2, 5, false, 1},
        {"capped increase above the cap changes nothing", 10, 12, true, Op::Increase, 1, 12, true, 0},
        {"capped increase at the cap keeps it full", 10, 10, true, Op::Increase, 1, 10, true, 1},
        {"capped increase by 0 changes nothing", 10, 3, false, Op::Increase, 0, 3, false, 0},
        {"forced increase passes the cap", 10, 8, false, Op::Force, 5, 13, true, 1},
        {"forced increase below the cap leaves the flag", 10, 2, false, Op::Force, 5, 7, false, 1},
        {"unlimited grant passes the cap", 10, 9, false, Op::Infinity, 3, 12, true, 1},
        {"a raised cap fills up to 15", 15, 12, false, Op::Increase, 10, 15, true, 1},
        {"a raised cap is not full at 10", 15, 5, false, Op::Increase, 5, 10, false, 1},
        {"decrease stops at 0", 10, 2, false, Op::Decrease, 5, 0, false, 1},
        {"decrease from full clears the flag", 10, 10, true, Op::Decrease, 1, 9, false, 1},
        {"a negative decrease adds nothing", 10, 5, false, Op::Decrease, -5, 5, false, 1},
        {"set stores without touching the flag", 10, 5, false, Op::Set, 10, 10, false, 1},
    };
    DataSaved& saved = *DataSaved::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cap is read from the RootManager, so the one left by an earlier row has to go first.
        // The frame lets its destruction finish before the row decides whether to make a new one.
        if (RootManager* old_root = RootManager::Instance()) old_root->Get_Object().Destroy();
        Run_Frames(1);
        // Rows with a cap of 10 run without a RootManager and so also check the built-in cap.
        if (c.cap != 10) {
            Make_Root_Manager();
            RootManager::Instance()->m_Max_Energy = c.cap;
        }
        // Set_Energy leaves the full flag alone, so the flag is set separately. Both are done
        // before the counter is attached.
        DataSaved::Set_Energy(c.start, false);
        DataSaved::Set_Is_Full_Energy(c.start_full);
        int counter = Count(saved.m_Live_Data_Energy_Change);
        switch (c.op) {
        case Op::Increase: DataSaved::Increase_Energy(c.value); break;
        case Op::Force: DataSaved::Force_Increase_Energy(c.value); break;
        case Op::Infinity: DataSaved::Increase_Energy_Infinity(c.value); break;
        case Op::Decrease: DataSaved::Decrease_Energy(c.value); break;
        case Op::Set: DataSaved::Set_Energy(c.value); break;
        }
        EXPECT_EQ(DataSaved::Get_Sum_Energy(), c.expected);
        EXPECT_EQ(DataSaved::Get_Is_Full_Energy(), c.expected_full);
        EXPECT_EQ(Raised(counter), c.signals);
        saved.m_Live_Data_Energy_Change->OnValueChanged.Remove_All_Listeners();
    }
}

// What is tested: the moment from which a refill is counted. Expected: only the drop that leaves
// the full state stores it. If later drops stored it again, spending energy would throw away the
// waiting time already served.
TEST_F(DataSaved_Test, the_refill_clock_starts_when_energy_drops_from_full_and_a_second_drop_keeps_it)
{
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 8, 0, 0));
    const std::int64_t first_drop = Now();
    // The fresh store is full at 10, so this drop to 9 clears the flag and stores the stamp.
    DataSaved::Decrease_Energy(1);
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Energy(), first_drop);
    EXPECT_FALSE(DataSaved::Get_Is_Full_Energy());

    m_Clock->Advance_Seconds(600);
    // Ten minutes later energy goes from 9 to 8. It was not full any more, so the stamp remains
    // that of the first drop.
    DataSaved::Decrease_Energy(1);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 8);
    EXPECT_EQ(DataSaved::Get_Last_Time_Claim_Energy(), first_drop);
}

// What is tested: energy, flag and stamp change together. Expected: with the stamp's key failing,
// the other two are not stored either. Lowered energy without its stamp would have no proper start
// for its refill.
TEST_F(DataSaved_Test, a_failed_energy_drop_changes_neither_the_energy_nor_the_flag_nor_the_clock)
{
    Fail_Writes_Touching("KEY_Last_Time_Claim_Energy");
    DataSaved::Decrease_Energy(1);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_TRUE(DataSaved::Get_Is_Full_Energy());
    // An empty store is the stronger check: the 10 and the full flag above are defaults, not
    // values written back.
    EXPECT_TRUE(m_Contents->values.empty());
}

// ---- Levels ----

TEST_F(DataSaved_Test, level_unlock_rules_hold_for_every_case)
{
    // The stored maximum and the one read back have separate columns, because they differ once
    // everything is unlocked: the store may hold the number of levels, while the getter returns an
    // index no higher than the last level.
    struct Case {
        const char* what;
        bool has_root;
        int stored_max;
        std::function<void()> act;
        int expected_stored;
        int expected_read;
    };
    // With 20 levels the indexes run from 0 to 19. Completing 19 stores 19 + 1 = 20, which reads
    // as 19; a maximum of 50 is stored as 20 and reads as 19 too. Levels 20 and -1 do not exist,
    // so completing them changes nothing. The maximum only rises: completing level 2 with a
    // maximum of 9 keeps 9. Without a RootManager the number of levels is unknown, so 50 stays 50.
    const Case cases[] = {
        {"a lower maximum is ignored", true, 7, [] { DataSaved::Set_Max_Level_Unlocked(3); }, 7, 7},
        {"an equal maximum is ignored", true, 7, [] { DataSaved::Set_Max_Level_Unlocked(7); }, 7, 7},
        {"a higher maximum is stored", true, 7, [] { DataSaved::Set_Max_Level_Unlocked(9); }, 9, 9},
        {"a maximum past the total is clamped to the total", true, 7, [] { DataSaved::Set_Max_Level_Unlocked(50); }, 20, 19},
        {"completing a level unlocks the next", true, 4, [] { DataSaved::Set_Level_Complete(4); }, 5, 5},
        {"completing an earlier level keeps the maximum", true, 9, [] { DataSaved::Set_Level_Complete(2); }, 9, 9},
        {"completing the last level stores the total and reads total - 1", true, 19,
         [] { DataSaved::Set_Level_Complete(19); }, 20, 19},
        {"a level past the total cannot be completed", true, 3, [] { DataSaved::Set_Level_Complete(20); }, 3, 3},
        {"a negative level cannot be completed", true, 3, [] { DataSaved::Set_Level_Complete(-1); }, 3, 3},
        {"without the bootstrap component there is no clamp", false, 7,
         [] { DataSaved::Set_Max_Level_Unlocked(50); }, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous row's RootManager, so that the row without one really runs without
        // the clamp.
        if (RootManager* old_root = RootManager::Instance()) old_root->Get_Object().Destroy();
        Run_Frames(1);
        if (c.has_root) Make_Root_Manager();
        m_Contents->values.clear();
        // The start value is written past the setter, which ignores a maximum lower than the
        // stored one and would clamp it.
        UtilGame::SetInt("Max_level_unlocked", c.stored_max);
        c.act();
        EXPECT_EQ(Stored("Max_level_unlocked"), Preference_Value(c.expected_stored));
        EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), c.expected_read);
    }
}

// What is tested: a level's flag and the unlock of the next one are a single change, and Challenge
// keeps a maximum of its own. Expected: when the maximum cannot be written, the flag is not kept,
// so no level reads as complete while its successor stays locked.
TEST_F(DataSaved_Test, completing_a_level_writes_its_flag_and_the_maximum_together)
{
    Make_Root_Manager();
    DataSaved::Set_Level_Complete_Mode_Challenge(0);
    EXPECT_TRUE(DataSaved::Get_Level_Complete_Mode_Challenge(0));
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge(), 1);

    Fail_Writes_Touching("Max_level_unlocked_Mode_Challenge");
    DataSaved::Set_Level_Complete_Mode_Challenge(1);
    EXPECT_FALSE(DataSaved::Get_Level_Complete_Mode_Challenge(1));
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge(), 1);
}

TEST_F(DataSaved_Test, the_level_to_play_is_clamped_to_the_levels_there_are)
{
    // With 5 story levels the last index is 4, so 9 becomes 4 and -3 becomes 0.
    Make_Root_Manager([](RootManager& root) { root.m_Total_Level = 5; });
    DataSaved::Set_Current_Loading_Level(9);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 4);
    DataSaved::Set_Current_Loading_Level(-3);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), 0);
    // Challenge is limited by its own number of levels: 25 becomes 19 and not 4, although the
    // story total was cut to 5.
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(25);
    EXPECT_EQ(DataSaved::Get_Current_Loading_Level_Mode_Challenge(), 19);
}

// ---- Damaged values ----

TEST_F(DataSaved_Test, saved_values_that_cannot_be_used_read_as_the_default_and_are_logged_once)
{
    // The total of 10 makes a saved level of 10 the first one out of range, which the table uses.
    Make_Root_Manager([](RootManager& root) { root.m_Total_Level = 10; });
    struct Case {
        const char* key;
        Preference_Value stored;
        std::function<std::int64_t()> read;
        std::int64_t expected;
    };
    // Each row stores something its getter cannot use: a number no enum member has, a real member
    // that is not allowed in that place, a negative count, a flag that is neither 0 nor 1, or a
    // value of the wrong type. The result is the default of that key and not the nearest valid
    // value, so an energy of -1 reads as 10 and not as 0.
    const Case cases[] = {
        {"KEY_Skin_Character_Equipped", 42, [] { return static_cast<int>(DataSaved::Get_Skin_Character_Equipped()); }, 0},
        {"KEY_Skin_Character_Equipped", 9999, [] { return static_cast<int>(DataSaved::Get_Skin_Character_Equipped()); }, 0},
        {"KEY_Skin_Boss_Equipped", 3, [] { return static_cast<int>(DataSaved::Get_Skin_Boss_Equipped()); }, 100},
        {"KEY_Skin_Boss_Equipped", 106, [] { return static_cast<int>(DataSaved::Get_Skin_Boss_Equipped()); }, 100},
        {"KEY_Skin_Trying", 10, [] { return static_cast<int>(DataSaved::Get_Skin_Trying()); }, 9999},
        {"KEY_Type_Mode_Play", 2, [] { return static_cast<int>(DataSaved::Get_Type_Mode_Play()); }, 0},
        {"KEY_Type_Mode_Gameplay_Playing", -1, [] { return static_cast<int>(DataSaved::Get_Type_Mode_Gameplay_Playing()); }, 0},
        {"KEY_Type_Max_Level_Boss", 6, [] { return static_cast<int>(DataSaved::Get_Type_Max_Level_Boss()); }, 0},
        {"KEY_Type_Quest_Mission_DailyMission_3", 15,
         [] { return static_cast<int>(DataSaved::Get_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_3)); }, 9},
        {"KEY_Type_Character_Playing_Player_2", 9999,
         [] { return static_cast<int>(DataSaved::Get_Type_Character_Playing(Type_Player::Player_2)); }, 0},
        {"Current_loading_level", 10, [] { return DataSaved::Get_Current_Loading_Level(); }, 0},
        {"Current_loading_level", -4, [] { return DataSaved::Get_Current_Loading_Level(); }, 0},
        {"Max_level_unlocked", -2, [] { return DataSaved::Get_Max_Level_Unlocked_Index(); }, 0},
        {"key_coin", -50, [] { return DataSaved::Get_Sum_Coin(); }, 0},
        {"key_Energy", -1, [] { return DataSaved::Get_Sum_Energy(); }, 10},
        {"key_Energy", std::string("ten"), [] { return DataSaved::Get_Sum_Energy(); }, 10},
        {"KEY_Sum_Item_Support_Stun", -3, [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun); }, 1},
        {"KEY_Status_Sound", 2, [] { return DataSaved::Get_Status_Sound(); }, 1},
        {"KEY_Is_Full_Energy", 0.5f, [] { return DataSaved::Get_Is_Full_Energy(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + engine::Preferences::Value_To_Text(c.stored));
        m_Contents->values.clear();
        // A warning is given once per key, and some keys have several rows. Without this reset the
        // second row for key_Energy would find its warning already used up.
        engine::Log::Reset_Once_Keys();
        Clear_Log();
        // Written straight into the store, since the setters would refuse or correct such values.
        Store_Raw(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        // The second read is on purpose: it must give the same default without a second warning,
        // which the count of exactly 1 then confirms.
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(Count_Warnings_Containing(c.key), 1u);
    }
}

// What is tested: the setters turn bad values away, so that they do not reach the save. Expected:
// not one of the calls writes, and the store is still empty at the end. No component is made, as
// its grants would fill the store.
TEST_F(DataSaved_Test, writes_of_values_that_do_not_exist_are_refused)
{
    DataSaved::Set_Skin_Character_Equipped(Type_Character::None);
    DataSaved::Set_Skin_Character_Equipped(static_cast<Type_Character>(12));
    // Player_3 is a valid Type_Player but not a boss, so it cannot be equipped as one. The reverse
    // case follows below, where Boss_Medusa is refused as the player whose character is being set.
    DataSaved::Set_Skin_Boss_Equipped(Type_Player::Player_3);
    DataSaved::Set_Type_Mode_Play(static_cast<Type_Mode_Play>(5));
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::None, true);
    DataSaved::Set_Is_Using_Skin_2(Type_Character::None, true);
    DataSaved::Set_Is_Bought_Skin_2(Type_Character::None, true);
    DataSaved::Set_Type_Character_Playing(Type_Player::Boss_Medusa, Type_Character::Miner, false);
    DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_1, static_cast<Type_Quest_Daily>(40));
    DataSaved::Set_Current_Language("");
    EXPECT_TRUE(m_Contents->values.empty());
}

// ---- Other rules ----

TEST_F(DataSaved_Test, counters_floor_at_zero_and_raise_their_signals)
{
    DataSaved& saved = Make_Data_Saved();
    int deaths = Count(saved.m_Live_Data_Other_Player_Die);
    int tutorial = Count(saved.m_Live_Data_Index_Claimed_Mission_Tutorial);
    int gift_coins = Count(saved.m_Live_Data_Coin_In_Game_Change);
    DataSaved::Increase_Count_Other_Player_Die(2);
    // 2 - 5 stops at 0. The decrease is still announced, which makes two signals for two calls.
    DataSaved::Decrease_Count_Other_Player_Die(5);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
    EXPECT_EQ(Raised(deaths), 2);
    // Nothing was stored for this item, so the decrease starts from the default of 1. The repair
    // station below starts from the one granted at install.
    DataSaved::Decrease_Sum_Item_Support(Type_Item_Support::Meteorite, 4);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Meteorite), 0);
    DataSaved::Decrease_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 3);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 0);
    DataSaved::Increase_Index_Claimed_Mission_Tutorial();
    EXPECT_EQ(DataSaved::Get_Index_Claimed_Mission_Tutorial(), 1);
    EXPECT_EQ(Raised(tutorial), 1);
    DataSaved::Increase_Coin_In_Game(7);
    // Setting the counter to 0 is announced like any other change, so the increase and the reset
    // make two signals.
    DataSaved::Set_Coin_In_Game(0);
    EXPECT_EQ(Raised(gift_coins), 2);
    DataSaved::Increase_Sum_Vampire_Died(3);
    DataSaved::Reset_Sum_Vampire_Died();
    EXPECT_EQ(DataSaved::Get_Sum_Vampire_Died(), 0);
}

TEST_F(DataSaved_Test, random_characters_come_from_the_right_pool_and_student_when_it_is_empty)
{
    // Without the component Student is not granted, so exactly these three are owned and Student
    // belongs to the pool of characters not bought.
    for (Type_Character c : {Type_Character::Miner, Type_Character::Priest, Type_Character::Witch})
        DataSaved::Set_Skin_Character_Bought(c, true);
    // Student is both unowned and being tried, so the draw that leaves out the tried character has
    // to skip it, while the plain draw of unowned ones may return it.
    DataSaved::Set_Skin_Trying(Type_Character::Student);
    // The draws are random, so a single one could be right by luck; thirty make a wrong pool very
    // likely to show.
    for (int draw = 0; draw < 30; ++draw) {
        Type_Character bought = DataSaved::Get_Random_Skin_Bought();
        EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(bought)) << Enum_Name(bought);
        Type_Character not_bought = DataSaved::Get_Random_Skin_Not_Buy();
        EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(not_bought)) << Enum_Name(not_bought);
        Type_Character not_tried = DataSaved::Get_Random_Skin_Not_Buy_And_Try();
        EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(not_tried));
        EXPECT_NE(not_tried, Type_Character::Student);
    }
    EXPECT_FALSE(DataSaved::Check_Is_Bought_All_Skin_Character());
    // The enum's values include None, which is not a character that can be owned and is left out
    // here.
    for (Type_Character c : Enum_Values<Type_Character>())
        if (c != Type_Character::None) DataSaved::Set_Skin_Character_Bought(c, true);
    EXPECT_TRUE(DataSaved::Check_Is_Bought_All_Skin_Character());
    // With every character owned this pool is empty and Student is returned although it is owned.
    // A caller may therefore not take the result as proof that the character is still to be
    // bought.
    EXPECT_EQ(DataSaved::Get_Random_Skin_Not_Buy(), Type_Character::Student);
    m_Contents->values.clear();
    // The opposite case: nothing is owned, and Student is returned all the same.
    EXPECT_EQ(DataSaved::Get_Random_Skin_Bought(), Type_Character::Student);
}

// What is tested: the call the daily gift (and any other grant) gives a character with. Expected:
// the character is owned, and equipped when asked, in one change: a store that refuses the
// equipment keeps neither; None is refused and writes nothing.
TEST_F(DataSaved_Test, unlocking_a_character_owns_and_equips_it_in_one_change)
{
    EXPECT_TRUE(DataSaved::Unlock_Character(Type_Character::Repairer, false));
    EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Repairer));
    // Without the request to equip, the equipped character keeps its default, Student.
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Student);
    EXPECT_TRUE(DataSaved::Unlock_Character(Type_Character::Vampire_Hunter, true));
    EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Vampire_Hunter));
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Vampire_Hunter);

    // Only the equipment's key fails. Ownership must be dropped with it, and the character
    // equipped before stays in place.
    Fail_Writes_Touching("KEY_Skin_Character_Equipped");
    EXPECT_FALSE(DataSaved::Unlock_Character(Type_Character::Witch, true));
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Type_Character::Witch));
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Vampire_Hunter);

    // The number of stored values is compared and not emptiness, because the calls above have
    // already written.
    const std::size_t stored = m_Contents->values.size();
    EXPECT_FALSE(DataSaved::Unlock_Character(Type_Character::None, true));
    EXPECT_EQ(m_Contents->values.size(), stored);
}

// What is tested: the first read draws a character and saves it. Expected: later reads return the
// saved one, so the daily quest does not change its character while the player is working on it.
TEST_F(DataSaved_Test, the_quest_character_is_drawn_on_first_read_and_kept)
{
    // With a single owned character the random draw has only one possible result.
    DataSaved::Set_Skin_Character_Bought(Type_Character::Scientist, true);
    EXPECT_FALSE(Has("KEY_Type_Character_Mission_Daily"));
    EXPECT_EQ(DataSaved::Get_Type_Character_Mission_Daily(), Type_Character::Scientist);
    // The getter itself made this entry, unlike the getters that compute a default and leave the
    // store alone.
    EXPECT_EQ(Stored("KEY_Type_Character_Mission_Daily"), Preference_Value(5));
    // A second owned character makes a new draw visible: if each read drew again, five reads would
    // probably return Priest at least once.
    DataSaved::Set_Skin_Character_Bought(Type_Character::Priest, true);
    for (int read = 0; read < 5; ++read) EXPECT_EQ(DataSaved::Get_Type_Character_Mission_Daily(), Type_Character::Scientist);
}

TEST_F(DataSaved_Test, the_night_quest_level_defaults_to_the_unlocked_maximum)
{
    DataSaved::Set_Max_Level_Unlocked(6);
    // Nothing is stored for the quest yet, so it follows the unlocked maximum of 6.
    EXPECT_EQ(DataSaved::Get_Level_Night_Story_Quest(), 6);
    DataSaved::Set_Level_Night_Story_Quest(2);
    DataSaved::Inscrease_Level_Night_Story_Quest();
    // Once a level is stored, the maximum no longer counts: the increase starts from 2 and gives
    // 3, not 7.
    EXPECT_EQ(DataSaved::Get_Level_Night_Story_Quest(), 3);
}

// What is tested: the switch is consulted at each read and does not mark the tutorial as done.
// Expected: switched off it reads complete, and switched on again it reads incomplete, since
// nothing was saved in between.
TEST_F(DataSaved_Test, the_tutorial_reads_complete_while_tutorials_are_switched_off)
{
    Make_Root_Manager([](RootManager& root) { root.m_Is_On_Tutorials = false; });
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tutorial());
    RootManager::Instance()->m_Is_On_Tutorials = true;
    EXPECT_FALSE(DataSaved::Get_Is_Complete_Tutorial());
}

TEST_F(DataSaved_Test, a_completed_quest_is_reported_once_its_flag_has_landed)
{
    std::vector<std::pair<Type_Mission_Daily, Type_Quest_Daily>> reports;
    DataSaved::Set_Quest_Complete_Reporter([&](Type_Mission_Daily m, Type_Quest_Daily q) { reports.emplace_back(m, q); });
    // The reporter is given the kind of quest as well as the slot. The kind is looked up from what
    // is stored for that slot, so it has to be set first.
    DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_2, Type_Quest_Daily::Upgrade_Bed_LV_8);
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, false);
    {
        // Inside an abandoned batch the flag never lands, so neither this true nor the false
        // before it may have been reported.
        Save_Batch abandoned;
        DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    }
    EXPECT_TRUE(reports.empty());
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, Type_Mission_Daily::Mission_2);
    EXPECT_EQ(reports[0].second, Type_Quest_Daily::Upgrade_Bed_LV_8);
    // The screens write true again at every later check; only a quest fulfilled anew is reported.
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    EXPECT_EQ(reports.size(), 1u);
    // Clearing the flag makes the slot ready again, so the next true counts as a newly fulfilled
    // quest and brings the second report.
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, false);
    DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2, true);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(DataSaved_Test, removed_ads_stay_removed_and_the_language_test_ignores_case)
{
    DataSaved::Set_Is_Remove_Ads(true);
    // Removal goes one way: writing false afterwards does not bring the ads back.
    DataSaved::Set_Is_Remove_Ads(false);
    EXPECT_TRUE(DataSaved::Get_Is_Remove_Ads());
    // The language is set in the engine's localization and not through the saved language, and the
    // check has to follow it there.
    engine::Localization::Set_Current_Language("Vietnamese");
    EXPECT_TRUE(DataSaved::Is_Vietnamese_Lang());
}

// What is tested: this signal carries a value, unlike the currency signals, whose listeners read
// the balance themselves. Both true and false are sent, so that a signal which only ever turns on
// would fail.
TEST_F(DataSaved_Test, the_crucifix_tutorial_signal_carries_the_given_value)
{
    DataSaved& saved = Make_Data_Saved();
    saved.Notify_Data_Can_Build_Crucific_Tutorial_Change(true);
    EXPECT_TRUE(saved.m_Live_Data_Can_Build_Crucific_Tutorial->Value());
    saved.Notify_Data_Can_Build_Crucific_Tutorial_Change(false);
    EXPECT_FALSE(saved.m_Live_Data_Can_Build_Crucific_Tutorial->Value());
    saved.m_Live_Data_Coin_Change.reset();
    saved.Notify_Data_Coin_Change();   // an unwired signal is skipped
}

TEST_F(DataSaved_Test, time_stamps_past_2038_are_stored_as_the_last_second_that_fits)
{
    // 2 to the power of 33 is 8589934592, far above the largest int, 2147483647. The 64-bit type
    // is needed for the shift itself, because 1 << 33 does not fit an int.
    DataSaved::Set_Last_Claim_Date(std::int64_t{1} << 33);
    // The stamp is held at the largest int. Cutting off its upper bits would have given 0 here, a
    // date in 1970.
    EXPECT_EQ(DataSaved::Get_Last_Claim_Date(), std::numeric_limits<int>::max());
    EXPECT_EQ(Count_Warnings_Containing("does not fit"), 1u);
}

// What is tested: the lookup from a logical key, without the stored suffix, to the kind of value
// it holds. Expected: fixed keys and real members of a key family are known, and a name that only
// resembles one is not.
TEST_F(DataSaved_Test, key_rules_know_every_family_member_and_nothing_else)
{
    struct Case {
        const char* logical_key;
        bool known;
        Save_Value_Kind kind;
    };
    // A family accepts exactly the names its setters can compose. Level 7 is written as 7, so 007
    // is not known and a level cannot have two names; -1 and None are no members, and Player_1 is
    // no boss. In the rows marked unknown the kind is only a filler and is not compared.
    const Case cases[] = {
        {"key_coin", true, Save_Value_Kind::Int},
        {"KEY_Is_Full_Energy", true, Save_Value_Kind::Bool},
        {"KEY_Last_Claim_Date", true, Save_Value_Kind::Stamp},
        {"Current_Language", true, Save_Value_Kind::Text},
        {"KEY_LEVEL_COMPLETE_0", true, Save_Value_Kind::Bool},
        {"KEY_LEVEL_COMPLETE_MODE_CHALLENGE_19", true, Save_Value_Kind::Bool},
        {"KEY_LEVEL_COMPLETE_007", false, Save_Value_Kind::Bool},
        {"KEY_LEVEL_COMPLETE_-1", false, Save_Value_Kind::Bool},
        {"KEY_Is_First_Time_Collect_Reward_Story_3", true, Save_Value_Kind::Bool},
        {"KEY_Is_First_Time_Collect_Reward_Boss_3", false, Save_Value_Kind::Bool},
        {"KEY_Skin_Character_Bought_Zues", true, Save_Value_Kind::Bool},
        {"KEY_Skin_Character_Bought_None", false, Save_Value_Kind::Bool},
        {"KEY_Skin_Boss_Bought_Boss_Medusa", true, Save_Value_Kind::Bool},
        {"KEY_Skin_Boss_Bought_Player_1", false, Save_Value_Kind::Bool},
        {"KEY_Is_Using_Skin_2Witch", true, Save_Value_Kind::Bool},
        {"KEY_Type_Character_Playing_Player_8", true, Save_Value_Kind::Int},
        {"KEY_Type_Quest_Mission_DailyMission_1", true, Save_Value_Kind::Int},
        {"KEY_Type_Quest_Mission_DailyNone", false, Save_Value_Kind::Int},
        {"KEY_Sum_Item_Shop_Turret_Repair_Station", true, Save_Value_Kind::Int},
        {"First_Install_App", true, Save_Value_Kind::Bool},
        {"KEY_Is_Statistics_On", true, Save_Value_Kind::Bool},
        {"KEY_Is_Reminders_On", true, Save_Value_Kind::Bool},
        {"key_coins", false, Save_Value_Kind::Int},
    };
    for (const Case& c : cases) {
        std::optional<Save_Key_Rule> rule = DataSaved::Get_Key_Rule(c.logical_key);
        EXPECT_EQ(rule.has_value(), c.known) << c.logical_key;
        // The kind is compared only when a rule was found and expected; a wrong result of the
        // lookup has already been reported by the check above.
        if (rule && c.known) {
            EXPECT_EQ(rule->m_Kind, c.kind) << c.logical_key;
        }
    }
}

} // namespace
