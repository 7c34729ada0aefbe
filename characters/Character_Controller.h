// Character_Controller: an occupant's walking body, from match start until it lies down or dies.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "match/Data_Character_Join_Game.h"

#include <string_view>
#include <vector>

class Bed_Controller;
class Room_Controller;

// Characters (characters/): the occupants' bodies and the computer planner. This body runs to a bed
// along the baked grid (or in a straight line when there is none) at its speed on game time, lies down
// (the room takes its owner and the body is removed), can be sent to the nearest free room, and dies.
// Steering by joystick, door locks and the lying figure join it with the characters' own work.
class Character_Controller final : public engine::Component {
public:
    static constexpr float k_Speed_Human = 3.0f;
    static constexpr float k_Speed_AI = 2.4f;
    static constexpr float k_Distance_Arrived = 0.1f;
    static constexpr double k_Time_Check_Inside_Room = 0.125;
    static constexpr double k_Delay_Clock_After_Auto_Sleep = 1.15;

    void Set_Model_Player_Join_Game(const Model_Player_Join_Game& entry);
    const Model_Player_Join_Game& Get_Model_Player_Join_Game() const { return m_Model_Player_Join_Game; }
    Type_Player Get_Type_Player() const { return m_Model_Player_Join_Game.type_Player; }
    bool Is_Human() const;

    // Runs to the bed's lying position; a missing bed stops the body.
    void Set_Target_Move(Bed_Controller* bed);
    // Runs to the nearest free room's bed (the auto-sleep variant); marks the human's body for
    // auto-sleep. Answers whether a room was found.
    bool Auto_Find_Room_Nearest_And_Move();
    bool Get_Is_Moving() const { return m_Is_Moving; }
    bool Get_Is_Auto_Sleep() const { return m_Is_Auto_Sleep; }
    Bed_Controller* Get_Target_Move() const { return m_Target_Move.Get(); }
    float Get_Speed() const { return m_Speed; }

    void Play_Anim(Type_Animation type_Animation);
    Type_Animation Get_Curr_Anim() const { return m_Curr_Anim; }
    void Change_New_Tag(std::string_view tag);

    // Arrival by the body's own walk (a computer occupant, or the human sent by auto-sleep).
    void End_Move_To_Bed();
    // The human lies down in `bed`: by its bed sensor, or at the end of an auto-sleep walk. Acts once,
    // not on a bed that has an owner and not after the match has ended.
    void End_Move_To_Bed(Bed_Controller& bed);
    // Killed by a monster; for the human in occupant mode this ends the match.
    void On_Died();

    void Start() override;
    void Update() override;

private:
    void Walk(float step);
    void Find_Other_Room();
    void Check_Is_Inside_Room();
    // Detaches the main camera first, or it would be destroyed with the body.
    void Remove_Body();

    Model_Player_Join_Game m_Model_Player_Join_Game;
    bool m_Is_Moving = false;
    engine::Handle<Bed_Controller> m_Target_Move;
    std::vector<engine::Vec2> m_Path;
    std::size_t m_Path_Index = 0;
    float m_Speed = k_Speed_AI;
    bool m_Is_Auto_Sleep = false;
    bool m_Is_Go_To_Bed = false;
    bool m_Is_Died = false;
    Type_Animation m_Curr_Anim = Type_Animation::None;
    engine::Handle<Room_Controller> m_Room_Inside;
};
