// Data_Boss: one monster kind's record for the match — its death signal and its level tally.
#pragma once

#include "core/Bool_Global_Variable.h"

#include <memory>

// One per kind, held by the roster for the whole run and reset when a match restarts. The death signal
// is raised whenever a monster of the kind dies (the display's monster list listens to it).
class Data_Boss {
public:
    const std::shared_ptr<Bool_Global_Variable>& Get_Live_Data_Boss_Die() const { return m_Live_Data_Boss_Die; }
    void Notify_Boss_Die() { m_Live_Data_Boss_Die->Set_Value(true); }
    void Reset_Data() { level_Boss = 0; }
    int Get_Level_Boss() const { return level_Boss; }
    void Increase_Level(int level) { level_Boss += level; }

private:
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Boss_Die =
        std::make_shared<Bool_Global_Variable>("Live_Data_Boss_Die");
    int level_Boss = 0;
};
