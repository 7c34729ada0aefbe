// Character_Kit: the builders the character screens share — placed elements, two-look buttons, the pop-up box.
#pragma once

#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>

namespace engine {
class Component;
class Scene_Object;
class UI_Animator;
class UI_Button;
class UI_Rect;
class UI_Text;
}

// The strip, the info panel and the trial panel are laid out from their box's upper left corner,
// y counted downwards, in canvas units of the 1280 x 720 reference; each box fits a 400 x 800 phone
// and an 800 x 360 landscape window as well.
class Character_Kit {
public:
    Character_Kit() = delete;

    // A button with two looks: its own picture (the active look) under a grey cover shown for the
    // inactive look, and a bold label over both whose <sprite=0> and <sprite=1> tags are the gem and
    // the Money pictures.
    struct Two_Look_Button {
        engine::UI_Button* m_Button = nullptr;
        engine::Scene_Object* m_Cover = nullptr;
        engine::UI_Text* m_Label = nullptr;
    };
    static Two_Look_Button Build_Two_Look_Button(engine::Scene_Object& parent, const char* name, engine::Vec2 top_Left,
                                                 engine::Vec2 size, const char* sprite, float font_Size);

    // A pop-up: a dimmed stretch over the canvas (the panel's own object, built hidden so nothing
    // wakes before it is wired) and the framed box in its middle with an opening animation on real
    // time, its title ribbon and its close button.
    struct Panel {
        engine::UI_Rect* m_Root = nullptr;
        engine::UI_Rect* m_Box = nullptr;
        engine::UI_Animator* m_Animator = nullptr;
        engine::UI_Text* m_Title = nullptr;
        engine::UI_Button* m_Close = nullptr;
    };
    static Panel Build_Panel(engine::Scene_Object& canvas_Root, const char* name, engine::Vec2 box_Size);

    static engine::UI_Rect& Place(engine::Scene_Object& parent, const char* name, float x, float y, float w, float h);
    // Makes a text smaller, down to `min_Size`, until it fits its element: a wrapped text its height,
    // a text on one line its width as well.
    static void Fit_Text(engine::UI_Text& text, float max_Size, float min_Size);
    // Writes `text` and fits it (nothing for a label that is gone).
    static void Set_Fitted_Text(const engine::Handle<engine::UI_Text>& label, const std::string& text, float max_Size,
                                float min_Size);
    static engine::Color To_Color(const Colour_RGBA& colour);
    // Writes a refusal on `notice` and hides it again after `seconds` of real time (a named call
    // of `owner`, so a newer refusal keeps the line up for its own full time).
    static void Show_Notice(engine::Component& owner, const engine::Handle<engine::UI_Text>& notice, const std::string& text,
                            double seconds);
};
