// Match_Boss: a monster as the match core sees it — its room-choice state and the orders it takes.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <map>
#include <string>
#include <vector>

class Bed_Controller;
class Room_Controller;

// What the headless report says of one monster of the match, dead or alive (the roster keeps one for
// every monster it made).
struct Boss_Report {
    struct Kill {
        Type_Player m_Occupant = Type_Player::None;
        int m_Clock_Second = 0;
        std::string m_Room;
    };
    Type_Player m_Kind = Type_Player::None;
    Type_Level m_Difficulty = Type_Level::Easy;
    int m_Level = 0;
    float m_Health = 0.0f;
    float m_Max_Health = 0.0f;
    bool m_Is_Alive = false;
    // Killed in the fight (a forced death at the end is not a kill).
    bool m_Is_Killed = false;
    // The room it is going for (or went for last); empty while it has none.
    std::string m_Room;
    std::vector<Kill> m_Kills;
    // The skills it learnt, in the order it learnt them (a skill learnt twice is listed twice), and how
    // often each skill acted.
    std::vector<Type_Skill_Boss> m_Skills_Learnt;
    std::map<Type_Skill_Boss, int> m_Skills_Used;
};

// The room registry, the rooms and the roster reach a monster only through this base, so they can be
// built and tested before the monster brain exists. The brain (Base_Boss) derives from it and answers
// the orders below with its walking and fighting; the defaults only record the target room.
class Match_Boss : public engine::Component {
public:
    Type_Player m_Type_Boss = Type_Player::None;
    Type_Level m_Type_Level = Type_Level::Easy;

    // ---- The private queue of occupied rooms still to visit in the current pass ----
    // Drops rooms that are gone or have lost their owner, scanning from the last.
    void Check_Data_Room_Will_Attacking();
    int Get_Count_List_Room_Will_Attacking() const { return static_cast<int>(m_List_Room_Will_Attacking.size()); }
    // Clears the queue, copies the given rooms and shuffles them with the game's generator.
    void Add_Data_List_Room_Will_Attacking(const std::vector<engine::Handle<Room_Controller>>& list);
    // The first queued room the human's walking body stands inside, or none.
    Room_Controller* Get_Room_Has_Player_In_List_Room_Will_Attacking() const;
    Room_Controller* Get_Room_In_List_Room_Will_Attacking(int index) const;
    void Remove_Room_In_List_Room_Will_Attacking(int index);

    void Increase_Count_Room_Has_Player() { ++m_Count_Room_Has_Player; }
    void Reset_Count_Room_Has_Player() { m_Count_Room_Has_Player = 0; }
    int Get_Count_Room_Has_Player() const { return m_Count_Room_Has_Player; }

    Room_Controller* Get_Room_Attacking() const { return m_Room_Attacking.Get(); }
    void Set_Room_Attacking(Room_Controller* room);

    // ---- Orders ----
    // Go to this room's door and attack it (from the head of a waiting line, or away from a crowd).
    virtual void Force_Move_And_Attack_Door(Room_Controller& room);
    // Step up to a waiting-line slot, facing `look_At`.
    virtual void Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At);
    // Choose the human's room next (the timed attack).
    virtual void Force_Attack_PLayer() {}
    // Stop walking and stand (the closing camera move of a time-out win).
    virtual void Force_Stop_Move() {}
    // Die at once without reward.
    virtual void Force_Boss_Die() {}
    virtual Type_Direction Get_Curr_Direction() const { return Type_Direction::Right; }
    // The occupant this monster chased reached the room of `bed`, whose door knows where to stand:
    // the monster turns to that door (unless it already stands inside the room).
    virtual void Change_Target_Attack_Door(Bed_Controller& bed) { (void)bed; }
    // The door of `bed`'s room closed, or the chased occupant lay down: a monster already inside that
    // room goes for the sleeper. Answers whether it did.
    virtual bool Check_Target_Attack_Bed(Bed_Controller& bed)
    {
        (void)bed;
        return false;
    }

    // ---- What the defences do to it (its health and its next moves are the monster's own) ----
    // Loses this fraction of its maximum health: a door's garlic reflects part of each blow, the
    // meteorite strikes the monsters at a door.
    virtual void Take_Damage_Percent(float fraction) { (void)fraction; }
    // Starts burning from the Witch's poison thrown from a door.
    virtual void Burn_Health_By_Skill_2_Witch() {}
    // The splash the meteorite leaves on a monster it strikes.
    virtual void Play_Effect_Take_Damage_By_Thien_Thach() {}
    // The door it was hitting, or waiting at, broke: it goes for the sleeper.
    virtual void Destroy_Door_Complete() {}
    // Whether the support-item tutorial applies to this attacker (the real monster: health above 30 %).
    virtual bool Check_Tut_Use_Item() const { return false; }

    // ---- What turrets and their bullets ask of it and do to it ----
    // Turrets aim and bullets fly only at a live monster; a dead one keeps its body for a while and is
    // passed over. The default never dies.
    virtual bool Get_Is_Live() const { return true; }
    virtual bool Get_Is_Stunning() const { return false; }
    // Where bullets strike (the hit point on its body); the default is where it stands.
    virtual engine::Vec3 Get_Pos_Take_Damage() const { return Get_Object().Get_Position(); }
    // An ordinary bullet (and burn ticks, which are the monster's own).
    virtual void Take_Damage(float damage, bool is_From_Player, bool is_Play_Sound)
    {
        (void)damage;
        (void)is_From_Player;
        (void)is_Play_Sound;
    }
    // A Witch bullet (with its turret's identity, for the burn it leaves) or a Zeus bullet (already
    // doubled, no turret identity: -1).
    virtual void Take_Damage_With_Effect(bool is_From_Player, float damage, Type_Bullet_Skill type_Bullet_Skill,
                                         int id_Turret)
    {
        (void)is_From_Player;
        (void)damage;
        (void)type_Bullet_Skill;
        (void)id_Turret;
    }

protected:
    int m_Count_Room_Has_Player = 0;
    engine::Handle<Room_Controller> m_Room_Attacking;
    std::vector<engine::Handle<Room_Controller>> m_List_Room_Will_Attacking;
};
