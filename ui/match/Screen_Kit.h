// Screen_Kit: the element builders and text helpers the in-match screens share.
#pragma once

#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/UI_Align_type.h"

#include <string>
#include <initializer_list>
#include <string_view>
#include <vector>

class Data_Player;
struct Data_HUD;

namespace engine {
class Scene_Object;
class UI_Animator;
class UI_Button;
class UI_Canvas;
class UI_Image;
class UI_Rect;
class UI_Text;
}

// Every screen is built in code from the art set's interface pictures (docs/art.md); these keep the
// building short and the look the same from panel to panel.
class Screen_Kit {
public:
    Screen_Kit() = delete;

    // Colours of the interface.
    static constexpr engine::Color k_Gold = engine::Color::From_Bytes(255, 214, 120);
    static constexpr engine::Color k_White = engine::Color::From_Bytes(245, 243, 255);
    static constexpr engine::Color k_Refused = engine::Color::From_Bytes(255, 120, 120);
    static constexpr engine::Color k_Greyed = engine::Color::From_Bytes(120, 118, 140);
    // Second lines under a title.
    static constexpr engine::Color k_Soft = engine::Color::From_Bytes(200, 205, 235);
    static constexpr engine::Color k_Backdrop = engine::Color::From_Bytes(8, 6, 20, 150);
    // The smallest share of its size a label shrinks to.
    static constexpr float k_Min_Text_Scale = 0.55f;

    // An element whose anchors and pivot both sit at `anchor` of its parent (0..1 from the lower left),
    // moved from there by `position`, of `size` canvas units.
    static engine::UI_Rect& Element(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size);
    // An element that fills its parent.
    static engine::UI_Rect& Stretch(engine::Scene_Object& parent, std::string name);
    // An element spanning a share of its parent, from `min` to `max` (0..1 from the lower left), so
    // it follows the parent's size.
    static engine::UI_Rect& Area(engine::Scene_Object& parent, std::string name, engine::Vec2 min, engine::Vec2 max);
    static engine::UI_Image& Image(engine::UI_Rect& rect, std::string_view sprite, bool is_Sliced = false);
    // A plain coloured rectangle (backdrops, dimming).
    static engine::UI_Image& Plain(engine::UI_Rect& rect, engine::Color color);
    // A label that never takes pointer hits, so taps fall through to the button under it. It shrinks to
    // fit its box (down to k_Min_Text_Scale of its size), so a longer word or language stays inside.
    static engine::UI_Text& Text(engine::UI_Rect& rect, std::string_view text, float font_Size,
                                 engine::UI_Align alignment, engine::Color color = k_White);
    // A button: a picture with a centred label child (empty label: none).
    static engine::UI_Button& Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                     engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                                     std::string_view label, float font_Size);
    // A round button of the heads-up display: its picture, a centred icon (`icon_Share` of its size) and,
    // over both, a radial cooldown disc starting empty (only with `has_Cooldown`).
    struct Round_Button_Parts {
        engine::UI_Button* m_Button = nullptr;
        engine::UI_Image* m_Icon = nullptr;
        engine::UI_Image* m_Cooldown = nullptr;
    };
    static Round_Button_Parts Round_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                           engine::Vec2 position, float size, std::string_view icon, bool has_Cooldown,
                                           float icon_Share = 0.62f);
    // A button with an icon at its left and a label beside it (the label's parts answered).
    struct Icon_Button_Parts {
        engine::UI_Button* m_Button = nullptr;
        engine::UI_Text* m_Label = nullptr;
    };
    static Icon_Button_Parts Icon_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                         engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                                         std::string_view icon, float font_Size);
    // A greyed cover over a button (hidden at first), shown while its offer cannot be taken; taps still
    // reach the button, which says why.
    static engine::Scene_Object& Cover(engine::UI_Button& button);
    // A pop-up of the match: a dimmed backdrop over the whole of `root` (which stops taps reaching the
    // screen under it), a framed box of `size` in the middle with its title ribbon, an animator that
    // opens and closes it on real time, and a close button unless `has_Close` is false. `root` is
    // left hidden, so nothing wakes before the panel wires its parts.
    struct Popup_Parts {
        engine::UI_Rect* m_Box = nullptr;
        engine::UI_Text* m_Txt_Title = nullptr;
        engine::UI_Button* m_Btn_Close = nullptr;
        engine::UI_Animator* m_Animator = nullptr;
    };
    static Popup_Parts Popup(engine::UI_Rect& root, engine::Vec2 size, bool has_Close = true);
    // A settings row: a wide button with an icon at its left, a label, and an on/off switch at its right.
    struct Switch_Row {
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Image> m_Icon;
        engine::Handle<engine::UI_Text> m_Label;
        engine::Handle<engine::UI_Image> m_Switch;
        // The icon and the switch for the setting's state, and the label.
        void Show(bool is_On, std::string_view on_Icon, std::string_view off_Icon, const std::string& label) const;
        const std::string& Get_Icon() const;
    };
    // Its top `y` below the top of `parent`, 440 x 76.
    static Switch_Row Build_Switch_Row(engine::Scene_Object& parent, std::string name, float y);
    // The round close button of a panel's upper right corner.
    static engine::UI_Button& Close_Button(engine::Scene_Object& panel);
    // A title ribbon along the top edge of `panel`, reaching `lift` above it; answers its label.
    static engine::UI_Text& Header(engine::Scene_Object& panel, float width, float lift = 30.0f);

    // The text a label shows (empty for a label that is gone), and a new one for it.
    static const std::string& Text_Of(const engine::Handle<engine::UI_Text>& text);
    static void Set_Text(const engine::Handle<engine::UI_Text>& text, const std::string& value);
    // Shows or hides an object that may be gone (nothing when it already is so), and whether it shows.
    static void Set_Shown(const engine::Handle<engine::Scene_Object>& object, bool is_Shown);
    static bool Is_Shown(const engine::Handle<engine::Scene_Object>& object);

    // The saved language's half of a pair of literals.
    static std::string Pick(std::string_view english, std::string_view vietnamese);
    static std::string Pick(const Model_Name& name);
    // A panel's word by its key (the match content's m_Panel_Texts, content/texts.json) in the saved
    // language; the key itself, logged once, when the content does not name it.
    static std::string Get_Text(std::string_view key);
    // The same with "{0}", "{1}", ... replaced by `values` in order.
    static std::string Format_Text(std::string_view key, std::initializer_list<std::string_view> values);
    // "<sprite=0> 80  <sprite=1> 10" for a price (only the parts above 0); "Free" ("Miễn phí") for
    // nothing at all.
    static std::string Price_Text(const Model_Price& price);
    // "+ <sprite=0> 40" for what a removal gives back; empty when it gives nothing.
    static std::string Refund_Text(const Model_Price& refund);
    // A level as players count it, from 1: level 2 is "Lv 3" ("Cấp 3").
    static std::string Level_Text(int level);
    // Why a purchase is refused, in the saved language: "Needs Wooden Door Lv 2" for a requirement
    // (its level counted from 1), "Not enough gold" or "Not enough energy" for a price; the price text
    // is empty when `data_Player` can pay.
    static std::string Requirement_Text(const Model_Requirement& requirement);
    // "Wooden Door Lv 2": the required kind's name at the requirement's level, counted from 1.
    static std::string Requirement_Name(const Model_Requirement& requirement);
    static std::string Shortfall_Text(const Data_Player& data_Player, const Model_Price& price);
    // The pictures the price texts' <sprite=N> tags name: 0 coin, 1 energy.
    static const std::vector<std::string>& Currency_Sprites();

    // The human's match state (none before the match sets its records up, or outside a match).
    static Data_Player* Get_Human();
    // The display's tuning of the match's content (the defaults outside a match).
    static const Data_HUD& Get_HUD();

    // The canvas's size in canvas units for the current window, worked out without a layout pass (so
    // a headless run never lays the interface out).
    static engine::Vec2 Get_Canvas_Size(const engine::UI_Canvas& canvas);
};
