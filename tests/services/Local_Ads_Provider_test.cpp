// The shipped provider and consent service: the game's own cards, the plain wait without consent, and the stored answer.
#include "services/Local_Ads_Provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "services/Local_Consent_Service.h"
#include "tests/support/Fake_Ads.h"
#include "tests/support/Save_Fixture.h"

namespace {

using Card_End = Ads_Screens::Card_End;

// Records what the provider raises, as words.
class Event_Record final : public Ads_Provider_Listener {
public:
    // Words in the order raised. The format is dropped, so a list shows the sequence but not which
    // format an entry belongs to.
    std::vector<std::string> m_Events;
    // Kept apart from the words, so an impression never shows up in the expected event lists.
    std::vector<Ad_Impression> m_Impressions;

    void On_Ad_Initialized() override { m_Events.push_back("initialized"); }
    void On_Ad_Loaded(Ad_Format) override { m_Events.push_back("loaded"); }
    void On_Ad_Load_Failed(Ad_Format, std::string_view) override { m_Events.push_back("load failed"); }
    void On_Ad_Opened(Ad_Format) override { m_Events.push_back("opened"); }
    void On_Ad_Show_Failed(Ad_Format, std::string_view) override { m_Events.push_back("show failed"); }
    void On_Ad_Clicked(Ad_Format) override { m_Events.push_back("clicked"); }
    void On_Ad_Rewarded() override { m_Events.push_back("rewarded"); }
    void On_Ad_Closed(Ad_Format) override { m_Events.push_back("closed"); }
    void On_Ad_Impression(const Ad_Impression& impression) override { m_Impressions.push_back(impression); }
};

class Local_Ads_Provider_Test : public test_support::Save_Fixture {
protected:
    Local_Ads_Provider_Test()
    {
        // With a single tip in the data, a test can name the card it expects whichever way the
        // provider picks.
        m_Cards.m_Tips.push_back({"garlic", "icon/garlic", {"Garlic", "Tỏi"}, {"It hurts them", "Nó làm chúng đau"}});
        // The screens sit on an object of their own, so a test can destroy it to stand for a game
        // without a screen.
        m_Screens = &Make_Object("Screens").Add_Component<test_support::Fake_Ads_Screens>();
        Run_Frames(1);
    }
    Data_Ads_Cards m_Cards;
    // Not owned. Once a test has destroyed the object and run a frame, this pointer must not be
    // used again.
    test_support::Fake_Ads_Screens* m_Screens = nullptr;
    Event_Record m_Record;
};

TEST_F(Local_Ads_Provider_Test, with_consent_every_format_is_a_tip_card_and_a_rewarded_card_pays_only_when_watched)
{
    Local_Ads_Provider provider(m_Cards, 7);
    // The second argument is the consent, which Set_Consent can change later.
    provider.Initialize(m_Record, true);
    for (Ad_Format format : {Ad_Format::Banner, Ad_Format::Interstitial, Ad_Format::Rewarded, Ad_Format::App_Open}) {
        provider.Load(format);
        EXPECT_TRUE(provider.Is_Ready(format));
    }
    provider.Show(Ad_Format::Banner);
    ASSERT_TRUE(m_Screens->m_Banner.has_value());
    EXPECT_EQ(m_Screens->m_Banner->m_Id, "garlic");

    provider.Show(Ad_Format::Rewarded);
    // The banner is held in m_Banner and not in m_Cards, so the rewarded card is the first in the
    // list.
    ASSERT_EQ(m_Screens->m_Cards.size(), 1u);
    EXPECT_TRUE(m_Screens->m_Cards[0].m_Has_Tip);
    EXPECT_DOUBLE_EQ(m_Screens->m_Cards[0].m_Seconds, m_Cards.m_Seconds_Rewarded);
    EXPECT_FALSE(provider.Is_Ready(Ad_Format::Rewarded)) << "a shown card is used up";
    m_Screens->End_Card(Card_End::Watched);
    // The card was used up by the show before, so a second one has to be loaded first.
    provider.Load(Ad_Format::Rewarded);
    provider.Show(Ad_Format::Rewarded);
    m_Screens->End_Card(Card_End::Closed);
    // Needs no new load: the interstitial loaded in the loop at the start has not been shown yet.
    provider.Show(Ad_Format::Interstitial);
    EXPECT_DOUBLE_EQ(m_Screens->m_Cards.back().m_Close_After, m_Cards.m_Seconds_Close_Interstitial);
    m_Screens->End_Card(Card_End::Closed);

    // After the four loads come the banner's opened, then the watched card with opened, rewarded,
    // closed. The second rewarded card is loaded, opened and closed with no reward, because the
    // player closed it. The interstitial ends the list with opened and closed.
    const std::vector<std::string> expected = {"initialized", "loaded", "loaded", "loaded", "loaded", "opened",
                                               "opened",      "rewarded", "closed", "loaded", "opened", "closed",
                                               "opened",      "closed"};
    EXPECT_EQ(m_Record.m_Events, expected);
    // One impression for each show: banner, rewarded twice, interstitial. The app-open card was
    // loaded but never shown, so it adds none. Index 1 is the first rewarded card.
    ASSERT_EQ(m_Record.m_Impressions.size(), 4u);
    EXPECT_EQ(m_Record.m_Impressions[1].m_Instance, "rewarded");
    EXPECT_EQ(m_Record.m_Impressions[1].m_Revenue, 0.0);
}

TEST_F(Local_Ads_Provider_Test, without_consent_only_the_rewarded_offer_loads_and_it_is_a_plain_wait)
{
    Local_Ads_Provider provider(m_Cards, 7);
    provider.Initialize(m_Record, true);
    provider.Load(Ad_Format::Banner);
    provider.Show(Ad_Format::Banner);
    // Consent is withdrawn while the banner is up, which checks that a refusal acts on what is
    // already shown and not only on later loads.
    provider.Set_Consent(false);
    EXPECT_FALSE(m_Screens->m_Banner.has_value()) << "a refusal takes the banner down at once";
    // Drops the events from the time with consent, so the next comparison sees only the loads that
    // follow.
    m_Record.m_Events.clear();
    // The rewarded format comes last, so the single "loaded" at the end of the list must be its
    // own.
    for (Ad_Format format : {Ad_Format::Banner, Ad_Format::Interstitial, Ad_Format::App_Open, Ad_Format::Rewarded}) provider.Load(format);
    EXPECT_EQ(m_Record.m_Events, (std::vector<std::string>{"load failed", "load failed", "load failed", "loaded"}));
    provider.Show(Ad_Format::Rewarded);
    ASSERT_EQ(m_Screens->m_Cards.size(), 1u);
    EXPECT_FALSE(m_Screens->m_Cards[0].m_Has_Tip);
    m_Screens->End_Card(Card_End::Watched);
    EXPECT_EQ(m_Record.m_Events.back(), "closed");
    // The reward must come before the close, the same order as with consent.
    EXPECT_EQ(m_Record.m_Events[m_Record.m_Events.size() - 2], "rewarded");
}

TEST_F(Local_Ads_Provider_Test, a_card_that_ends_after_its_provider_is_gone_raises_nothing_and_no_screen_is_a_show_failure)
{
    {
        Local_Ads_Provider provider(m_Cards, 7);
        provider.Initialize(m_Record, true);
        provider.Load(Ad_Format::Interstitial);
        // The card is still open when the block ends and the provider is destroyed; the screens
        // and the record live on.
        provider.Show(Ad_Format::Interstitial);
    }
    const std::size_t before = m_Record.m_Events.size();
    // The screen still holds the end callback of a provider that no longer exists. Ending the card
    // must neither reach that provider nor add an event to the record.
    m_Screens->End_Card(Card_End::Watched);
    EXPECT_EQ(m_Record.m_Events.size(), before);

    m_Screens->Get_Object().Destroy();
    // The frame lets the destruction take effect before the next provider looks for a screen.
    Run_Frames(1);
    Local_Ads_Provider provider(m_Cards, 7);
    provider.Initialize(m_Record, true);
    provider.Load(Ad_Format::Rewarded);
    provider.Show(Ad_Format::Rewarded);
    EXPECT_EQ(m_Record.m_Events.back(), "show failed");
}

TEST_F(Local_Ads_Provider_Test, the_consent_dialog_shows_only_until_answered_and_its_answer_is_stored_with_the_statistics_switch)
{
    Local_Consent_Service consent;
    // What is read before any answer has been stored. It differs from the text stored after a
    // refusal, 1~.
    EXPECT_EQ(consent.Read_Consent_Text(), "NO");
    bool is_Required = false;
    // The answer arrives before Request_Update returns, so the flag can be read on the next line.
    consent.Request_Update([&](const Consent_Service::Update_Answer& answer) { is_Required = answer.m_Is_Form_Required; });
    EXPECT_TRUE(is_Required) << "the first start asks";

    // Refusal first, then agreement: the second pass also shows that opening the form again
    // replaces the stored answer and moves the statistics switch with it.
    for (const bool is_Agreed : {false, true}) {
        // A starting text that stays in place if the form never calls back, so a missing call
        // fails the check below.
        std::string dismissed = "not yet";
        consent.Show_Form([&dismissed](const std::string& error) { dismissed = error; });
        ASSERT_TRUE(m_Screens->m_Consent_Answered);
        // The fake screen keeps the callback it was given; calling it here plays the part of the
        // player pressing a button.
        m_Screens->m_Consent_Answered(is_Agreed);
        EXPECT_EQ(dismissed, "");
        EXPECT_EQ(consent.Read_Consent_Text(), is_Agreed ? "1~2878" : "1~");
        EXPECT_EQ(Consent_Service::Is_Consent_Text(consent.Read_Consent_Text()), is_Agreed);
        EXPECT_EQ(DataSaved::Get_Is_Statistics_On(), is_Agreed);
        EXPECT_FALSE(UtilGame::Logical_Key_Of(std::string(Local_Consent_Service::k_Key_Consent)))
            << "a plain platform preference, outside the save backup";
        consent.Request_Update([&](const Consent_Service::Update_Answer& answer) { is_Required = answer.m_Is_Form_Required; });
        EXPECT_FALSE(is_Required) << "answered once, never asked again by itself";
    }

    m_Screens->Get_Object().Destroy();
    Run_Frames(1);
    // Starts empty, so the check passes only if the form calls back with an error text.
    std::string dismissed;
    consent.Show_Form([&dismissed](const std::string& error) { dismissed = error; });
    EXPECT_FALSE(dismissed.empty()) << "no screen is an error, which is no consent";
}

} // namespace
