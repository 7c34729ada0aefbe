// Were_Wolf_Controller: the werewolf's brain — a monster like any other, whose skill L shows its blood rage.
#pragma once

#include "engine/Handle.h"
#include "monsters/Base_Boss.h"

#include <vector>

namespace engine {
class Particle_Effect;
class World_Renderer;
}

// Only the looks differ: from the moment it learns skill L until its death the werewolf is wrapped in
// its blood rage — particle effects round the body, and pictures drawn just over the body wherever the
// body's drawing order goes.
class Were_Wolf_Controller final : public Base_Boss {
public:
    // The rage's effects; the first one's object holds the pictures over the body.
    std::vector<engine::Handle<engine::Particle_Effect>> m_All_Effect_Mui_Mau;
    std::vector<engine::Handle<engine::World_Renderer>> m_All_Effect_Mui_Mau_2;

    void Update_Sorting_Order(int order_Boss) override;
    void Set_Active_Skill_L() override;
    void Set_Inactive_Skill_L() override;
    // The rage shows (its first effect's object is active).
    bool Get_Is_Show_Skill_L() const;

private:
    void Show_Effects(bool is_Show);

    int m_Order_Boss = 0;
};
