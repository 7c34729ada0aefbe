// Energy_In_Game_Controller: the human's energy for the display.
#include "match/Energy_In_Game_Controller.h"

#include "match/Data_Player.h"

int Energy_In_Game_Controller::Read_Value(const Data_Player& human) const { return human.Get_Sum_Energy(); }
