// UI_Win_Lose: recording the shown result and stopping the match music.
#include "ui/match/UI_Win_Lose.h"

#include "engine/Engine.h"
#include "match/Game_Controller.h"

void UI_Win_Lose::Open_UI(Status_Win_Lose status_Win_Lose)
{
    m_Status_Win_Lose = status_Win_Lose;
    ++m_Count_Open;
    m_Real_Time_Opened = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    if (Game_Controller* controller = Game_Controller::Instance()) controller->Stop_Music_In_Game();
    Base_UI::Open_UI();
}
