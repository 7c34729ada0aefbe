// The loop of play in a window: start, home, story night 1, waiting room, match, result, home — and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/App_Runtime.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Render_System.h"
#include "engine/Sprite_Renderer.h"
#include "engine/UI_Button.h"
#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Game_Window_Fixture.h"
#include "tests/support/Hidden_Window.h"
#include "tests/support/Save_Fixture.h"
#include "tests/support/Ui_Finger.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "match/Level_Controller.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Shop_Home.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/Layout_Skin.h"
#include "ui/home/Item_Daily_Quest.h"
#include "ui/home/Item_Skill_Tree.h"
#include "ui/home/UI_Daily_Quest.h"
#include "ui/home/UI_Detail_Skill_Tree.h"
#include "ui/home/UI_Skill_Tree.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Info_Skin.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Setting.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Waiting_Room_Player.h"
#include "ui/match/UI_Reward_Mission_Complete.h"
#include "ui/match/UI_Waiting_Room.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using test_support::Run_Until;

class Loop_Play : public test_support::Game_Window_Fixture {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
        // A tenth of the authored length, so the first night lasts 30 s.
        test_support::Write_File(m_Dir.Path() / "remote_settings.json", R"({"Time_Full_Level_pencent": "1"})");
        m_Runtime.Open_Save(m_Dir.Path().string(), err);
    }
};

// What is tested: a new player's first loop, played with taps as a window delivers them. Actions: the
// start screen goes on to Home; the settings switch the language to Vietnamese; play opens the story
// list, night 1 opens the waiting room, ready waits for everyone and loads the match; the night runs
// its clock out; the tutorial reward and the result are claimed; Home pays. Expected: every screen on
// the way reads Vietnamese; back home the reward is paid (first clear and tutorial gems, Money), night
// 2 is unlocked and shown; after the game is closed, the save read by `--export-save` still holds it.
TEST_F(Loop_Play, a_first_night_played_from_the_start_screen_pays_home_and_survives_a_restart)
{
    ASSERT_TRUE(Open_Game_Window(21)) << "the start screen never went home";
    engine::Engine& engine = *m_Engine;
    Canvas_Home* home = Canvas_Home::Instance();
    Tap(home->Get_UI_Home()->Get_Btn_Setting());
    UI_Setting& setting = *home->Get_UI_Setting();
    setting._Btn_Language_OnClick();
    setting._Btn_Vietnamese_OnClick();
    setting._Btn_Close_OnClick();
    engine.Run_Real_Seconds(0.5);
    EXPECT_EQ(home->Get_UI_Home()->Get_Txt_Night(), "Đêm 1");

    Tap(home->Get_UI_Home()->Get_Btn_Play());
    UI_Select_Level& list = *home->Get_UI_Select_Level();
    ASSERT_TRUE(list.Get_Object().Is_Active_Self());
    EXPECT_EQ(list.Get_Txt_Title(), "Cốt truyện");
    Tap(list.Get_Cell_Button(1));
    UI_Waiting_Room& room = *home->Get_UI_Waiting_Room();
    ASSERT_TRUE(room.Get_Object().Is_Active_Self());
    EXPECT_EQ(room.Get_Txt_Title().rfind("Đêm 1", 0), 0u) << room.Get_Txt_Title();
    Tap(room.Get_Btn_Ready());
    EXPECT_TRUE(room.Get_Is_Waiting());

    ASSERT_TRUE(Run_Until(engine, [] { return Game_Controller::Instance() && Game_Controller::Instance()->Get_Is_Show_UI_Win_Lose(); },
                          120.0))
        << "the match never ended";
    engine.Run_Real_Seconds(0.5);
    UI_Win_Lose& result = *Canvas_In_Game::Instance()->Get_UI_Win_Lose();
    ASSERT_EQ(result.Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time) << "the first night is won on time";
    EXPECT_EQ(result.Get_Txt_Title(), "Chiến thắng!");
    UI_Reward_Mission_Complete* mission = result.Get_UI_Reward_Mission_Complete();
    ASSERT_TRUE(mission && mission->Get_Object().Is_Active_Self()) << "the first night ends the tutorial";
    Tap(mission->Get_Btn_Claim());
    // The video bonus is offered first (a plain wait, the cards being off); Claim comes after it.
    engine.Run_Real_Seconds(UI_Win_Lose::k_Time_Countdown);
    Tap(result.Get_Btn_Claim());

    ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 5.0)) << "the claim did not go home";
    engine.Run_Real_Seconds(4.0);
    EXPECT_EQ(Canvas_Home::Instance()->Get_UI_Home()->Get_Txt_Night(), "Đêm 2");
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 300);
    EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
    const nlohmann::json save = Close_And_Export_Save();
    auto value = [&](const std::string& key) { return Saved_Value(save, key); };
    EXPECT_EQ(value("key_coin"), 15);
    EXPECT_EQ(value("key_Money"), 300);
    EXPECT_EQ(value("Max_level_unlocked"), 1);
    EXPECT_EQ(value("KEY_LEVEL_COMPLETE_0"), 1);
    EXPECT_EQ(value("KEY_Is_Collecting_Reward"), 0);
    EXPECT_EQ(value("Current_Language"), "Vietnamese");
}

// The pictures the object and its children show now.
std::vector<std::string> Sprites_Under(const engine::Scene_Object& object)
{
    std::vector<engine::Sprite_Renderer*> renderers;
    object.Get_Components_In_Children(renderers);
    std::vector<std::string> names;
    for (const engine::Sprite_Renderer* renderer : renderers) names.push_back(renderer->Get_Sprite_Name());
    return names;
}

bool Has_Sprite_Starting(const std::vector<std::string>& names, const std::string& start)
{
    for (const std::string& name : names)
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

// What is tested: a character and a skin bought and worn, then played, with taps as a window
// delivers them. Actions: from Home the characters button opens the strip; the Manager's tile opens
// its info; buy, buy skin 2, equip skin 2; back home; night 1, ready. Expected: the gems go on both
// prices; the home figure and the human's waiting-room row wear the Manager's skin 2; in the match
// the human's body is drawn in it, and once it lies down so is the sleeper in its bed.
TEST_F(Loop_Play, a_character_and_skin_bought_at_home_are_worn_in_the_match_body_and_bed)
{
    DataSaved::Set_Coin(140, false);
    ASSERT_TRUE(Open_Game_Window(23)) << "the start screen never went home";
    engine::Engine& engine = *m_Engine;
    Canvas_Home* home = Canvas_Home::Instance();
    Tap(home->Get_UI_Home()->Get_Btn_Shop_Character());
    Layout_Shop_Character& strip = *home->Get_Layout_Shop_Character();
    Item_Shop_Home* manager = nullptr;
    for (Item_Shop_Home* tile : strip.Get_Shown_Items())
        if (tile->m_Type_Character == Type_Character::Manager) manager = tile;
    ASSERT_NE(manager, nullptr);
    Tap(manager->Get_Button());
    UI_Info_Skin& info = *home->Get_UI_Info_Skin();
    ASSERT_EQ(info.m_Type_Character, Type_Character::Manager);
    Tap(info.Get_Btn_Buy());
    Tap(info.Get_Layout_Skin(true)->Get_Btn_Buy());
    Tap(info.Get_Layout_Skin(true)->Get_Btn_Equip());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 10);
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Manager);
    EXPECT_TRUE(DataSaved::Get_Is_Using_Skin_2(Type_Character::Manager));
    info._Btn_Close_OnClick();
    strip._Btn_Close_OnClick();
    engine.Run_Real_Seconds(0.5);
    EXPECT_EQ(home->Get_UI_Home()->Get_Sprite_Figure(), "home/figure/character/manager/skin_2");

    Tap(home->Get_UI_Home()->Get_Btn_Play());
    Tap(home->Get_UI_Select_Level()->Get_Cell_Button(1));
    UI_Waiting_Room& room = *home->Get_UI_Waiting_Room();
    ASSERT_TRUE(room.Get_Object().Is_Active_Self());
    ASSERT_FALSE(room.Get_All_Item_Player().empty());
    EXPECT_EQ(room.Get_All_Item_Player().front()->Get_Sprite_Icon(), "icon/character/manager/skin_2");
    Tap(room.Get_Btn_Ready());

    const std::string worn = "character/manager/skin_2/";
    bool body_Seen = false;
    ASSERT_TRUE(Run_Until(
        engine,
        [&] {
            const Game_Controller* controller = Game_Controller::Instance();
            const Character_Controller* human = controller ? controller->Get_Curr_Character_Controller() : nullptr;
            if (human && Has_Sprite_Starting(Sprites_Under(human->Get_Object()), worn)) body_Seen = true;
            return body_Seen;
        },
        60.0))
        << "the human's body never showed the Manager's skin 2";
    const Room_Controller* own = nullptr;
    ASSERT_TRUE(Run_Until(
        engine,
        [&] {
            const Level_Controller* level = Level_Controller::Instance();
            own = level ? level->Get_Room_Curr_Player() : nullptr;
            const Bed_Controller* bed = own ? own->Get_Bed_Controller() : nullptr;
            return bed && Has_Sprite_Starting(Sprites_Under(bed->Get_Object()), worn + "sleep");
        },
        60.0))
        << "the human's bed never showed the Manager asleep in skin 2";
}

// What is tested: a perk bought and a daily quest claimed in a window, with 50 gems, the tutorial
// done and today's gift and turn of the wheel taken. Actions: the perk button, the Sturdy Door tile and its buy button; the quest button and the go
// of the day's first quest (survive night 1), which leads through the waiting room into the night; the
// human's door upgraded once in that match; the night runs out, the result is claimed; home again, the
// quest button and the quest's claim. Expected: the perk costs its 10 gems; in the match the upgraded
// door has the table's health and a tenth more; the won night completes the quest, whose claim pays
// its 5 gems once.
TEST_F(Loop_Play, a_perk_bought_on_the_tree_holds_the_next_night_and_its_quest_is_claimed)
{
    DataSaved::Set_Is_Complete_Tutorial(true);
    DataSaved::Set_Coin(50, false);
    // Today's gift and free turn already taken, so that neither pops up over Home between the taps.
    DataSaved::Set_Claimed_Gift_Today(true);
    DataSaved::Set_Last_Claim_Date(DataSaved::Get_TimeStamp_Now());
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Last_Time_Claim_Free_Spin(DataSaved::Get_TimeStamp_Now());
    ASSERT_TRUE(Open_Game_Window(22)) << "the start screen never went home";
    engine::Engine& engine = *m_Engine;
    Canvas_Home* home = Canvas_Home::Instance();
    Tap(home->Get_UI_Home()->Get_Btn_Perk());
    auto* tree = dynamic_cast<UI_Skill_Tree*>(home->m_UI_Skill_Tree.Get());
    ASSERT_TRUE(tree && tree->Get_Object().Is_Active_Self());
    Tap(tree->Get_Item(Type_Skill_Tree::Skill_1_Hp_Door_10_Per)->Get_Button());
    Tap(tree->Get_UI_Detail()->Get_Btn_Buy());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 40);
    EXPECT_TRUE(DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_1_Hp_Door_10_Per));
    tree->_Btn_Close_OnClick();
    engine.Run_Real_Seconds(0.5);

    Tap(home->Get_UI_Home()->Get_Btn_Daily_Quest());
    auto* quests = dynamic_cast<UI_Daily_Quest*>(home->m_UI_Daily_Quest.Get());
    ASSERT_TRUE(quests && quests->Get_Object().Is_Active_Self());
    ASSERT_EQ(DataSaved::Get_Type_Quest_Mission_Daily(Type_Mission_Daily::Mission_1), Type_Quest_Daily::Survive_1_Night);
    Tap(quests->Get_Item(0)->Get_Btn_Go());
    UI_Waiting_Room& room = *home->Get_UI_Waiting_Room();
    ASSERT_TRUE(room.Get_Object().Is_Active_Self());
    Tap(room.Get_Btn_Ready());

    ASSERT_TRUE(Run_Until(engine, [] {
        const Level_Controller* rooms = Level_Controller::Instance();
        const Room_Controller* own = rooms ? rooms->Get_Room_Curr_Player() : nullptr;
        return own && own->Get_Door_Of_Room();
    }, 60.0)) << "the human never took a room";
    Door_Controller& door = *Level_Controller::Instance()->Get_Room_Curr_Player()->Get_Door_Of_Room();
    door.InCrease_Level();
    const Game_Content& content = m_Runtime.Get_Content();
    EXPECT_FLOAT_EQ(door.Get_Max_Health(), static_cast<float>(content.Get_Data_Info_Turret(Type_Turret::Door, 1).model_Skills.HP) * 1.1f);

    ASSERT_TRUE(Run_Until(engine, [] { return Game_Controller::Instance() && Game_Controller::Instance()->Get_Is_Show_UI_Win_Lose(); },
                          120.0));
    engine.Run_Real_Seconds(0.5);
    UI_Win_Lose& result = *Canvas_In_Game::Instance()->Get_UI_Win_Lose();
    ASSERT_EQ(result.Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_1));
    engine.Run_Real_Seconds(UI_Win_Lose::k_Time_Countdown);
    Tap(result.Get_Btn_Claim());
    ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 5.0));
    engine.Run_Real_Seconds(4.0);
    home = Canvas_Home::Instance();
    const int before = DataSaved::Get_Sum_Coin();
    Tap(home->Get_UI_Home()->Get_Btn_Daily_Quest());
    quests = dynamic_cast<UI_Daily_Quest*>(home->m_UI_Daily_Quest.Get());
    ASSERT_TRUE(quests->Get_Item(0)->Get_Is_Claim_Shown());
    Tap(quests->Get_Item(0)->Get_Btn_Claim());
    engine.Run_Real_Seconds(1.5);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), before + 5);
    EXPECT_TRUE(quests->Get_Item(0)->Get_Is_Completed_Shown());
}

} // namespace
