// Home_Notice_Line: building the plate and its line, showing it and hiding it after a moment.
#include "ui/home/Home_Notice_Line.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Shows a short text on a plate and takes it away by a delayed call. The component sits on the
// outer object and only the plate below it is switched on and off, so the component stays active
// to run that call. Showing and hiding share this call name, which lets one cancel what the other
// scheduled.
constexpr const char* k_Call_Hide = "Hide_Notice_Line";
// Get_Text returns a reference, so the empty answer needs a string that outlives the call.
const std::string k_No_Text;
} // namespace

Home_Notice_Line& Home_Notice_Line::Create(engine::Scene_Object& parent, engine::Vec2 anchor, engine::Vec2 position, float width)
{
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "Notice_Line", anchor, position, {width, 56.0f});
    Home_Notice_Line& line = rect.Get_Object().Add_Component<Home_Notice_Line>();
    engine::UI_Rect& plate = Screen_Kit::Stretch(rect.Get_Object(), "Plate");
    Screen_Kit::Image(plate, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& text = Screen_Kit::Stretch(plate.Get_Object(), "Text");
    text.Set_Left(16.0f);
    text.Set_Right(16.0f);
    engine::UI_Text& label = Screen_Kit::Text(text, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    label.Set_Bold(true);
    line.m_Plate = &plate.Get_Object();
    line.m_Txt_Line = &label;
    // Starts hidden, so Get_Text is empty until the first Show.
    plate.Get_Object().Set_Active(false);
    return line;
}

void Home_Notice_Line::Show(const std::string& text)
{
    Screen_Kit::Set_Text(m_Txt_Line, text);
    Screen_Kit::Set_Shown(m_Plate, true);
    // A line shown at 0 s and again at 1.5 s goes at 3.5 s.
    Schedule_Call(k_Call_Hide, k_Seconds, [this] { Hide(); }, engine::Time_Kind::Real);
}

void Home_Notice_Line::Hide()
{
    // An early Hide must also drop the pending call, or it would cut short a line shown soon
    // after.
    Cancel_Invoke(k_Call_Hide);
    Screen_Kit::Set_Shown(m_Plate, false);
}

const std::string& Home_Notice_Line::Get_Text() const
{
    return Screen_Kit::Is_Shown(m_Plate) ? Screen_Kit::Text_Of(m_Txt_Line) : k_No_Text;
}
