// UI_Refill_Energy: building the panel and the two refills.
#include "ui/home/UI_Refill_Energy.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Playing_Energy.h"
#include "save/RootManager.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Returned by reference when there is no notice to read, so it must live as long as the program
// and not be a temporary.
const std::string k_No_Text;
}

// Builds the panel with its two offers side by side: gems on the left, video on the right. Texts
// that depend on the energy or the language are left empty and filled by OnReadyOpenUI. The
// address of content is kept, so content must outlive the panel.
UI_Refill_Energy& UI_Refill_Energy::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Refill_Energy");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Refill_Energy& panel = rect.Get_Object().Add_Component<UI_Refill_Energy>();
    panel.m_Content = &content;
    // Replaces the default of the header. The label and the charge in _Btn_Refill_By_Coin_OnClick
    // both use this copy, so the price shown is the price asked.
    panel.m_Price_Coin = content.m_Data_Home_Rewards.m_Price_Refill_Energy;
    engine::UI_Rect& box = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {0.0f, -20.0f}, {540.0f, 420.0f});
    Screen_Kit::Image(box, "ui/panel", true);
    engine::Scene_Object& body = box.Get_Object();
    panel.m_Txt_Title = &Screen_Kit::Header(body, 400.0f);
    engine::UI_Button& close = Screen_Kit::Close_Button(body);
    close.Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    engine::UI_Rect& icon = Screen_Kit::Element(body, "Icon", {0.5f, 1.0f}, {0.0f, -120.0f}, {110.0f, 110.0f});
    Screen_Kit::Image(icon, "icon/playing_energy").Set_Raycast_Target(false);
    engine::UI_Rect& line = Screen_Kit::Element(body, "Description", {0.5f, 1.0f}, {0.0f, -218.0f}, {480.0f, 70.0f});
    panel.m_Txt_Description = &Screen_Kit::Text(line, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    engine::UI_Rect& notice = Screen_Kit::Element(body, "Notice", {0.5f, 0.0f}, {0.0f, 118.0f}, {480.0f, 34.0f});
    panel.m_Txt_Notice = &Screen_Kit::Text(notice, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    // Hidden until Show_Notice has something to say; Get_Txt_Notice counts a hidden line as empty.
    notice.Get_Object().Set_Active(false);

    // With centres at -125 and 125 and a width of 230, the two buttons leave a gap of 20 between
    // them (250 - 230). Widening one means moving both.
    engine::UI_Button& coin = Screen_Kit::Button(body, "Btn_Refill_By_Coin", {0.5f, 0.0f}, {-125.0f, 26.0f}, {230.0f, 84.0f},
                                                 "ui/button_green", "", 0.0f);
    engine::UI_Rect& coin_Label = Screen_Kit::Stretch(coin.Get_Object(), "Label");
    // The tag picks entry 0 of the list given to Set_Sprites below, so a price of 20 is drawn as
    // the gem followed by 20. The tag and the list have to change together.
    engine::UI_Text& price = Screen_Kit::Text(coin_Label, "<sprite=0> " + std::to_string(panel.m_Price_Coin), 32.0f,
                                              engine::UI_Align::Middle_Center);
    price.Set_Bold(true);
    price.Set_Sprites({"icon/gem"});
    panel.m_Txt_Price = &price;
    coin.Add_On_Click(panel, [&panel] { panel._Btn_Refill_By_Coin_OnClick(); });

    engine::UI_Button& ads = Screen_Kit::Button(body, "Btn_Refill_By_Ads", {0.5f, 0.0f}, {125.0f, 26.0f}, {230.0f, 84.0f},
                                                "ui/button_orange", "", 0.0f);
    engine::UI_Rect& ads_Label = Screen_Kit::Stretch(ads.Get_Object(), "Label");
    engine::UI_Text& plus = Screen_Kit::Text(ads_Label, "<sprite=0> +1", 32.0f, engine::UI_Align::Middle_Center);
    plus.Set_Bold(true);
    plus.Set_Sprites({"icon/ads"});
    ads.Add_On_Click(panel, [&panel] { panel._Btn_Refill_By_Ads_OnClick(); });
    // A grey copy of the button's face, created after the orange label so that it lies over it. It
    // takes no raycasts, so a tap still reaches the button beneath and its handler can answer with
    // the notice that no video is ready.
    engine::UI_Rect& cover = Screen_Kit::Stretch(ads.Get_Object(), "Cover_No_Video");
    Screen_Kit::Image(cover, "ui/button_grey", true).Set_Raycast_Target(false);
    engine::UI_Rect& cover_Label = Screen_Kit::Stretch(cover.Get_Object(), "Label");
    engine::UI_Text& greyed = Screen_Kit::Text(cover_Label, "<sprite=0> +1", 32.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    greyed.Set_Bold(true);
    greyed.Set_Sprites({"icon/ads"});
    panel.m_Cover_No_Video = &cover.Get_Object();
    return panel;
}

// The active check matters because hiding the line does not erase it: after a refusal and a new
// opening the old text is still in the object, but must not be reported.
const std::string& UI_Refill_Energy::Get_Txt_Notice() const
{
    const engine::UI_Text* text = m_Txt_Notice.Get();
    return text && text->Get_Object().Is_Active_Self() ? text->Get_Text() : k_No_Text;
}

void UI_Refill_Energy::Open_UI(Action action)
{
    // Stored before the panel opens, replacing whatever an earlier opening left waiting; an empty
    // action means nothing carries on after the video.
    m_Action_Continue = std::move(action);
    Base_UI::Open_UI();
}

void UI_Refill_Energy::OnReadyOpenUI()
{
    // Chooses the title only: at 0 the panel says the energy is out, while at 1 or more it shows
    // the shop's title.
    const bool is_Empty = DataSaved::Get_Sum_Energy() <= 0;
    if (engine::UI_Text* title = m_Txt_Title.Get())
        title->Set_Text(is_Empty ? Screen_Kit::Pick("Out of energy", "Hết năng lượng") : Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Title_Energy));
    Screen_Kit::Set_Text(m_Txt_Price, "<sprite=0> " + std::to_string(m_Price_Coin));
    if (engine::UI_Text* line = m_Txt_Description.Get())
        line->Set_Text(Screen_Kit::Pick("Each night costs one energy. One comes back every 30 minutes.",
                                        "Mỗi đêm tốn một năng lượng. Cứ 30 phút hồi lại một."));
    // Clears a refusal left from the previous opening.
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
    // The cover is set once per opening and can go out of date while the panel is up, so the video
    // handler asks again before it acts.
    if (engine::Scene_Object* cover = m_Cover_No_Video.Get()) cover->Set_Active(!Ads_Controller::Is_Avable_Video());
}

void UI_Refill_Energy::Show_Notice(const std::string& text)
{
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) {
        notice->Set_Text(text);
        notice->Get_Object().Set_Active(true);
    }
}

void UI_Refill_Energy::_Btn_Refill_By_Coin_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Only Refilled goes on to the event and the close. Short_Of_Coin explains itself in the
    // notice line, and the other two results leave the panel as it stands. The waiting action is
    // not run on this path.
    switch (Playing_Energy::Refill_By_Coin(m_Price_Coin)) {
    case Playing_Energy::Refill_Result::Already_Full:
    case Playing_Energy::Refill_Result::Not_Saved: return;
    case Playing_Energy::Refill_Result::Short_Of_Coin: Show_Notice(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Not_Enough_Gem)); return;
    case Playing_Energy::Refill_Result::Refilled: break;
    }
    Analytics_Event::Log_Event_BUY_ENERGY_DIAMOND();
    Close_UI();
}

void UI_Refill_Energy::_Btn_Refill_By_Ads_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Checked before the video starts, so a player whose energy is already at the maximum does not
    // watch one for nothing.
    if (DataSaved::Get_Sum_Energy() >= RootManager::Get_Max_Energy()) return;
    if (!Ads_Controller::Is_Avable_Video()) {
        Show_Notice(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_No_Video));
        return;
    }
    // The reward call can come long after this method has returned, when the panel may be gone.
    // The handle lets the call find that out, where a captured this pointer would dangle.
    engine::Handle<UI_Refill_Energy> self(this);
    Ads_Controller::Show_Video_Reward(
        [self] {
            UI_Refill_Energy* panel = self.Get();
            if (!panel) return;
            // The energy is added before the waiting action runs, because that action may be the
            // very one that was stopped for lack of it.
            Playing_Energy::Refill_One_By_Video();
            Analytics_Event::Log_Event_ADS_ENERGY_REWARD();
            // Taken out of the member before the close so that it runs once at most. The explicit
            // nullptr avoids relying on what a moved-from Action still holds.
            Action next = std::move(panel->m_Action_Continue);
            panel->m_Action_Continue = nullptr;
            panel->Close_UI();
            // Runs last, after the close, so an action that opens another screen, or this panel
            // again with a new action, is not undone by the Close_UI above.
            if (next) next();
        },
        {});
}
