// The kill reward's pop-up: its line for each currency, its rise once it has started with its data, and its end.
#include "ui/match/Layout_Anim_Boss_Die.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "engine/World_Text.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using Layout_Anim_Boss_Die_Test = test_support::Engine_Fixture;

TEST_F(Layout_Anim_Boss_Die_Test, the_line_names_the_currency_by_its_sprite_then_the_amount)
{
    EXPECT_EQ(Layout_Anim_Boss_Die::Get_Content(Type_Money::Money, 100), "<sprite=3> +100");
    EXPECT_EQ(Layout_Anim_Boss_Die::Get_Content(Type_Money::Coin, 5), "<sprite=2> +5");
}

// What is tested: the pop-up made from its template under the content's name and given Money 100 before
// its first frame. Expected: it plays from its first frame (the money picture, "+100", rising), and is
// gone 3 s after it started.
TEST_F(Layout_Anim_Boss_Die_Test, it_plays_once_started_with_its_data_and_goes_three_seconds_later)
{
    Game_Content content;
    content.m_Data_Prefap_In_Game.m_Pref_Layout_Anim_Boss_Die = "prefab/boss_die_reward";
    Layout_Anim_Boss_Die::Register_Template(Get_Engine().Get_Templates(), content);
    engine::Scene_Object* object = Get_Engine().Get_Templates().Instantiate(Get_Scene(), "prefab/boss_die_reward");
    ASSERT_NE(object, nullptr);
    auto* popup = object->Get_Component<Layout_Anim_Boss_Die>();
    ASSERT_NE(popup, nullptr);
    popup->Set_Data(Type_Money::Money, 100);
    EXPECT_FALSE(popup->Get_Is_Playing());
    engine::Handle<engine::Scene_Object> handle = object;
    const float start_Y = object->Get_Position().y;
    Run_Frames(1);
    const double started = Game_Time();
    EXPECT_TRUE(popup->Get_Is_Playing());
    EXPECT_EQ(popup->Get_Content(), "<sprite=3> +100");
    EXPECT_EQ(popup->m_Icon->Get_Sprite_Name(), "icon/money");
    EXPECT_EQ(popup->m_Txt_Content->Get_Text(), "+100");
    Run_Seconds(1.5);
    EXPECT_NEAR(object->Get_Position().y - start_Y, Layout_Anim_Boss_Die::k_Height_Rise, 1e-4f);
    while (handle && Game_Time() - started < 5.0) Run_Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_NEAR(Game_Time() - started, Layout_Anim_Boss_Die::k_Time_Destroy, 0.021);
}

} // namespace
