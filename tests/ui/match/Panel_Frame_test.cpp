// Every entry panel at every window size, in both languages: labels inside their boxes, cards inside their panel.
#include "ui/match/Panel_Frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Game_Controller.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Card.h"
#include "ui/match/UI_Build.h"
#include "ui/match/UI_Packback.h"
#include "ui/match/UI_Select_Turret.h"
#include "ui/match/UI_Upgrade.h"

namespace {

// What is tested: the shipped names, descriptions and tabs (the longest words the game has) on each
// panel, in windows from a phone held upright to a wide desktop, in English and Vietnamese, laid out
// with the headless text estimate. Expected: every label shown fits its box — shrinking or wrapping as
// it needs, never past its minimum — and every card stands inside its panel's body, which stands
// inside the screen.
class Panel_Fit_Test : public ui_test::Match_UI_Fixture {
protected:
    Panel_Fit_Test()
    {
        const Game_Content& shipped = Content_Fixtures::Shipped_Content();
        m_Content.m_All_Info_Turrets = shipped.m_All_Info_Turrets;
        m_Content.m_All_Tab = shipped.m_All_Tab;
    }

    // Each label shown under `panel` that runs past its box, with the text it holds.
    std::vector<std::string> Overflowing(const engine::Component& panel)
    {
        std::vector<std::string> found;
        engine::UI_Canvas* canvas = panel.Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
        std::vector<engine::UI_Text*> texts;
        panel.Get_Object().Get_Components_In_Children(texts);
        for (engine::UI_Text* text : texts) {
            if (text->Get_Text().empty()) continue;
            const engine::Rect box = text->Get_Object().Get_Component<engine::UI_Rect>()->Get_Rect();
            if (!text->Fit_Into({box.width, box.height}, canvas->Get_Scale()))
                found.push_back(text->Get_Object().Get_Name() + ": " + text->Get_Text());
        }
        return found;
    }

    static bool Inside(const engine::Rect& inner, const engine::Rect& outer)
    {
        constexpr float k_Slack = 0.5f;
        return inner.x >= outer.x - k_Slack && inner.x + inner.width <= outer.x + outer.width + k_Slack;
    }

    // Every card shown lies within the body across, and the body within the canvas both ways.
    std::vector<std::string> Outside(const engine::Component& panel)
    {
        std::vector<std::string> found;
        engine::UI_Canvas* canvas = panel.Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
        const engine::Vec2 screen = canvas->Get_Canvas_Size();
        const engine::Scene_Object* body = panel.Get_Object().Find_Child("Panel");
        if (!body) return {"no body"};
        const engine::Rect body_Rect = body->Get_Component<engine::UI_Rect>()->Get_Rect();
        if (!Inside(body_Rect, {0.0f, 0.0f, screen.x, screen.y}) || body_Rect.y < -0.5f ||
            body_Rect.y + body_Rect.height > screen.y + 0.5f)
            found.push_back("the body leaves the screen");
        std::vector<Item_Card*> cards;
        panel.Get_Object().Get_Components_In_Children(cards);
        for (Item_Card* card : cards)
            if (!Inside(card->Get_Object().Get_Component<engine::UI_Rect>()->Get_Rect(), body_Rect))
                found.push_back("card " + card->Get_Txt_Name() + " leaves the body");
        return found;
    }

    void Check(const engine::Component& panel, const std::string& what)
    {
        for (const std::string& text : Overflowing(panel)) ADD_FAILURE() << what << ": '" << text << "' runs past its box";
        for (const std::string& place : Outside(panel)) ADD_FAILURE() << what << ": " << place;
    }
};

TEST_F(Panel_Fit_Test, every_panel_keeps_its_words_inside_its_boxes_at_every_window_size)
{
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Air_Conditioner, 2);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Holy_Water, 1);
    DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret::Mine_Silver, 3);
    DataSaved::Set_Complete_Tut_Use_Packback_Item(false);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Base_Turret* turret = room->Build_Turret_From_Gift(Type_Turret::Turret, 2, false);
    Base_Turret* station = room->Build_Turret_From_Gift(Type_Turret::Repair_Station, 1, false);
    ASSERT_TRUE(turret && station);
    Set_Purse(120, 5);
    const engine::Vec2_Int sizes[] = {{400, 800}, {800, 360}, {1280, 720}, {1920, 1080}};
    for (const char* language : {"English", "Vietnamese"}) {
        engine::Localization::Set_Current_Language(language);
        for (const engine::Vec2_Int size : sizes) {
            engine::Screen::Set_Size(size);
            const std::string where = std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y);
            Ground_Controller* tile = Free_Tile(*room);
            ASSERT_NE(tile, nullptr);
            Build().Open_UI(tile, Controller().Get_Player_Curr());
            const std::vector<Model_Tab_Build> tabs = Build().Get_Tabs();
            for (const Model_Tab_Build& tab : tabs) {
                Build().Btn_Tab_OnClick(tab.type_Tab);
                Check(Build(), where + " build tab " + tab.name);
            }
            Build().Close_UI();
            Packback().Open_UI(tile, Controller().Get_Player_Curr());
            Check(Packback(), where + " backpack");
            Packback().Close_UI();
            for (Base_Turret* item : {turret, station, static_cast<Base_Turret*>(room->Get_Door_Of_Room()),
                                      static_cast<Base_Turret*>(room->Get_Bed_Controller())}) {
                item->On_Ready_Click_Turret();
                Check(Upgrade(), where + " upgrade of " + Upgrade().Get_Txt_Title());
                Upgrade().Close_UI();
            }
            Canvas().Open_UI_Select_Turret(1);
            Check(Pick(), where + " pick");
            Pick().Close_UI();
        }
    }
}

} // namespace
