// Layout_Shop_Character: the character strip — a tile per playable character, or per monster in monster mode.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

namespace engine {
class UI_Animator;
class UI_Rect;
class UI_Text;
}
class Game_Content;
class Item_Shop_Home;

// A panel of the home screen, opened by the home's characters button. Its list (from the content's
// character screens) orders the character tiles and the info panel's paging alike; the monster
// tiles show instead of the character tiles while the human plays a monster.
//
// Paging deliberately never reaches the list's last two entries (next wraps to the first one before
// them); a list of fewer than three entries pages to its first entry.
class Layout_Shop_Character final : public Base_UI {
public:
    static Layout_Shop_Character& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    std::vector<Type_Character> m_All_Type_Characters;
    // Character tiles (one per list entry, in its order), then the monster tiles.
    std::vector<engine::Handle<Item_Shop_Home>> m_All_Item_Character;

    // Tile i takes entry i; then every tile of the play mode shows and refreshes.
    void OnReadyOpenUI() override;
    // Refreshes every tile (after a purchase, an equip, a gift).
    void Update_State_Data();
    // The position of `type_Character` in the list, 0 when it is not there.
    int Get_Index_Type_Character(Type_Character type_Character) const;
    Type_Character Get_Next_Character(Type_Character type_Character) const;
    Type_Character Get_Prev_Character(Type_Character type_Character) const;

    const std::string& Get_Txt_Title() const;
    // The tiles that show now.
    std::vector<Item_Shop_Home*> Get_Shown_Items() const;

private:
    void Place_Box(int shown_Tiles);

    const Game_Content* m_Content = nullptr;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Rect> m_Box;
    engine::Handle<engine::UI_Animator> m_Animator;
};
