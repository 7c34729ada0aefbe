// Boss_Movement: a monster's walks on the baked grid, its facing, its drawing order and the corridor chase.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <functional>

namespace engine {
class Nav_Agent;
class Sprite_Renderer;
class World_Text;
}
class Base_Boss;
class Bed_Controller;
class Boss_Animation;
class Character_Controller;

// The brain says where to go and gets one callback on arrival (within 0.1 of the goal). The walking
// itself is the engine's navigation agent, switched on only while walking. The walking flags outlive a
// stop, so a stun stops the walk and the end of the stun resumes the same one.
//
// A chase follows an occupant's walking body, re-aimed every 0.125 s, until the monster is within 2 of
// it (it strikes and the occupant dies a second later), until the occupant reaches its room (the chase
// is handed to the room's door), or until a stun; the repetition ends with the chase in every case.
class Boss_Movement final : public engine::Component {
public:
    using Action = std::function<void()>;

    // The look-at point that means "none".
    static constexpr engine::Vec2 NONE{-99999.0f, -99999.0f};
    static constexpr float k_Distance_Arrived = 0.1f;
    static constexpr double k_Time_Update_Pos_Character = 0.125;
    static constexpr float k_Distance_Catch_Squared = 4.0f;
    static constexpr double k_Time_Attack_Character = 1.0;

    // ---- Parts (set by the template) ----
    Type_Player m_Type_Boss = Type_Player::None;
    engine::Handle<engine::Nav_Agent> m_Agent;
    // Mirrored to face left; the drawn body hangs under it.
    engine::Handle<engine::Scene_Object> m_Obj_Look_At;
    engine::Handle<engine::Sprite_Renderer> m_Bg_Health_Bar;
    engine::Handle<engine::Sprite_Renderer> m_Progress_Health_Bar;
    engine::Handle<engine::World_Text> m_Label_Level;

    // ---- Walks ----
    // To an object that may move or go (a bed); a missing one is an arrival at once.
    void Set_Start_Move_To_Target(engine::Scene_Object* pos_Target, Action action_Move_Done);
    void Set_Start_Move_To_Point(engine::Vec2 pos, Action action_Move_Done);
    // Faces `pos_Look_At` on arrival, whichever way the last step went.
    void Set_Start_Move_To_Point(engine::Vec2 pos, engine::Vec2 pos_Look_At, Action action_Move_Done);
    // To the restore point nearest the monster; the brain forgets its room.
    void Move_To_Health_Point(Action action_Move_Done);
    // Stands where it is; the walk is kept (and a chase ends).
    void Stop_Move();
    // Walks on with the kept walk; nothing after the end of the match.
    void Continue_Move();
    void Set_State_Die();
    // Forgets the walk and stands: for a monster that is already where it is going.
    void Drop_Move();

    bool Get_Is_Moving() const { return m_Is_Moving; }
    bool Get_Is_Moving_To_Point() const { return m_Is_Moving_To_Point; }
    bool Get_Is_Walking() const { return m_Is_Moving || m_Is_Moving_To_Point; }
    engine::Vec2 Get_Pos_Target() const { return m_Pos_Target; }
    engine::Scene_Object* Get_Target_Move() const { return m_Target_Move.Get(); }

    // ---- Facing ----
    // Right when `pos_X_Target` lies right of the monster, otherwise (an equal x too) left.
    void Update_Look_At(float pos_X_Target);
    void Reset_Force_Look_At() { m_Is_Force_Look_At = false; }
    bool Get_Is_Force_Look_At() const { return m_Is_Force_Look_At; }
    // Read back from the mirror of the look-at part.
    Type_Direction Get_Direction_Look_At() const;
    Type_Direction Get_Curr_Direction() const { return m_Curr_Direction; }

    // ---- Strikes ----
    // Fixes the facing toward `pos`, makes it the strike point, and plays a forced strike or asks the
    // brain for `type`.
    void Play_Animation(Type_Animation type, engine::Vec3 pos, bool is_Force_Attack);
    void Play_Animation(Type_Animation type);

    // ---- The chase ----
    void Move_To_Character();
    bool Get_Is_Moving_Attack_Character() const { return m_Is_Moving_Attack_Character; }
    bool Get_Is_Chase_Repeating() const;
    // Caught an occupant, which dies when the strike ends.
    bool Get_Is_Killing_Character() const;
    // The chased occupant reached the room of `bed`: unless the monster already stands inside it, the
    // brain targets that room and walks to its door.
    void Change_Target_Attack_Door(Bed_Controller& bed);
    // A monster inside the room of `bed` goes for the sleeper; answers whether it did.
    bool Check_Target_Attack_Bed(Bed_Controller& bed);

    // Whether a straight line from `from` to `to` stays on walkable ground: the monsters' sensors are
    // circles that walls do not stop, and what lies behind a wall must not count as seen or touched.
    static bool Check_In_Sight(engine::Vec2 from, engine::Vec2 to);

    // ---- Drawing order ----
    Base_Boss* Get_Base_Boss() const;
    void Set_Order_Layer_Default(int order) { m_Order_Layer_Default = order; }
    int Get_Order_Layer_Default() const { return m_Order_Layer_Default; }
    int Get_Order_In_Layer() const { return m_Order_In_Layer; }
    // Base + trunc(-10 y) + 200 + 100 x the kind's index, 1000 more while being hurt; the label, the
    // bar's background and its fill go 1980, 2981 and 2982 above it.
    static int Compute_Sorting_Order(int order_Layer_Default, float y, int real_Id_Boss, bool is_Take_Damaging);

    void Awake() override;
    void Start() override;
    void Update() override;
    void On_Disable() override;

private:
    void Walk_To(engine::Vec2 destination);
    void Halt_Agent();
    void Move_To_Target_Done();
    void Adjust_Sorting_Order();
    void Update_Pos_Character();
    void End_Anim_Attack_Character();
    void End_Chase();
    void Stop_Chase_Repetition();

    engine::Handle<Base_Boss> m_Base_Boss;
    engine::Handle<Boss_Animation> m_Boss_Animation;
    engine::Handle<engine::Scene_Object> m_Target_Move;
    engine::Vec2 m_Pos_Target;
    engine::Vec2 m_Pos_Look_At = NONE;
    bool m_Is_Moving = false;
    bool m_Is_Moving_To_Point = false;
    bool m_Is_Moving_Attack_Character = false;
    // A stun ended the chase: its end resumes the monster's own work.
    bool m_Is_Chase_Broken = false;
    Action m_Action_Move_Done;
    Type_Direction m_Curr_Direction = Type_Direction::Right;
    bool m_Is_Force_Look_At = false;
    engine::Handle<Character_Controller> m_Character_Controller;
    int m_Order_Layer_Default = 0;
    int m_Real_Id_Boss = 0;
    int m_Order_In_Layer = 0;
};
