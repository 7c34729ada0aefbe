// Fake_Ads: a rewarded-video provider for tests — available or not, and answering each request when the test says.
#pragma once

#include "services/Ads_Controller.h"

#include <functional>
#include <vector>

namespace test_support {

// Installed for its lifetime. A request waits (as a real video plays) until Finish answers it, so a
// test can change the match while the video "plays".
class Fake_Ads {
public:
    Fake_Ads();
    ~Fake_Ads();
    Fake_Ads(const Fake_Ads&) = delete;
    Fake_Ads& operator=(const Fake_Ads&) = delete;

    void Set_Ready(bool is_Ready) { m_Is_Ready = is_Ready; }
    int Get_Count_Pending() const { return static_cast<int>(m_Pending.size()); }
    // Answers the oldest pending request: earned or not. Nothing when none is pending.
    void Finish(bool is_Earned);

private:
    bool m_Is_Ready = true;
    std::vector<std::function<void(bool)>> m_Pending;
};

} // namespace test_support
