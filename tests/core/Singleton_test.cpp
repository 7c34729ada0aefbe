// Singletons keep one live instance; the recycle bin empties at once.
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/Recycle_Bin.h"
#include "tests/support/Engine_Fixture.h"

namespace {

// Counts Awake_Singleton calls, so that the tests can tell the instance that took the slot from a
// duplicate that was turned away. The tests look at handles and at the instance right after a
// change, before any frame has run, because the effect has to be immediate. They then run one
// frame and look again, which covers whatever the engine finishes later.
class Sample_Manager final : public Singleton<Sample_Manager> {
public:
    void Awake_Singleton() override { ++m_Woken; }
    int m_Woken = 0;
};

class Singleton_Test : public test_support::Engine_Fixture {};

TEST_F(Singleton_Test, second_instance_destroys_itself_and_leaves_the_first)
{
    auto& first = Make_Object("First").Add_Component<Sample_Manager>();
    EXPECT_EQ(Sample_Manager::Instance(), &first);
    auto& second_Object = Make_Object("Second");
    engine::Handle<engine::Scene_Object> second_Handle = second_Object;
    auto& second = second_Object.Add_Component<Sample_Manager>();
    EXPECT_EQ(second.m_Woken, 0);
    EXPECT_FALSE(second_Handle);
    EXPECT_EQ(Sample_Manager::Instance(), &first);
    // The instance is compared again after a frame, so that finishing off the duplicate cannot
    // clear the slot that first still holds.
    Run_Frames(1);
    EXPECT_EQ(Sample_Manager::Instance(), &first);
    EXPECT_EQ(first.m_Woken, 1);
}

TEST_F(Singleton_Test, destroying_the_instance_clears_it_and_a_new_one_may_take_over)
{
    auto& first = Make_Object("First").Add_Component<Sample_Manager>();
    EXPECT_TRUE(Sample_Manager::instanceExists());
    first.Get_Object().Destroy();
    EXPECT_FALSE(Sample_Manager::instanceExists());
    Run_Frames(1);
    auto& next = Make_Object("Next").Add_Component<Sample_Manager>();
    EXPECT_EQ(Sample_Manager::Instance(), &next);
}

TEST_F(Singleton_Test, recycle_bin_destroys_everything_under_it)
{
    auto& bin = Make_Object("Bin").Add_Component<Recycle_Bin>();
    engine::Handle<engine::Scene_Object> a = Make_Object("Spark", Recycle_Bin::Get_Bin_Object());
    engine::Handle<engine::Scene_Object> b = Make_Object("Coin", Recycle_Bin::Get_Bin_Object());
    // Both handles must turn false without a frame in between; the child count is read after one.
    bin.On_Restart();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    Run_Frames(1);
    EXPECT_EQ(bin.Get_Object().Get_Child_Count(), 0);
    EXPECT_TRUE(Recycle_Bin::instanceExists());
}

} // namespace
