// Waiting_Room_Row: the frame both kinds of waiting-room row share — slot, show animation, cover and cursor.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>

namespace engine {
class Scene_Object;
class UI_Animator;
class UI_Rect;
}

// A row is built in two steps around its own parts: the frame first (drawn under them), the
// not-joined cover and the "you" cursor last (drawn over them).
struct Waiting_Room_Row {
    engine::Handle<engine::UI_Animator> m_Anim;
    engine::Handle<engine::Scene_Object> m_Obj_Bg_Not_Player;
    engine::Handle<engine::Scene_Object> m_Label_Hide;
    engine::Handle<engine::Scene_Object> m_Cursor_Player;

    // A row element `size` big under `parent`: its slot picture and the show animation (real time).
    engine::UI_Rect& Build_Frame(engine::Scene_Object& parent, const std::string& name, engine::Vec2 size);
    // The cover with its "not joined yet" mark over the whole row, and the cursor at `cursor_Anchor`.
    void Build_Cover(engine::Scene_Object& row, engine::Vec2 cursor_Anchor, engine::Vec2 cursor_Position);
};
