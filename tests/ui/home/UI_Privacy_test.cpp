// The privacy panel: opened from the settings, its switches stored and applied at once, closed before the settings.
#include "ui/home/UI_Privacy.h"

#include <gtest/gtest.h>

#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Service.h"
#include "services/Local_Consent_Service.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Setting.h"

namespace {

class UI_Privacy_Test : public test_support::Home_Fixture {
protected:
    UI_Privacy_Test() { Analytics_Service::Use_Memory_Sink(); }
    ~UI_Privacy_Test() override { Analytics_Service::Shutdown(); }
};

// What is tested: the three switches, from a first start that declined. Expected: each tap flips what
// the game does and keeps it (the cards are the consent answer), the pictures follow, and the settings'
// close button (and so Escape) closes the privacy panel first.
TEST_F(UI_Privacy_Test, each_switch_is_stored_and_applied_at_once)
{
    Local_Consent_Service::Store_Answer(false);
    DataSaved::Set_Is_Statistics_On(false);
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.2);
    UI_Setting& setting = *home.Get_UI_Setting();
    setting.Open_UI();
    Run_Frames(1);
    setting._Btn_Privacy_OnClick();
    Run_Frames(1);
    UI_Privacy* privacy = setting.Get_UI_Privacy();
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->Get_Object().Is_Active_Self());
    EXPECT_EQ(privacy->Get_Sprite_Cards(), "ui/toggle_off");
    EXPECT_EQ(privacy->Get_Sprite_Statistics(), "ui/toggle_off");
    EXPECT_EQ(privacy->Get_Sprite_Reminders(), "ui/toggle_off");

    privacy->_Btn_Cards_OnClick();
    privacy->_Btn_Statistics_OnClick();
    privacy->_Btn_Reminders_OnClick();
    EXPECT_TRUE(Ads_Controller::Get_Is_Cards_On());
    EXPECT_TRUE(Local_Consent_Service::Is_Agreed());
    EXPECT_TRUE(DataSaved::Get_Is_Statistics_On());
    EXPECT_TRUE(DataSaved::Get_Is_Reminders_On());
    EXPECT_EQ(privacy->Get_Sprite_Cards(), "ui/toggle_on");
    EXPECT_EQ(privacy->Get_Sprite_Statistics(), "ui/toggle_on");
    EXPECT_EQ(privacy->Get_Sprite_Reminders(), "ui/toggle_on");
    privacy->_Btn_Statistics_OnClick();
    const std::size_t lines = Analytics_Service::Get_Memory_Lines().size();
    Analytics_Service::Log_Event("AFTER_THE_SWITCH");
    EXPECT_EQ(Analytics_Service::Get_Memory_Lines().size(), lines) << "statistics off drops later events";

    setting._Btn_Close_OnClick();
    Run_Seconds(0.5);
    EXPECT_FALSE(privacy->Get_Object().Is_Active_Self());
    EXPECT_TRUE(setting.Get_Object().Is_Active_Self()) << "the settings stay for a second close";
}

} // namespace
