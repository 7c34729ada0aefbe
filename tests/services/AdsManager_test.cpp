// The advertisement policy over a fake provider: consent branches, placement rules and cooldowns, one answer per rewarded request.
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Input_System.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "services/CheckShowBanner.h"
#include "tests/support/Fake_Ads.h"
#include "tests/support/Save_Fixture.h"

namespace {

using test_support::Fake_Ads_Provider;
using Load_Answer = Fake_Ads_Provider::Load_Answer;
using Card_End = Ads_Screens::Card_End;

// Stands in for both outside parties of the manager: the tests set what the fake provider and fake
// consent service will answer, call the manager, then fire provider events by hand through
// Events(). What comes back is collected in m_Start and m_Answers, so the order and number of
// calls can be compared, not just the final state.
class AdsManager_Test : public test_support::Save_Fixture {
protected:
    AdsManager_Test()
    {
        // The memory sink goes in before the manager exists, so events logged from its very first
        // frame can be counted by Count_Events_Named.
        Analytics_Service::Use_Memory_Sink();
        m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
        auto provider = std::make_unique<Fake_Ads_Provider>();
        auto consent = std::make_unique<test_support::Fake_Consent_Service>();
        // The raw pointers are taken before the unique_ptrs are moved into the manager. Moving
        // hands over ownership but leaves the objects where they are, so the pointers stay usable
        // as long as the manager keeps them; after the move, get() on the locals would return
        // null.
        m_Provider = provider.get();
        m_Consent = consent.get();
        m_Screens = &Make_Object("Screens").Add_Component<test_support::Fake_Ads_Screens>();
        m_Manager = &Make_Object("Ads").Add_Component<AdsManager>(std::move(provider), std::move(consent));
        Run_Frames(1);
    }
    // The analytics sink is global state rather than a member, so it is shut down here to keep one
    // test's lines from being counted in the next.
    ~AdsManager_Test() override { Analytics_Service::Shutdown(); }

    // Turns each callback of the start screen into a word in m_Start, so a whole start can be
    // compared with a list such as hold, release, agree. The lambdas capture this, so the listener
    // must not be called after the fixture is gone.
    Ads_Controller::Start_Listener Listener()
    {
        Ads_Controller::Start_Listener listener;
        listener.m_Set_Is_Stop_Loading = [this](bool is_Stop) { m_Start.push_back(is_Stop ? "hold" : "release"); };
        listener.m_Set_Is_Agree_CMP = [this] { m_Start.push_back("agree"); };
        listener.m_Loading_Done = [this] { m_Start.push_back("done"); };
        return listener;
    }
    // A start whose stored answer is consent; the provider is up and every format loaded.
    void Start_With_Consent()
    {
        // The stored text has to be set before the start, which decides from it whether to ask for
        // an update and a form. With consent already stored, no pending answer has to be supplied
        // here.
        m_Consent->m_Text = "1~2878";
        m_Manager->StarCMP_Ads(Listener());
        Run_Frames(3);
    }
    // Lets a test speak as the provider. The show itself is only counted by the fake, so opened,
    // rewarded and closed have to be sent from the test in the order a real card would give them.
    Ads_Provider_Listener& Events() { return *m_Provider->m_Listener; }
    // Every answer a rewarded request got, in order.
    std::function<void(bool)> Recorder() { return [this](bool is_Earned) { m_Answers.push_back(is_Earned); }; }
    // Each recorded line is one JSON object. A line without a name yields the empty string and is
    // not counted, but a line that isn't valid JSON throws and fails the test.
    int Count_Events_Named(const std::string& name) const
    {
        int count = 0;
        for (const std::string& line : Analytics_Service::Get_Memory_Lines())
            if (nlohmann::json::parse(line).value("name", "") == name) ++count;
        return count;
    }

    engine::Input_System* m_Input = nullptr;
    // These pointers own nothing: the manager holds the provider and consent service, and the
    // scene objects hold the components. A test that replaces the manager has to replace
    // m_Provider and m_Consent too, or they dangle.
    Fake_Ads_Provider* m_Provider = nullptr;
    test_support::Fake_Consent_Service* m_Consent = nullptr;
    test_support::Fake_Ads_Screens* m_Screens = nullptr;
    AdsManager* m_Manager = nullptr;
    std::vector<std::string> m_Start;
    std::vector<bool> m_Answers;
};

// ---- Consent ----

TEST(Consent_Service, only_a_text_listing_the_games_own_cards_is_consent)
{
    // The number 2878 has to appear as a whole entry after the tilde, in any position between
    // dots. That is why 1~7.2878.1301 passes while 1~12878 and 1~28780, which merely contain the
    // digits, fail, as does a list with nothing after the tilde.
    const struct {
        const char* text;
        bool is_Consent;
    } cases[] = {
        {"1~2878", true}, {"1~7.2878.1301", true}, {"2~2878~dv.", true}, {"NO", false}, {"", false}, {"1~", false},
        {"abcd", false},  {"1~12878", false},      {"1~28780", false},   {"refused by the player", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Consent_Service::Is_Consent_Text(c.text), c.is_Consent) << c.text;
}

// What is tested: every branch of the start's consent step. Actions: a start on a stored text, with
// the update's answer and, where a form shows, its dismissal. Expected: nothing is requested before
// the answer; the provider starts with consent only on an agreement; the start screen hears exactly
// the calls listed, and is always released in the end.
TEST_F(AdsManager_Test, every_consent_branch_decides_before_any_request_and_releases_the_start)
{
    enum class Update { None, Error, Not_Required, Required };
    enum class Form { None, Error, Agree, Decline };
    struct Case {
        const char* what;
        const char* text;
        Update update;
        Form form;
        bool is_Consent;
        std::vector<std::string> start;
    };
    const Case cases[] = {
        {"stored consent", "1~2878", Update::None, Form::None, true, {"agree"}},
        {"update error", "NO", Update::Error, Form::None, false, {"done"}},
        {"declined before, no form", "1~", Update::Not_Required, Form::None, false, {"done"}},
        {"form dismissed with an error", "NO", Update::Required, Form::Error, false, {"hold", "done"}},
        {"form agreed", "NO", Update::Required, Form::Agree, true, {"hold", "release", "agree"}},
        {"form declined", "NO", Update::Required, Form::Decline, false, {"hold", "done"}},
    };
    // Each case gets a new manager, because the previous one has already decided its consent and
    // started its provider.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Start.clear();
        auto provider = std::make_unique<Fake_Ads_Provider>();
        auto consent = std::make_unique<test_support::Fake_Consent_Service>();
        m_Provider = provider.get();
        m_Consent = consent.get();
        // The old manager is destroyed and a frame is run before the next is added, so that two
        // never exist side by side. m_Provider and m_Consent already point at the new fakes by
        // then, since the old ones go away with their manager.
        m_Manager->Get_Object().Destroy();
        Run_Frames(1);
        m_Manager = &Make_Object("Ads").Add_Component<AdsManager>(std::move(provider), std::move(consent));
        Run_Frames(1);
        m_Consent->m_Text = c.text;
        // Refusals get no app-open card, as the local provider has none without consent.
        if (!c.is_Consent) m_Provider->m_Load_Answer[Fake_Ads_Provider::At(Ad_Format::App_Open)] = Load_Answer::Fail;
        m_Manager->StarCMP_Ads(Listener());
        Run_Frames(2);
        // Stored consent needs no update, so that row skips this block. In the others the request
        // count must still be 0 here: a load sent before the answer would go out without knowing
        // whether the player agreed.
        if (c.update != Update::None) {
            EXPECT_EQ(m_Provider->Total_Requests(), 0) << "a request before the answer";
            ASSERT_TRUE(m_Consent->m_Pending_Update);
            // The answer is a pair: an error text, empty when the update succeeded, and whether a
            // form is required. The rows with a form therefore send an empty text and true, the
            // update error sends a text and false.
            m_Consent->m_Pending_Update({c.update == Update::Error ? "no connection" : "", c.update == Update::Required});
            Run_Frames(2);
        }
        if (c.form != Form::None) {
            EXPECT_EQ(m_Provider->Total_Requests(), 0) << "a request while the form is up";
            ASSERT_TRUE(m_Consent->m_Pending_Form);
            // The form's callback carries nothing but an error text, so the player's choice can be
            // read solely from the stored consent text. It must be changed before the callback
            // runs, or an agreement would be taken for a refusal.
            if (c.form == Form::Agree) m_Consent->m_Text = "1~2878";
            if (c.form == Form::Decline) m_Consent->m_Text = "1~";
            m_Consent->m_Pending_Form(c.form == Form::Error ? "the form failed" : "");
        }
        Run_Frames(6);
        ASSERT_TRUE(m_Provider->m_Initialized_Consent.has_value());
        EXPECT_EQ(*m_Provider->m_Initialized_Consent, c.is_Consent);
        EXPECT_EQ(m_Manager->Check_Is_Agree_CMP(), c.is_Consent);
        EXPECT_EQ(m_Start, c.start);
        EXPECT_EQ(m_Provider->Loads(Ad_Format::Interstitial), 1) << "requested once the answer is known";
    }
}

TEST_F(AdsManager_Test, a_consent_service_that_never_answers_is_given_up_on_and_a_late_answer_changes_nothing)
{
    m_Manager->StarCMP_Ads(Listener());
    // The check stops half a second short of the limit, where nothing may have happened, and the
    // next second carries it half a second past, where the start is released without consent.
    Run_Seconds(AdsManager::k_Consent_Time_Out - 0.5);
    EXPECT_TRUE(m_Start.empty());
    EXPECT_EQ(m_Provider->Total_Requests(), 0);
    Run_Seconds(1.0);
    EXPECT_EQ(m_Start, std::vector<std::string>{"done"});
    EXPECT_EQ(m_Provider->m_Initialized_Consent, false);
    // The late answer is made as tempting as possible: the text now counts as consent and a form
    // is required. Even so no form may open and the start screen must not be told a second time,
    // since it has already moved on.
    m_Consent->m_Text = "1~2878";
    m_Consent->m_Pending_Update({"", true});
    Run_Frames(3);
    EXPECT_EQ(m_Consent->m_Forms, 0);
    EXPECT_EQ(m_Start.size(), 1u);
}

TEST_F(AdsManager_Test, without_consent_the_update_runs_again_once_the_recheck_time_has_passed)
{
    // The update answers that no form is needed while the stored text is still no consent, which
    // is the state in which a later recheck makes sense.
    m_Manager->StarCMP_Ads(Listener());
    m_Consent->m_Pending_Update({"", false});
    Run_Frames(2);
    ASSERT_EQ(m_Consent->m_Updates, 1);
    // An interstitial request is what triggers the recheck; time passing alone does not ask again
    // in this test. The empty continuation is a valid argument. After 601 s one request raises the
    // count to 2, and the next, made at once, leaves it there.
    m_Manager->Show_Intertital(false, false, {});
    EXPECT_EQ(m_Consent->m_Updates, 1) << "not before 600 s";
    Run_Seconds(601.0);
    m_Manager->Show_Intertital(false, false, {});
    EXPECT_EQ(m_Consent->m_Updates, 2);
    m_Manager->Show_Intertital(false, false, {});
    EXPECT_EQ(m_Consent->m_Updates, 2) << "the time starts again";
}

// ---- Interstitials ----

TEST_F(AdsManager_Test, a_lost_matchs_interstitial_waits_for_its_cooldown_while_a_won_matchs_shows_whenever_ready)
{
    Start_With_Consent();
    // Counts the continuation, which the game needs in order to go on whether or not a card was
    // shown. The five requests below show three cards yet must run it five times.
    int runs = 0;
    auto status = [&runs] { ++runs; };
    m_Manager->Show_Intertital(false, false, status);
    ASSERT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 1) << "the cooldown flag starts set";
    Events().On_Ad_Opened(Ad_Format::Interstitial);
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    Run_Frames(3);
    EXPECT_EQ(Count_Events_Named("AD_INTERSTITIAL_OPEN"), 1);
    ASSERT_TRUE(m_Provider->Is_Ready(Ad_Format::Interstitial)) << "the next one is requested after a close";

    m_Manager->Show_Intertital(false, false, status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 1) << "a loss within the cooldown shows nothing";
    m_Manager->Show_Intertital(true, true, status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 2) << "a win shows whenever one is ready";
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    // Since the last close this stops 0.1 s before the limit of ADtimeNormal - 1, and the 0.3 s
    // further down lands 0.2 s after it, so both sides of the boundary are checked with a few
    // frames to spare.
    Run_Seconds(m_Manager->ADtimeNormal - 1.1);
    m_Manager->Show_Intertital(false, false, status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 2);
    Run_Seconds(0.3);
    m_Manager->Show_Intertital(false, false, status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 3) << "the flag is back after ADtimeNormal - 1 seconds";
    EXPECT_EQ(runs, 5) << "the continuation runs every time";
}

TEST_F(AdsManager_Test, close_button_interstitials_need_the_level_threshold_and_then_wait_119_seconds)
{
    Start_With_Consent();
    int runs = 0;
    auto status = [&runs] { ++runs; };
    // One below the threshold comes first, with a card loaded, so the missing show can be put down
    // to the level alone. The continuation still runs, which makes four runs for two shows by the
    // end.
    DataSaved::Set_Max_Level_Unlocked(3);
    ASSERT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 3);
    m_Manager->Show_IntertitalClose(status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 0) << "index 3 is below the threshold 4";
    DataSaved::Set_Max_Level_Unlocked(4);
    m_Manager->Show_IntertitalClose(status);
    ASSERT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 1);
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    // The wait is bracketed closely: 118.9 s after the close is still too early, and 0.3 s more
    // makes 119.2 s, just past it.
    Run_Seconds(118.9);
    m_Manager->Show_IntertitalClose(status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 1) << "no other close-button card within 119 s";
    Run_Seconds(0.3);
    m_Manager->Show_IntertitalClose(status);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial), 2);
    EXPECT_EQ(runs, 4);
}

TEST_F(AdsManager_Test, removed_ads_show_no_banner_interstitial_or_app_open_card_while_rewarded_videos_still_work)
{
    Start_With_Consent();
    // Ads are removed after the start, when every format is already loaded. The missing shows are
    // then due to the setting and not to a lack of cards.
    DataSaved::Set_Is_Remove_Ads(true);
    int runs = 0;
    m_Manager->Show_Intertital(true, true, [&runs] { ++runs; });
    m_Manager->Show_IntertitalClose([&runs] { ++runs; });
    EXPECT_FALSE(m_Manager->showBanner());
    EXPECT_FALSE(m_Manager->IsAdAvailable());
    m_Manager->ShowAdIfAvailable([&runs] { ++runs; });
    EXPECT_EQ(runs, 3);
    // Show counts can't be negative, so a sum of 0 proves that each of the three formats stayed at
    // 0.
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Interstitial) + m_Provider->Shows(Ad_Format::Banner) +
                  m_Provider->Shows(Ad_Format::App_Open),
              0);
    EXPECT_TRUE(m_Manager->Is_Avable_Video());
    m_Manager->Show_Video_Reward(Recorder());
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Rewarded), 1);
}

TEST_F(AdsManager_Test, interstitial_load_failures_are_retried_on_the_next_frames_three_times)
{
    // The failure is set before the start because the first load happens during it. Twenty frames
    // leave ample room for a fifth load, so a count of 4 shows that the retries stop by
    // themselves.
    m_Provider->m_Load_Answer[Fake_Ads_Provider::At(Ad_Format::Interstitial)] = Load_Answer::Fail;
    Start_With_Consent();
    Run_Frames(20);
    EXPECT_EQ(m_Provider->Loads(Ad_Format::Interstitial), 4) << "the first load and three retries";
    m_Manager->Show_Intertital(true, false, {});
    EXPECT_EQ(m_Provider->Loads(Ad_Format::Interstitial), 5) << "a later request asks again";
}

// ---- Banner ----

TEST_F(AdsManager_Test, banner_failures_are_retried_until_the_fourth_and_the_check_shows_it_again_every_15_seconds)
{
    m_Provider->m_Load_Answer[Fake_Ads_Provider::At(Ad_Format::Banner)] = Load_Answer::Fail;
    Start_With_Consent();
    Run_Frames(20);
    EXPECT_EQ(m_Provider->Loads(Ad_Format::Banner), AdsManager::k_Banner_Failures_Stop);
    EXPECT_FALSE(m_Manager->Get_Is_Banner_Loaded());

    m_Provider->m_Load_Answer[Fake_Ads_Provider::At(Ad_Format::Banner)] = Load_Answer::Succeed;
    engine::Scene_Object& scene_Object = Make_Object("Home");
    scene_Object.Add_Component<CheckShowBanner>();
    // Adding the check is what asks for the banner again after the failures had stopped it. The
    // successful load also resets the failure count, so later failures get their full number of
    // retries.
    Run_Frames(3);
    EXPECT_TRUE(m_Manager->Get_Is_Banner_Loaded());
    EXPECT_EQ(m_Manager->Get_Count_Load_Banner(), 0);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Banner), 1);
    // With frames of 0.02 s, the time since the check was added runs to about 2.56 s here, then
    // 3.56 s and 18.56 s, passing the checks at 3 s and 18 s. After the removal, the one at 33 s
    // hides the banner, and the last 30 s would reveal any check still running.
    Run_Seconds(2.5);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Banner), 1);
    Run_Seconds(1.0);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Banner), 2) << "checked again from 3 s on";
    Run_Seconds(15.0);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Banner), 3) << "and every 15 s";
    DataSaved::Set_Is_Remove_Ads(true);
    Run_Seconds(15.0);
    EXPECT_FALSE(m_Provider->m_Is_Banner_Shown) << "the removal hides it and stops the checks";
    Run_Seconds(30.0);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Banner), 3);
    scene_Object.Destroy();
    Run_Frames(1);
}

// ---- Rewarded videos: exactly one answer on every path ----

// What is tested: the paths of a rewarded request. Actions: a request, then what the player or the
// provider does; the game's time scale stands at 0 throughout, as on the result screen. Expected: one
// answer, true only after the rewarded event, on real time, and nothing more however long it runs.
TEST_F(AdsManager_Test, every_rewarded_request_gets_exactly_one_answer_on_real_time)
{
    enum class Path { Watched, Closed_Early, Show_Failed, Network_Off, Wait_Timed_Out, Wait_Closed, Ready_While_Waiting };
    struct Case {
        const char* what;
        Path path;
        bool is_Earned;
    };
    const Case cases[] = {
        {"watched to the end", Path::Watched, true},
        {"closed early", Path::Closed_Early, false},
        {"the show fails", Path::Show_Failed, false},
        {"no network", Path::Network_Off, false},
        {"none ready within 5 s", Path::Wait_Timed_Out, false},
        {"the wait's close button", Path::Wait_Closed, false},
        {"ready while waiting, then watched", Path::Ready_While_Waiting, true},
    };
    Start_With_Consent();
    // Set after the start so that only the rewarded requests run with game time stopped. A wait
    // counted in game time would never reach its end here, and the request would stay unanswered.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Answers.clear();
        m_Provider->m_Is_Reachable = c.path != Path::Network_Off;
        const bool is_Waiting = c.path == Path::Wait_Timed_Out || c.path == Path::Wait_Closed || c.path == Path::Ready_While_Waiting;
        // For the waiting paths the card is not loaded and a load gets neither success nor
        // failure, so the test alone decides whether one becomes ready. The other paths begin with
        // a loaded card.
        m_Provider->m_Is_Loaded[Fake_Ads_Provider::At(Ad_Format::Rewarded)] = !is_Waiting;
        m_Provider->m_Load_Answer[Fake_Ads_Provider::At(Ad_Format::Rewarded)] = is_Waiting ? Load_Answer::Nothing : Load_Answer::Succeed;
        m_Manager->Show_Video_Reward(Recorder());
        switch (c.path) {
        case Path::Watched:
        case Path::Ready_While_Waiting:
            if (c.path == Path::Ready_While_Waiting) {
                ASSERT_TRUE(m_Screens->Is_Wait_Shown());
                Run_Seconds(2.0);
                // Just the flag changes and no event is sent, so the manager has to notice by
                // looking at the provider while it waits. One frame later the wait screen must be
                // gone.
                m_Provider->m_Is_Loaded[Fake_Ads_Provider::At(Ad_Format::Rewarded)] = true;
                Run_Frames(1);
                EXPECT_FALSE(m_Screens->Is_Wait_Shown());
            }
            Events().On_Ad_Opened(Ad_Format::Rewarded);
            Run_Frames(3);
            EXPECT_TRUE(m_Answers.empty()) << "a video that started has earned nothing";
            // Rewarded comes before closed, as when a video is watched to its end. In the
            // early-close path the rewarded event is left out, and that alone turns the answer to
            // false.
            Events().On_Ad_Rewarded();
            Events().On_Ad_Closed(Ad_Format::Rewarded);
            break;
        case Path::Closed_Early:
            Events().On_Ad_Opened(Ad_Format::Rewarded);
            Run_Frames(2);
            Events().On_Ad_Closed(Ad_Format::Rewarded);
            break;
        case Path::Show_Failed: Events().On_Ad_Show_Failed(Ad_Format::Rewarded, "gone"); break;
        case Path::Network_Off: break;
        case Path::Wait_Timed_Out:
            // At 4.8 s of the 5 s wait there may be no answer yet; it comes during the longer run
            // after the switch.
            Run_Seconds(AdsManager::k_Wait_Video_Seconds - 0.2);
            EXPECT_TRUE(m_Answers.empty());
            break;
        case Path::Wait_Closed: {
            // The callback is copied before it is called, because closing the wait may clear
            // m_Wait_Closed, and a function must not be destroyed while it is running.
            const std::function<void()> closed = m_Screens->m_Wait_Closed;
            ASSERT_TRUE(closed);
            closed();
            break;
        }
        }
        // Runs past the whole waiting time for every path, including those already answered. A
        // timer left over from the wait would add a second answer here and break the size check.
        Run_Seconds(AdsManager::k_Wait_Video_Seconds + 1.0);
        ASSERT_EQ(m_Answers.size(), 1u);
        EXPECT_EQ(m_Answers[0], c.is_Earned);
        EXPECT_FALSE(m_Screens->Is_Wait_Shown());
        EXPECT_FALSE(m_Manager->Get_Is_Showing_Video());
    }
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f) << "a card leaves a frozen game frozen";
    // Three paths send the opened event: watched, closed early, and ready while waiting. The
    // failed show, the missing network and the two unsuccessful waits must not count as opened
    // videos.
    EXPECT_EQ(Count_Events_Named("AD_REWAREDVIDEO_OPEN"), 3);
}

// What is tested: the screens' calls reach the manager. Actions: an offer asked through Ads_Controller
// with its two callbacks and watched to its end; then the same with a test's video provider put in.
// Expected: the first is shown by the manager's provider and pays once; the test's provider answers the
// second before the manager, which shows nothing for it; both requests are counted.
TEST_F(AdsManager_Test, the_facade_hands_offers_to_the_manager_and_a_test_provider_answers_before_it)
{
    // The request count belongs to Ads_Controller rather than to this fixture, so it is cleared
    // before the test and again at its end; otherwise the expected 2 would depend on which tests
    // ran earlier.
    Ads_Controller::Reset_Stand_In();
    Start_With_Consent();
    EXPECT_TRUE(Ads_Controller::Is_Avable_Video()) << "a loaded card is an offer the screens may show";
    int paid = 0;
    int refused = 0;
    Ads_Controller::Show_Video_Reward([&paid] { ++paid; }, [&refused] { ++refused; });
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Rewarded), 1);
    Events().On_Ad_Opened(Ad_Format::Rewarded);
    Events().On_Ad_Rewarded();
    Events().On_Ad_Closed(Ad_Format::Rewarded);
    Run_Frames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refused, 0);

    {
        // The fake takes over for as long as this scope lasts. It is set to not ready although the
        // manager can offer a card, so the false answer below can only come from the fake.
        test_support::Fake_Ads fake;
        fake.Set_Ready(false);
        EXPECT_FALSE(Ads_Controller::Is_Avable_Video());
        Ads_Controller::Show_Video_Reward([&paid] { ++paid; }, [&refused] { ++refused; });
        fake.Finish(false);
    }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m_Provider->Shows(Ad_Format::Rewarded), 1);
    EXPECT_EQ(Ads_Controller::Get_Count_Video_Requests(), 2);
    EXPECT_TRUE(Ads_Controller::Is_Avable_Video()) << "the manager answers again once the test's provider is gone";
    Ads_Controller::Reset_Stand_In();
}

TEST_F(AdsManager_Test, the_reward_arrives_on_the_frame_after_the_event_and_a_second_request_meanwhile_is_refused)
{
    Start_With_Consent();
    m_Manager->Show_Video_Reward(Recorder());
    // The first request is still open, so this one is refused. Its false is delivered on a later
    // frame too, which means a caller never gets its callback while still inside
    // Show_Video_Reward.
    std::vector<bool> second;
    m_Manager->Show_Video_Reward([&second](bool is_Earned) { second.push_back(is_Earned); });
    EXPECT_TRUE(second.empty()) << "never answered from inside the call";
    Events().On_Ad_Opened(Ad_Format::Rewarded);
    Events().On_Ad_Rewarded();
    // Events are queued and handled on the next frame, so nothing has been paid yet even though
    // the video has already reported its reward.
    EXPECT_TRUE(m_Answers.empty());
    Run_Frames(1);
    EXPECT_EQ(m_Answers, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(AdsManager_Test, a_full_screen_card_freezes_a_running_game_and_gives_its_time_back)
{
    Start_With_Consent();
    m_Manager->Show_Intertital(true, false, {});
    // The freeze follows the opened event. The time scale is then 0 until the close, which
    // restores the 1.0 that held before the card and doesn't leave the game standing.
    Events().On_Ad_Opened(Ad_Format::Interstitial);
    Run_Frames(2);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    Run_Frames(2);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f);
}

// ---- App-open cards ----

TEST_F(AdsManager_Test, an_app_open_card_shows_on_a_return_to_the_app_and_then_waits_for_the_resume_cooldown)
{
    Start_With_Consent();
    ASSERT_TRUE(m_Manager->IsAdAvailable());
    // A return is an input event, so it takes effect when the next frame handles it; checking
    // straight after Inject would be too early.
    auto Return_To_App = [this] {
        m_Input->Inject(engine::Input_Event::App_Return());
        Run_Frames(1);
    };
    Return_To_App();
    ASSERT_EQ(m_Provider->Shows(Ad_Format::App_Open), 1);
    Events().On_Ad_Opened(Ad_Format::App_Open);
    Events().On_Ad_Closed(Ad_Format::App_Open);
    Run_Frames(3);
    ASSERT_TRUE(m_Manager->IsAdAvailable()) << "the next one is requested";
    Return_To_App();
    EXPECT_EQ(m_Provider->Shows(Ad_Format::App_Open), 1) << "the resume cooldown";
    Run_Seconds(m_Manager->Timer_Resume);
    Return_To_App();
    EXPECT_EQ(m_Provider->Shows(Ad_Format::App_Open), 2);
    Events().On_Ad_Closed(Ad_Format::App_Open);
    // The resume cooldown is waited out once more before the interstitial is shown. The refusal
    // that follows is then caused by the open interstitial and not by the previous app-open card.
    Run_Seconds(m_Manager->Timer_Resume);

    m_Manager->Show_Intertital(true, false, {});
    Return_To_App();
    EXPECT_EQ(m_Provider->Shows(Ad_Format::App_Open), 2) << "not over an interstitial";
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    Run_Seconds(m_Manager->Timer_Resume);
    // The cooldown has run out and no other card is up, leaving this setting as the one thing that
    // can hold the card back.
    m_Manager->AdSetting_Resume = 0;
    Return_To_App();
    EXPECT_EQ(m_Provider->Shows(Ad_Format::App_Open), 2) << "switched off remotely";
}

TEST_F(AdsManager_Test, the_remote_settings_stop_a_running_interstitial_cooldown_for_good)
{
    Start_With_Consent();
    m_Manager->Show_Intertital(true, false, {});
    Events().On_Ad_Closed(Ad_Format::Interstitial);
    Run_Frames(2);
    ASSERT_FALSE(m_Manager->Get_Is_Cooldown_Ready(AdsManager::Cooldown::Interstitial));
    // The close cleared the ready flag, and the running cooldown was what would have set it again.
    // Stopping that timer leaves the flag false, so a lost match's interstitials stay held back.
    m_Manager->RecallADTime();
    Run_Seconds(30.0);
    EXPECT_FALSE(m_Manager->Get_Is_Cooldown_Ready(AdsManager::Cooldown::Interstitial)) << "until another one closes";
}

TEST_F(AdsManager_Test, an_impression_is_reported_with_its_revenue_parameters)
{
    Start_With_Consent();
    // The revenue is 0.0, which still counts as carrying one: an empty optional is left out, a
    // zero is reported. Sending the same impression again after reset() must therefore add no
    // second report.
    Ad_Impression impression{Ad_Format::Interstitial, "Bedlock", "bedlock_cards", "tip_garlic", "interstitial", 0.0};
    Events().On_Ad_Impression(impression);
    impression.m_Revenue.reset();
    Events().On_Ad_Impression(impression);
    Run_Frames(2);
    std::vector<nlohmann::json> reports;
    for (const std::string& line : Analytics_Service::Get_Memory_Lines()) {
        nlohmann::json record = nlohmann::json::parse(line);
        if (record.value("name", "") == "ad_impression") reports.push_back(record["parameters"]);
    }
    ASSERT_EQ(reports.size(), 1u) << "only an impression that carries a revenue";
    // The whole parameter object is compared, so an extra or renamed key fails as well. The
    // currency is not part of the impression; it is added on the way to the report.
    EXPECT_EQ(reports[0], (nlohmann::json{{"ad_platform", "Bedlock"}, {"ad_source", "bedlock_cards"}, {"ad_unit_name", "tip_garlic"},
                                          {"ad_format", "interstitial"}, {"currency", "USD"}, {"value", 0.0}}));
}

} // namespace
