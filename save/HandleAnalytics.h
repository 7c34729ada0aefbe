// HandleAnalytics: the app-wide component that starts analytics and hands event names to the service.
#pragma once

#include <string_view>

#include "core/Singleton.h"

class HandleAnalytics final : public Singleton<HandleAnalytics> {
public:
    static constexpr std::string_view k_Sign_Up_Property = "sign_up_method";
    static constexpr std::string_view k_Sign_Up_Method = "Google";

    // An event with the name only; `child` is not sent. Works with or without the component.
    static void LogEventWithString(std::string_view event_Name, std::string_view child);
    // The settings switch: stored, and applied to the service at once (off: later events are dropped).
    static void Set_Statistics_On(bool is_On);

    void Start() override;

protected:
    void Awake_Singleton() override;
    // The app is quitting: the service is closed, so the last records are on disk.
    void On_Destroy_Singleton() override;
};
