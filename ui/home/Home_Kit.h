// Home_Kit: the pieces the home screens share — the night background, panel headers, round buttons.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/UI_Animator.h"
#include "ui/match/Screen_Kit.h"

#include <functional>
#include <string>
#include <string_view>

class Base_UI;

namespace engine {
class Scene;
class Scene_Object;
class Life_Owner;
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}

// Home screens (ui/home/): the start loading screen, the home canvas and its panels. Built in code
// from the art set's home pictures (docs/art.md) with the in-match screens' element builders
// (ui/match/Screen_Kit), on a canvas scaled from 1280 x 720 that keeps a blend of width and height,
// so every element is anchored to the edge or the middle it belongs to and a tall phone, a wide
// desktop and a short landscape window all keep the layout.
class Home_Kit {
public:
    Home_Kit() = delete;

    // The night over the house, filling `parent`: a stretched sky, fixed stars, the moon, the house
    // on its hill. Nothing of it takes taps.
    static engine::UI_Rect& Background(engine::Scene_Object& parent);
    // A round button with an icon and, when `label` is given, a caption under it.
    static engine::UI_Button& Round_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                           engine::Vec2 position, std::string_view icon, float size = 96.0f,
                                           std::string_view label = {});
    // The caption of a round button (nullptr when it has none).
    static engine::UI_Text* Caption_Of(const engine::UI_Button& button);
    // The label of a Screen_Kit button.
    static void Set_Label(engine::UI_Button* button, const std::string& text);
    // A looping there-and-back of one property on real time, played whenever the object shows (the
    // figure's breath, the tutorial hand's bob, the next level's glow).
    static engine::UI_Animator& Add_Loop(engine::Scene_Object& object, engine::UI_Animation_Property property, engine::Vec2 from,
                                         engine::Vec2 to, double half_Seconds);
    // The framed box of a panel or pop-up on its backdrop (centred, `position` off the centre): the box,
    // its open and close clips on real time, its title ribbon and its close button.
    struct Panel_Box {
        engine::Scene_Object* m_Body = nullptr;
        engine::UI_Animator* m_Animator = nullptr;
        engine::UI_Text* m_Title = nullptr;
        engine::UI_Button* m_Close = nullptr;
    };
    static Panel_Box Build_Panel_Box(engine::Scene_Object& backdrop, engine::Vec2 size, float title_Width,
                                     engine::Vec2 position = {0.0f, -20.0f});
    // The back sound, the close clip, then the panel goes (on real time: a frozen game closes it too).
    static void Play_Close(Base_UI& panel, engine::UI_Animator* animator);
    // A row of a settings panel: an icon, a label and an on/off switch, the whole row one button (the
    // match's pause menu builds the same row).
    using Switch_Row = Screen_Kit::Switch_Row;
    static Switch_Row Build_Switch_Row(engine::Scene_Object& panel, std::string name, float y, const engine::Life_Owner& owner,
                                       std::function<void()> click);
    // Shows the row's state: its icon, its label and the switch on or off.
    static void Show_Switch_Row(const Switch_Row& row, bool is_On, std::string_view icon, const std::string& label);
    // The scene's main camera: the night colour behind the canvas.
    static void Camera(engine::Scene& scene);
};
