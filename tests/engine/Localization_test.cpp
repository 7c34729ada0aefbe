// The current language: switching by name, refusing unknown names, telling listeners.
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include "tests/support/Engine_Fixture.h"

namespace {

using engine::Localization;

// Checks the static language state: a change by name either succeeds or leaves the language as it
// was, and listeners are called on a change. The state outlives a test, so the destructor resets
// it for the next.
class Localization_Test : public test_support::Engine_Fixture {
protected:
    ~Localization_Test() override { Localization::Reset(); }
};

TEST_F(Localization_Test, switches_by_name_and_refuses_unknown_names)
{
    EXPECT_EQ(Localization::Get_Current_Language(), "English");
    EXPECT_TRUE(Localization::Set_Current_Language("Vietnamese"));
    EXPECT_EQ(Localization::Get_Current_Language(), "Vietnamese");
    EXPECT_FALSE(Localization::Set_Current_Language("Klingon"));
    EXPECT_EQ(Localization::Get_Current_Language(), "Vietnamese");
    EXPECT_EQ(Localization::Get_Language_By_Index(1), "Vietnamese");
    // Indices past the end or below zero fall back to English instead of failing.
    EXPECT_EQ(Localization::Get_Language_By_Index(7), "English");
    EXPECT_EQ(Localization::Get_Language_By_Index(-1), "English");
}

TEST_F(Localization_Test, listeners_hear_every_change_while_their_owner_lives)
{
    auto& owner = Make_Object().Add_Component<test_support::Plain_Component>();
    int heard = 0;
    Localization::Add_Listener(owner, [&] { ++heard; });
    Localization::Set_Current_Language("Vietnamese");
    // No frame runs between this and the next change, so destroying the owner must silence its
    // listener at once and the count stays 1.
    owner.Get_Object().Destroy();
    Localization::Set_Current_Language("English");
    EXPECT_EQ(heard, 1);
}

} // namespace
