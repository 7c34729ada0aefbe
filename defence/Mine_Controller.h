// Mine_Controller: the four mines — their coin yield and the hand-in to the bed every second.
#pragma once

#include "defence/Base_Turret.h"
#include "defence/Income_Cycle.h"

namespace engine {
class World_Text;
}

// Every second of game time a mine hands the table's coin of its kind (x 1.5, truncated, for a Miner) to
// the room's bed, which adds it to its own payment without doubling it. The cycle stops for good when the
// match ends or the bed is gone.
class Mine_Controller final : public Base_Turret {
public:
    // ---- Authored with the mine's template ----
    engine::Handle<engine::World_Text> m_Txt_Coin;
    engine::Handle<engine::Scene_Object> m_Anim_Collect;

    int Get_Coin_Increase() const { return m_Coin_Increase; }

    void Awake() override;
    void On_Disable() override;
    void Init_Data() override;
    void Add_Listener() override;
    void Update_Model_Price() override;

private:
    int m_Coin_Increase = 0;
    Income_Cycle m_Cycle;
};
