// Ads_Provider: what the advertisement manager asks of whatever serves the four formats, and the events it hears back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Ad_Format { Banner, Interstitial, Rewarded, App_Open };

// One shown advertisement, as reported for the revenue event.
struct Ad_Impression {
    Ad_Format m_Format = Ad_Format::Interstitial;
    std::string m_Platform;            // "ad_platform"
    std::string m_Network;             // "ad_source"
    std::string m_Unit;                // "ad_unit_name"
    std::string m_Instance;            // "ad_format"
    std::optional<double> m_Revenue;   // in US dollars; none when the impression carries no revenue
};

// The provider's events. A provider may raise them at any moment on the main thread, also from inside
// one of its own calls; the manager holds them until its next frame, so none re-enters its policy.
class Ads_Provider_Listener {
public:
    virtual void On_Ad_Initialized() = 0;
    virtual void On_Ad_Loaded(Ad_Format format) = 0;
    virtual void On_Ad_Load_Failed(Ad_Format format, std::string_view error) = 0;
    virtual void On_Ad_Opened(Ad_Format format) = 0;
    virtual void On_Ad_Show_Failed(Ad_Format format, std::string_view error) = 0;
    virtual void On_Ad_Clicked(Ad_Format format) = 0;
    virtual void On_Ad_Rewarded() = 0;
    virtual void On_Ad_Closed(Ad_Format format) = 0;
    virtual void On_Ad_Impression(const Ad_Impression& impression) = 0;

protected:
    ~Ads_Provider_Listener() = default;
};

// Banner, interstitial, rewarded and app-open in one place. The policy (when to ask, cooldowns,
// consent) is the manager's; a provider only loads, answers whether it has one ready, and shows it.
class Ads_Provider {
public:
    virtual ~Ads_Provider() = default;

    // `listener` outlives the provider (the manager owns both). Answers On_Ad_Initialized once ready.
    virtual void Initialize(Ads_Provider_Listener& listener, bool is_Consent) = 0;
    // Whether the provider can serve at all now (one that needs a network: whether it is up).
    virtual bool Is_Reachable() const = 0;
    virtual void Set_Consent(bool is_Consent) = 0;
    virtual void Load(Ad_Format format) = 0;
    virtual bool Is_Ready(Ad_Format format) const = 0;
    // Shows a loaded one; the banner stays until hidden, the others until they close.
    virtual void Show(Ad_Format format) = 0;
    virtual void Hide_Banner() = 0;
};
