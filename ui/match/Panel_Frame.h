// Panel_Frame: the frame the in-match entry panels share — backdrop, body, title, buttons and a scrolling grid of cards.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>
#include <vector>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}
class Item_Card;

// The build, backpack, upgrade and pick panels are one frame over a dimmed screen: a title (and a
// line under it), a close button at the upper right, a button at the upper left, and their entry
// cards in a grid under the header. The grid takes as many columns as the canvas is wide enough for
// (a phone held upright gets fewer), the body grows with the rows up to the screen's height, and rows
// beyond that scroll. Everything is laid out again when the canvas size changes.
class Panel_Frame {
public:
    struct Options {
        float m_Max_Width = 940.0f;
        // The header above the grid: title, the line under it and the tabs, if any.
        float m_Header_Height = 96.0f;
        float m_Card_Height = 300.0f;
        float m_Min_Card_Width = 170.0f;
        float m_Max_Card_Width = 214.0f;
        int m_Max_Columns = 4;
        bool m_Has_Close = true;
        // The upper-left button's label; empty: none.
        std::string m_Left_Label;
        std::string m_Left_Sprite = "ui/button_blue";
    };

    // Builds the frame over the whole of `root` (which the panel's component sits on).
    static Panel_Frame Create(engine::Scene_Object& root, const Options& options);

    // Adds one card to the grid.
    Item_Card& Add_Card(std::string name);
    // Places the first `count` cards (hiding the rest) for a canvas of `canvas_Size` canvas units
    // and sizes the body; the list goes back to its top.
    void Arrange(engine::Vec2 canvas_Size, int count);

    engine::Handle<engine::UI_Button> m_Btn_Backdrop;
    engine::Handle<engine::Scene_Object> m_Body;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Line;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    engine::Handle<engine::UI_Button> m_Btn_Left;
    engine::Handle<engine::UI_Text> m_Txt_Left;
    engine::Handle<engine::Scene_Object> m_Viewport;
    engine::Handle<engine::UI_Rect> m_Content;
    std::vector<engine::Handle<Item_Card>> m_Cards;
    Options m_Options;
    // The body's width, once arranged: what the header's rows stretch over.
    float m_Body_Width = 0.0f;
};
