// UI_Loading: fill and label of each loading stage, in English or Vietnamese.
#include "ui/match/UI_Loading.h"

#include "save/DataSaved.h"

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
        {0.75f, "Wait Other player", "Đợi người chơi khác"},
        {1.0f, "Ready", "Sẵn sàng"},
    };
    const int index = static_cast<int>(status);
    if (index < 0 || index > 3) return;
    const Row& row = k_Rows[index];
    m_Curr_Status = status;
    m_Progress = row.fill;
    m_Label_Loading = DataSaved::Is_Vietnamese_Lang() ? row.vietnamese : row.english;
    m_History.push_back(status);
}
