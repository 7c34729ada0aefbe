// Energy_Tower_Controller: the building that makes energy — its yield by level, the hand-in each second, its looks.
#pragma once

#include "defence/Base_Turret_Can_Upgrade.h"
#include "defence/Income_Cycle.h"

#include <vector>

namespace engine {
class Particle_Effect;
class Skeleton_Animation;
class Sprite_Renderer;
class World_Text;
}

// Every second of game time it hands its yield to the room's bed, which pays it with its own payment:
// the table's energy of its level (x 1.5, truncated and at least 2, for a Scientist), + 1 with perk
// Skill_6. The cycle stops for good when the match ends or the bed is gone. Its picture follows its
// level: a turning animation at levels 0 and 1, smoke from level 4.
class Energy_Tower_Controller final : public Base_Turret_Can_Upgrade {
public:
    Energy_Tower_Controller() { type_Turret = Type_Turret::Energy_Tower; }

    // ---- Authored with the tower's template ----
    engine::Handle<engine::World_Text> m_Txt_Energy;
    engine::Handle<engine::Sprite_Renderer> m_Model_Icon;
    engine::Handle<engine::Skeleton_Animation> m_Anim_Tower;
    engine::Handle<engine::Scene_Object> m_Parent_Effect;
    engine::Handle<engine::Scene_Object> m_Anim_Collect;
    engine::Handle<engine::Particle_Effect> m_Effect_Upgrade;
    // Local places of the smoke, under m_Parent_Effect.
    std::vector<engine::Vec3> m_Pos_Smoke;

    // Energy per second before the perk's bonus.
    int Get_Energy_Increase() const { return m_Energy_Increase; }
    int Get_Data_Energy_With_Perk() const { return m_Energy_Increase + (m_Is_Unlock_Skill_6 ? 1 : 0); }

    void Awake() override;
    void On_Disable() override;
    void Init_Data() override;
    void Add_Listener() override;
    void Update_Model_Price() override;
    void Update_Model_By_Level() override;
    void InCrease_Level() override;
    void Data_Coin_Energy_Change() override;

private:
    void Refresh_Label();
    void Refresh_Smoke();

    int m_Energy_Increase = 0;
    bool m_Is_Unlock_Skill_6 = false;
    Income_Cycle m_Cycle;
};
