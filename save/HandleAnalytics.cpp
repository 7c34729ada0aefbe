// Starting analytics collection once per run, and closing the service when the app quits.
#include "save/HandleAnalytics.h"

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"

void HandleAnalytics::Awake_Singleton() { Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object()); }

void HandleAnalytics::Start()
{
    std::string status;
    const auto result = Analytics_Service::Check_And_Fix_Dependencies(&status);
    engine::Log::Debug("Analytics dependency status: ", status);
    if (result == Analytics_Service::Dependency_Status::Available) {
        // The player's switch in the settings decides; the record of it is kept either way.
        const bool is_On = DataSaved::Get_Is_Statistics_On();
        Analytics_Service::Set_Analytics_Collection_Enabled(is_On);
        Analytics_Service::Set_User_Property(k_Sign_Up_Property, k_Sign_Up_Method);
    } else {
        // Events are still handed to the service; it drops what it cannot keep.
        engine::Log::Error("Could not resolve all analytics dependencies: ", status);
    }
}

void HandleAnalytics::On_Destroy_Singleton() { Analytics_Service::Shutdown(); }

void HandleAnalytics::LogEventWithString(std::string_view event_Name, std::string_view child)
{
    (void)child;
    Analytics_Service::Log_Event(event_Name);
}

void HandleAnalytics::Set_Statistics_On(bool is_On)
{
    DataSaved::Set_Is_Statistics_On(is_On);
    Analytics_Service::Set_Analytics_Collection_Enabled(is_On);
}
