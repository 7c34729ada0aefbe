// Fake_Ads: the fake video provider's queue, the scripted provider's loads and shows, the consent service's pending answers, the screens' record.
#include "tests/support/Fake_Ads.h"

namespace test_support {

Fake_Ads::Fake_Ads()
{
    Ads_Controller::Set_Video_Provider({[this] { return m_Is_Ready; },
                                        [this](std::function<void(bool)> action) { m_Pending.push_back(std::move(action)); }});
}

// The installed lambdas capture this, so an empty provider replaces them before the object goes.
Fake_Ads::~Fake_Ads() { Ads_Controller::Set_Video_Provider({}); }

void Fake_Ads::Finish(bool is_Earned)
{
    if (m_Pending.empty()) return;
    // Taken off the queue before it runs, so an action that requests another video can append to
    // the vector safely.
    std::function<void(bool)> action = std::move(m_Pending.front());
    m_Pending.erase(m_Pending.begin());
    if (action) action(is_Earned);
}

int Fake_Ads_Provider::Total_Requests() const
{
    // Tests whether the optional is set, not its value: an Initialize with consent refused still
    // counts as one.
    int total = m_Initialized_Consent ? 1 : 0;
    for (int count : m_Loads) total += count;
    for (int count : m_Shows) total += count;
    return total;
}

void Fake_Ads_Provider::Initialize(Ads_Provider_Listener& listener, bool is_Consent)
{
    m_Listener = &listener;
    m_Initialized_Consent = is_Consent;
    m_Is_Consent = is_Consent;
    listener.On_Ad_Initialized();
}

void Fake_Ads_Provider::Load(Ad_Format format)
{
    ++m_Loads[At(format)];
    if (!m_Listener) return;
    switch (m_Load_Answer[At(format)]) {
    case Load_Answer::Succeed:
        // Set before the listener hears of it, so Is_Ready already answers true inside
        // On_Ad_Loaded.
        m_Is_Loaded[At(format)] = true;
        m_Listener->On_Ad_Loaded(format);
        break;
    case Load_Answer::Fail: m_Listener->On_Ad_Load_Failed(format, "no fill"); break;
    case Load_Answer::Nothing: break;
    }
}

void Fake_Ads_Provider::Show(Ad_Format format)
{
    ++m_Shows[At(format)];
    if (format == Ad_Format::Banner) {
        m_Is_Banner_Shown = true;
        return;
    }
    m_Is_Loaded[At(format)] = false;
}

void Fake_Ads_Provider::Hide_Banner()
{
    ++m_Banner_Hides;
    m_Is_Banner_Shown = false;
}

void Fake_Consent_Service::Request_Update(std::function<void(const Update_Answer&)> answer)
{
    ++m_Updates;
    m_Pending_Update = std::move(answer);
}

void Fake_Consent_Service::Show_Form(std::function<void(const std::string&)> dismissed)
{
    ++m_Forms;
    m_Pending_Form = std::move(dismissed);
}

void Fake_Ads_Screens::End_Card(Card_End end)
{
    // Emptied before the call, so Is_Card_Shown is false inside the callback and a card opened
    // there keeps its own.
    std::function<void(Card_End)> ended = std::move(m_Card_Ended);
    m_Card_Ended = nullptr;
    if (ended) ended(end);
}

void Fake_Ads_Screens::Show_Card(const Card_Request& request, std::function<void(Card_End)> ended)
{
    m_Cards.push_back(request);
    m_Card_Ended = std::move(ended);
}

void Fake_Ads_Screens::Show_Wait(std::function<void()> closed)
{
    m_Is_Wait_Shown = true;
    m_Wait_Closed = std::move(closed);
}

void Fake_Ads_Screens::Hide_Wait()
{
    m_Is_Wait_Shown = false;
    m_Wait_Closed = nullptr;
}

} // namespace test_support
