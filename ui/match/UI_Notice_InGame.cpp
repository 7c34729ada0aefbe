// UI_Notice_InGame: opening the start countdown.
#include "ui/match/UI_Notice_InGame.h"

#include "match/Game_Controller.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"

// Reads the delay from Game_Controller, using 0 when there is none, and moves the action into the
// panel, so it runs here only when the panel is gone and the action is set.
void UI_Notice_InGame::Start_Count_Down_Start_Game(Action m_Action_Done)
{
    UI_Notice_Count_Down_Start_Game* panel = m_UI_Notice_Count_Down_Start_Game.Get();
    if (!panel) {
        if (m_Action_Done) m_Action_Done();
        return;
    }
    Game_Controller* controller = Game_Controller::Instance();
    panel->Open_UI(controller ? controller->Get_Time_Spawn_Boss_Start_Game() : 0, std::move(m_Action_Done));
}
