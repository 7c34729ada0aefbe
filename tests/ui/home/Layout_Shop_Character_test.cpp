// The character strip: its tiles' states and prices, the monster tiles, the tap, and the paging order.
#include "ui/home/Layout_Shop_Character.h"

#include <gtest/gtest.h>

#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Shop_Home.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Info_Skin.h"

namespace {

class Layout_Shop_Character_Test : public test_support::Home_Fixture {
protected:
    Layout_Shop_Character& Open_Strip()
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.2);
        Tap(*home.Get_UI_Home()->Get_Btn_Shop_Character());
        Run_Frames(1);
        return *home.Get_Layout_Shop_Character();
    }
    static Item_Shop_Home* Tile_Of(const Layout_Shop_Character& strip, Type_Character character)
    {
        for (Item_Shop_Home* tile : strip.Get_Shown_Items())
            if (tile->m_Is_Character && tile->m_Type_Character == character) return tile;
        return nullptr;
    }
};

// What is tested: each tile's looks for the save's ownership, equipment and worn skin, against the
// shipped prices (Miner 20000 Money, Manager 50 gems, Zeus by daily gift). Expected: the equipped
// one is highlighted without a price; an owned one shows neither; one for sale shows its price with
// the picture of its currency, or the daily-gift label; the icon is the skin worn.
TEST_F(Layout_Shop_Character_Test, tiles_show_the_state_price_and_worn_skin_of_their_character)
{
    DataSaved::Set_Skin_Character_Bought(Type_Character::Repairer, true);
    DataSaved::Set_Skin_Character_Equipped(Type_Character::Repairer);
    DataSaved::Set_Is_Using_Skin_2(Type_Character::Repairer, true);
    Layout_Shop_Character& strip = Open_Strip();
    EXPECT_TRUE(strip.Get_Object().Is_Active_Self());
    EXPECT_EQ(strip.Get_Txt_Title(), "Characters");
    ASSERT_EQ(strip.Get_Shown_Items().size(), 10u);
    for (std::size_t i = 0; i < strip.m_All_Type_Characters.size(); ++i)
        EXPECT_EQ(strip.Get_Shown_Items()[i]->m_Type_Character, strip.m_All_Type_Characters[i]) << "tile " << i;

    struct Case {
        Type_Character character;
        Status_Item_Shop_Character status;
        bool highlight;
        const char* price;
        bool gem;
        bool money;
        bool daily_Gift;
        const char* icon;
    };
    const Case cases[] = {
        {Type_Character::Repairer, Status_Item_Shop_Character::Selected, true, "", false, false, false, "icon/character/repairer/skin_2"},
        {Type_Character::Student, Status_Item_Shop_Character::Bought, false, "", false, false, false, "icon/character/student/skin_1"},
        {Type_Character::Miner, Status_Item_Shop_Character::Normal, false, "20000", false, true, false, "icon/character/miner/skin_1"},
        {Type_Character::Manager, Status_Item_Shop_Character::Normal, false, "50", true, false, false, "icon/character/manager/skin_1"},
        {Type_Character::Zues, Status_Item_Shop_Character::Normal, false, "", false, false, true, "icon/character/zues/skin_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        Item_Shop_Home* tile = Tile_Of(strip, c.character);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->status_Item, c.status);
        EXPECT_EQ(tile->Get_Is_Highlight(), c.highlight);
        EXPECT_EQ(tile->Get_Is_Price_Shown(), c.status == Status_Item_Shop_Character::Normal);
        EXPECT_EQ(tile->Get_Txt_Price(), c.price);
        EXPECT_EQ(tile->Get_Is_Gem_Shown(), c.gem);
        EXPECT_EQ(tile->Get_Is_Money_Shown(), c.money);
        EXPECT_EQ(tile->Get_Is_Daily_Gift_Shown(), c.daily_Gift);
        EXPECT_EQ(tile->Get_Sprite_Icon(), c.icon);
    }
}

// What is tested: the strip in monster mode and a tile's tap. Expected: the monster tiles show in
// place of the characters, Dracula (owned and equipped from the first start) highlighted and
// Succubus priced in Money; tapping a tile opens the info panel on that tile's entry.
TEST_F(Layout_Shop_Character_Test, monster_mode_shows_the_monster_tiles_and_a_tap_opens_the_entry)
{
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    Layout_Shop_Character& strip = Open_Strip();
    EXPECT_EQ(strip.Get_Txt_Title(), "Monsters");
    const std::vector<Item_Shop_Home*> tiles = strip.Get_Shown_Items();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_FALSE(tiles[0]->m_Is_Character);
    EXPECT_EQ(tiles[0]->m_Type_Boss, Type_Player::Boss_Dracula);
    EXPECT_TRUE(tiles[0]->Get_Is_Highlight());
    EXPECT_EQ(tiles[1]->m_Type_Boss, Type_Player::Boss_Succubus);
    EXPECT_TRUE(tiles[1]->Get_Is_Money_Shown());
    EXPECT_EQ(tiles[1]->Get_Txt_Price(), "30000");

    Tap(*tiles[1]->Get_Button());
    UI_Info_Skin& info = *Home().Get_UI_Info_Skin();
    Run_Frames(1);
    EXPECT_TRUE(info.Get_Object().Is_Active_Self());
    EXPECT_FALSE(info.m_Is_Character);
    EXPECT_EQ(info.m_Type_Boss, Type_Player::Boss_Succubus);
    EXPECT_EQ(info.Get_Txt_Name(), "Succubus");

    // Back in occupant mode the same strip shows the characters again.
    info._Btn_Close_OnClick();
    strip._Btn_Close_OnClick();
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Player);
    strip.Open_UI();
    Run_Frames(1);
    EXPECT_EQ(strip.Get_Shown_Items().size(), 10u);
    EXPECT_EQ(strip.Get_Txt_Title(), "Characters");
}

// What is tested: the paging order over lists of ten, three, two, one and no entries. Expected:
// with ten, next visits positions 0 to 7 and wraps (the last two are never paged to), previous
// from 0 gives 7; a character not in the list counts as position 0; short lists never read before
// their first entry; an empty list keeps the character.
TEST_F(Layout_Shop_Character_Test, paging_skips_the_last_two_entries_and_stays_inside_short_lists)
{
    using C = Type_Character;
    Layout_Shop_Character& strip = Open_Strip();
    const std::vector<C> ten = strip.m_All_Type_Characters;
    ASSERT_EQ(ten.size(), 10u);
    struct Case {
        const char* what;
        std::vector<C> list;
        C from;
        C next;
        C previous;
    };
    const Case cases[] = {
        {"ten, first", ten, ten[0], ten[1], ten[7]},
        {"ten, position 6", ten, ten[6], ten[7], ten[5]},
        {"ten, position 7 wraps", ten, ten[7], ten[0], ten[6]},
        {"ten, the last entry", ten, ten[9], ten[0], ten[8]},
        {"not in the list", {C::Miner, C::Manager, C::Witch, C::Priest}, C::Student, C::Manager, C::Manager},
        {"three", {C::Miner, C::Manager, C::Witch}, C::Miner, C::Miner, C::Miner},
        {"two", {C::Miner, C::Manager}, C::Miner, C::Miner, C::Miner},
        {"two, second", {C::Miner, C::Manager}, C::Manager, C::Miner, C::Miner},
        {"one", {C::Witch}, C::Witch, C::Witch, C::Witch},
        {"none", {}, C::Scientist, C::Scientist, C::Scientist},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strip.m_All_Type_Characters = c.list;
        EXPECT_EQ(strip.Get_Next_Character(c.from), c.next);
        EXPECT_EQ(strip.Get_Prev_Character(c.from), c.previous);
    }
    strip.m_All_Type_Characters = ten;
    std::vector<C> visited{ten[0]};
    for (int i = 0; i < 9; ++i) visited.push_back(strip.Get_Next_Character(visited.back()));
    EXPECT_EQ(visited, (std::vector<C>{ten[0], ten[1], ten[2], ten[3], ten[4], ten[5], ten[6], ten[7], ten[0], ten[1]}));
}

} // namespace
