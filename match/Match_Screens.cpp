// Match_Screens: the recording defaults of the monster banner requests.
#include "match/Match_Screens.h"

#include "core/Enum_Names.h"
#include "engine/Log.h"

void Match_Screens::Play_Alert_Boss(Type_Alert_Boss type_Alert)
{
    m_Alerts_Boss_Played.push_back(type_Alert);
    engine::Log::Debug("Monster banner: ", Enum_Name(type_Alert));
}

void Match_Screens::Stop_Alert_Boss() { ++m_Count_Stop_Alert_Boss; }
