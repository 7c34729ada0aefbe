// Home_Level_Card: one level card of the level lists — its picture, number, lock, highlight and hand.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>
#include <string_view>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Text;
}
struct LevelCellData;

// The parts both lists' cards have; each list adds its own lines. The highlight pulses and the hand
// bobs on real time while they show.
struct Home_Level_Card {
    engine::Handle<engine::Scene_Object> m_Object;
    engine::Handle<engine::UI_Image> m_Card;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Text> m_Txt_Number;
    engine::Handle<engine::Scene_Object> m_Lock;
    engine::Handle<engine::Scene_Object> m_Highlight;
    engine::Handle<engine::Scene_Object> m_Hand;
    engine::Handle<engine::Scene_Object> m_Check;

    // Card `index` of `count` side by side across `row`; the number sits at `number_Anchor` of the card.
    static Home_Level_Card Build(engine::Scene_Object& row, const std::string& name, int index, int count, float number_Size,
                                 engine::Vec2 number_Anchor = {0.5f, 0.6f});
    // The card as `data` says: its picture (`sprite`, or `sprite_Locked`), number, lock, check mark,
    // highlight and hand; a locked card takes no taps.
    static void Show_State(const Home_Level_Card& card, const LevelCellData& data, std::string_view sprite,
                           std::string_view sprite_Locked);
};
