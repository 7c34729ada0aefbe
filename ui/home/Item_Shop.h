// Item_Shop: the shop's free-gems offer — gems for a watched rewarded video.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class UI_Shop;

// Pays the first reward of the configured free-gems pack (type_Pack 12) once a rewarded card has been
// watched to its end. While none can be shown the grey cover lies over the button and a tap only says so.
class Item_Shop final : public engine::Component {
public:
    static constexpr int k_Type_Pack_Free_Gem = 12;

    static Item_Shop& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content);

    void Refresh();
    // The advertisement check of the open shop: the cover while no video is there.
    void Refresh_Cover();
    void _Btn_Free_Gem_OnClick();

    int Get_Amount() const { return m_Amount; }
    bool Get_Is_Covered() const;
    engine::UI_Button* Get_Button() const { return m_Btn_Watch.Get(); }

private:
    const Game_Content* m_Content = nullptr;
    int m_Amount = 0;
    engine::Handle<UI_Shop> m_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
    engine::Handle<engine::UI_Button> m_Btn_Watch;
    engine::Handle<engine::Scene_Object> m_Bg_No_Ads;
};
