// Quest_Row_Kit: building the quest box and rows, filling a row, and the countdown line.
#include "ui/match/Quest_Row_Kit.h"

#include "core/Base_UI.h"
#include "core/MyExtensions.h"
#include "data/Table_Records_type.h"
#include "engine/Component.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/UI_Vertical_Layout.h"
#include "ui/match/Fit_Width.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Builds the daily quest box and its rows, fills the rows and runs the countdown line. Build_Box
// makes the frame and calls make_Row for the three slots in order; Build_Row then lays out a row's
// parts and returns handles that Show writes to. Start_Countdown repeats a tick under the name
// below, and Stop_Countdown cancels it by the same name, so the two must keep sharing this
// constant.
constexpr const char* k_Call_Count_Down = "Count_Down_Midnight";

// A band along the top of `parent`, inset from its sides.
engine::UI_Rect& Band(engine::Scene_Object& parent, std::string name, float left, float right, float top, float height)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, std::move(name));
    rect.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.Set_Pivot({0.5f, 1.0f});
    rect.Set_Size_Delta({0.0f, height});
    rect.Set_Left(left);
    rect.Set_Right(right);
    // The x value has to agree with the insets just set: with a centred pivot the middle shifts by
    // half their difference. Insets of 18 and 220 give -101. Only the y value, down from the
    // parent's top, is new here.
    rect.Set_Anchored_Position({(left - right) * 0.5f, -top});
    return rect;
}

} // namespace

// Expects a Base_UI whose object is the panel's root; without a rect on it there is no backdrop,
// but the frame is still built. The returned handles are what Start_Countdown writes to, so the
// caller keeps the box.
Quest_Row_Kit::Box Quest_Row_Kit::Build_Box(Base_UI& panel,
                                            const std::function<void(engine::Scene_Object& rows, Type_Mission_Daily slot)>& make_Row)
{
    Box box;
    engine::Scene_Object& root = panel.Get_Object();
    if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(root)) Screen_Kit::Plain(*rect, Screen_Kit::k_Backdrop);
    engine::UI_Rect& frame = engine::UI_Rect::Create(root, "Panel");
    frame.Set_Anchors({0.0f, 0.5f}, {1.0f, 0.5f});
    frame.Set_Pivot({0.5f, 0.5f});
    frame.Set_Size_Delta({0.0f, 536.0f});
    frame.Set_Anchored_Position({0.0f, -20.0f});
    Screen_Kit::Image(frame, "ui/panel", true);
    Fit_Width::Add_To(frame.Get_Object(), 780.0f, 12.0f);
    engine::Scene_Object& body = frame.Get_Object();
    box.m_Txt_Title = &Screen_Kit::Header(body, 540.0f);
    box.m_Btn_Close = &Screen_Kit::Close_Button(body);
    engine::UI_Rect& time = Band(body, "Time", 60.0f, 60.0f, 60.0f, 36.0f);
    box.m_Txt_Time = &Screen_Kit::Text(time, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    // Three rows and the two gaps between them: 3 * 124 + 2 * 12 = 396. Starting 104 down, they
    // end at 500 of the frame's 536. Another slot needs a larger count here and a taller frame.
    engine::UI_Rect& rows = Band(body, "Rows", 20.0f, 20.0f, 104.0f, 3.0f * k_Row_Height + 2.0f * 12.0f);
    engine::UI_Vertical_Layout& layout = rows.Get_Object().Add_Component<engine::UI_Vertical_Layout>();
    layout.Set_Spacing(12.0f);
    layout.Set_Child_Force_Expand(true, false);
    box.m_Rows = &rows.Get_Object();
    // The callback holds the panel by reference, so it must not run after the panel is gone.
    box.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    for (Type_Mission_Daily slot : {Type_Mission_Daily::Mission_1, Type_Mission_Daily::Mission_2, Type_Mission_Daily::Mission_3})
        make_Row(rows.Get_Object(), slot);
    return box;
}

// Lays out a row around its right-hand end: the description and the bar both stop action_Width +
// 20 short of the right edge, which leaves 8 beside the action area and its inset of 12. Texts
// start empty and the bar at 0 until Show fills them.
Quest_Row_Kit::Row Quest_Row_Kit::Build_Row(engine::Scene_Object& row, float action_Width)
{
    Row parts;
    if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(row)) {
        // Keeps the row's width and sets the height that Build_Box counted on for the rows' area.
        rect->Set_Size_Delta({rect->Get_Size_Delta().x, k_Row_Height});
        Screen_Kit::Image(*rect, "ui/panel_inner", true);
    }
    // From 10 to 72 below the top of a 124 high row, which leaves 52 at the bottom, just where the
    // reward (12 up, 40 high) ends.
    engine::UI_Rect& des = Band(row, "Des", 18.0f, action_Width + 20.0f, 10.0f, 62.0f);
    parts.m_Txt_Des = &Screen_Kit::Text(des, "", 22.0f, engine::UI_Align::Middle_Left);
    parts.m_Txt_Des->Set_Wrapping(true);
    engine::UI_Rect& reward = Screen_Kit::Element(row, "Reward", {0.0f, 0.0f}, {16.0f, 12.0f}, {104.0f, 40.0f});
    parts.m_Txt_Reward = &Screen_Kit::Text(reward, "", 26.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    parts.m_Txt_Reward->Set_Bold(true);
    // Show writes the tag <sprite=0>, which refers to the first name in this list.
    parts.m_Txt_Reward->Set_Sprites({"icon/gem"});
    engine::UI_Rect& bar = engine::UI_Rect::Create(row, "Progress");
    bar.Set_Anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.Set_Pivot({0.5f, 0.0f});
    bar.Set_Size_Delta({0.0f, 30.0f});
    // The reward ends at 16 + 104 = 120, so the bar begins 8 after it. It is centred 32 above the
    // row's bottom, level with the reward.
    bar.Set_Left(128.0f);
    bar.Set_Right(action_Width + 20.0f);
    bar.Set_Anchored_Position({(128.0f - action_Width - 20.0f) * 0.5f, 17.0f});
    Screen_Kit::Image(bar, "ui/progress_bg", true).Set_Raycast_Target(false);
    engine::UI_Rect& fill = Screen_Kit::Stretch(bar.Get_Object(), "Fill");
    engine::UI_Image& fill_Image = Screen_Kit::Image(fill, "ui/progress_fill", true);
    fill_Image.Set_Raycast_Target(false);
    fill_Image.Set_Fill_Method(engine::Fill_Method::Horizontal);
    fill_Image.Set_Fill_Amount(0.0f);
    parts.m_Progress = &fill_Image;
    engine::UI_Rect& progress = Screen_Kit::Stretch(bar.Get_Object(), "Label");
    parts.m_Txt_Progress = &Screen_Kit::Text(progress, "", 20.0f, engine::UI_Align::Middle_Center);
    parts.m_Txt_Progress->Set_Bold(true);
    engine::UI_Rect& action = Screen_Kit::Element(row, "Action", {1.0f, 0.5f}, {-12.0f, 0.0f}, {action_Width, k_Row_Height - 20.0f});
    parts.m_Action = &action.Get_Object();
    return parts;
}

// Can be called again whenever the quest changes, as it overwrites all that it shows. A row
// without a record gets an empty reward text instead of a reward of 0.
void Quest_Row_Kit::Show(const Row& parts, const Daily_Quest_Manager::Quest_Row& row)
{
    Screen_Kit::Set_Text(parts.m_Txt_Des, row.m_Description);
    Screen_Kit::Set_Text(parts.m_Txt_Reward, row.m_Has_Record ? "<sprite=0> " + std::to_string(row.m_Reward) : std::string());
    Screen_Kit::Set_Text(parts.m_Txt_Progress, std::to_string(row.m_Current) + "/" + std::to_string(row.m_Total));
    if (engine::UI_Image* fill = parts.m_Progress.Get())
        fill->Set_Fill_Amount(row.m_Total > 0 ? std::clamp(static_cast<float>(row.m_Current) / static_cast<float>(row.m_Total), 0.0f, 1.0f) : 0.0f);
}

std::string Quest_Row_Kit::Countdown_Text(const Data_Texts_Perk_Quest& texts)
{
    return Screen_Kit::Pick(texts.m_Txt_New_Quests_In) + " " +
           MyExtensions::Format_Time_Hour(Daily_Quest_Manager::Get_Seconds_To_Midnight());
}

// The repeated tick keeps references to box and texts, not copies, so both must stay alive and in
// place until Stop_Countdown or the panel's end. A box local to the caller would not do.
void Quest_Row_Kit::Start_Countdown(engine::Component& panel, const Box& box, const Data_Texts_Perk_Quest& texts)
{
    Screen_Kit::Set_Text(box.m_Txt_Title, Screen_Kit::Pick(texts.m_Title_Daily_Quest));
    auto tick = [&box, &texts] {
        // Midnight reads 0 left, or a whole day when the second is already the new day's first.
        const std::int64_t left = Daily_Quest_Manager::Get_Seconds_To_Midnight();
        // 86400 is 24 * 60 * 60 seconds, a whole day. The day check comes before the line is
        // written, and is skipped when there is no manager.
        if (left <= 0 || left >= 86400)
            if (Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance()) manager->Check_New_Day();
        Screen_Kit::Set_Text(box.m_Txt_Time, Countdown_Text(texts));
    };
    tick();
    // Opening the panel again must not leave two ticks running, so an earlier one under this name
    // is cancelled first.
    panel.Cancel_Invoke(k_Call_Count_Down);
    panel.Invoke_Repeating(k_Call_Count_Down, 1.0, 1.0, tick, engine::Time_Kind::Real);
}

void Quest_Row_Kit::Stop_Countdown(engine::Component& panel) { panel.Cancel_Invoke(k_Call_Count_Down); }
