// Base_Turret: one item on a room's tile — build tile, bed, door, turret or support building.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>

class Data_Player;
class Match_Boss;
class Room_Controller;

// Rooms and defences (defence/): rooms, doors, beds, buildables and their build rules. Every tile of a
// room that an occupant owns is one of these: it takes its owner from the room, keeps its level and the
// records of its current and next level, is recorded in the owner's item list, and when removed leaves
// a build tile behind (a dead-bed tile for the bed, nothing for the door).
//
// Life: created without owner and clickable; its first run marks it alive, finds its room from its
// parent when none was given and loads its records once; owned after Set_Type_Player; removed once.
class Base_Turret : public engine::Component {
public:
    // ---- Authored with the item's template ----
    Type_Turret type_Turret = Type_Turret::None;
    // Shown only on the human's items.
    engine::Handle<engine::Scene_Object> m_Obj_Owner;
    // Upgrade arrow (or the "+" of a build tile).
    engine::Handle<engine::Scene_Object> m_Obj_Upgrade;

    // ---- Owner ----
    // Takes an owner (None releases it): character, prices, and the listeners of the kind.
    void Set_Type_Player(Type_Player owner);
    Type_Player Get_Type_Player() const { return type_Player; }
    Type_Character Get_Type_Character() const { return m_Type_Character; }
    // The owner's match state, looked up afresh each time (the roster dies with the scene).
    Data_Player* Get_Data_Player() const;

    // ---- Level and records ----
    Type_Turret Get_Type_Turret() const { return type_Turret; }
    int Get_Level_Curr() const { return level_Curr; }
    // Clamped to the kind's table.
    void Set_Level_Curr(int level);
    // False at the last level of the kind's table: there is nothing to upgrade to.
    bool Get_Has_Next_Level() const { return m_Has_Next_Level; }
    // Price of the next level ({0, 0} at the last level).
    const Model_Price& Get_Price_Upgrade() const { return price_Upgrade; }
    // Requirement of the next level, or nullptr.
    const Model_Requirement* Get_Requirement_Upgrade() const;
    const Model_Info_Turret& Get_Model_Info_Turret_Curr() const { return model_Info_Turret_Curr; }
    const Model_Info_Turret& Get_Model_Info_Turret_Upgrade() const { return model_Info_Turret_Upgrade; }
    float Get_Max_Health() const { return max_Health; }

    // ---- Room, life, taps ----
    Room_Controller* Get_Room_Controller() const;
    bool Get_Is_Live() const { return m_Is_Live; }
    void Set_Status_Die() { m_Is_Live = false; }
    // The item was removed (its tile put back); a second removal finds nothing to do.
    bool Get_Is_Removed() const { return m_Is_Removed; }
    void Set_Can_Click(bool is_Can_Click) { m_Is_Can_Click = is_Can_Click; }
    bool Get_Is_Can_Click() const { return m_Is_Can_Click; }
    // The last monster that damaged the item, or nullptr.
    Match_Boss* Get_Last_Boss() const;
    // The item's identity in its owner's item list.
    int Get_Id() const;

    // A monster skill destroys the item: the destruction effect, then the removal.
    void Remove_Item_By_Boss();
    // A tap: forwarded to On_Turret_Click only on the human's items.
    void On_Ready_Click_Turret();
    // Whether an item of `kind` can be placed on this tile now: a live build tile with an owner whose
    // match state exists, a buildable kind with a template, and a match still running.
    bool Check_Can_Build_New_Turret(Type_Turret kind) const;

    // ---- Virtual operations, in slot order ----
    // The first-run step.
    void Start() override;
    virtual engine::Vec3 Get_Position_Door() const;
    // The base only remembers the monster.
    virtual void Take_Damage(float damage, Match_Boss* boss);
    virtual void On_Died();
    virtual void Before_Destroy_Game_Object() {}
    // True, except that a Priest's holy water answers its own clickable flag (its free one is not).
    virtual bool Check_Can_Click() const;
    // The upgrade panel, or the maximum-level notice at the last level.
    virtual void On_Turret_Click();
    virtual void Update_Model_Price();
    // Replaces this build tile by a new item (gift levels of turrets and energy towers are one-based)
    // and answers it; nothing (nullptr) when Check_Can_Build_New_Turret refuses. The caller pays and
    // counts only after a success.
    virtual Base_Turret* Start_Build_New_Turret(Type_Turret kind, int level, bool is_From_Skill);
    virtual void Remove_Ground_In_Room() {}
    virtual void Add_Listener();
    virtual void Add_Data_To_Player();
    virtual void Upgrade_Item_Success();
    virtual void Before_Remove_Item();
    virtual void Update_Model_By_Level() {}
    virtual void Play_Sound_Character_Die() {}
    // Removes the item once, putting a build tile (or the dead-bed tile) in its place.
    virtual void Remove_Item_Success();
    // Also joins the room's list of the item's kind (turrets, energy towers, traps, mirrors).
    virtual void Set_Room_Controller(Room_Controller* room);
    virtual void Init_Data();
    // One level up, never past the table's last level.
    virtual void InCrease_Level();
    // The owner is the human (and not None); shows the owner marker accordingly.
    virtual bool Is_Owner();

    // ---- What the room asks of its shooting and stunning items ----
    // The plain item answers as an item that neither shoots nor stuns; the turret (shooting) and the
    // trap and mirror (stun chances) answer these with their own rules when they join.
    virtual void Update_Target_To_Turret(Match_Boss& boss) { (void)boss; }
    virtual bool Get_Is_Attacking() const { return false; }
    virtual bool Get_Is_Ready() { return false; }
    virtual void Set_Is_Ready(bool is_Cooling) { (void)is_Cooling; }
    virtual float Get_Time_Stun() const { return 0.0f; }
    // The tutorial's pointing hand at this item's upgrade; only the shooting turret has one.
    virtual void Show_Tut_5() {}
    // Monster skills that stop a turret firing (stun, scare, and the charm that flies in from
    // `from`); the room's list holds turrets only, so monsters need not know the turret's class.
    virtual void Set_Stun(bool is_Stun) { (void)is_Stun; }
    virtual void Set_Scare(bool is_Scare) { (void)is_Scare; }
    virtual void Set_Charm(engine::Vec3 from, bool is_Charm)
    {
        (void)from;
        (void)is_Charm;
    }

protected:
    // Raises the level by one unless it is the last; answers whether it rose.
    bool Raise_Level();
    // Creates `template_Name` beside this item (same parent, same local position); nullptr without it.
    engine::Scene_Object* Create_Beside(const std::string& template_Name) const;

    engine::Handle<Room_Controller> m_Room_Controller;
    Type_Player type_Player = Type_Player::None;
    Type_Character m_Type_Character = Type_Character::None;
    int level_Curr = 0;
    bool m_Is_Live = false;
    float max_Health = 0.0f;
    Model_Price price_Upgrade;
    bool is_Init_Data = false;
    bool m_Has_Next_Level = false;
    Model_Info_Turret model_Info_Turret_Upgrade;
    Model_Info_Turret model_Info_Turret_Curr;
    engine::Handle<Match_Boss> m_Base_Boss;
    bool m_Is_Can_Click = true;
    bool is_Owner = false;
    bool m_Is_Removed = false;
    bool m_Has_Room = false;
};
