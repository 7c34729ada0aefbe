// Fake_Ads: a rewarded-video provider for the screens' tests, and a scripted advertisement provider, consent service and card screens for the policy's.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Ads_Controller.h"
#include "services/Ads_Provider.h"
#include "services/Ads_Screens.h"
#include "services/Consent_Service.h"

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

// Records every call. Loads answer by themselves as `m_Load_Answer` says (at once, from inside the
// call, as a real provider may); a test raises the other events through the listener.
class Fake_Ads_Provider final : public Ads_Provider {
public:
    enum class Load_Answer { Succeed, Fail, Nothing };

    Ads_Provider_Listener* m_Listener = nullptr;
    bool m_Is_Reachable = true;
    std::optional<bool> m_Initialized_Consent;
    bool m_Is_Consent = false;
    std::array<Load_Answer, 4> m_Load_Answer{Load_Answer::Succeed, Load_Answer::Succeed, Load_Answer::Succeed, Load_Answer::Succeed};
    std::array<bool, 4> m_Is_Loaded{};
    std::array<int, 4> m_Loads{};
    std::array<int, 4> m_Shows{};
    int m_Banner_Hides = 0;
    bool m_Is_Banner_Shown = false;

    static std::size_t At(Ad_Format format) { return static_cast<std::size_t>(format); }
    int Loads(Ad_Format format) const { return m_Loads[At(format)]; }
    int Shows(Ad_Format format) const { return m_Shows[At(format)]; }
    int Total_Requests() const;

    void Initialize(Ads_Provider_Listener& listener, bool is_Consent) override;
    bool Is_Reachable() const override { return m_Is_Reachable; }
    void Set_Consent(bool is_Consent) override { m_Is_Consent = is_Consent; }
    void Load(Ad_Format format) override;
    bool Is_Ready(Ad_Format format) const override { return m_Is_Loaded[At(format)]; }
    void Show(Ad_Format format) override;
    void Hide_Banner() override;
};

// The stored text and the answers are the test's; Request_Update and Show_Form keep their callbacks
// for the test to answer (or not).
class Fake_Consent_Service final : public Consent_Service {
public:
    std::string m_Text = "NO";
    bool m_Can_Request_Ads = true;
    int m_Updates = 0;
    int m_Forms = 0;
    std::function<void(const Update_Answer&)> m_Pending_Update;
    std::function<void(const std::string&)> m_Pending_Form;

    std::string Read_Consent_Text() const override { return m_Text; }
    void Reset() override {}
    void Request_Update(std::function<void(const Update_Answer&)> answer) override;
    void Show_Form(std::function<void(const std::string& error)> dismissed) override;
    bool Can_Request_Ads() const override { return m_Can_Request_Ads; }
};

// The screens of the game as a record: what is shown, and the callbacks a test ends it with.
class Fake_Ads_Screens final : public Ads_Screens {
public:
    std::vector<Card_Request> m_Cards;
    std::function<void(Card_End)> m_Card_Ended;
    std::optional<Model_Ads_Tip> m_Banner;
    std::function<void()> m_Wait_Closed;
    bool m_Is_Wait_Shown = false;
    std::function<void(bool)> m_Consent_Answered;

    // Ends the shown card as the player would.
    void End_Card(Card_End end);

    void Show_Card(const Card_Request& request, std::function<void(Card_End)> ended) override;
    bool Is_Card_Shown() const override { return static_cast<bool>(m_Card_Ended); }
    void Show_Banner(const Model_Ads_Tip& tip) override { m_Banner = tip; }
    void Hide_Banner() override { m_Banner.reset(); }
    bool Is_Banner_Shown() const override { return m_Banner.has_value(); }
    void Show_Wait(std::function<void()> closed) override;
    void Hide_Wait() override;
    bool Is_Wait_Shown() const override { return m_Is_Wait_Shown; }
    void Show_Consent(std::function<void(bool)> answered) override { m_Consent_Answered = std::move(answered); }
    bool Is_Consent_Shown() const override { return static_cast<bool>(m_Consent_Answered); }
};

} // namespace test_support
