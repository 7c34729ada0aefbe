// Local_Ads_Provider: which card a format gets, how long it runs, and the events a card's end raises.
#include "services/Local_Ads_Provider.h"

#include "services/Ads_Screens.h"

namespace {

// Plays the part of an advertisement network within the process, answering each request through
// the listener given to Initialize; before that, loading and showing do nothing. Load only sets a
// flag for the format, and Show spends it for a full-screen card but leaves the banner's set, so a
// banner can be shown again without a new load. Consent gates every format except the rewarded
// one. The flags are indexed by the format's value, which must therefore stay below the array's
// size of four.
std::size_t Index_Of(Ad_Format format) { return static_cast<std::size_t>(format); }

const char* Name_Of(Ad_Format format)
{
    switch (format) {
    case Ad_Format::Banner: return "banner";
    case Ad_Format::Interstitial: return "interstitial";
    case Ad_Format::Rewarded: return "rewarded";
    case Ad_Format::App_Open: return "app_open";
    }
    return "card";
}

} // namespace

Local_Ads_Provider::Local_Ads_Provider(const Data_Ads_Cards& cards, std::uint64_t seed) : m_Cards(cards), m_Random(seed) {}

Local_Ads_Provider::~Local_Ads_Provider() = default;

void Local_Ads_Provider::Initialize(Ads_Provider_Listener& listener, bool is_Consent)
{
    // The listener and the consent are stored before the callback, so a listener that calls Load
    // from inside it already finds both in place. Only the address is kept, so the listener must
    // stay alive while the provider is used.
    m_Listener = &listener;
    m_Is_Consent = is_Consent;
    m_Listener->On_Ad_Initialized();
}

void Local_Ads_Provider::Set_Consent(bool is_Consent)
{
    m_Is_Consent = is_Consent;
    // Agreeing loads nothing by itself; each format still needs its own Load.
    if (is_Consent) return;
    // A refusal takes every card back at once, the banner on screen included.
    m_Is_Loaded[Index_Of(Ad_Format::Banner)] = false;
    m_Is_Loaded[Index_Of(Ad_Format::Interstitial)] = false;
    m_Is_Loaded[Index_Of(Ad_Format::App_Open)] = false;
    Hide_Banner();
}

void Local_Ads_Provider::Load(Ad_Format format)
{
    if (!m_Listener) return;
    // A rewarded card skips both tests because it can run without a tip, as a plain wait.
    if (format != Ad_Format::Rewarded && (!m_Is_Consent || m_Cards.m_Tips.empty())) {
        m_Listener->On_Ad_Load_Failed(format, m_Is_Consent ? "the content has no tips" : "the cards are off");
        return;
    }
    m_Is_Loaded[Index_Of(format)] = true;
    m_Listener->On_Ad_Loaded(format);
}

bool Local_Ads_Provider::Is_Ready(Ad_Format format) const
{
    return m_Listener && m_Is_Loaded[Index_Of(format)] && (format == Ad_Format::Rewarded || m_Is_Consent);
}

const Model_Ads_Tip* Local_Ads_Provider::Next_Tip()
{
    if (m_Cards.m_Tips.empty()) return nullptr;
    // The upper bound of Range is exclusive: with 5 tips the draw is 0 to 4, a valid index.
    return &m_Cards.m_Tips[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_Cards.m_Tips.size())))];
}

void Local_Ads_Provider::Show(Ad_Format format)
{
    if (!m_Listener) return;
    Ads_Screens* screens = Ads_Screens::Instance();
    if (!screens || !Is_Ready(format)) {
        m_Listener->On_Ad_Show_Failed(format, screens ? "no card is loaded" : "there is no screen to show a card on");
        return;
    }
    const Model_Ads_Tip* tip = m_Is_Consent ? Next_Tip() : nullptr;
    if (format == Ad_Format::Banner) {
        if (!tip) return;
        screens->Show_Banner(*tip);
        m_Listener->On_Ad_Opened(format);
        Report_Impression(format, tip->m_Id);
        return;
    }
    // Spent before the card appears, so one load gives one card and the next needs another Load.
    m_Is_Loaded[Index_Of(format)] = false;
    Ads_Screens::Card_Request request;
    request.m_Format = format;
    request.m_Has_Tip = tip != nullptr;
    if (tip) request.m_Tip = *tip;
    switch (format) {
    case Ad_Format::Rewarded:
        request.m_Seconds = m_Cards.m_Seconds_Rewarded;
        request.m_Close_After = 0.0;
        break;
    case Ad_Format::App_Open:
        request.m_Seconds = m_Cards.m_Seconds_App_Open;
        request.m_Close_After = m_Cards.m_Seconds_Close_Interstitial;
        break;
    default:
        request.m_Seconds = m_Cards.m_Seconds_Interstitial;
        request.m_Close_After = m_Cards.m_Seconds_Close_Interstitial;
        break;
    }
    // The card may outlast the provider, so the callback captures no pointer to it, just a weak
    // reference that expires with it.
    std::weak_ptr<bool> alive = m_Alive;
    Ads_Provider_Listener* listener = m_Listener;
    screens->Show_Card(request, [alive, listener, format](Ads_Screens::Card_End end) {
        if (alive.expired()) return;
        // The reward is raised before the close, and only for a card watched to its end; one ended
        // early raises the close alone.
        if (format == Ad_Format::Rewarded && end == Ads_Screens::Card_End::Watched) listener->On_Ad_Rewarded();
        listener->On_Ad_Closed(format);
    });
    m_Listener->On_Ad_Opened(format);
    Report_Impression(format, tip ? tip->m_Id : "plain_wait");
}

void Local_Ads_Provider::Hide_Banner()
{
    if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Hide_Banner();
}

void Local_Ads_Provider::Report_Impression(Ad_Format format, const std::string& unit)
{
    Ad_Impression impression;
    impression.m_Format = format;
    impression.m_Platform = k_Platform;
    impression.m_Network = k_Network;
    impression.m_Unit = unit;
    impression.m_Instance = Name_Of(format);
    impression.m_Revenue = 0.0;
    m_Listener->On_Ad_Impression(impression);
}
