// Fake_Ads: installing the fake provider and answering its requests in order.
#include "tests/support/Fake_Ads.h"

namespace test_support {

Fake_Ads::Fake_Ads()
{
    Ads_Controller::Set_Video_Provider({[this] { return m_Is_Ready; },
                                        [this](std::function<void(bool)> action) { m_Pending.push_back(std::move(action)); }});
}

Fake_Ads::~Fake_Ads() { Ads_Controller::Set_Video_Provider({}); }

void Fake_Ads::Finish(bool is_Earned)
{
    if (m_Pending.empty()) return;
    std::function<void(bool)> action = std::move(m_Pending.front());
    m_Pending.erase(m_Pending.begin());
    if (action) action(is_Earned);
}

} // namespace test_support
