// Boss_Manager: the roster of live monsters and the calls the match controller makes of it.
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

class Match_Boss;
struct Model_Boss;

// Monsters (monsters/): the monster brain, movement, skills, roster and health. The roster keeps the
// live monsters in spawn order and the match's highest monster level; creating monster bodies joins it
// with the monsters' own work, and until then no monster is ever listed, so every mass call is a no-op
// and the roster reports that every monster is dead.
class Boss_Manager final : public Singleton<Boss_Manager> {
public:
    // Destroys every listed monster and forgets it; keeps `max_Level_Boss` as the match's level.
    void On_Restart(int max_Level_Boss);
    // Creates the monsters present from the clock start, at the roster's own maximum level.
    void Start_Create_Boss();
    // Creates one monster of the entry's kind at a random restore point, aiming for `level`.
    void Spawn_Boss(const Model_Boss& item, int level);
    void Add_Boss(Match_Boss& boss);
    void Remove_Boss(const Match_Boss& boss);
    bool Check_Is_Kill_All_Boss();
    int Get_Count_Boss_In_Game();

    // A time-out win keeps one monster for the closing camera move: every other live monster is
    // removed without reward and the first is returned. None when no monster lives.
    Match_Boss* Get_First_Boss_Live();
    // Every listed monster chooses the human's room next (iterating a copy, so deaths do not disturb it).
    void Force_All_Boss_Attack_Player();

    // The start countdown's monster warnings, shown when it steps from 4 to 3.
    void Check_Alert_Boss();
    int Get_Max_Level_Boss() const { return m_Max_Level_Boss; }
    Type_Player Get_Boss_Curr() const { return m_Boss_Curent; }
    // Every monster of the match, the dead ones included until they are released.
    const std::vector<engine::Handle<Match_Boss>>& Get_All_Boss() const { return m_All_Obj_Boss; }
    // The warnings raised so far this match, in order (the banner joins with the in-match screens).
    const std::vector<Type_Alert_Boss>& Get_Alerts_Played() const { return m_Alerts_Played; }

private:
    void Drop_Departed();
    void Play_Alert(Type_Alert_Boss type_Alert);

    std::vector<engine::Handle<Match_Boss>> m_All_Obj_Boss;
    int m_Max_Level_Boss = 0;
    Type_Player m_Boss_Curent = Type_Player::None;
    std::vector<Type_Alert_Boss> m_Alerts_Played;
};
