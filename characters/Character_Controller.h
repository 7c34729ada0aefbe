// Character_Controller: an occupant's walking body, from match start until it lies down or dies.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "match/Data_Character_Join_Game.h"

#include <string_view>

namespace engine {
class Nav_Agent;
class Skeleton_Animation;
class Trigger_Shape;
class Virtual_Joystick;
}
class Bed_Controller;
class Collider_Check_Inside_Room;
class Door_Controller;
class Match_Boss;
class Room_Controller;

// Characters (characters/): the occupants' bodies and the computer planner. A computer body runs on the
// baked grid to the bed of the room the registry gave it and takes it; when that bed is taken first it
// asks for another room. The human's body follows the joystick (keys, drag, touch, a controller's
// stick), is held in front of other occupants' doors, lies down when it touches a free bed, and is
// tagged "Character" outside rooms and "Untagged" inside one, so that monsters see it only outside.
// Lying down hands the occupant to the bed and removes the body; a monster that catches a walking body
// kills it, which for the human ends the match through the match controller's one guarded ending.
//
// The body's parts come with its template (Character_Templates); the sensors and the agent a template
// did not bring are made when the body wakes, so a bare body walks, senses and lies down too.
class Character_Controller final : public engine::Component {
public:
    // The physics layer of the body itself (its sensors stay on the default layer): monsters' eyes
    // look at this layer only, not at the hundreds of tiles around them.
    static constexpr int k_Layer_Body = 1;
    static constexpr float k_Speed_Human = 3.0f;
    static constexpr float k_Speed_AI = 2.4f;
    static constexpr float k_Distance_Arrived = 0.1f;
    // A body held at a door is let go beyond 0.5 of the door's lock point.
    static constexpr float k_Distance_Release_Lock_Squared = 0.25f;
    static constexpr double k_Time_Check_Inside_Room = 0.125;
    static constexpr double k_Delay_Clock_After_Auto_Sleep = 1.15;

    // ---- Parts (set by the template; what is missing is made when the body wakes) ----
    engine::Handle<engine::Nav_Agent> m_Agent;
    engine::Handle<engine::Skeleton_Animation> m_Anim;
    // Mirrored to face left; the drawn body hangs under it.
    engine::Handle<engine::Scene_Object> m_Obj_Look_At;
    // Marker over the human's body.
    engine::Handle<engine::Scene_Object> m_Pointer;
    // The body's own trigger, which monsters' detectors see (with the body's tag).
    engine::Handle<engine::Trigger_Shape> boxCollider;
    // The bed sensor and the door sensor, active only on the human's body.
    engine::Handle<engine::Scene_Object> m_Obj_Player_Collider;
    engine::Handle<engine::Scene_Object> m_Obj_Collider_Door;
    engine::Handle<Collider_Check_Inside_Room> m_Collider_Check_Inside_Room;

    // ---- The occupant ----
    // Attaches the occupant entry and stops any walk of a previous one.
    void Set_Model_Player_Join_Game(const Model_Player_Join_Game& entry);
    const Model_Player_Join_Game& Get_Model_Player_Join_Game() const { return m_Model_Player_Join_Game; }
    Type_Player Get_Type_Player() const { return m_Model_Player_Join_Game.type_Player; }
    bool Is_Human() const;

    // ---- Walking on its own ----
    // Runs to the bed's lying position; a missing bed stops the body.
    void Set_Target_Move(Bed_Controller* bed);
    // Runs to the nearest free room's bed (the auto-sleep variant) and marks the human's body for
    // auto-sleep. Answers whether a room was found.
    bool Auto_Find_Room_Nearest_And_Move();

    // ---- The joystick (the human) ----
    void Start_Move_By_Joystick();
    // The steering target lies `direction` (as the joystick hands it) ahead of the body; held at a
    // door it stays on the body's side of the door line.
    void On_Move_By_JoyStick(engine::Vec2 direction);
    void End_Move_By_Joystick();
    // Binds the joystick's move events to this body for as long as the body lives.
    void Listen_To_Joystick(engine::Virtual_Joystick& joystick);

    // ---- Doors ----
    // Holds the body at `door`; `type_Direction` is the side the door faces, and the body keeps to it.
    void Lock_Move(Door_Controller* door, Type_Direction type_Direction);
    void Reset_Lock_Move();

    // ---- Inside a room ----
    // Re-arms the inside-room probe (off, then on), so it reports every room item it touches afresh.
    void Set_Active_Check_Inside_Room();
    // Whether the body stands inside the rectangle of the room its probe reported; for the human this
    // also tags the body and marks the room. Runs by itself every 0.125 s.
    bool Check_Is_Inside_Room();
    // Inside the tutorial's room ("Room_4").
    bool Check_Is_Inside_Room_Tut() const;
    void Set_Current_Room_Inside(Room_Controller* room);
    void Set_Is_Inside_Room(bool is_Inside) { m_Is_Inside_Room = is_Inside; }

    // ---- Monsters ----
    // The monster that chases this body; it is handed to the door of the room the body lies down in.
    void Set_Boss_Follow(Match_Boss* boss_Movement);
    Match_Boss* Get_Boss_Follow() const { return m_Boss_Follow_Character.Get(); }
    // A monster caught the body: no walk, no steering, held. The monster kills it a moment later.
    void Stop_By_Boss();

    // ---- Look ----
    // Plays a looping body animation by kind, when the body's skeleton has it.
    void Play_Anim(Type_Animation type_Animation);
    Type_Animation Get_Curr_Anim() const { return m_Curr_Anim; }
    // Retags the body and re-enables its trigger, so sensors see the new tag at once.
    void Change_New_Tag(std::string_view tag);

    // ---- Ends ----
    // Arrival by the body's own walk: a computer occupant takes its bed; the human lies down as below.
    void End_Move_To_Bed();
    // The human lies down in `bed` (its bed sensor, or the end of an auto-sleep walk). Acts once, never
    // on a bed that has an owner or no room, never after the match has ended. Answers whether it did.
    bool End_Move_To_Bed(Bed_Controller& bed);
    // Killed by a monster; for the human in occupant mode this ends the match.
    void On_Died();

    // ---- State ----
    bool Get_Is_Moving() const { return m_Is_Moving; }
    bool Get_Is_Moving_By_Joystick() const { return m_Is_Moving_By_Joystick; }
    bool Get_Is_Auto_Sleep() const { return m_Is_Auto_Sleep; }
    bool Get_Is_Lock_Move() const { return m_Is_Lock_Move; }
    bool Get_Is_Look_Right() const { return m_Is_Look_Right; }
    bool Get_Is_Inside_Room() const { return m_Is_Inside_Room; }
    Bed_Controller* Get_Target_Move() const { return m_Target_Move.Get(); }
    Room_Controller* Get_Room_Inside() const { return m_Room_Inside.Get(); }
    Door_Controller* Get_Door_Controller() const { return m_Door_Controller.Get(); }
    engine::Vec2 Get_Pos_Door() const { return m_Pos_Door; }
    Type_Direction Get_Direction_Door() const { return m_Direction_Door; }
    engine::Vec2 Get_Target_Move_By_Joystick() const { return m_Target_Move_By_Joystick; }
    float Get_Speed() const { return m_Speed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void On_Disable() override;

private:
    void Make_Missing_Parts();
    void Walk_To(engine::Vec2 destination);
    void Stop_Walking();
    void Walk_Straight();
    void Face(bool is_Right);
    void Find_Other_Room();
    void Ensure_Door_Markers();
    void Release_Door_Sensor();
    void Stop_Run_Sound();
    void Remove_Body();

    Model_Player_Join_Game m_Model_Player_Join_Game;
    bool m_Is_Moving = false;
    engine::Handle<Bed_Controller> m_Target_Move;
    float m_Speed = k_Speed_AI;
    engine::Handle<Match_Boss> m_Boss_Follow_Character;
    engine::Handle<Room_Controller> m_Room_Finding;
    bool m_Is_Auto_Sleep = false;
    bool m_Is_Moving_By_Joystick = false;
    bool m_Is_Look_Right = true;
    engine::Vec2 m_Target_Move_By_Joystick;
    engine::Vec2 m_Pos_Door;
    bool m_Is_Lock_Move = false;
    engine::Handle<Door_Controller> m_Door_Controller;
    Type_Direction m_Direction_Door = Type_Direction::None;
    bool m_Is_Inside_Room = false;
    engine::Handle<Room_Controller> m_Room_Inside;

    bool m_Is_Go_To_Bed = false;
    bool m_Is_Died = false;
    bool m_Is_Caught = false;
    bool m_Is_Run_Sound = false;
    // Without a baked grid (a map that failed to bake) the body walks straight to its destination.
    bool m_Is_Walking_Straight = false;
    engine::Vec2 m_Straight_Destination;
    int m_Order_In_Layer = 0;
    Type_Animation m_Curr_Anim = Type_Animation::None;
};
