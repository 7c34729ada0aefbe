// Player_Manager: slot lookups, the restart of every record and the display pulses.
#include "match/Player_Manager.h"

#include "core/Recycle_Bin.h"
#include "engine/Log.h"
#include "match/Coin_InGame_Controller.h"
#include "match/Data_In_Game.h"
#include "match/Energy_In_Game_Controller.h"
#include "match/Game_Controller.h"

// Holds one record per occupant slot and fills the slots from the set-up record when a match
// restarts. Lookups go through Get_Model, whose null for a bad slot the getters turn into a
// fallback value. On_Restart registers the two displays, shares the stun signal, resets the
// records and then applies the entries. Which slot is the human's is asked of Game_Controller at
// each use and not stored, so the pulses follow its current answer.
Player_Manager::Player_Manager()
{
    // Records are made once and later only reset, so On_Restart and Reset_Data_Player use
    // m_Data_Player without a null test.
    for (int slot = 0; slot < k_Slots; ++slot)
        m_All_Players[static_cast<std::size_t>(slot)].m_Data_Player =
            std::make_shared<Data_Player>(static_cast<Type_Player>(slot));
}

bool Player_Manager::Is_Slot(Type_Player type_Player)
{
    // Both ends are tested while the value is still an int: -1 cast to std::size_t would be a huge
    // index.
    int value = static_cast<int>(type_Player);
    return value >= 0 && value < k_Slots;
}

const Model_Player* Player_Manager::Get_Model(Type_Player type_Player) const
{
    return Is_Slot(type_Player) ? &m_All_Players[static_cast<std::size_t>(type_Player)] : nullptr;
}

Data_Player* Player_Manager::Get_Data_Player(Type_Player type_Player) const
{
    const Model_Player* model = Get_Model(type_Player);
    return model ? model->m_Data_Player.get() : nullptr;
}

Data_Player* Player_Manager::Get_Data_Player_Current() const
{
    Game_Controller* controller = Game_Controller::Instance();
    return controller ? Get_Data_Player(controller->Get_Player_Curr()) : nullptr;
}

Type_Character Player_Manager::Get_Type_Character(Type_Player type_Player) const
{
    const Model_Player* model = Get_Model(type_Player);
    return model ? model->type_Character_Of_Player : Type_Character::None;
}

void Player_Manager::Set_Type_Character(Type_Player type_Player, Type_Character type_Character)
{
    if (Is_Slot(type_Player)) m_All_Players[static_cast<std::size_t>(type_Player)].type_Character_Of_Player = type_Character;
}

bool Player_Manager::Get_Is_Using_Skin_2(Type_Player type_Player) const
{
    const Model_Player* model = Get_Model(type_Player);
    return model && model->is_Using_Skin_2;
}

Type_Level Player_Manager::Get_Type_Level(Type_Player type_Player) const
{
    const Model_Player* model = Get_Model(type_Player);
    // Easy is also a slot's starting value, so this result alone cannot tell a bad slot from an
    // easy occupant.
    return model ? model->type_Level : Type_Level::Easy;
}

void Player_Manager::Wire_Shared_Signals()
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    Game_Controller* controller = Game_Controller::Instance();
    if (!data_In_Game || !controller) return;
    // The monsters listen to the holder's stun signal, so the human's stun item must write that very
    // instance; any other slot keeps its own.
    if (Data_Player* human = Get_Data_Player(controller->Get_Player_Curr()))
        human->Set_Live_Data_Item_Support_Stun_Change(data_In_Game->Get_Live_Data_Item_SP_Stun());
}

void Player_Manager::On_Restart()
{
    Game_Controller* controller = Game_Controller::Instance();
    // A missing controller counts as occupant mode. The flag tested next keeps a second restart
    // from registering the displays twice.
    const bool is_Player_Mode = !controller || controller->Get_Type_Mode_Play() == Type_Mode_Play::Player;
    if (is_Player_Mode && !m_Is_Listening_Displays) {
        m_Is_Listening_Displays = true;
        if (Coin_InGame_Controller* coin = m_Coin_InGame_Controller.Get()) coin->Add_Listener();
        if (Energy_In_Game_Controller* energy = m_Energy_In_Game_Controller.Get()) energy->Add_Listener();
    }
    Wire_Shared_Signals();
    // Reset first, then fill: the build limits written below must land in records that are already
    // reset.
    Reset_Data_Player();
    if (controller) {
        for (const Model_Player_Join_Game& entry : controller->Get_All_Character_Player_Join_Game()) {
            // A bad entry costs only itself: slot 8, for instance, fails the test and the loop
            // goes on.
            if (!Is_Slot(entry.type_Player)) {
                engine::Log::Warning("Player_Manager: the set-up record names slot ",
                                     static_cast<int>(entry.type_Player), ", which is no occupant slot; skipped");
                continue;
            }
            Model_Player& model = m_All_Players[static_cast<std::size_t>(entry.type_Player)];
            model.type_Character_Of_Player = entry.type_Character;
            model.type_Level = entry.type_Level;
            model.is_Using_Skin_2 = entry.is_Using_Skin_2;
            model.m_Data_Player->Set_Max_Turret_Can_Build(entry.max_Turret_Can_Build);
        }
    }
    if (Recycle_Bin* bin = Recycle_Bin::Instance()) bin->On_Restart();
}

// Resets the match records alone; character, level class and skin stay as they are until
// overwritten.
void Player_Manager::Reset_Data_Player()
{
    for (Model_Player& model : m_All_Players) model.m_Data_Player->Reset_Data();
}

void Player_Manager::Update_UI_Coin(Type_Player type_Player)
{
    Game_Controller* controller = Game_Controller::Instance();
    // The value written is the same every time: the write itself is the message to the display.
    if (controller && type_Player == controller->Get_Player_Curr() && m_Live_Data_Coin_UI) m_Live_Data_Coin_UI->Set_Value(true);
}

void Player_Manager::Update_UI_Energy(Type_Player type_Player)
{
    Game_Controller* controller = Game_Controller::Instance();
    if (controller && type_Player == controller->Get_Player_Curr() && m_Live_Data_Energy_UI)
        m_Live_Data_Energy_UI->Set_Value(true);
}

void Player_Manager::On_Disable()
{
    // Nothing to undo if the displays were not registered; clearing the flag lets a later restart
    // register them again.
    if (!m_Is_Listening_Displays) return;
    m_Is_Listening_Displays = false;
    if (Coin_InGame_Controller* coin = m_Coin_InGame_Controller.Get()) coin->Remove_Listener();
    if (Energy_In_Game_Controller* energy = m_Energy_In_Game_Controller.Get()) energy->Remove_Listener();
}
