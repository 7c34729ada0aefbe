// The upgrade panel: what each kind offers, prices and refusals by the rules, upgrading, removal with half back.
#include "ui/match/UI_Upgrade.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rich_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Fake_Ads.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Fix_Door_Now.h"
#include "ui/match/UI_GamePlay.h"

namespace {

using ui_test::Match_UI_Fixture;
using UI_Upgrade_Test = Match_UI_Fixture;

// The item of `kind` at `level` in the room: the bed, the door, or a gift build.
Base_Turret* Item_At_Level(Room_Controller& room, Type_Turret kind, int level)
{
    // Returns null when the room has no such bed or door, or when the gift build fails, so callers
    // assert on the result before they use it.
    Base_Turret* item = nullptr;
    if (kind == Type_Turret::Bed) {
        item = room.Get_Bed_Controller();
    } else if (kind == Type_Turret::Door) {
        item = room.Get_Door_Of_Room();
    } else {
        // Gift levels of turrets and energy towers count from 1.
        const bool is_One_Based = kind == Type_Turret::Turret || kind == Type_Turret::Energy_Tower;
        // The tests count levels from 0, so a turret wanted at level 2 is asked for as gift level
        // 3. For the other gift kinds the wanted level is ignored and 1 is passed, so their cases
        // have to use level 0.
        return room.Build_Turret_From_Gift(kind, is_One_Based ? level + 1 : 1, false);
    }
    // Raises the item by this many steps rather than to a fixed level, so the result equals the
    // wanted level only for a bed or door still at level 0.
    for (int i = 0; i < level && item; ++i) item->InCrease_Level();
    return item;
}

// ---- Upgrades: one rule, many cases ----

struct Upgrade_Case {
    // Becomes part of the test's name through the name generator, so it must be unique among the
    // cases and hold only letters, digits and underscores.
    const char* name;
    Type_Turret kind;
    int level;
    int coins;
    int energy;
    // Steps given to the room's door before the item is fetched. In a case about the door itself
    // they would add to its own level and fail the level check.
    int door_Upgrades = 0;
    int energy_Tower_Level = -1;   // -1: none built
    bool is_Discounted_Character = false;
    bool has_Free_Upgrade_Credit = false;
    // The price after any discount or credit: it is compared with the offer and then subtracted
    // from the purse.
    Model_Price price;
    bool is_Can_Buy = false;
    const char* reason = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Upgrade_Case& c, std::ostream* out) { *out << c.name; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added here. TestWithParam would bring in that base a second time.
class UI_Upgrade_Rules : public Match_UI_Fixture, public ::testing::WithParamInterface<Upgrade_Case> {};

// What is tested: the upgrade entry of the panel of one of the human's items. Expected: its price and
// refusal are the rules' (discount, free-upgrade credit; requirement, gold, energy), and a tap on it
// raises the item one level exactly when the rules allow, spending exactly the price shown.
TEST_P(UI_Upgrade_Rules, the_upgrade_shows_the_rules_price_and_refusal_and_a_tap_spends_exactly_that_price)
{
    const Upgrade_Case& c = GetParam();
    if (c.is_Discounted_Character) {
        m_Record->m_All_Player_Join_Game[0].type_Character = Type_Character::Vampire_Hunter;
        DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Vampire_Hunter, true);
    }
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    for (int i = 0; i < c.door_Upgrades; ++i) room->Get_Door_Of_Room()->InCrease_Level();
    if (c.energy_Tower_Level >= 0) {
        ASSERT_NE(Item_At_Level(*room, Type_Turret::Energy_Tower, c.energy_Tower_Level), nullptr);
    }
    Base_Turret* item = Item_At_Level(*room, c.kind, c.level);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->Get_Level_Curr(), c.level);
    if (c.has_Free_Upgrade_Credit) {
        DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true);
        DataSaved::Set_Count_Other_Player_Die(1);
    }
    Set_Purse(c.coins, c.energy);
    Run_Frames(1);
    item->On_Ready_Click_Turret();
    Run_Frames(1);
    ASSERT_TRUE(Upgrade().Get_Object().Is_Active_Self());
    const Model_Item_Upgrade* found = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_Normal);
    ASSERT_NE(found, nullptr);
    const Model_Item_Card* offer = &found->card;
    EXPECT_EQ(offer->price.price_Coin, c.price.price_Coin);
    EXPECT_EQ(offer->price.price_Energy, c.price.price_Energy);
    EXPECT_EQ(offer->is_Can_Take, c.is_Can_Buy);
    EXPECT_EQ(offer->reason, c.reason);

    EXPECT_FALSE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Upgrade_Normal));   // not ready yet
    Wait_Ready();
    m_Sounds.clear();
    Upgrade().Get_Btn_Offer(Type_Item_Upgrade::Upgrade_Normal)->Click();
    if (c.is_Can_Buy) {
        EXPECT_EQ(item->Get_Level_Curr(), c.level + 1);
        EXPECT_EQ(Human().Get_Sum_Coin(), c.coins - c.price.price_Coin);
        EXPECT_EQ(Human().Get_Sum_Energy(), c.energy - c.price.price_Energy);
        EXPECT_FALSE(Upgrade().Get_Object().Is_Active_Self());
        EXPECT_TRUE(m_Sounds.empty());   // the upgrade's own sound, no click over it
        if (c.has_Free_Upgrade_Credit) {
            EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
        }
    } else {
        EXPECT_EQ(item->Get_Level_Curr(), c.level);
        EXPECT_EQ(Human().Get_Sum_Coin(), c.coins);
        EXPECT_EQ(Human().Get_Sum_Energy(), c.energy);
        EXPECT_TRUE(Upgrade().Get_Object().Is_Active_Self());
        EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    }
}

std::vector<Upgrade_Case> Upgrade_Cases()
{
    std::vector<Upgrade_Case> cases;
    // Hands back a reference to the stored case so that one more field can be set in the same
    // statement. The reference must not be kept, since the next add may reallocate the vector.
    auto add = [&](const char* name, Type_Turret kind, int level, int coins, int energy, Model_Price price, bool can,
                   const char* reason = "") -> Upgrade_Case& {
        Upgrade_Case c;
        c.name = name;
        c.kind = kind;
        c.level = level;
        c.coins = coins;
        c.energy = energy;
        c.price = price;
        c.is_Can_Buy = can;
        c.reason = reason;
        return cases.emplace_back(c);
    };
    // This case and the next sit on the two sides of the limit: 50 coins buy at a price of 50, 49
    // do not.
    add("bed_paid_exactly", Type_Turret::Bed, 0, 50, 0, {50, 0}, true);
    add("bed_one_coin_short", Type_Turret::Bed, 0, 49, 0, {50, 0}, false, "Not enough gold");
    // The purse of 1000 covers the price of 90, so the refusal comes from the door alone. The
    // message counts levels from 1: its "Lv 2" is met in the next case by a single door step,
    // level 1 in the tests' own count.
    add("bed_needs_the_door", Type_Turret::Bed, 2, 1000, 0, {90, 0}, false, "Needs Kind 1 L1 Lv 2");
    add("bed_with_the_door_upgraded", Type_Turret::Bed, 2, 90, 0, {90, 0}, true).door_Upgrades = 1;
    add("door_paid_exactly", Type_Turret::Door, 1, 55, 0, {55, 0}, true);
    // Gold is plentiful here, so the one missing energy, 9 against 10, is the only possible ground
    // for refusal.
    add("turret_one_energy_short", Type_Turret::Turret, 1, 1000, 9, {95, 10}, false, "Not enough energy");
    // No tower is built, and both gold and energy suffice. The following case builds the tower at
    // level 1 and pays exactly 130 and 15.
    add("turret_needs_the_energy_tower", Type_Turret::Turret, 2, 1000, 100, {130, 15}, false, "Needs Kind 3 L1 Lv 2");
    add("turret_with_the_energy_tower", Type_Turret::Turret, 2, 130, 15, {130, 15}, true).energy_Tower_Level = 1;
    add("energy_tower_paid_exactly", Type_Turret::Energy_Tower, 0, 60, 0, {60, 0}, true);
    // The purse holds just the discounted price, so the purchase would fail if the discount were
    // shown but not applied.
    add("discount_of_the_characters_second_skill", Type_Turret::Turret, 0, 49, 0, {49, 0}, true).is_Discounted_Character =
        true;
    // With an empty purse the upgrade can succeed only if the credit brings the whole price down
    // to zero.
    add("free_upgrade_credit", Type_Turret::Door, 0, 0, 0, {0, 0}, true).has_Free_Upgrade_Credit = true;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, UI_Upgrade_Rules, ::testing::ValuesIn(Upgrade_Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Removal: one rule, many cases ----

struct Remove_Case {
    const char* name;
    Type_Turret kind;
    int level;
    // Half of each part of the price, rounded down: 95 coins and 10 energy give back 47 and 5.
    Model_Price refund;
};

void PrintTo(const Remove_Case& c, std::ostream* out) { *out << c.name; }

class UI_Upgrade_Removal : public Match_UI_Fixture, public ::testing::WithParamInterface<Remove_Case> {};

TEST_P(UI_Upgrade_Removal, removal_gives_back_half_the_current_price_and_puts_the_tile_back)
{
    const Remove_Case& c = GetParam();
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Base_Turret* item = Item_At_Level(*room, c.kind, c.level);
    ASSERT_NE(item, nullptr);
    Set_Purse(10, 1);
    Run_Frames(1);
    const int tiles = room->Get_Count_Ground_Can_Build() + room->Get_Count_Ground_Using_Build_Turret();
    const int built = Human().Get_Total_Builded(c.kind);
    item->On_Ready_Click_Turret();
    Wait_Ready();
    const Model_Item_Upgrade* offer = Upgrade().Find_Offer(Type_Item_Upgrade::Remove_Item);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->card.price.price_Coin, c.refund.price_Coin);
    EXPECT_EQ(offer->card.price.price_Energy, c.refund.price_Energy);
    m_Sounds.clear();
    Tap(*Upgrade().Get_Btn_Offer(Type_Item_Upgrade::Remove_Item));
    EXPECT_EQ(Human().Get_Sum_Coin(), 10 + c.refund.price_Coin);
    EXPECT_EQ(Human().Get_Sum_Energy(), 1 + c.refund.price_Energy);
    EXPECT_EQ(Human().Get_Total_Builded(c.kind), built - 1);
    EXPECT_EQ(room->Get_Count_Ground_Can_Build() + room->Get_Count_Ground_Using_Build_Turret(), tiles + 1);
    EXPECT_FALSE(Upgrade().Get_Object().Is_Active_Self());
    EXPECT_TRUE(m_Sounds.empty());   // the removal's own back sound, no click over it
}

INSTANTIATE_TEST_SUITE_P(Cases, UI_Upgrade_Removal,
                         ::testing::Values(Remove_Case{"turret_of_80", Type_Turret::Turret, 0, {40, 0}},
                                           Remove_Case{"turret_of_95_and_10", Type_Turret::Turret, 2, {47, 5}},
                                           Remove_Case{"garlic_of_200", Type_Turret::Garlic, 0, {100, 0}},
                                           Remove_Case{"repair_station_of_300_and_20", Type_Turret::Repair_Station, 0, {150, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What each kind offers ----

TEST_F(UI_Upgrade_Test, each_kind_offers_its_own_entries)
{
    struct Case {
        Type_Turret kind;
        int tutorial_Index;   // -1: the tutorial is complete
        std::vector<Type_Item_Upgrade> offers;
    };
    const Case cases[] = {
        // The bed and the door offer their next level by video too; no video exists yet, so it shows
        // as unavailable (below).
        {Type_Turret::Bed, -1, {Type_Item_Upgrade::Upgrade_Normal, Type_Item_Upgrade::Upgrade_By_Ads}},
        {Type_Turret::Door, -1, {Type_Item_Upgrade::Upgrade_Normal, Type_Item_Upgrade::Upgrade_By_Ads}},
        // Their own tutorial steps offer the paid (free) upgrade alone.
        {Type_Turret::Bed, 1, {Type_Item_Upgrade::Upgrade_Normal}},
        {Type_Turret::Door, 2, {Type_Item_Upgrade::Upgrade_Normal}},
        {Type_Turret::Turret, -1, {Type_Item_Upgrade::Upgrade_Normal, Type_Item_Upgrade::Remove_Item}},
        {Type_Turret::Energy_Tower, -1, {Type_Item_Upgrade::Upgrade_Normal, Type_Item_Upgrade::Remove_Item}},
        {Type_Turret::Mirror, -1, {Type_Item_Upgrade::Remove_Item}},
        {Type_Turret::Mine_Platinum, -1, {Type_Item_Upgrade::Remove_Item}},
        // The turret's first upgrade is a tutorial step: its removal is kept out of reach meanwhile.
        {Type_Turret::Turret, 4, {Type_Item_Upgrade::Upgrade_Normal}},
    };
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    for (const Case& c : cases) {
        DataSaved::Set_Is_Complete_Tutorial(c.tutorial_Index < 0);
        DataSaved::Set_Index_Claimed_Mission_Tutorial(std::max(0, c.tutorial_Index));
        Base_Turret* item = Item_At_Level(*room, c.kind, 0);
        ASSERT_NE(item, nullptr);
        item->On_Ready_Click_Turret();
        std::vector<Type_Item_Upgrade> shown;
        for (const Model_Item_Upgrade& offer : Upgrade().Get_Offers()) shown.push_back(offer.type_Item_Upgrade);
        EXPECT_EQ(shown, c.offers) << "kind " << static_cast<int>(c.kind) << ", tutorial step " << c.tutorial_Index;
        Upgrade().Close_UI();
    }
}

TEST_F(UI_Upgrade_Test, an_item_at_its_last_level_offers_no_upgrade_and_says_so)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Bed_Controller* bed = room->Get_Bed_Controller();
    for (int i = 0; i < 3; ++i) bed->InCrease_Level();
    ASSERT_FALSE(bed->Get_Has_Next_Level());
    // The tap itself shows the maximum-level notice instead of the panel.
    bed->On_Ready_Click_Turret();
    EXPECT_FALSE(Upgrade().Get_Object().Is_Active_Self());
    EXPECT_EQ(Display().Get_Txt_Notice(), "Max level");
    // Asked for all the same, the panel refuses the upgrade with its reason.
    Set_Purse(1000, 1000);
    Canvas().Open_UI_Upgrade(*bed, bed->Get_Type_Player(), bed->Get_Model_Info_Turret_Upgrade(),
                             bed->Get_Model_Info_Turret_Curr().price_Upgrades);
    const Model_Item_Upgrade* offer = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_Normal);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->card.is_Can_Take);
    EXPECT_EQ(offer->card.reason, "Max level");
    Wait_Ready();
    EXPECT_FALSE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Upgrade_Normal));
    EXPECT_EQ(Human().Get_Sum_Coin(), 1000);
}

TEST_F(UI_Upgrade_Test, the_panel_closes_when_its_item_is_destroyed_while_it_is_open)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Base_Turret* turret = Item_At_Level(*room, Type_Turret::Turret, 0);
    ASSERT_NE(turret, nullptr);
    turret->On_Ready_Click_Turret();
    ASSERT_TRUE(Upgrade().Get_Object().Is_Active_Self());
    // The item goes while the panel still refers to it. One frame later the panel must be closed
    // and hold no turret, so nothing can act on a destroyed item.
    turret->Remove_Item_By_Boss();
    Run_Frames(1);
    EXPECT_FALSE(Upgrade().Get_Object().Is_Active_Self());
    EXPECT_EQ(Upgrade().Get_Curr_Turret(), nullptr);
}

// ---- Refunds of small prices ----

// What is tested: removals of a garlic bought for small prices. Expected: each half rounded down; a
// part that gives nothing back leaves its layout out (price 1: no coin layout), and a removal giving
// nothing at all says so; the tap gives back exactly that.
TEST_F(UI_Upgrade_Test, a_refund_halves_each_part_and_a_part_of_nothing_shows_no_layout)
{
    struct Case {
        Model_Price price;
        Model_Price refund;
        Price_Layout layout;
        const char* price_Text;
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}, Price_Layout::None, "Nothing comes back"},
        {{3, 0}, {1, 0}, Price_Layout::Coin, "+ <sprite=0> 1"},
        {{1, 4}, {0, 2}, Price_Layout::Energy, "+ <sprite=1> 2"},
        {{5, 3}, {2, 1}, Price_Layout::Coin_Energy, "+ <sprite=0> 2  <sprite=1> 1"},
    };
    auto& garlic = m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Garlic)];
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price_Text);
        garlic.m_All_Price_Upgrades = {c.price};
        Base_Turret* item = room->Build_Turret_From_Gift(Type_Turret::Garlic, 1, false);
        ASSERT_NE(item, nullptr);
        Set_Purse(10, 10);
        item->On_Ready_Click_Turret();
        const Model_Item_Upgrade* offer = Upgrade().Find_Offer(Type_Item_Upgrade::Remove_Item);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->card.price.price_Coin, c.refund.price_Coin);
        EXPECT_EQ(offer->card.price.price_Energy, c.refund.price_Energy);
        EXPECT_EQ(offer->card.price_Layout, c.layout);
        EXPECT_EQ(Upgrade().Get_Item(Type_Item_Upgrade::Remove_Item)->Get_Txt_Price(), c.price_Text);
        Wait_Ready();
        ASSERT_TRUE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Remove_Item));
        EXPECT_EQ(Human().Get_Sum_Coin(), 10 + c.refund.price_Coin);
        EXPECT_EQ(Human().Get_Sum_Energy(), 10 + c.refund.price_Energy);
    }
}

// ---- The item going while its panel is open ----

// What is tested: the item of an open panel goes — a monster skill destroys it, the door breaks, the
// match ends — and the player taps in that same frame. Expected: the removal gives nothing back (no
// money from nothing), the upgrade takes nothing, and the panel closes on the next frame.
TEST_F(UI_Upgrade_Test, a_tap_after_the_item_went_gives_and_takes_nothing_and_the_panel_closes)
{
    enum class Way { Monster_Skill, Door_Broken, Match_Ended };
    struct Case {
        const char* name;
        Type_Turret kind;
        Way way;
        Type_Item_Upgrade tap;
    };
    const Case cases[] = {
        {"removal_of_a_destroyed_turret", Type_Turret::Turret, Way::Monster_Skill, Type_Item_Upgrade::Remove_Item},
        {"upgrade_of_a_destroyed_turret", Type_Turret::Turret, Way::Monster_Skill, Type_Item_Upgrade::Upgrade_Normal},
        {"upgrade_of_a_broken_door", Type_Turret::Door, Way::Door_Broken, Type_Item_Upgrade::Upgrade_Normal},
        {"removal_after_the_end", Type_Turret::Garlic, Way::Match_Ended, Type_Item_Upgrade::Remove_Item},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room_Controller* room = Start_And_Sleep();
        ASSERT_NE(room, nullptr);
        Base_Turret* item = Item_At_Level(*room, c.kind, 0);
        ASSERT_NE(item, nullptr);
        Set_Purse(1000, 100);
        item->On_Ready_Click_Turret();
        Wait_Ready();
        ASSERT_TRUE(Upgrade().Get_Object().Is_Active_Self());
        if (c.way == Way::Monster_Skill) item->Remove_Item_By_Boss();
        if (c.way == Way::Door_Broken) {
            auto* door = static_cast<Door_Controller*>(item);
            door->Take_Damage(door->Get_Curr_HP() + 1.0f, nullptr);
            // The fix is offered; declined, the door breaks.
            ASSERT_NE(Canvas().Get_UI_Fix_Door_Now(), nullptr);
            Canvas().Get_UI_Fix_Door_Now()->_Btn_Close_OnClick();
            ASSERT_TRUE(door->Get_Is_Die());
        }
        if (c.way == Way::Match_Ended) Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
        EXPECT_FALSE(Upgrade().Btn_Upgrade_Item_OnClick(c.tap));
        EXPECT_EQ(Human().Get_Sum_Coin(), 1000);
        EXPECT_EQ(Human().Get_Sum_Energy(), 100);
        Run_Frames(1);
        EXPECT_FALSE(Upgrade().Get_Object().Is_Active_Self());
        Restart_Match();
    }
}

// ---- The upgrade by video ----

TEST_F(UI_Upgrade_Test, without_a_video_the_video_entry_is_unavailable_and_a_tap_says_there_is_no_connection)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Door_Controller* door = room->Get_Door_Of_Room();
    door->On_Ready_Click_Turret();
    const Model_Item_Upgrade* video = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_By_Ads);
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->card.is_Can_Take);
    EXPECT_EQ(video->card.reason, "No video right now");
    EXPECT_EQ(Upgrade().Get_Item(Type_Item_Upgrade::Upgrade_By_Ads)->Get_Txt_Price(), "<sprite=2> Watch a video");
    Wait_Ready();
    EXPECT_FALSE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Upgrade_By_Ads));
    EXPECT_EQ(Display().Get_Txt_Notice(), "No internet connection");
    EXPECT_EQ(door->Get_Level_Curr(), 0);
    EXPECT_EQ(Ads_Controller::Get_Count_Video_Requests(), 0);
    EXPECT_TRUE(Upgrade().Get_Object().Is_Active_Self());
}

TEST_F(UI_Upgrade_Test, the_video_entry_follows_whether_a_video_can_be_shown_while_the_panel_is_open)
{
    test_support::Fake_Ads ads;
    ads.Set_Ready(false);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Set_Purse(0, 0);
    room->Get_Door_Of_Room()->On_Ready_Click_Turret();
    EXPECT_FALSE(Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_By_Ads)->card.is_Can_Take);
    ads.Set_Ready(true);
    Run_Seconds(0.3);
    const Model_Item_Upgrade* video = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_By_Ads);
    EXPECT_TRUE(video->card.is_Can_Take);
    // The paid upgrade is out of reach, so the video's button beats.
    EXPECT_TRUE(video->card.is_Attention);
    ads.Set_Ready(false);
    Run_Seconds(0.3);
    EXPECT_FALSE(Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_By_Ads)->card.is_Can_Take);
}

// What is tested: the door upgraded by video, the video answering earned or not, with another pause
// held meanwhile or the match ending while it plays. Expected: the match is paused and the panel hidden
// while the video plays; earned, the door rises one level for nothing and the panel closes; not earned,
// the panel comes back; only the panel's own pause is let go, so time runs again only when nothing
// else holds it and the match goes on; a video earned after the end grants nothing.
TEST_F(UI_Upgrade_Test, the_upgrade_by_video_pauses_and_lets_go_only_of_its_own_pause)
{
    struct Case {
        const char* name;
        bool is_Earned;
        bool is_Other_Pause;
        bool is_Match_Ended;
        int level_After;
        float scale_After;
        bool is_Panel_Open_After;
    };
    const Case cases[] = {
        {"earned", true, false, false, 1, 1.0f, false},
        {"not_earned", false, false, false, 0, 1.0f, true},
        {"earned_under_another_pause", true, true, false, 1, 0.0f, false},
        {"earned_after_the_end", true, false, true, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::Fake_Ads ads;
        Room_Controller* room = Start_And_Sleep();
        ASSERT_NE(room, nullptr);
        Door_Controller* door = room->Get_Door_Of_Room();
        Human().Decrease_Coin(Human().Get_Sum_Coin());
        door->On_Ready_Click_Turret();
        Wait_Ready();
        ASSERT_TRUE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Upgrade_By_Ads));
        EXPECT_EQ(ads.Get_Count_Pending(), 1);
        EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Panel));
        EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
        EXPECT_FALSE(Upgrade().Get_Is_Shown());
        EXPECT_FALSE(Upgrade().Btn_Upgrade_Item_OnClick(Type_Item_Upgrade::Upgrade_Normal));   // locked meanwhile
        if (c.is_Other_Pause) Match_Pause::Hold(Pause_Reason::Pause_Menu);
        if (c.is_Match_Ended) Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
        ads.Finish(c.is_Earned);
        Run_Frames(1);
        EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Panel));
        EXPECT_EQ(door->Get_Level_Curr(), c.level_After);
        EXPECT_EQ(Human().Get_Sum_Coin(), 0);
        EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), c.scale_After);
        EXPECT_EQ(Upgrade().Get_Object().Is_Active_Self(), c.is_Panel_Open_After);
        if (c.is_Panel_Open_After) {
            EXPECT_TRUE(Upgrade().Get_Is_Shown());
        }
        Restart_Match();
    }
}

// The rules write "<color=green>", which the engine's rich text would show as plain text.
TEST(UI_Upgrade, stat_lines_name_their_colours_in_hex_so_the_rich_text_colours_them)
{
    const std::string line = UI_Upgrade::Adapt_Colour_Names("Damage:   <color=green><b>18</b></color> and <color=green>x</color>");
    EXPECT_EQ(line, "Damage:   <color=#7CFC8A><b>18</b></color> and <color=#7CFC8A>x</color>");
    // The first run is the plain text before the colour tag, so the coloured number is the second,
    // at index 1.
    const auto runs = engine::UI_Rich_Text::Parse(line, engine::Color{}, false, 0);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[1].m_Text, "18");
    EXPECT_EQ(runs[1].m_Color, engine::Color::From_Bytes(0x7C, 0xFC, 0x8A));
    // A tag the parser did not take in would stay in a run as visible text, so a leftover '<'
    // gives it away.
    for (const auto& run : runs) EXPECT_EQ(run.m_Text.find('<'), std::string::npos);
}

} // namespace
