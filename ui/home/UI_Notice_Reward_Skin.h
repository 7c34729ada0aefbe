// UI_Notice_Reward_Skin: the notice of a character given as a reward (by the daily gift or a quest).
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <functional>

namespace engine {
class UI_Image;
class UI_Text;
}
class Game_Content;

// Marks the character owned, shows its portrait, and 1.5 s later runs its refresh (the home's
// character strip) and closes.
class UI_Notice_Reward_Skin final : public Base_UI {
public:
    static constexpr double k_Time_Close = 1.5;

    static UI_Notice_Reward_Skin& Create(engine::Scene_Object& parent, const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(Type_Character skin_Character) override;
    void Set_Action_Refresh(std::function<void()> action) { m_Action_Refresh = std::move(action); }
    Type_Character Get_Character() const { return m_Character; }

    void OnReadyOpenUI() override;

private:
    const Game_Content* m_Content = nullptr;
    Type_Character m_Character = Type_Character::Student;
    std::function<void()> m_Action_Refresh;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Title;
};
