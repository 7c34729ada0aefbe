// The skin tiles of the info panel: icons, statuses, buying and equipping skin 2, preview, and the binding after paging.
#include "ui/home/Layout_Skin.h"

#include <gtest/gtest.h>

#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/Item_Shop_Home.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Info_Skin.h"

namespace {

class Layout_Skin_Test : public test_support::Home_Fixture {
protected:
    UI_Info_Skin& Open_Info(Type_Character character)
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.2);
        home.Get_Layout_Shop_Character()->Open_UI();
        UI_Info_Skin& info = *home.Get_UI_Info_Skin();
        info.Open_UI(true, Type_Player::None, character);
        Run_Frames(1);
        return info;
    }
};

// What is tested: both tiles for a character's skin states, and for one with a single skin.
// Expected: each tile shows the icon of the skin it stands for; the skin worn reads Selected (the
// equipped state), skin 1 otherwise reads Bought (equip), skin 2 Bought once bought and Normal
// before (buy, at the table's price of the second skin); the buttons show only for an owner;
// Witch has no skin group and both tiles read Selected.
TEST_F(Layout_Skin_Test, tiles_show_their_own_skin_and_its_status)
{
    using S = Status_Item_Shop_Character;
    struct Case {
        const char* what;
        Type_Character character;
        bool owned;
        bool bought_Skin_2;
        bool wears_Skin_2;
        S skin_1;
        S skin_2;
    };
    const Case cases[] = {
        {"owned, skin 2 not bought", Type_Character::Miner, true, false, false, S::Selected, S::Normal},
        {"owned, skin 2 bought", Type_Character::Miner, true, true, false, S::Selected, S::Bought},
        {"owned, wearing skin 2", Type_Character::Miner, true, true, true, S::Bought, S::Selected},
        {"not owned", Type_Character::Repairer, false, false, false, S::Selected, S::Normal},
        {"one skin", Type_Character::Witch, true, false, false, S::Selected, S::Selected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Skin_Character_Bought(c.character, c.owned);
        DataSaved::Set_Is_Bought_Skin_2(c.character, c.bought_Skin_2);
        DataSaved::Set_Is_Using_Skin_2(c.character, c.wears_Skin_2);
        UI_Info_Skin& info = Open_Info(c.character);
        Layout_Skin& one = *info.Get_Layout_Skin(false);
        Layout_Skin& two = *info.Get_Layout_Skin(true);
        EXPECT_EQ(one.m_Status_Item, c.skin_1);
        EXPECT_EQ(two.m_Status_Item, c.skin_2);
        const bool has_Two = c.character != Type_Character::Witch;
        EXPECT_EQ(one.Get_Is_Shown(), has_Two);
        EXPECT_EQ(two.Get_Is_Shown(), has_Two);
        if (!has_Two) continue;
        const std::string name = c.character == Type_Character::Miner ? "miner" : "repairer";
        EXPECT_EQ(one.Get_Sprite_Icon(), "icon/character/" + name + "/skin_1");
        EXPECT_EQ(two.Get_Sprite_Icon(), "icon/character/" + name + "/skin_2");
        EXPECT_EQ(two.m_Price, 60);
        EXPECT_EQ(two.Get_Txt_Price(), "<sprite=0> 60");
        EXPECT_EQ(one.Get_Is_Buttons_Shown(), c.owned);
        EXPECT_EQ(two.Get_Is_Buy_Shown(), c.owned && c.skin_2 == S::Normal);
        EXPECT_EQ(two.Get_Is_Equip_Shown(), c.owned && c.skin_2 == S::Bought);
        EXPECT_EQ(one.Get_Is_Equipped_Shown(), c.owned && c.skin_1 == S::Selected);
        EXPECT_EQ(info.m_Is_Using_Skin_2, c.wears_Skin_2) << "the preview opens on the skin worn";
    }
}

// What is tested: buying skin 2 and wearing it. Expected: too few gems change nothing and say so;
// enough take exactly the tile's price and leave the skin to equip; equipping stores it, the
// preview follows, the home figure and the strip tile show skin 2, and skin 1 can be equipped back.
TEST_F(Layout_Skin_Test, skin_2_is_bought_for_the_tile_price_then_worn_at_home_and_in_the_strip)
{
    DataSaved::Set_Skin_Character_Bought(Type_Character::Manager, true);
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Manager);
    DataSaved::Set_Coin(79, false);
    UI_Info_Skin& info = Open_Info(Type_Character::Manager);
    Layout_Skin& one = *info.Get_Layout_Skin(false);
    Layout_Skin& two = *info.Get_Layout_Skin(true);
    ASSERT_EQ(two.m_Price, 80);
    EXPECT_FALSE(two.Get_Is_Buy_Active());
    Tap(*two.Get_Btn_Buy());
    EXPECT_FALSE(DataSaved::Get_Is_Bought_Skin_2(Type_Character::Manager));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 79);
    EXPECT_EQ(info.Get_Txt_Notice(), "Not enough gems");

    DataSaved::Set_Coin(100, true);
    EXPECT_TRUE(two.Get_Is_Buy_Active());
    Tap(*two.Get_Btn_Buy());
    EXPECT_TRUE(DataSaved::Get_Is_Bought_Skin_2(Type_Character::Manager));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 20);
    EXPECT_FALSE(DataSaved::Get_Is_Using_Skin_2(Type_Character::Manager)) << "buying does not dress it";
    EXPECT_TRUE(two.Get_Is_Equip_Shown());

    Tap(*two.Get_Btn_Equip());
    EXPECT_TRUE(DataSaved::Get_Is_Using_Skin_2(Type_Character::Manager));
    EXPECT_TRUE(info.m_Is_Using_Skin_2);
    EXPECT_EQ(info.Get_Sprite_Icon(), "home/figure/character/manager/skin_2");
    EXPECT_EQ(Home().Get_UI_Home()->Get_Sprite_Figure(), "home/figure/character/manager/skin_2");
    for (Item_Shop_Home* tile : Home().Get_Layout_Shop_Character()->Get_Shown_Items()) {
        if (tile->m_Type_Character == Type_Character::Manager) {
            EXPECT_EQ(tile->Get_Sprite_Icon(), "icon/character/manager/skin_2");
        }
    }
    EXPECT_TRUE(two.Get_Is_Equipped_Shown());
    EXPECT_TRUE(one.Get_Is_Equip_Shown());
    Tap(*one.Get_Btn_Equip());
    EXPECT_FALSE(DataSaved::Get_Is_Using_Skin_2(Type_Character::Manager));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 20);
}

// What is tested: the binding of the tiles after paging, and the preview. Expected: after paging
// from the Student to the Miner both tiles stand for the Miner, so a skin bought on them is the
// Miner's and not the Student's; tapping a skin's icon previews it in the large icon and stores
// nothing, and paging back to the character reads the skin worn again.
TEST_F(Layout_Skin_Test, tiles_follow_the_character_shown_after_paging_and_preview_stores_nothing)
{
    DataSaved::Set_Skin_Character_Bought(Type_Character::Miner, true);
    DataSaved::Set_Coin(200, false);
    UI_Info_Skin& info = Open_Info(Type_Character::Student);
    Layout_Skin& two = *info.Get_Layout_Skin(true);
    EXPECT_EQ(two.m_Type_Character, Type_Character::Student);
    info._Btn_Next_OnClick();
    ASSERT_EQ(info.m_Type_Character, Type_Character::Miner);
    EXPECT_EQ(two.m_Type_Character, Type_Character::Miner);
    EXPECT_EQ(info.Get_Layout_Skin(false)->m_Type_Character, Type_Character::Miner);
    Tap(*two.Get_Btn_Buy());
    EXPECT_TRUE(DataSaved::Get_Is_Bought_Skin_2(Type_Character::Miner));
    EXPECT_FALSE(DataSaved::Get_Is_Bought_Skin_2(Type_Character::Student));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 140);

    Tap(*two.Get_Btn_Change_Skin());
    EXPECT_TRUE(info.m_Is_Using_Skin_2);
    EXPECT_TRUE(two.Get_Is_Previewed());
    EXPECT_EQ(info.Get_Sprite_Icon(), "home/figure/character/miner/skin_2");
    EXPECT_FALSE(DataSaved::Get_Is_Using_Skin_2(Type_Character::Miner));
    Tap(*two.Get_Btn_Change_Skin());
    EXPECT_TRUE(info.m_Is_Using_Skin_2) << "a tile previews its own skin; it does not flip back";
    info._Btn_Prev_On_Click();
    info._Btn_Next_OnClick();
    EXPECT_FALSE(info.m_Is_Using_Skin_2);
}

} // namespace
