// Layout_Challenge_Wave: building the challenge display and handing it to the waves.
#include "ui/match/Layout_Challenge_Wave.h"

#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Challenge_Waves.h"
#include "match/Game_Controller.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Narrow enough that, at the right edge of a tall phone, it stays clear of the centred clock panel.
constexpr float k_Width = 190.0f;
constexpr float k_Margin = 16.0f;

// A thin bar: its background and a fill that grows from the left.
engine::UI_Image& Bar(engine::Scene_Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 size)
{
    engine::UI_Rect& back = Screen_Kit::Element(parent, name, anchor, position, size);
    Screen_Kit::Image(back, "ui/progress_bg", true).Set_Raycast_Target(false);
    engine::UI_Rect& fill_Rect = Screen_Kit::Stretch(back.Get_Object(), "Fill");
    engine::UI_Image& fill = Screen_Kit::Image(fill_Rect, "ui/progress_fill", true);
    fill.Set_Raycast_Target(false);
    fill.Set_Fill_Method(engine::Fill_Method::Horizontal);
    fill.Set_Fill_Amount(0.0f);
    return fill;
}

// One currency of the bonus pop-up: its icon and its "+N".
engine::UI_Text& Bonus_Line(engine::Scene_Object& parent, const char* name, const char* icon, float x)
{
    engine::UI_Rect& line = Screen_Kit::Element(parent, name, {0.0f, 0.5f}, {x, 0.0f}, {150.0f, 48.0f});
    engine::UI_Rect& picture = Screen_Kit::Element(line.Get_Object(), "Icon", {0.0f, 0.5f}, {}, {40.0f, 40.0f});
    Screen_Kit::Image(picture, icon).Set_Raycast_Target(false);
    engine::UI_Rect& value = Screen_Kit::Element(line.Get_Object(), "Value", {0.0f, 0.5f}, {46.0f, 0.0f}, {104.0f, 44.0f});
    engine::UI_Text& text = Screen_Kit::Text(value, "", 28.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    text.Set_Bold(true);
    return text;
}

} // namespace

Layout_Challenge_Wave& Layout_Challenge_Wave::Create(engine::Scene_Object& canvas_Root)
{
    engine::UI_Rect& root = Screen_Kit::Stretch(canvas_Root, "Layout_Challenge_Wave");
    engine::Scene_Object& self = root.Get_Object();
    Layout_Challenge_Wave& layout = self.Add_Component<Layout_Challenge_Wave>();

    // The door-burn countdown, in the upper right corner: a caption, the burn icon and its bar.
    engine::UI_Rect& burn = Screen_Kit::Element(self, "Layout_Burn", {1.0f, 1.0f}, {-k_Margin, -k_Margin}, {k_Width, 64.0f});
    Screen_Kit::Image(burn, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& icon = Screen_Kit::Element(burn.Get_Object(), "Icon_Burn", {0.0f, 0.5f}, {8.0f, 0.0f}, {44.0f, 44.0f});
    icon.Set_Pivot({0.5f, 0.5f});
    icon.Set_Anchored_Position({30.0f, 0.0f});
    engine::UI_Image& icon_Image = Screen_Kit::Image(icon, "effect/burn_door");
    icon_Image.Set_Raycast_Target(false);
    icon_Image.Set_Preserve_Aspect(true);
    layout.m_Display.m_Icon_Burn = &icon_Image;
    engine::UI_Rect& caption = Screen_Kit::Element(burn.Get_Object(), "Caption", {1.0f, 1.0f}, {-10.0f, -6.0f}, {124.0f, 26.0f});
    Screen_Kit::Text(caption, Screen_Kit::Pick("Doors burn", "Cửa cháy"), 20.0f, engine::UI_Align::Middle_Center);
    layout.m_Display.m_Progress_Burn = &Bar(burn.Get_Object(), "Progress_Burn", {1.0f, 0.0f}, {-10.0f, 12.0f}, {124.0f, 14.0f});
    layout.m_Display.m_Layout_Burn = &burn.Get_Object();
    burn.Get_Object().Set_Active(false);

    // The next-wave button, under the burn countdown: caption, seconds left and the fill bar. It
    // stands in a holder of its own size, so its highlight can glow behind it.
    engine::UI_Rect& holder = Screen_Kit::Element(self, "Btn_Next_Wave", {1.0f, 1.0f}, {-k_Margin, -92.0f}, {k_Width, 112.0f});
    engine::Scene_Object& holder_Object = holder.Get_Object();
    // Its highlight while no monster is left alive: a soft glow round the button that beats.
    engine::UI_Rect& glow = Screen_Kit::Element(holder_Object, "Highlight", {0.5f, 0.5f}, {}, {k_Width + 70.0f, 150.0f});
    Screen_Kit::Image(glow, "ui/shine").Set_Raycast_Target(false);
    engine::UI_Animator& glow_Anim = glow.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Animation_Clip beat;
    beat.m_Loop = true;
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Alpha, {0.3f, 0.0f}, {1.0f, 0.0f}, 0.0, 0.5, engine::Ease::Out_Quad});
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Alpha, {1.0f, 0.0f}, {0.3f, 0.0f}, 0.5, 0.5, engine::Ease::In_Quad});
    glow_Anim.Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(beat));
    // Hiding the button during a wave's pause stops the beat; it starts again when the button returns.
    glow_Anim.Set_Default_State(std::string(engine::UI_Animator::k_Play));
    glow.Get_Object().Set_Active(false);
    layout.m_Display.m_Anim_Btn_Spawn_Boss = &glow_Anim;
    engine::UI_Button& button = Screen_Kit::Button(holder_Object, "Button", {0.5f, 0.5f}, {}, {k_Width, 112.0f},
                                                   "ui/button_orange", {}, 0.0f);
    engine::Scene_Object& button_Object = button.Get_Object();
    engine::UI_Rect& label = Screen_Kit::Element(button_Object, "Label", {0.5f, 1.0f}, {0.0f, -8.0f}, {k_Width - 16.0f, 28.0f});
    engine::UI_Text& label_Text = Screen_Kit::Text(label, Screen_Kit::Pick("Next wave", "Đợt tiếp theo"), 20.0f,
                                                   engine::UI_Align::Middle_Center);
    label_Text.Set_Bold(true);
    layout.m_Txt_Label_Next_Wave = &label_Text;
    engine::UI_Rect& value = Screen_Kit::Element(button_Object, "Value", {0.5f, 0.5f}, {0.0f, -2.0f}, {k_Width - 16.0f, 42.0f});
    engine::UI_Text& value_Text = Screen_Kit::Text(value, "", 38.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    value_Text.Set_Bold(true);
    layout.m_Display.m_Txt_Time_Challenge_Count_Down = &value_Text;
    layout.m_Display.m_Progress_Challenge_Count_Down = &Bar(button_Object, "Progress", {0.5f, 0.0f}, {0.0f, 12.0f}, {k_Width - 28.0f, 14.0f});
    button.Add_On_Click(layout, [] {
        if (Game_Controller* controller = Game_Controller::Instance()) controller->_Btn_Next_Wave_OnClick();
    });
    layout.m_Btn_Next_Wave = &button;
    layout.m_Display.m_Obj_Btn_Spawn_Boss_Challenge = &holder_Object;
    holder_Object.Set_Active(false);

    // The wave bonus, under the clock: pops in and is taken away by the waves 2 s later.
    engine::UI_Rect& bonus = Screen_Kit::Element(self, "Anim_Bonus_Coin", {0.5f, 1.0f}, {0.0f, -172.0f}, {330.0f, 64.0f});
    Screen_Kit::Image(bonus, "ui/panel_inner", true).Set_Raycast_Target(false);
    layout.m_Display.m_Txt_Value_Coin_Bonus = &Bonus_Line(bonus.Get_Object(), "Coin", "icon/coin", 14.0f);
    layout.m_Display.m_Txt_Value_Energy_Bonus = &Bonus_Line(bonus.Get_Object(), "Energy", "icon/energy", 172.0f);
    engine::UI_Animator& bonus_Anim = bonus.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(bonus_Anim);
    layout.m_Display.m_Anim_Bonus_Coin = &bonus_Anim;
    bonus.Get_Object().Set_Active(false);
    return layout;
}
