// The analytics names of the match's panels: backpack use and the video offers, by mode, version and level.
#include "services/Analytics_Event.h"

#include <gtest/gtest.h>

#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "services/Analytics_Service.h"
#include "tests/support/Save_Fixture.h"

namespace {

class Analytics_Event_Test : public test_support::Save_Fixture {
protected:
    Analytics_Event_Test()
    {
        Make_Data_Saved();
        Analytics_Service::Use_Memory_Sink();
        Analytics_Service::Set_Analytics_Collection_Enabled(true);
    }
    ~Analytics_Event_Test() override { Analytics_Service::Shutdown(); }

    // The names of the events logged so far, oldest first.
    static std::vector<std::string> Events()
    {
        std::vector<std::string> names;
        for (const std::string& line : Analytics_Service::Get_Memory_Lines()) {
            const std::string key = R"("name":")";
            const auto at = line.find(key);
            if (line.find(R"("type":"event")") == std::string::npos || at == std::string::npos) continue;
            names.push_back(line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size()));
        }
        return names;
    }
};

TEST_F(Analytics_Event_Test, a_backpack_item_placed_names_its_mode_kind_and_the_level_played)
{
    DataSaved::Set_Current_Loading_Level(0);
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(2);
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Repair_Station);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Turret);
    Make_Root_Manager();
    const std::string version = RootManager::Get_Version_Text();
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Mine_Gold);
    EXPECT_EQ(Events(), (std::vector<std::string>{"USE_TURRET_REPAIR_STATION_LEVEL_001",
                                                  "USE_TURRET_CHALLENGE_TURRET_LEVEL_003",
                                                  "USE_TURRET_V" + version + "_CHALLENGE_MINE_GOLD_LEVEL_003"}));
}

TEST_F(Analytics_Event_Test, every_offer_taken_by_video_is_followed_by_the_video_count)
{
    DataSaved::Set_Current_Loading_Level(9);
    Analytics_Event::Log_Event_ADS_BED_IN_GAME();
    Analytics_Event::Log_Event_ADS_DOOR_IN_GAME();
    Make_Root_Manager();
    Analytics_Event::Log_Event_ADS_TURRET_PERK();
    const std::string version = RootManager::Get_Version_Text();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ADS_BED_IN_GAME_LEVEL_010", "AD_VIDEO_REWARD",
                                                  "ADS_DOOR_IN_GAME_LEVEL_010", "AD_VIDEO_REWARD",
                                                  "ADS_V" + version + "_PERK_TURRET_LEVEL_010", "AD_VIDEO_REWARD"}));
}

} // namespace
