// UI_Not_Enough_Gem: the panel that says a balance is short and leads to the shop's gem tab.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;

// Opened by a purchase that found too few gems or too little Money: the perk tree (origin
// UI_Skill_Tree) and the shop's own tiles (origin UI_Shop, with the tile's origin as the earlier one).
// "Get more" opens the shop on its gem tab with the same origins — at its Money offers when Money was
// short — and closes this panel; closing it only goes back to what was under it.
class UI_Not_Enough_Gem final : public Base_UI {
public:
    static UI_Not_Enough_Gem& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(From_UI from_UI) override;
    void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Money type_Money) override;

    void _Btn_Get_More_OnClick();
    void OnReadyOpenUI() override;

    Type_Money Get_Type_Money() const { return m_Type_Money; }
    From_UI Get_From_UI() const { return m_From_UI; }
    From_UI Get_Prev_UI() const { return m_Prev_UI; }
    engine::UI_Button* Get_Btn_Get_More() const { return m_Btn_Get_More.Get(); }
    const std::string& Get_Txt_Title() const;

private:
    const Game_Content* m_Content = nullptr;
    Type_Money m_Type_Money = Type_Money::Coin;
    From_UI m_From_UI = From_UI::None;
    From_UI m_Prev_UI = From_UI::None;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Line;
    engine::Handle<engine::Scene_Object> m_Icon_Gem;
    engine::Handle<engine::Scene_Object> m_Icon_Money;
    engine::Handle<engine::UI_Button> m_Btn_Get_More;
};
