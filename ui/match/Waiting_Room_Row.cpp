// Waiting_Room_Row: building the shared frame, cover and cursor of a waiting-room row.
#include "ui/match/Waiting_Room_Row.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

// Returns the new row's rect so the caller can hang its own parts on it and then pass its object
// to Build_Cover; only the animator is kept, in m_Anim.
engine::UI_Rect& Waiting_Room_Row::Build_Frame(engine::Scene_Object& parent, const std::string& name, engine::Vec2 size)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, name);
    rect.Set_Size_Delta(size);
    Screen_Kit::Image(rect, "ui/slot", true).Set_Raycast_Target(false);
    engine::UI_Animator& anim = rect.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(anim);
    // Real time keeps the show animation independent of the game clock.
    anim.Set_Time_Kind(engine::Time_Kind::Real);
    m_Anim = &anim;
    return rect;
}

// Call it after the row's own parts exist, since later siblings draw on top.
void Waiting_Room_Row::Build_Cover(engine::Scene_Object& row, engine::Vec2 cursor_Anchor, engine::Vec2 cursor_Position)
{
    engine::UI_Rect& cover = Screen_Kit::Stretch(row, "Bg_Not_Player");
    // Alpha 170 of 255 is about two thirds opaque, so the row's parts still show dimly through.
    Screen_Kit::Plain(cover, engine::Color::From_Bytes(8, 6, 20, 170)).Set_Raycast_Target(false);
    // Parented to the cover, so hiding the cover hides the mark too.
    engine::UI_Rect& hidden = Screen_Kit::Stretch(cover.Get_Object(), "Label_Hide");
    Screen_Kit::Text(hidden, "...", 34.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft).Set_Bold(true);
    m_Obj_Bg_Not_Player = &cover.Get_Object();
    m_Label_Hide = &hidden.Get_Object();
    // Parented to the row, not the cover, so the cursor can show while the cover is hidden.
    engine::UI_Rect& cursor = Screen_Kit::Element(row, "Cursor_Player", cursor_Anchor, cursor_Position, {44.0f, 44.0f});
    Screen_Kit::Image(cursor, "marker/you").Set_Raycast_Target(false);
    m_Cursor_Player = &cursor.Get_Object();
}
