// The monster's bar drawn from its health: the pictures follow every change of the model beside them.
#include "ui/match/Health_Bar_View.h"

#include <gtest/gtest.h>

#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using Health_Bar_View_Test = test_support::Engine_Fixture;

// What is tested: the view drawn from the model on the same object. Expected: after each change the
// pictures show what the model says, the fill at its fraction, and the label goes with the death.
TEST_F(Health_Bar_View_Test, the_view_draws_what_the_model_says_after_every_change)
{
    engine::Scene_Object& object = Make_Object("Bar");
    auto& background = Make_Object("Background", &object).Add_Component<engine::Sprite_Renderer>("bar/health_bg");
    auto& fill = Make_Object("Fill", &object).Add_Component<engine::Sprite_Renderer>("bar/health_fill_monster");
    auto& label = Make_Object("Label", &object).Add_Component<engine::World_Text>("Lv 1");
    Health_Bar_View::Attach(object, background, fill, &label);
    Health_Bar& bar = object.Add_Component<Health_Bar>();
    bar.Increae_Max_Health(80.0f, true);
    Run_Frames(1);
    EXPECT_FALSE(fill.Is_Enabled());
    bar.Take_Damage(20.0f, {}, {});
    EXPECT_TRUE(background.Is_Enabled());
    EXPECT_TRUE(fill.Is_Enabled());
    EXPECT_FLOAT_EQ(fill.Get_Fill_Amount(), 0.75f);
    bar.Set_Force_Show_Progress(false);
    EXPECT_FALSE(background.Is_Enabled());
    EXPECT_TRUE(label.Is_Enabled());
    bar.Take_Damage(100.0f, {}, {});
    EXPECT_FALSE(fill.Is_Enabled());
    EXPECT_FALSE(label.Is_Enabled());
    EXPECT_FLOAT_EQ(fill.Get_Fill_Amount(), 0.0f);
}

} // namespace
