// Ground_Controller: a free build tile of a room (and the dead-bed tile a destroyed bed leaves).
#pragma once

#include "defence/Base_Turret_Can_Upgrade.h"

namespace engine {
class Sprite_Renderer;
}

// Registers itself in its room's free list; building on it replaces it by the new item. Tapping it
// opens the build panel. Its "+" marker shows exactly while the tile belongs to the human.
class Ground_Controller final : public Base_Turret_Can_Upgrade {
public:
    Ground_Controller() { type_Turret = Type_Turret::Ground; }

    // ---- Authored with the tile's template ----
    engine::Handle<engine::Scene_Object> m_Pos_Tut;
    engine::Handle<engine::Scene_Object> m_Pos_BG_Upgrade;
    // Present only on the dead-bed tile: shows the bed picture of the tile's level.
    engine::Handle<engine::Sprite_Renderer> m_Sprite_Bed;

    // The level a replaced item had (a tile reads no record, so it is kept as given).
    void Set_Level_Tile(int level) { level_Curr = level < 0 ? 0 : level; }
    void Update_Mode_Bed();
    // The tutorial's pointing hand on this tile.
    void Show_Tut_4();
    void Remove_Tut();

    void Start() override;
    void On_Disable() override;
    void Set_Room_Controller(Room_Controller* room) override;
    void Remove_Ground_In_Room() override;
    void Add_Listener() override;
    void Data_Coin_Energy_Change() override;
    void On_Turret_Click() override;

private:
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Index_Claimed_Mission_Tutorial;
    Signal_Event::Listener_Id m_Id_Tutorial = 0;
};
