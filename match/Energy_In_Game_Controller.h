// Energy_In_Game_Controller: the human's in-match energy display, redrawn on the roster's display pulse.
#pragma once

#include "match/Human_Counter_Display.h"

class Energy_In_Game_Controller final : public Human_Counter_Display {
public:
    // The roster's display signal (Player_Manager), wired when the scene is built.
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Energy_In_Game;

protected:
    const std::shared_ptr<Bool_Global_Variable>& Get_Signal() const override { return m_Live_Data_Energy_In_Game; }
    int Read_Value(const Data_Player& human) const override;
};
