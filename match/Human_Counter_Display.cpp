// Human_Counter_Display: listening to the display pulse and writing the human's value.
#include "match/Human_Counter_Display.h"

#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"

// Keeps a derived display's text in step with its signal: the pulse serves only as a prompt, and
// Update_UI_Coin reads the number afresh through Read_Value. Removing before adding leaves one
// subscription however often Add_Listener runs, and a null signal leaves the display untouched.
void Human_Counter_Display::Add_Listener()
{
    const std::shared_ptr<Bool_Global_Variable>& signal = Get_Signal();
    if (!signal) return;
    signal->OnValueChanged.Remove_Listeners(*this);
    signal->OnValueChanged.Add_Listener(*this, [this] { Update_UI_Coin(); });
    Update_UI_Coin();
}

void Human_Counter_Display::Remove_Listener()
{
    if (const std::shared_ptr<Bool_Global_Variable>& signal = Get_Signal()) signal->OnValueChanged.Remove_Listeners(*this);
}

void Human_Counter_Display::Update_UI_Coin()
{
    Game_Controller* controller = Game_Controller::Instance();
    Player_Manager* roster = Player_Manager::Instance();
    Data_Player* human = roster ? roster->Get_Data_Player_Current() : nullptr;
    // Hiding leaves the old m_Text in place; the next refresh that passes this test overwrites it.
    if (!controller || controller->Get_Type_Mode_Play() != Type_Mode_Play::Player || !human) {
        m_Is_Shown = false;
        return;
    }
    m_Is_Shown = true;
    m_Text = std::to_string(Read_Value(*human));
}
