// Ads_Screens: the screens the local provider and the consent service draw on (the game's cards, the wait, the consent dialog).
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "data/Service_Records_type.h"
#include "services/Ads_Provider.h"

// Services sit below the screens, so they reach them through this interface; ui/home/UI_Ads_Cards is
// the game's one, on an app-wide canvas above every scene. Cards run on real time, so they run while
// the game is paused, and each callback runs exactly once.
class Ads_Screens : public Singleton<Ads_Screens> {
public:
    // What one card shows: a tip, or (no tip) a plain wait that only counts down.
    struct Card_Request {
        Ad_Format m_Format = Ad_Format::Interstitial;
        bool m_Has_Tip = false;
        Model_Ads_Tip m_Tip;
        // The card ends by itself after `m_Seconds`; its close button comes after `m_Close_After`.
        double m_Seconds = 5.0;
        double m_Close_After = 0.0;
    };
    // Watched: it ran to its end. Closed: the player closed it before.
    enum class Card_End { Watched, Closed };

    virtual void Show_Card(const Card_Request& request, std::function<void(Card_End)> ended) = 0;
    virtual bool Is_Card_Shown() const = 0;
    virtual void Show_Banner(const Model_Ads_Tip& tip) = 0;
    virtual void Hide_Banner() = 0;
    virtual bool Is_Banner_Shown() const = 0;
    // The short wait while a rewarded card is not ready; its close button runs `closed`.
    virtual void Show_Wait(std::function<void()> closed) = 0;
    virtual void Hide_Wait() = 0;
    virtual bool Is_Wait_Shown() const = 0;
    // The first start's dialog; `answered(true)` for agreement.
    virtual void Show_Consent(std::function<void(bool is_Agreed)> answered) = 0;
    virtual bool Is_Consent_Shown() const = 0;
};
