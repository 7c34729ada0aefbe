// UI_Loading: the match loading panel that reports the stages of setting the match up.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

namespace engine {
class UI_Image;
class UI_Text;
}

// In-match screens (ui/match/). The panel covers the whole screen, over every other screen, while the
// match is set up. The stages it was shown, in order, are kept for the loading log and for tests.
class UI_Loading final : public Base_UI {
public:
    // Builds the panel (hidden) over the whole of `parent`.
    static UI_Loading& Create(engine::Scene_Object& parent);

    void Set_Status_Loading(Status_Loading_In_Game status);

    Status_Loading_In_Game Get_Curr_Status() const { return m_Curr_Status; }
    float Get_Progress() const { return m_Progress; }
    const std::string& Get_Label_Loading() const { return m_Label_Loading; }
    const std::vector<Status_Loading_In_Game>& Get_History() const { return m_History; }
    bool Get_Is_Opening_UI() const { return m_Is_Opening_UI; }

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    Status_Loading_In_Game m_Curr_Status = Status_Loading_In_Game::Loading;
    float m_Progress = 0.0f;
    std::string m_Label_Loading = "Loading...";
    std::vector<Status_Loading_In_Game> m_History;
    bool m_Is_Opening_UI = false;
    engine::Handle<engine::UI_Text> m_Txt_Loading;
    engine::Handle<engine::UI_Image> m_Progress_Fill;
};
