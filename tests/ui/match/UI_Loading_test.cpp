// The match loading panel: each stage's fill and label in both languages, and the panel as a blocker.
#include "ui/match/UI_Loading.h"

#include <gtest/gtest.h>

#include "engine/Localization.h"
#include "engine/UI_Canvas.h"
#include "tests/support/Save_Fixture.h"

namespace {

using UI_Loading_Test = test_support::Save_Fixture;

// What is tested: one panel taken through its four stages in English, then in Vietnamese.
// Expected: fill and label follow each stage at once, as no frame runs between setting and
// reading.
TEST_F(UI_Loading_Test, each_stage_has_its_fill_and_a_sentence_in_both_languages)
{
    struct Case {
        Status_Loading_In_Game status;
        float fill;
        const char* english;
        const char* vietnamese;
    };
    const Case cases[] = {
        {Status_Loading_In_Game::Loading, 0.25f, "Loading", "Đang tải"},
        {Status_Loading_In_Game::Joining_Room, 0.5f, "Joining room", "Đang vào phòng"},
        {Status_Loading_In_Game::Wait_Other_player, 0.75f, "Waiting for other players", "Đợi người chơi khác"},
        {Status_Loading_In_Game::Complete, 1.0f, "Ready", "Sẵn sàng"},
    };
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    UI_Loading& loading = UI_Loading::Create(root);
    loading.Open_UI();
    Run_Frames(1);
    EXPECT_TRUE(loading.Get_Is_Opening_UI());
    // The second pass starts from Complete, so the fill must drop from 1.0 back to 0.25: it comes
    // from the stage and does not add up.
    for (const char* language : {"English", "Vietnamese"}) {
        engine::Localization::Set_Current_Language(language);
        for (const Case& c : cases) {
            loading.Set_Status_Loading(c.status);
            // Exact comparison holds because quarters have exact float values.
            EXPECT_EQ(loading.Get_Progress(), c.fill);
            // The std::string makes this compare text; two const char* would compare addresses.
            EXPECT_EQ(loading.Get_Label_Loading(), std::string(language) == "English" ? c.english : c.vietnamese);
        }
    }
    // The loops end on Complete, so that is the stage a rejected value must leave in place.
    loading.Set_Status_Loading(static_cast<Status_Loading_In_Game>(9));
    EXPECT_EQ(loading.Get_Curr_Status(), Status_Loading_In_Game::Complete) << "an unknown stage changes nothing";
    loading.Close_UI();
    EXPECT_FALSE(loading.Get_Is_Opening_UI());
}

} // namespace
