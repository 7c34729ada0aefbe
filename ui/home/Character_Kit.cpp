// Character_Kit: building placed elements, two-look buttons and pop-up boxes; fitting texts.
#include "ui/home/Character_Kit.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/Screen.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

// Places elements by their parent's upper left corner, puts buttons and pop-ups together from
// Screen_Kit pieces, and shrinks texts to their boxes. Place negates y because the canvas counts
// upwards, so 208 units down becomes -208. The builders hand back plain pointers to what they
// made, for the caller to keep and wire. Fitting works out box sizes from the anchors, so it can
// run straight after building.
engine::UI_Rect& Character_Kit::Place(engine::Scene_Object& parent, const char* name, float x, float y, float w, float h)
{
    return Screen_Kit::Element(parent, name, {0.0f, 1.0f}, {x, -y}, {w, h});
}

namespace {

// The element's size in canvas units, worked out from its anchors without a layout pass (a stretched
// element is its parent's size less its insets).
engine::Vec2 Size_Of(const engine::UI_Rect& rect)
{
    // The share of the parent the element spans on each axis. A label stretched over a 138 x 62
    // button with insets of 8 left and right, 4 below and 2 above has a size delta of -16 x -6,
    // which gives 122 x 56.
    const engine::Vec2 span = rect.Get_Anchor_Max() - rect.Get_Anchor_Min();
    engine::Vec2 size = rect.Get_Size_Delta();
    // An element of fixed size needs no parent, and this is where the climb through stretched
    // parents normally ends.
    if (span.x == 0.0f && span.y == 0.0f) return size;
    const engine::Scene_Object* parent = rect.Get_Object().Get_Parent();
    const engine::UI_Rect* parent_Rect = parent ? engine::UI_Rect::Find_On(*parent) : nullptr;
    // A parent without a rect counts as zero, leaving just the size delta.
    const engine::Vec2 outer = parent_Rect ? Size_Of(*parent_Rect) : engine::Vec2{};
    return {size.x + span.x * outer.x, size.y + span.y * outer.y};
}

} // namespace

// Tries sizes from `max_Size` downwards in steps of one and keeps the first that fits. From 19 to
// 13 that is at most six measurements. The smallest size is taken without measuring, so a very
// long text can still run over.
void Character_Kit::Fit_Text(engine::UI_Text& text, float max_Size, float min_Size)
{
    const engine::UI_Rect* rect = engine::UI_Rect::Find_On(text.Get_Object());
    if (!rect) return;
    const engine::Vec2 box = Size_Of(*rect);
    // Measured at the scale the text is drawn, where small fonts come out a little wider, and with
    // a few units to spare.
    float scale = 1.0f;
    if (const engine::UI_Canvas* canvas = rect->Find_Canvas()) {
        const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
        // Window pixels per canvas unit: a window 640 pixels wide on a canvas of 1280 units gives
        // 0.5. With no canvas or no width the scale stays 1.
        if (size.x > 0.0f) scale = static_cast<float>(engine::Screen::Get_Size().x) / size.x;
    }
    // Only the width is trimmed: 312 units count as about 299.5.
    const engine::Vec2 room{box.x * 0.96f, box.y};
    auto fits = [&] {
        const engine::Vec2 needed = text.Get_Preferred_Size(text.Is_Wrapping() ? room.x : 0.0f, scale);
        return needed.x <= room.x && needed.y <= room.y;
    };
    float size = max_Size;
    // Has to be set before the first check, because `fits` measures the text at its current font
    // size.
    text.Set_Font_Size(size);
    while (size > min_Size && !fits()) {
        size = std::max(min_Size, size - 1.0f);
        text.Set_Font_Size(size);
    }
}

void Character_Kit::Set_Fitted_Text(const engine::Handle<engine::UI_Text>& label, const std::string& text, float max_Size,
                                    float min_Size)
{
    engine::UI_Text* target = label.Get();
    if (!target) return;
    // The words go in first, since the fit measures what the text holds at that moment.
    target->Set_Text(text);
    Fit_Text(*target, max_Size, min_Size);
}

engine::Color Character_Kit::To_Color(const Colour_RGBA& colour)
{
    return engine::Color::From_Bytes(colour.r, colour.g, colour.b, colour.a);
}

Character_Kit::Two_Look_Button Character_Kit::Build_Two_Look_Button(engine::Scene_Object& parent, const char* name,
                                                                    engine::Vec2 top_Left, engine::Vec2 size,
                                                                    const char* sprite, float font_Size)
{
    Two_Look_Button made;
    engine::UI_Rect& rect = Place(parent, name, top_Left.x, top_Left.y, size.x, size.y);
    Screen_Kit::Image(rect, sprite, true);
    made.m_Button = &rect.Get_Object().Add_Component<engine::UI_Button>();
    engine::UI_Rect& cover = Screen_Kit::Stretch(rect.Get_Object(), "Bg_Inactive");
    // The cover takes no pointer hits, so a press on the inactive look still reaches the button
    // underneath.
    Screen_Kit::Image(cover, "ui/button_grey", true).Set_Raycast_Target(false);
    cover.Get_Object().Set_Active(false);
    made.m_Cover = &cover.Get_Object();
    // Added after the cover so that the price stays readable in both looks.
    engine::UI_Rect& label = Screen_Kit::Stretch(rect.Get_Object(), "Label");
    label.Set_Offset_Min({8.0f, 4.0f});
    label.Set_Offset_Max({-8.0f, -2.0f});
    made.m_Label = &Screen_Kit::Text(label, "", font_Size, engine::UI_Align::Middle_Center);
    made.m_Label->Set_Bold(true);
    made.m_Label->Set_Wrapping(false);
    // The order fixes the tag numbers. Swapping the two would put the wrong picture into every
    // text written with them, such as the skill price on the character card.
    made.m_Label->Set_Sprites({"icon/gem", "icon/money"});
    return made;
}

Character_Kit::Panel Character_Kit::Build_Panel(engine::Scene_Object& canvas_Root, const char* name, engine::Vec2 box_Size)
{
    Panel made;
    engine::UI_Rect& root = Screen_Kit::Stretch(canvas_Root, name);
    // Switched off before any child is added; the caller activates the root once its own parts are
    // wired.
    root.Get_Object().Set_Active(false);
    Screen_Kit::Plain(root, Screen_Kit::k_Backdrop);
    made.m_Root = &root;
    engine::UI_Rect& box = Screen_Kit::Element(root.Get_Object(), "Panel", {0.5f, 0.5f}, {0.0f, -14.0f}, box_Size);
    Screen_Kit::Image(box, "ui/panel", true);
    made.m_Box = &box;
    engine::UI_Animator& animator = box.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    // Real time lets the opening play even while game time stands still.
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    made.m_Animator = &animator;
    made.m_Title = &Screen_Kit::Header(box.Get_Object(), 400.0f);
    made.m_Close = &Screen_Kit::Close_Button(box.Get_Object());
    return made;
}

void Character_Kit::Show_Notice(engine::Component& owner, const engine::Handle<engine::UI_Text>& notice, const std::string& text,
                                double seconds)
{
    engine::UI_Text* line = notice.Get();
    if (!line) return;
    line->Set_Text(text);
    line->Get_Object().Set_Active(true);
    // The call captures the handle, not the pointer, so a line destroyed during the wait is simply
    // skipped.
    owner.Schedule_Call(
        "Hide_Notice", seconds,
        [notice] {
            if (engine::UI_Text* shown = notice.Get()) shown->Get_Object().Set_Active(false);
        },
        engine::Time_Kind::Real);
}
