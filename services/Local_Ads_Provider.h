// Local_Ads_Provider: the shipped provider — the game's own tip cards, made here, shown on the game's screens.
#pragma once

#include <array>
#include <memory>

#include "data/Service_Records_type.h"
#include "engine/Random.h"
#include "services/Ads_Provider.h"

// Nothing is fetched and nothing leaves the machine: a "loaded" banner, interstitial or app-open
// advertisement is one of the content's tips, and a rewarded "video" is a short card the player
// watches to its end for the reward (its close button forfeits it). Without consent there are no
// cards at all: banners, interstitials and app-open cards never load, and a rewarded offer stays
// available as a plain wait of the same length. Every shown card reports an impression with a
// revenue of 0: the game earns nothing from its own cards.
class Local_Ads_Provider final : public Ads_Provider {
public:
    static constexpr const char* k_Platform = "Bedlock";
    static constexpr const char* k_Network = "bedlock_cards";

    // `cards` must outlive the provider (the run's content does). Tips are drawn from a generator of
    // the provider's own, never the game's.
    Local_Ads_Provider(const Data_Ads_Cards& cards, std::uint64_t seed);
    ~Local_Ads_Provider() override;

    void Initialize(Ads_Provider_Listener& listener, bool is_Consent) override;
    bool Is_Reachable() const override { return true; }
    void Set_Consent(bool is_Consent) override;
    void Load(Ad_Format format) override;
    bool Is_Ready(Ad_Format format) const override;
    void Show(Ad_Format format) override;
    void Hide_Banner() override;

private:
    const Model_Ads_Tip* Next_Tip();
    void Report_Impression(Ad_Format format, const std::string& unit);

    const Data_Ads_Cards& m_Cards;
    Ads_Provider_Listener* m_Listener = nullptr;
    engine::Random m_Random;
    bool m_Is_Consent = false;
    std::array<bool, 4> m_Is_Loaded{};
    // Read by the screens' callbacks: a card that ends after the provider is gone does nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
