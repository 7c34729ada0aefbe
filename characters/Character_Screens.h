// Character_Screens: what the occupants' bodies ask of the in-match screens when they lie down or die.
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Math_Types.h"

#include <utility>
#include <vector>

// The bodies decide when the display changes; the screens decide how. The in-match screens install one
// component derived from this one in the scene; without it nothing is shown, and the requests are only
// recorded, so a match can be followed headless.
class Character_Screens : public Singleton<Character_Screens> {
public:
    // Where an occupant now lies (the camera jumps there from the occupant's row).
    virtual void Register_Postion_Player(Type_Player type_Player, engine::Vec3 position);
    // The human lies in its bed: the defence phase of the display begins.
    virtual void Player_Go_To_Bed_Done();
    // The "follow me" prompt shown while auto-sleep walks the human to its room.
    virtual void Set_Active_Follow_Me(bool is_Active);
    // The tutorial's pointing hand.
    virtual void Hide_Tut_Hand();
    // The free turret pick that the random-turret perks grant the human when it lies down.
    virtual void Open_UI_Select_Turret(int count_Pick);

    const std::vector<std::pair<Type_Player, engine::Vec3>>& Get_Positions_Registered() const { return m_Positions; }
    int Get_Count_Go_To_Bed_Done() const { return m_Count_Go_To_Bed_Done; }
    bool Get_Is_Follow_Me_Shown() const { return m_Is_Follow_Me_Shown; }
    int Get_Count_Hide_Tut_Hand() const { return m_Count_Hide_Tut_Hand; }
    // Picks of every opening of the turret pick, in order.
    const std::vector<int>& Get_Select_Turret_Picks() const { return m_Select_Turret_Picks; }

private:
    std::vector<std::pair<Type_Player, engine::Vec3>> m_Positions;
    int m_Count_Go_To_Bed_Done = 0;
    bool m_Is_Follow_Me_Shown = false;
    int m_Count_Hide_Tut_Hand = 0;
    std::vector<int> m_Select_Turret_Picks;
};
