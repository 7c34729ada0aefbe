// Player_Manager: the eight occupant slots of the match, their records and the human's two displays.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "match/Data_Player.h"

#include <array>
#include <memory>

class Coin_InGame_Controller;
class Energy_In_Game_Controller;

// One slot's entry: the occupant's level class, character and skin, and its match record.
struct Model_Player {
    Type_Level type_Level = Type_Level::Easy;
    Type_Character type_Character_Of_Player = Type_Character::Student;
    std::shared_ptr<Data_Player> m_Data_Player;
    bool is_Using_Skin_2 = false;
};

// Owns the eight occupant records for the life of the match scene. A record pointer handed out is for
// immediate use; components that keep one ask again (the roster dies with the scene).
class Player_Manager final : public Singleton<Player_Manager> {
public:
    static constexpr int k_Slots = 8;

    Player_Manager();

    // The human's displays listen to these; Update_UI_Coin / Update_UI_Energy pulse them.
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Coin_UI = std::make_shared<Bool_Global_Variable>("Live_Data_Coin_UI");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Energy_UI = std::make_shared<Bool_Global_Variable>("Live_Data_Energy_UI");
    engine::Handle<Coin_InGame_Controller> m_Coin_InGame_Controller;
    engine::Handle<Energy_In_Game_Controller> m_Energy_In_Game_Controller;

    // At the start of every match: displays listen (occupant mode), every record is reset, each
    // occupant entry of the set-up record fills its slot, and the recycle bin is emptied.
    void On_Restart();
    void Reset_Data_Player();

    // None for -1 and for anything above 7, so for every monster kind.
    Data_Player* Get_Data_Player(Type_Player type_Player) const;
    Data_Player* Get_Data_Player_Current() const;
    // 9999 (None) and false for the same out-of-range slots.
    Type_Character Get_Type_Character(Type_Player type_Player) const;
    bool Get_Is_Using_Skin_2(Type_Player type_Player) const;
    Type_Level Get_Type_Level(Type_Player type_Player) const;
    // A slot's character without a set-up record (tests and tools that build a roster of their own);
    // nothing for an out-of-range slot.
    void Set_Type_Character(Type_Player type_Player, Type_Character type_Character);
    // Pulses the display signal only for the human's slot.
    void Update_UI_Coin(Type_Player type_Player);
    void Update_UI_Energy(Type_Player type_Player);

    void On_Disable() override;

private:
    static bool Is_Slot(Type_Player type_Player);
    const Model_Player* Get_Model(Type_Player type_Player) const;
    void Wire_Shared_Signals();

    std::array<Model_Player, k_Slots> m_All_Players;
    bool m_Is_Listening_Displays = false;
};
