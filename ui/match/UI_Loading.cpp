// UI_Loading: building the panel, and the fill and label of each loading stage in English or Vietnamese.
#include "ui/match/UI_Loading.h"

#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"

// Builds a hidden full-screen panel with a label and a horizontally filled bar, then turns each
// loading stage into a fill, a caption in the saved language and an entry in the history. Create
// keeps the label and the fill image in handles. Set_Status_Loading updates the panel's own fields
// first and then pushes them to whichever of the two still exists, so the getters stay right even
// without the widgets.
UI_Loading& UI_Loading::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Loading");
    // Opaque and blocking: nothing of the match may be tapped while it is being set up.
    Screen_Kit::Plain(rect, engine::Color::From_Bytes(14, 12, 30));
    UI_Loading& panel = rect.Get_Object().Add_Component<UI_Loading>();
    engine::UI_Rect& label = Screen_Kit::Element(rect.Get_Object(), "Label", {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 50.0f});
    panel.m_Txt_Loading = &Screen_Kit::Text(label, panel.m_Label_Loading, 34.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& bar = Screen_Kit::Element(rect.Get_Object(), "Progress", {0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 28.0f});
    Screen_Kit::Image(bar, "ui/progress_bg", true);
    engine::UI_Rect& fill = Screen_Kit::Stretch(bar.Get_Object(), "Fill");
    engine::UI_Image& fill_Image = Screen_Kit::Image(fill, "ui/progress_fill");
    fill_Image.Set_Fill_Method(engine::Fill_Method::Horizontal);
    fill_Image.Set_Fill_Amount(0.0f);
    panel.m_Progress_Fill = &fill_Image;
    rect.Get_Object().Set_Active(false);
    return panel;
}

void UI_Loading::OnReadyOpenUI() { m_Is_Opening_UI = true; }
void UI_Loading::Perpare_Before_Close_UI() { m_Is_Opening_UI = false; }

void UI_Loading::Set_Status_Loading(Status_Loading_In_Game status)
{
    struct Row {
        float fill;
        const char* english;
        const char* vietnamese;
    };
    static constexpr Row k_Rows[] = {
        {0.25f, "Loading", "Đang tải"},
        {0.5f, "Joining room", "Đang vào phòng"},
        {0.75f, "Waiting for other players", "Đợi người chơi khác"},
        {1.0f, "Ready", "Sẵn sàng"},
    };
    const int index = static_cast<int>(status);
    // The status doubles as the row index, so the rows must stay in the order of the enum's
    // values, and a new stage needs both a row and a higher bound here. A value outside 0 to 3
    // returns before anything changes.
    if (index < 0 || index > 3) return;
    const Row& row = k_Rows[index];
    m_Curr_Status = status;
    m_Progress = row.fill;
    m_Label_Loading = DataSaved::Is_Vietnamese_Lang() ? row.vietnamese : row.english;
    // Repeats are kept: setting the same stage twice adds two entries.
    m_History.push_back(status);
    if (engine::UI_Text* label = m_Txt_Loading.Get()) label->Set_Text(m_Label_Loading);
    if (engine::UI_Image* fill = m_Progress_Fill.Get()) fill->Set_Fill_Amount(m_Progress);
}
