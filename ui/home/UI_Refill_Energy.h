// UI_Refill_Energy: the energy refill panel — all energy for gems, or one by rewarded video.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Text;
}
class Game_Content;

// Opened by the home's energy gate with the action that was waiting (the continuation), or by a tap
// on the energy counter with none: a refill by video carries on with it; a refill by gems closes the
// panel and leaves the player to press again. Both go through Playing_Energy, so a refill by gems is
// one change of the save (the gems, the full bar, its full flag and a new period start together).
class UI_Refill_Energy final : public Base_UI {
public:
    static UI_Refill_Energy& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(Action action) override;

    int Get_Price_Coin() const { return m_Price_Coin; }
    const std::string& Get_Txt_Notice() const;

    void _Btn_Refill_By_Coin_OnClick();
    void _Btn_Refill_By_Ads_OnClick();

    void OnReadyOpenUI() override;

private:
    void Show_Notice(const std::string& text);

    const Game_Content* m_Content = nullptr;
    int m_Price_Coin = 20;
    Action m_Action_Continue;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Cover_No_Video;
};
