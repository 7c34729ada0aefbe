// Match_Screens: what the match controller asks of the in-match screens it does not hold itself (the monster banner).
#pragma once

#include "core/Enums_type.h"
#include "core/Singleton.h"

#include <vector>

// The schedule decides when the monster warning banner shows and when a wave started by the player
// stops it; the banner screen decides how it looks. The match scene installs this recording component
// until a banner screen derives from it, so the warnings can be followed headless (and reach the log).
class Match_Screens : public Singleton<Match_Screens> {
public:
    virtual void Play_Alert_Boss(Type_Alert_Boss type_Alert);
    virtual void Stop_Alert_Boss();

    const std::vector<Type_Alert_Boss>& Get_Alerts_Boss_Played() const { return m_Alerts_Boss_Played; }
    int Get_Count_Stop_Alert_Boss() const { return m_Count_Stop_Alert_Boss; }

private:
    std::vector<Type_Alert_Boss> m_Alerts_Boss_Played;
    int m_Count_Stop_Alert_Boss = 0;
};
