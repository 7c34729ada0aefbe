// Coin_InGame_Controller: the human's coins for the display.
#include "match/Coin_InGame_Controller.h"

#include "match/Data_Player.h"

int Coin_InGame_Controller::Read_Value(const Data_Player& human) const { return human.Get_Sum_Coin(); }
