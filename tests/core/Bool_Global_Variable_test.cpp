// Live signals: notification on every write, re-entrancy, and listeners changing during a notification.
#include "core/Bool_Global_Variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using test_support::Plain_Component;

// Pins down how a signal calls its listeners: synchronously inside Set_Value, in the order they
// were added, and on a write that changes nothing as well. Because calls are nested rather than
// queued, a listener may write another signal, write its own, or change the listener list while it
// is being walked. Listeners tied to a component additionally need a running engine, so that case
// has its own fixture.
TEST(Bool_Global_Variable, same_value_written_twice_notifies_twice)
{
    Bool_Global_Variable signal("Coin_Change");
    int notified = 0;
    signal.OnValueChanged.Add_Listener([&] { ++notified; });
    signal.Set_Value(true);
    signal.Set_Value(true);
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(signal.Value());
}

TEST(Bool_Global_Variable, signal_written_inside_another_listener_notifies_before_the_outer_write_returns)
{
    Bool_Global_Variable outer("Outer");
    Bool_Global_Variable inner("Inner");
    std::vector<std::string> order;
    // Reading the value here shows that it is stored before the listeners are called.
    inner.OnValueChanged.Add_Listener([&] { order.push_back("inner sees " + std::string(inner.Value() ? "1" : "0")); });
    outer.OnValueChanged.Add_Listener([&] {
        order.push_back("outer first");
        inner.Set_Value(true);
        order.push_back("outer after inner");
    });
    outer.OnValueChanged.Add_Listener([&] { order.push_back("outer second"); });
    outer.Set_Value(true);
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"outer first", "inner sees 1", "outer after inner", "outer second",
                                               "returned"}));
}

TEST(Bool_Global_Variable, listeners_added_or_removed_during_a_notification)
{
    Bool_Global_Variable signal("Changing");
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference; the real id is
    // assigned only when the second listener is added.
    Signal_Event::Listener_Id second = 0;
    signal.OnValueChanged.Add_Listener([&] {
        calls += 'a';
        signal.OnValueChanged.Remove_Listener(second);   // removed before it runs: it does not run
        signal.OnValueChanged.Add_Listener([&] { calls += 'n'; });   // waits for the next write
    });
    second = signal.OnValueChanged.Add_Listener([&] { calls += 'b'; });
    signal.Set_Value(true);
    EXPECT_EQ(calls, "a");
    // On the second write the removal finds nothing left to remove, the 'n' added during the first
    // write runs, and the newly added one waits again, which gives "an".
    calls.clear();
    signal.Set_Value(false);
    EXPECT_EQ(calls, "an");
}

TEST(Bool_Global_Variable, writing_itself_from_its_own_listener_is_re_entrant)
{
    Bool_Global_Variable signal("Self");
    int depth = 0;
    int max_Depth = 0;
    signal.OnValueChanged.Add_Listener([&] {
        ++depth;
        max_Depth = std::max(max_Depth, depth);
        // The bound ends the recursion: the writes are true, false, true, and the third call stops
        // at depth 3.
        if (depth < 3) signal.Set_Value(!signal.Value());
        --depth;
    });
    signal.Set_Value(true);
    EXPECT_EQ(max_Depth, 3);
}

TEST(Bool_Global_Variable, stored_form_resets_to_the_initial_value)
{
    Bool_Global_Variable signal("Dead", false);
    signal.Set_Value(true);
    signal.OnBeforeSerialize();
    EXPECT_FALSE(signal.Value());
}

class Bool_Global_Variable_Owner_Test : public test_support::Engine_Fixture {};

TEST_F(Bool_Global_Variable_Owner_Test, listener_ends_with_its_owner)
{
    Bool_Global_Variable signal("Tick");
    auto& owner = Make_Object().Add_Component<Plain_Component>();
    int notified = 0;
    signal.OnValueChanged.Add_Listener(owner, [&] { ++notified; });
    signal.Set_Value(true);
    // The next write comes before any frame has run, so the listener must fall silent at Destroy
    // itself, not at the end of the frame.
    owner.Get_Object().Destroy();
    signal.Set_Value(true);
    Run_Frames(1);
    signal.Set_Value(true);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(signal.OnValueChanged.Get_Listener_Count(), 0u);
}

} // namespace
