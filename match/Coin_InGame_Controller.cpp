// Coin_InGame_Controller: listening to the display pulse and writing the human's coins.
#include "match/Coin_InGame_Controller.h"

#include "match/Game_Controller.h"
#include "match/Player_Manager.h"

void Coin_InGame_Controller::Add_Listener()
{
    if (!m_Live_Data_Coin_In_Game) return;
    m_Live_Data_Coin_In_Game->OnValueChanged.Remove_Listeners(*this);
    m_Live_Data_Coin_In_Game->OnValueChanged.Add_Listener(*this, [this] { Update_UI_Coin(); });
    Update_UI_Coin();
}

void Coin_InGame_Controller::Remove_Listener()
{
    if (m_Live_Data_Coin_In_Game) m_Live_Data_Coin_In_Game->OnValueChanged.Remove_Listeners(*this);
}

void Coin_InGame_Controller::Update_UI_Coin()
{
    Game_Controller* controller = Game_Controller::Instance();
    Player_Manager* roster = Player_Manager::Instance();
    Data_Player* human = roster ? roster->Get_Data_Player_Current() : nullptr;
    if (!controller || controller->Get_Type_Mode_Play() != Type_Mode_Play::Player || !human) {
        m_Is_Shown = false;
        return;
    }
    m_Is_Shown = true;
    coinText = std::to_string(human->Get_Sum_Coin());
}
