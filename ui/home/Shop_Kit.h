// Shop_Kit: the pieces the shop, the daily gift and the spin share — tiles, price buttons, hands, texts.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Rect;
class UI_Text;
}
class Home_Counter;

// The offers are tiles of one size on the inner panel picture; each has a price button whose label
// names its currency with an inline icon ("<sprite=0> 10"), green while the balance covers it and grey
// (still tappable, so a tap can say what is missing) while it does not.
class Shop_Kit {
public:
    Shop_Kit() = delete;

    // The gem and Money counters a pop-up counts its rewards up on, in the upper left corner of `root`.
    static std::pair<Home_Counter*, Home_Counter*> Balances(engine::Scene_Object& root);

    // An offer by rewarded video: an orange button labelled with the video icon, and the grey cover
    // (with the same label) that lies over it while no video is there.
    struct Video_Button {
        engine::UI_Button* m_Button = nullptr;
        engine::Scene_Object* m_Cover = nullptr;
    };
    static Video_Button Make_Video_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                                          float font_Size);
    static void Set_Video_Label(engine::UI_Button* button, engine::Scene_Object* cover, const std::string& text);

    static constexpr engine::Vec2 k_Tile_Size{300.0f, 250.0f};

    // The tile behind an offer, of k_Tile_Size.
    static engine::UI_Rect& Tile(engine::Scene_Object& parent, std::string name);
    // A price button along the bottom of `tile`; its label shows `icon` inline before the text.
    static engine::UI_Button& Price_Button(engine::Scene_Object& tile, std::string_view icon);
    // The label and the look of a price button.
    static void Set_Price(engine::UI_Button* button, const std::string& text, bool is_Affordable);
    static const std::string& Get_Price_Text(const engine::UI_Button* button);
    // For the longer labels (a video offer's words rather than a price).
    static void Set_Font_Size(engine::UI_Button* button, float font_Size);
    static bool Get_Is_Affordable(const engine::UI_Button* button);
    // The tutorial hand, bobbing at `position` of `parent`'s `anchor`; built hidden.
    static engine::Scene_Object& Hand(engine::Scene_Object& parent, engine::Vec2 anchor, engine::Vec2 position);
};
