// The build panel: prices and refusals by the rules, buying through it, taps, tabs, language and closing.
#include "ui/match/UI_Build.h"

#include <gtest/gtest.h>

#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/UI_Button.h"
#include "match/Data_Player.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Item_Card.h"
#include "ui/match/UI_Packback.h"
#include "ui/match/UI_Upgrade.h"

namespace {

using ui_test::Match_UI_Fixture;

// Searches only the entries now listed, which are those of the selected tab, so a kind on another
// tab gives -1. The index also serves Get_Btn_Item, Get_Item and Get_Txt_Price, and goes stale
// once the tab changes.
int Find_Entry(const UI_Build& panel, Type_Turret kind)
{
    const auto& entries = panel.Get_Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].card.type_Turret == kind) return static_cast<int>(i);
    return -1;
}

// Adds the usual way in: a tile of the given room is tapped and the build panel opens for it.
class UI_Build_Test : public Match_UI_Fixture {
protected:
    // Opens the panel the way a tap on the tile does.
    Ground_Controller* Open_On_Free_Tile(Room_Controller& room)
    {
        // Null when the room has no free tile left. The callers assert on the result, so a full
        // room fails there and not deeper in the test.
        Ground_Controller* tile = Free_Tile(room);
        if (!tile) return nullptr;
        // Goes through the tile's own click handler and not the panel's Open_UI, so the way from
        // tile to panel is tested too. One frame is not enough for the panel to accept taps on its
        // entries; tests that tap one call Wait_Ready first.
        tile->On_Ready_Click_Turret();
        Run_Frames(1);
        return tile;
    }
};

// ---- Prices and refusals: one rule, many cases ----

struct Build_Case {
    // One row of the table: the purse, what is set up before the panel opens, and what the entry
    // must then show. The defaults describe a plain match with nothing built, so a row names only
    // what differs.
    const char* name;
    Type_Turret kind;
    int coins;
    int energy;
    // What stands or holds before the panel opens.
    int turrets_Built = 0;
    int repair_Stations_Built = 0;
    bool is_Challenge = false;
    bool is_Repair_Station_Needing_Door = false;
    // Levels gained on top of the door's starting one: 1 is enough to meet a requirement of level
    // 2.
    int door_Upgrades = 0;
    bool is_Discounted_Character = false;
    bool has_Free_Build_Credit = false;
    // What the entry must say, and whether a tap builds it.
    Model_Price price;
    // Also chooses which half of the test runs after the tap: the purchase or the refusal.
    bool is_Can_Build = false;
    const char* reason = "";
    // Null means the row makes no claim about the limit, and the check is skipped.
    const char* limit_Text = nullptr;
};

// GoogleTest finds this by its name and signature and prints the case's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Build_Case& c, std::ostream* out) { *out << c.name; }

// Joins the panel fixture with the parameter interface, which is what gives the TEST_P body its
// GetParam.
class UI_Build_Rules : public UI_Build_Test, public ::testing::WithParamInterface<Build_Case> {};

// What is tested: one entry of the build panel on a free tile of the human's room. Expected: its price
// and its refusal reason are the rules' (prices after discount and credits; requirement, limit, gold,
// energy), and a tap on it builds it exactly when the rules allow, spending exactly the price shown;
// a refused tap only clicks and changes nothing.
TEST_P(UI_Build_Rules, an_entry_shows_the_rules_price_and_refusal_and_a_tap_spends_exactly_that_price)
{
    const Build_Case& c = GetParam();
    // The mode, the content and the character are settled before Start_And_Sleep, so the match
    // starts with them. What needs a room, such as buildings and door levels, can only follow it.
    if (c.is_Challenge) DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    // Written into the fixture's own content. The requirement replaces whatever the repair station
    // had, so the door is the only thing it can lack.
    if (c.is_Repair_Station_Needing_Door)
        m_Content.m_All_Info_Turrets[static_cast<std::size_t>(Type_Turret::Repair_Station)].m_Requirement_Upgrades = {
            {Type_Turret::Door, 2}};
    if (c.is_Discounted_Character) {
        // The discount takes both parts: the character in the record's first place and that
        // character's second skill unlocked.
        m_Record->m_All_Player_Join_Game[0].type_Character = Type_Character::Vampire_Hunter;
        DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Vampire_Hunter, true);
    }
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    // Gifts put up the buildings that count towards the limit without going through the panel
    // under test.
    for (int i = 0; i < c.turrets_Built; ++i) ASSERT_NE(room->Build_Turret_From_Gift(Type_Turret::Turret, 1, false), nullptr);
    for (int i = 0; i < c.repair_Stations_Built; ++i)
        ASSERT_NE(room->Build_Turret_From_Gift(Type_Turret::Repair_Station, 1, false), nullptr);
    for (int i = 0; i < c.door_Upgrades; ++i) room->Get_Door_Of_Room()->InCrease_Level();
    // A credit needs the skill and a dead occupant together. It is granted after the setup builds
    // and door upgrades, so none of them can use it up.
    if (c.has_Free_Build_Credit) {
        DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true);
        DataSaved::Set_Count_Other_Player_Die(1);
    }
    // The purse is filled last, so nothing in the setup can shift the exact amounts the case
    // depends on.
    Set_Purse(c.coins, c.energy);
    Run_Frames(1);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    ASSERT_TRUE(Build().Get_Object().Is_Active_Self());
    // The panel is still on the tab it opened with, so every kind in the table has to be listed
    // there.
    const int index = Find_Entry(Build(), c.kind);
    ASSERT_GE(index, 0);
    // A copy, so the values checked are those shown before the tap, whatever the panel does with
    // its entries later.
    const Model_Item_Card entry = Build().Get_Entries()[static_cast<std::size_t>(index)].card;
    EXPECT_EQ(entry.price.price_Coin, c.price.price_Coin);
    EXPECT_EQ(entry.price.price_Energy, c.price.price_Energy);
    EXPECT_EQ(entry.is_Can_Take, c.is_Can_Build);
    EXPECT_EQ(entry.reason, c.reason);
    // The count and limit are joined as "4/4", so one string checks both numbers.
    if (c.limit_Text) {
        EXPECT_TRUE(entry.is_Limit_Shown);
        EXPECT_EQ(std::to_string(entry.count) + "/" + std::to_string(entry.limit), c.limit_Text);
    }

    // Without this wait the tap would fall into the quarter second in which the panel ignores
    // taps, and even the allowed cases would build nothing.
    Wait_Ready();
    // Drops the sounds of opening, so what is left afterwards comes from the tap alone.
    m_Sounds.clear();
    // The setup may have built this kind already, four turrets in the challenge case, so the test
    // compares the change and not the total.
    const int built_Before = Human().Get_Total_Builded(c.kind);
    Build().Get_Btn_Item(index)->Click();
    if (c.is_Can_Build) {
        // With 80 coins and a price of 80 this expects 0; with a free credit the price is 0 and
        // the purse must stay as it was.
        EXPECT_EQ(Human().Get_Sum_Coin(), c.coins - c.price.price_Coin);
        EXPECT_EQ(Human().Get_Sum_Energy(), c.energy - c.price.price_Energy);
        EXPECT_EQ(Human().Get_Total_Builded(c.kind), built_Before + 1);
        EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
        EXPECT_TRUE(m_Sounds.empty());   // the build's own sound, no click over it
        if (c.has_Free_Build_Credit) {
            // The one death counted in the setup is used up by the build, so the credit pays once.
            EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);
        }
    } else {
        // A refusal must leave no trace: both currencies and the count stay the same, and the
        // panel stays open for another choice.
        EXPECT_EQ(Human().Get_Sum_Coin(), c.coins);
        EXPECT_EQ(Human().Get_Sum_Energy(), c.energy);
        EXPECT_EQ(Human().Get_Total_Builded(c.kind), built_Before);
        EXPECT_TRUE(Build().Get_Object().Is_Active_Self());
        EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    }
}

// Fills the columns every row needs. The setup flags and the limit text keep their defaults, and
// the rows that need them set them on the returned case.
Build_Case Make(const char* name, Type_Turret kind, int coins, int energy, Model_Price price, bool can,
                const char* reason = "")
{
    Build_Case c;
    c.name = name;
    c.kind = kind;
    c.coins = coins;
    c.energy = energy;
    c.price = price;
    c.is_Can_Build = can;
    c.reason = reason;
    return c;
}

// Each refusal is set up so that only one rule can cause it; the limit and requirement rows, for
// example, hold more than enough gold and energy.
std::vector<Build_Case> Build_Cases()
{
    // Prices are tested at their edges: 80 coins buy the turret and 79 do not; 20 energy buy the
    // repair station and 19 do not, although the 300 coins are there.
    std::vector<Build_Case> cases{
        Make("turret_paid_exactly", Type_Turret::Turret, 80, 0, {80, 0}, true),
        Make("turret_one_coin_short", Type_Turret::Turret, 79, 5, {80, 0}, false, "Not enough gold"),
        Make("energy_tower_unlimited", Type_Turret::Energy_Tower, 200, 0, {60, 0}, true),
        Make("repair_station_paid_in_both", Type_Turret::Repair_Station, 300, 20, {300, 20}, true),
        Make("repair_station_one_energy_short", Type_Turret::Repair_Station, 300, 19, {300, 20}, false, "Not enough energy"),
    };
    // Index 3 is "repair_station_paid_in_both", so a row put in before it would move this text to
    // another case. None is built yet and one is allowed, hence "0/1".
    cases[3].limit_Text = "0/1";
    // Four turrets stand and four are allowed. With 1000 coins for a price of 80, the refusal can
    // only come from the limit.
    Build_Case at_Limit = Make("turret_at_its_limit", Type_Turret::Turret, 1000, 0, {80, 0}, false, "Limit reached");
    at_Limit.turrets_Built = 4;
    at_Limit.limit_Text = "4/4";
    cases.push_back(at_Limit);
    // The same four turrets as in the row above, but challenge mode lets a fifth be built.
    Build_Case challenge = Make("turret_past_its_limit_in_challenge", Type_Turret::Turret, 1000, 0, {80, 0}, true);
    challenge.turrets_Built = 4;
    challenge.is_Challenge = true;
    cases.push_back(challenge);
    // The counterpart of the row above: challenge mode does not lift the repair station's limit of
    // one.
    Build_Case station = Make("repair_station_at_its_limit_in_challenge", Type_Turret::Repair_Station, 1000, 100,
                              {300, 20}, false, "Limit reached");
    station.repair_Stations_Built = 1;
    station.is_Challenge = true;
    cases.push_back(station);
    // The message names the required kind and its level as the player reads it, counted from one.
    Build_Case needs = Make("requirement_missing", Type_Turret::Repair_Station, 1000, 100, {300, 20}, false,
                            "Needs Kind 1 L1 Lv 2");
    needs.is_Repair_Station_Needing_Door = true;
    cases.push_back(needs);
    // The same requirement after one door upgrade, which brings the door to level 2.
    Build_Case met = Make("requirement_met", Type_Turret::Repair_Station, 1000, 100, {300, 20}, true);
    met.is_Repair_Station_Needing_Door = true;
    met.door_Upgrades = 1;
    cases.push_back(met);
    // 80 less 30 percent is 56. The purse holds exactly that, so the build succeeds only if the
    // discount reaches the payment as well as the label.
    Build_Case discount = Make("discount_of_the_characters_second_skill", Type_Turret::Turret, 56, 0, {56, 0}, true);
    discount.is_Discounted_Character = true;
    cases.push_back(discount);
    // An empty purse shows that the credit waives both parts of the price, the 300 coins and the
    // 20 energy.
    Build_Case credit = Make("free_build_credit", Type_Turret::Repair_Station, 0, 0, {0, 0}, true);
    credit.has_Free_Build_Credit = true;
    cases.push_back(credit);
    return cases;
}

// The case name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UI_Build_Rules, ::testing::ValuesIn(Build_Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The panel itself ----

TEST_F(UI_Build_Test, a_finger_on_the_tile_and_then_on_an_entry_builds_it_on_that_tile)
{
    // The other tests often call the button or its handler directly; this one sends a finger's tap
    // to the entry, so input has to reach the button too.
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Set_Purse(500, 0);
    Ground_Controller* tile = Free_Tile(*room);
    ASSERT_NE(tile, nullptr);
    // Remembered before the build, so the tower can be compared with the place of the tile
    // whatever building does to the tile itself.
    const engine::Vec3 place = tile->Get_Object().Get_Position();
    tile->On_Ready_Click_Turret();
    Wait_Ready();
    const int index = Find_Entry(Build(), Type_Turret::Energy_Tower);
    ASSERT_GE(index, 0);
    Tap(*Build().Get_Btn_Item(index));
    // 500 less the energy tower's 60.
    EXPECT_EQ(Human().Get_Sum_Coin(), 440);
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
    std::vector<Base_Turret*> towers = room->Get_All_Energy_Tower_In_Room();
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_EQ(towers[0]->Get_Object().Get_Position(), place);
}

TEST_F(UI_Build_Test, taps_in_the_first_quarter_second_after_opening_do_nothing)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Set_Purse(500, 0);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    const int index = Find_Entry(Build(), Type_Turret::Turret);
    EXPECT_FALSE(Build().Get_Is_Ready_Clickable());
    // The handler reports whether it built, so false here means the tap was ignored even though
    // the gold was there.
    EXPECT_FALSE(Build()._Btn_Item_OnClick(index));
    // 0.2 seconds is still inside the quarter second; the 0.06 added below makes 0.26 and passes
    // it. Between the two checks the purse must be untouched.
    Run_Seconds(0.2);
    EXPECT_FALSE(Build()._Btn_Item_OnClick(index));
    EXPECT_EQ(Human().Get_Sum_Coin(), 500);
    Run_Seconds(0.06);
    EXPECT_TRUE(Build()._Btn_Item_OnClick(index));
    EXPECT_EQ(Human().Get_Sum_Coin(), 420);
}

TEST_F(UI_Build_Test, the_entries_follow_the_owners_gold_while_the_panel_is_open)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    // One coin short of the turret's 80, so the single coin added below is what changes the
    // answer.
    Set_Purse(79, 0);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    const int index = Find_Entry(Build(), Type_Turret::Turret);
    EXPECT_FALSE(Build().Get_Entries()[static_cast<std::size_t>(index)].card.is_Can_Take);
    // The panel is neither closed nor reopened: one frame has to be enough for it to notice the
    // new purse. The entries are fetched again after it, not kept from before.
    Human().Increase_Coin(1, true);
    Run_Frames(1);
    EXPECT_TRUE(Build().Get_Entries()[static_cast<std::size_t>(index)].card.is_Can_Take);
    EXPECT_EQ(Build().Get_Entries()[static_cast<std::size_t>(index)].card.reason, "");
}

TEST_F(UI_Build_Test, a_tab_lists_its_own_kinds_and_its_button_clicks)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_EQ(Build().Get_Tab_Selected(), Type_Tab_Buy_Turret::Tab_Basic);
    // Pins the number of kinds on the tab the panel opens with, so a change to the tab's content
    // shows up here.
    EXPECT_EQ(Build().Get_Entries().size(), 3u);
    m_Sounds.clear();
    Build().Get_Btn_Tab(Type_Tab_Buy_Turret::Tab_High_Tech)->Click();
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    // An assert and not an expect, because front and back on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(Build().Get_Entries().size(), 14u);
    EXPECT_EQ(Build().Get_Entries().front().card.type_Turret, Type_Turret::Mirror);
    EXPECT_EQ(Build().Get_Entries().back().card.type_Turret, Type_Turret::Mine_Platinum);
    // Fourteen entries have the indices 0 to 13, so 14 is the first one past the end and must give
    // null, not a leftover button.
    EXPECT_EQ(Build().Get_Btn_Item(14), nullptr);
}

TEST_F(UI_Build_Test, the_close_button_plays_back_and_a_tile_taken_meanwhile_closes_the_panel)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    m_Sounds.clear();
    Tap(*Build().Get_Btn_Close());
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"back"});
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());

    // Opened again, because the first half of the test closed the panel. The tile is kept so that
    // it can be built on behind the panel's back.
    Ground_Controller* tile = Open_On_Free_Tile(*room);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(Build().Get_Object().Is_Active_Self());
    // Something else builds on the very tile the panel was opened for.
    ASSERT_NE(tile->Start_Build_New_Turret(Type_Turret::Garlic, 0, false), nullptr);
    // Nobody tells the panel to close; it has to find the tile taken in its next frame. It must
    // also let go of the tile, which the null below checks.
    Run_Frames(1);
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
    EXPECT_EQ(Build().Get_Base_Turret(), nullptr);
}

TEST_F(UI_Build_Test, names_prices_and_reasons_are_in_the_saved_language)
{
    engine::Localization::Set_Current_Language("Vietnamese");
    // The skill alone gives no credit while nobody has died, so the first price is still 80.
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Set_Purse(0, 0);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    const int turret = Find_Entry(Build(), Type_Turret::Turret);
    EXPECT_EQ(Build().Get_Entries()[static_cast<std::size_t>(turret)].card.name, "Loại 2 C0");
    EXPECT_EQ(Build().Get_Entries()[static_cast<std::size_t>(turret)].card.reason, "Không đủ vàng");
    EXPECT_EQ(Build().Get_Txt_Price(turret), "<sprite=0> 80");
    Build()._Btn_Close_OnClick();
    // The first death completes the credit. The panel is reopened on the same tab, so the index
    // found earlier still points at the turret.
    DataSaved::Set_Count_Other_Player_Die(1);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_EQ(Build().Get_Txt_Price(turret), "Miễn phí");
}

// ---- The tutorial's build steps ----

// What is tested: the build panel during each build step of the tutorial (first level, tutorial not
// done): the turret at claimed step 3, the energy tower at 5, the Cross at 6 once the human holds 64
// energy. Expected: the panel opens on the tab holding that kind; only that entry is enabled, free
// (saying so) and pointed at; the other entries are covered; tabs stay put; neither the close button
// nor the backpack is offered and the backdrop does not close the panel; the step's build is made
// without a coin.
TEST_F(UI_Build_Test, a_build_step_of_the_tutorial_enables_only_its_kind_and_keeps_the_panel)
{
    struct Case {
        int claimed_Index;
        int energy;
        Type_Turret kind;
        Type_Tab_Buy_Turret tab;
    };
    // The last row needs 64 energy and lies on another tab, so it also shows that the panel picks
    // the tab by the step's kind and not by its usual default.
    const Case cases[] = {
        {3, 0, Type_Turret::Turret, Type_Tab_Buy_Turret::Tab_Basic},
        {5, 0, Type_Turret::Energy_Tower, Type_Tab_Buy_Turret::Tab_Basic},
        {6, 64, Type_Turret::Cross, Type_Tab_Buy_Turret::Tab_High_Tech},
    };
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    // Switched only once the match is running, so the tutorial does not take part in starting it.
    DataSaved::Set_Is_Complete_Tutorial(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DataSaved::Set_Index_Claimed_Mission_Tutorial(c.claimed_Index);
        // With no coins at all, a build can only succeed if the step makes it free. This also
        // resets the energy between the steps.
        Set_Purse(0, c.energy);
        // Each pass ends with a build, so the next one opens on whichever tile is still free.
        ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
        EXPECT_EQ(Build().Get_Tab_Selected(), c.tab);
        const int index = Find_Entry(Build(), c.kind);
        ASSERT_GE(index, 0);
        // Every entry is checked and not only the step's own: enabled and covered must be exact
        // opposites, and each blocked entry must give the tutorial as its reason.
        for (int i = 0; i < static_cast<int>(Build().Get_Entries().size()); ++i) {
            const Model_Item_Card& card = Build().Get_Entries()[static_cast<std::size_t>(i)].card;
            EXPECT_EQ(card.is_Enabled, i == index) << i;
            EXPECT_EQ(Build().Get_Item(i)->Get_Is_Covered(), i != index) << i;
            if (i != index) {
                EXPECT_EQ(card.reason, "Follow the tutorial first") << i;
            }
        }
        // A reference into the panel's own entries, so it is read before the clicks and the build
        // below, which may change them.
        const Model_Item_Card& step = Build().Get_Entries()[static_cast<std::size_t>(index)].card;
        EXPECT_TRUE(step.is_Can_Take);
        EXPECT_TRUE(step.is_Tutorial_Hand);
        EXPECT_TRUE(Build().Get_Item(index)->Get_Is_Hand_Shown());
        EXPECT_EQ(step.price_Text, "Free");
        EXPECT_EQ(step.free_Reason, "Free: a tutorial step");
        EXPECT_FALSE(Build().Get_Is_Close_Shown());
        EXPECT_FALSE(Build().Get_Is_Packback_Shown());
        // Past the quarter second, the clicks below can only be refused because of the tutorial
        // and not because they come too early.
        Wait_Ready();
        m_Sounds.clear();
        // Picks the tab that is not open: Basic when the step is on High_Tech, High_Tech
        // otherwise. Asking for the open tab would prove nothing.
        Build().Btn_Tab_OnClick(Type_Tab_Buy_Turret::Tab_High_Tech == c.tab ? Type_Tab_Buy_Turret::Tab_Basic
                                                                            : Type_Tab_Buy_Turret::Tab_High_Tech);
        EXPECT_EQ(Build().Get_Tab_Selected(), c.tab);
        // Outside the tutorial this click closes the panel at this point. Here it must do nothing,
        // and without a sound.
        Build().Get_Btn_Backdrop()->Click();
        EXPECT_TRUE(Build().Get_Object().Is_Active_Self());
        EXPECT_TRUE(m_Sounds.empty());
        const int built = Human().Get_Total_Builded(c.kind);
        // Asserted, because a step that failed to build would leave the next step with a panel
        // already open.
        ASSERT_TRUE(Build()._Btn_Item_OnClick(index));
        EXPECT_EQ(Human().Get_Total_Builded(c.kind), built + 1);
        EXPECT_EQ(Human().Get_Sum_Coin(), 0);
    }
}

// ---- Free builds and upgrades, and why ----

// What is tested: the free-upgrade perk with one other occupant dead, on both panels. Expected: both
// say "Free" and why; one purchase spends the credit, and from then on both ask their prices again.
TEST_F(UI_Build_Test, a_free_upgrade_credit_shows_free_with_its_reason_on_both_panels_until_it_is_spent)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_31_Upgrade_Free, true);
    // One death gives one credit, which the reason on the card shows as "1 left". Both panels read
    // this same count.
    DataSaved::Set_Count_Other_Player_Die(1);
    Set_Purse(500, 0);
    Door_Controller* door = room->Get_Door_Of_Room();
    // A click on the door opens the upgrade panel, as a click on a free tile opens the build
    // panel.
    door->On_Ready_Click_Turret();
    const Model_Item_Upgrade* upgrade = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_Normal);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->card.price_Text, "Free");
    EXPECT_EQ(upgrade->card.free_Reason, "Free: Inheritance (1 left)");
    // Closed without buying: only looking at a free offer must not use the credit, so the build
    // panel still shows it next.
    Upgrade().Close_UI();

    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    const int turret = Find_Entry(Build(), Type_Turret::Turret);
    EXPECT_EQ(Build().Get_Txt_Price(turret), "Free");
    EXPECT_EQ(Build().Get_Entries()[static_cast<std::size_t>(turret)].card.free_Reason, "Free: Inheritance (1 left)");
    EXPECT_EQ(Build().Get_Item(turret)->Get_Txt_Info(), "Free: Inheritance (1 left)");
    Wait_Ready();
    ASSERT_TRUE(Build()._Btn_Item_OnClick(turret));
    // The full 500 coins remain and the count falls from 1 to 0: the build was paid with the
    // credit and not with gold.
    EXPECT_EQ(Human().Get_Sum_Coin(), 500);
    EXPECT_EQ(DataSaved::Get_Count_Other_Player_Die(), 0);

    // The build took the first tile, so the panel opens on another one and works out its prices
    // again without the credit.
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_EQ(Build().Get_Txt_Price(turret), "<sprite=0> 80");
    EXPECT_EQ(Build().Get_Entries()[static_cast<std::size_t>(turret)].card.free_Reason, "");
    Build().Close_UI();
    door->On_Ready_Click_Turret();
    // Looked up again after the panel is reopened, since the earlier pointer belongs to the offers
    // of the first opening.
    upgrade = Upgrade().Find_Offer(Type_Item_Upgrade::Upgrade_Normal);
    ASSERT_NE(upgrade, nullptr);
    // The credit was spent in the build panel, yet the door's upgrade asks its 40 coins again: the
    // two panels share one credit.
    EXPECT_EQ(upgrade->card.price_Text, "<sprite=0> 40");
    EXPECT_EQ(upgrade->card.free_Reason, "");
}

// ---- Closing and the backpack ----

TEST_F(UI_Build_Test, the_close_button_asks_for_the_close_interstitial_and_the_backdrop_closes_at_once)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    // The count is not tied to this panel and may not start at zero, so the test compares against
    // its value from before.
    const int before = Ads_Controller::Get_Count_Interstitial_Close();
    Build().Get_Btn_Backdrop()->Click();   // within the first quarter second: nothing
    EXPECT_TRUE(Build().Get_Object().Is_Active_Self());
    Wait_Ready();
    Build().Get_Btn_Backdrop()->Click();
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
    // The backdrop closes the panel without asking for an interstitial; only the close button
    // below raises the count, by one.
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial_Close(), before);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    Tap(*Build().Get_Btn_Close());
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial_Close(), before + 1);
}

// What is tested: the backpack's hint (its tutorial not done, a repair station waiting in it, none
// built yet) and the way between the two panels. Expected: the hand points at the backpack button;
// the button opens the backpack for the same tile, whose build button comes back here.
TEST_F(UI_Build_Test, the_backpack_button_opens_the_backpack_for_the_same_tile_with_its_hint)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    // Together with the unfinished tutorial on the next line this calls up the hand. Both are set
    // before the panel opens, so it shows them from its first frame.
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
    Ground_Controller* tile = Open_On_Free_Tile(*room);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(Build().Get_Is_Packback_Hand_Shown());
    Wait_Ready();
    m_Sounds.clear();
    Tap(*Build().Get_Btn_Packback());
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    EXPECT_FALSE(Build().Get_Object().Is_Active_Self());
    ASSERT_TRUE(Packback().Get_Object().Is_Active_Self());
    // The tile is handed from one panel to the other, so what is picked in the backpack goes where
    // the player first tapped.
    EXPECT_EQ(Packback().Get_Base_Turret(), tile);
    // The backpack is given the same wait after it opens before its own button is tapped.
    Wait_Ready();
    Tap(*Packback().Get_Btn_Building());
    EXPECT_FALSE(Packback().Get_Object().Is_Active_Self());
    ASSERT_TRUE(Build().Get_Object().Is_Active_Self());
    EXPECT_EQ(Build().Get_Base_Turret(), tile);
    Build().Close_UI();
    // Only the tutorial flag changes; the repair station still waits in the backpack. The hand
    // must therefore go because of the flag alone.
    DataSaved::Set_Complete_Tut_Use_Packback_Item(true);
    ASSERT_NE(Open_On_Free_Tile(*room), nullptr);
    EXPECT_FALSE(Build().Get_Is_Packback_Hand_Shown());
}

} // namespace
