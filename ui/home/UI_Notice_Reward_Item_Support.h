// UI_Notice_Reward_Item_Support: the notice of support items given as a reward.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

namespace engine {
class UI_Image;
class UI_Text;
}
class Game_Content;

// Shows the item's picture and "+" the amount, and closes 2 s later; whoever opens it gave the items.
class UI_Notice_Reward_Item_Support final : public Base_UI {
public:
    static constexpr double k_Time_Close = 2.0;

    static UI_Notice_Reward_Item_Support& Create(engine::Scene_Object& parent, const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(Type_Item_Support type_Item_Support, int amount) override;
    const std::string& Get_Txt_Amount() const;

    void OnReadyOpenUI() override;

private:
    const Game_Content* m_Content = nullptr;
    Type_Item_Support m_Item = Type_Item_Support::Door_Protect;
    int m_Amount = 0;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
};
