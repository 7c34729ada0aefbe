// Item_Card: one entry card of the in-match panels — picture, name, lines, price button, badges and covers.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/match/Offer_Texts.h"

#include <string>
#include <vector>

namespace engine {
class Scene_Object;
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}

// What one card shows; the panels' view models fill it from the rules, so a test reads the same
// record the card draws.
struct Model_Item_Card {
    Type_Turret type_Turret = Type_Turret::None;
    std::string name;
    std::string sprite;
    std::vector<std::string> stat_Lines;
    // What it costs now after discounts (0 and 0 when free), or what a removal gives back.
    Model_Price price;
    Price_Layout price_Layout = Price_Layout::None;
    // What the price button says ("<sprite=0> 80", "Free", "+ <sprite=0> 40", "Watch a video").
    std::string price_Text;
    // A removal: its button wears the removal background instead of the active or inactive look.
    bool is_Remove = false;
    // It can be taken now: the active look (bright button, coloured picture).
    bool is_Can_Take = false;
    // False: covered and locked (another tutorial step is asked for).
    bool is_Enabled = true;
    // Why it costs nothing now, or why it cannot be taken (the latter wins on the card).
    std::string free_Reason;
    std::string reason;
    // The count limit of a limited kind: "count/limit" in the corner.
    bool is_Limit_Shown = false;
    int count = 0;
    int limit = 0;
    // Otherwise the corner may name the level offered ("Lv 4"); empty: no corner badge.
    std::string level_Text;
    // How many wait in the backpack ("x2" on the picture); empty: no badge.
    std::string amount_Text;
    bool is_Tutorial_Hand = false;
    // Its button beats to draw the eye (a video entry while the paid upgrade is out of reach).
    bool is_Attention = false;
    // Paid by a rewarded video: the video badge and look.
    bool is_Video = false;
};

// The card is one button: a tap anywhere on it is the entry's tap. Its parts are laid out as shares
// of the card, so a panel only sizes the card and every part follows; its labels shrink to fit.
class Item_Card final : public engine::Component {
public:
    static Item_Card& Create(engine::Scene_Object& parent, std::string name);

    void Show(const Model_Item_Card& model);
    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    const std::string& Get_Txt_Name() const;
    const std::string& Get_Txt_Price() const;
    const std::string& Get_Txt_Lines() const;
    const std::string& Get_Txt_Info() const;
    bool Get_Is_Covered() const;
    bool Get_Is_Hand_Shown() const;

    // The pictures price texts name: 0 coin, 1 energy, 2 video.
    static const std::vector<std::string>& Price_Sprites();

private:
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Frame;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Lines;
    engine::Handle<engine::UI_Text> m_Txt_Info;
    engine::Handle<engine::UI_Image> m_Price_Button;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::UI_Animator> m_Anim_Price;
    engine::Handle<engine::Scene_Object> m_Obj_Limit;
    engine::Handle<engine::UI_Text> m_Txt_Limit;
    engine::Handle<engine::Scene_Object> m_Obj_Amount;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
    engine::Handle<engine::Scene_Object> m_Obj_Video;
    engine::Handle<engine::Scene_Object> m_Obj_Cover;
    engine::Handle<engine::Scene_Object> m_Obj_Hand;
};
