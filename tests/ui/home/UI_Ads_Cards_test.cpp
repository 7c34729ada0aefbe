// The cards' screens: a card's real-time count-down and close button, one end per card, the banner's corner, the consent buttons.
#include "ui/home/UI_Ads_Cards.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "tests/support/Save_Fixture.h"
#include "tests/support/Ui_Finger.h"

namespace {

using Card_End = Ads_Screens::Card_End;

// Each test gets its own scene with the ad screens built in it and calls their Show methods
// directly, without a manager in between. What the screens report comes back through the callbacks
// the test passes in, so a list or a counter shows how often and in which order they answered.
class UI_Ads_Cards_Test : public test_support::Save_Fixture {
protected:
    UI_Ads_Cards_Test()
    {
        // The window size is static state that outlives a test, and the banner test changes it. It
        // is set before the screens are built and put back in the destructor, so no test inherits
        // another's window.
        engine::Screen::Set_Size(engine::Screen::k_Default_Size);
        m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
        m_Cards.m_Tips.push_back({"garlic", "icon/garlic", {"Garlic", "Tỏi"}, {"It hurts them", "Nó làm chúng đau"}});
        // Each text is a pair, English then Vietnamese; the tests expect the English one, with {0}
        // replaced by the seconds left.
        m_Cards.m_Texts.m_Txt_Reward_In = {"Reward in {0} s", "Nhận thưởng sau {0} giây"};
        m_Cards.m_Texts.m_Txt_Closes_In = {"Closes in {0} s", "Tự đóng sau {0} giây"};
        m_Screens = &UI_Ads_Cards::Create(Get_Scene(), m_Cards);
        Run_Frames(1);
    }
    ~UI_Ads_Cards_Test() override { engine::Screen::Set_Size(engine::Screen::k_Default_Size); }

    Ads_Screens::Card_Request Card(Ad_Format format, double seconds, double close_After)
    {
        Ads_Screens::Card_Request request;
        request.m_Format = format;
        request.m_Has_Tip = true;
        request.m_Tip = m_Cards.m_Tips[0];
        request.m_Seconds = seconds;
        request.m_Close_After = close_After;
        return request;
    }
    void Tap(const engine::Component& element) { test_support::Tap(Get_Engine(), *m_Input, element); }
    bool Is_Close_Shown() const { return m_Screens->Get_Btn_Close_Card()->Get_Object().Is_Active_In_Hierarchy(); }

    Data_Ads_Cards m_Cards;
    UI_Ads_Cards* m_Screens = nullptr;
    engine::Input_System* m_Input = nullptr;
    // Collects ends in call order and is not cleared between cards, so a later expectation lists
    // the earlier ends too.
    std::vector<Card_End> m_Ends;
};

// What is tested: a card's life while the game is frozen. Expected: it counts down on real time,
// offers its close button only after the given wait, and ends once, by itself or by the button.
TEST_F(UI_Ads_Cards_Test, a_card_counts_down_on_real_time_and_ends_once)
{
    // At time scale 0 scaled time stands still, so only a card that counts unscaled time can get
    // through the steps below.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    m_Screens->Show_Card(Card(Ad_Format::Interstitial, 6.0, 2.0), [this](Card_End end) { m_Ends.push_back(end); });
    Run_Frames(1);
    EXPECT_TRUE(m_Screens->Is_Card_Shown());
    EXPECT_EQ(m_Screens->Get_Txt_Card_Title(), "Garlic");
    EXPECT_EQ(m_Screens->Get_Txt_Card_Status(), "Closes in 6 s");
    EXPECT_FALSE(Is_Close_Shown());
    // Just past the 2 second wait for the button. About 3.9 of the 6 seconds are left, and the
    // status reads 4, not 3.
    Run_Seconds(2.1);
    EXPECT_TRUE(Is_Close_Shown());
    EXPECT_EQ(m_Screens->Get_Txt_Card_Status(), "Closes in 4 s");
    // 2.1 + 4.0 seconds exceeds the card's 6, so it ends by itself as Watched.
    Run_Seconds(4.0);
    EXPECT_EQ(m_Ends, std::vector<Card_End>{Card_End::Watched});
    EXPECT_FALSE(m_Screens->Is_Card_Shown());

    m_Screens->Show_Card(Card(Ad_Format::Rewarded, 5.0, 0.0), [this](Card_End end) { m_Ends.push_back(end); });
    Run_Frames(1);
    EXPECT_EQ(m_Screens->Get_Txt_Card_Status(), "Reward in 5 s");
    ASSERT_TRUE(Is_Close_Shown()) << "a rewarded card can be left at once";
    Tap(*m_Screens->Get_Btn_Close_Card());
    // Waits longer than the card's 5 seconds: if the closed card were still counting, a third end
    // would be added.
    Run_Seconds(6.0);
    EXPECT_EQ(m_Ends, (std::vector<Card_End>{Card_End::Watched, Card_End::Closed}));
}

TEST_F(UI_Ads_Cards_Test, a_card_shown_over_another_ends_the_first_as_closed)
{
    std::vector<int> ends;
    m_Screens->Show_Card(Card(Ad_Format::Interstitial, 6.0, 2.0), [&ends](Card_End) { ends.push_back(1); });
    // Logs 2 for a watched card and -2 for a closed one. The result {1, 2} means the first card's
    // callback ran once, ahead of the second's, and the second card still ran its full time.
    m_Screens->Show_Card(Card(Ad_Format::Rewarded, 5.0, 0.0), [&ends](Card_End end) { ends.push_back(end == Card_End::Watched ? 2 : -2); });
    Run_Seconds(6.0);
    EXPECT_EQ(ends, (std::vector<int>{1, 2}));
}

TEST_F(UI_Ads_Cards_Test, the_banner_sits_beside_the_play_buttons_on_a_wide_window_and_under_the_balances_on_a_tall_one)
{
    struct Case {
        engine::Vec2_Int window;
        engine::Vec2 anchor;
    };
    const Case cases[] = {{{1280, 720}, {0.0f, 0.0f}}, {{800, 360}, {0.0f, 0.0f}}, {{400, 800}, {0.5f, 1.0f}}};
    for (const Case& c : cases) {
        engine::Screen::Set_Size(c.window);
        // The banner is not hidden between cases, so showing it again must place it anew for the
        // current window.
        m_Screens->Show_Banner(m_Cards.m_Tips[0]);
        ASSERT_TRUE(m_Screens->Is_Banner_Shown());
        const engine::UI_Rect* banner = m_Screens->Get_Object().Find_Child("Banner")->Get_Component<engine::UI_Rect>();
        EXPECT_EQ(banner->Get_Anchor_Min(), c.anchor) << c.window.x << "x" << c.window.y;
    }
    m_Screens->Hide_Banner();
    EXPECT_FALSE(m_Screens->Is_Banner_Shown());
}

TEST_F(UI_Ads_Cards_Test, the_consent_dialog_takes_one_answer_from_its_buttons)
{
    // Both passes use the same screens, so the dialog must open again after an answer and report
    // to the new callback.
    for (const bool is_Agreed : {true, false}) {
        std::vector<bool> answers;
        m_Screens->Show_Consent([&answers](bool answer) { answers.push_back(answer); });
        Run_Frames(1);
        ASSERT_TRUE(m_Screens->Is_Consent_Shown());
        Tap(*(is_Agreed ? m_Screens->Get_Btn_Agree() : m_Screens->Get_Btn_Decline()));
        // Calls the handler directly once the dialog has been answered. In the Decline pass, a
        // late Agree that got through would make the list {false, true}.
        m_Screens->_Btn_Agree_OnClick();
        EXPECT_EQ(answers, std::vector<bool>{is_Agreed});
        EXPECT_FALSE(m_Screens->Is_Consent_Shown());
    }
}

TEST_F(UI_Ads_Cards_Test, the_waits_close_button_answers_once)
{
    int closes = 0;
    m_Screens->Show_Wait([&closes] { ++closes; });
    Run_Frames(1);
    ASSERT_TRUE(m_Screens->Is_Wait_Shown());
    Tap(*m_Screens->Get_Btn_Close_Wait());
    m_Screens->_Btn_Close_Wait_OnClick();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(m_Screens->Is_Wait_Shown());
    m_Screens->Show_Wait([&closes] { ++closes; });
    // Hiding drops the pending callback without calling it, so the close handler run afterwards
    // leaves the count at 1.
    m_Screens->Hide_Wait();
    m_Screens->_Btn_Close_Wait_OnClick();
    EXPECT_EQ(closes, 1) << "a wait hidden by the manager answers nothing";
}

} // namespace
