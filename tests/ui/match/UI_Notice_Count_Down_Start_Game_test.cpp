// The start countdown: one step per real second from its start value to 0, its beeps, and one completion.
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"

#include <gtest/gtest.h>

#include "engine/Audio_Clip.h"
#include "engine/Localization.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Text.h"
#include "save/Multi_Sound_Controller.h"
#include "save/SoundController.h"
#include "tests/support/Save_Fixture.h"

#include <utility>
#include <vector>

namespace {

class UI_Notice_Count_Down_Test : public test_support::Save_Fixture {
protected:
    UI_Notice_Count_Down_Test()
    {
        Make_Data_Saved();
        m_Sound = &Make_Object("Sound").Add_Component<SoundController>();
        // A beep that is over long before the next step, so each step's beep is seen on its own.
        std::vector<std::int16_t> samples(4410, 0);
        m_Sound->Set_AudioClip(Type_Sound::Count_Down, engine::Audio_Clip::Create("beep", 1, std::move(samples)));
        engine::Scene_Object& root = Make_Object("Canvas");
        root.Add_Component<engine::UI_Canvas>();
        m_Panel = &UI_Notice_Count_Down_Start_Game::Create(root);
        Run_Frames(1);
    }
    ~UI_Notice_Count_Down_Test() override { engine::Localization::Reset(); }

    double Real() { return Get_Engine().Get_Time().Get_Unscaled_Time(); }
    const std::string& Shown_Number()
    {
        static const std::string k_None = "(no number)";
        engine::Scene_Object* value = m_Panel->Get_Object().Find_Child("Value");
        engine::UI_Text* text = value ? value->Get_Component<engine::UI_Text>() : nullptr;
        return text ? text->Get_Text() : k_None;
    }

    SoundController* m_Sound = nullptr;
    UI_Notice_Count_Down_Start_Game* m_Panel = nullptr;
};

// What is tested: a countdown of 30 opened while game time is frozen. Expected: the number shown goes
// 30, 29, ... 0, one step each real second; the last three steps (to 3, 2 and 1) each beep; the
// completion runs once, at 0, and the panel closes.
TEST_F(UI_Notice_Count_Down_Test, counts_from_thirty_to_zero_once_per_real_second_and_completes_once)
{
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    int completed = 0;
    m_Panel->Open_UI(30, [&] { ++completed; });
    const double opened = Real();
    std::vector<std::pair<int, double>> steps{{m_Panel->Get_Time_Countdown(), 0.0}};
    std::vector<int> beeps;
    EXPECT_EQ(Shown_Number(), "30");
    EXPECT_EQ(m_Panel->Get_Txt_Caption(), "Monsters arrive in");
    while (Real() - opened < 33.0) {
        Run_Frames(1);
        if (m_Panel->Get_Time_Countdown() == steps.back().first) continue;
        steps.emplace_back(m_Panel->Get_Time_Countdown(), Real() - opened);
        if (m_Sound->Get_Pool_General()->Get_Playing_Count() > 0) beeps.push_back(steps.back().first);
        if (steps.back().first > 0) {
            EXPECT_EQ(Shown_Number(), std::to_string(steps.back().first));
        }
    }
    ASSERT_EQ(steps.size(), 31u);
    for (int k = 0; k <= 30; ++k) {
        EXPECT_EQ(steps[static_cast<std::size_t>(k)].first, 30 - k);
        EXPECT_NEAR(steps[static_cast<std::size_t>(k)].second, static_cast<double>(k), 0.021) << "step " << k;
    }
    EXPECT_EQ(beeps, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(m_Panel->Get_Object().Is_Active_Self());
    EXPECT_EQ(m_Panel->Get_Txt_Value(), "0");
}

TEST_F(UI_Notice_Count_Down_Test, a_countdown_of_nothing_completes_at_once)
{
    int completed = 0;
    m_Panel->Open_UI(0, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    Run_Seconds(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(m_Panel->Get_Object().Is_Active_Self());
}

TEST_F(UI_Notice_Count_Down_Test, the_caption_is_in_the_saved_language_and_without_a_completion_nothing_is_shown)
{
    engine::Localization::Set_Current_Language("Vietnamese");
    m_Panel->Open_UI(5, [] {});
    EXPECT_EQ(m_Panel->Get_Txt_Caption(), "Quái vật sẽ đến sau");
    m_Panel->Open_UI(5, nullptr);
    EXPECT_EQ(m_Panel->Get_Txt_Caption(), "");
    EXPECT_EQ(Shown_Number(), "");
}

} // namespace
