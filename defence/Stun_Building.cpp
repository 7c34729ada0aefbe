// Stun_Building: the cooldown after a stun, on game time.
#include "defence/Stun_Building.h"

namespace {
constexpr const char* k_Call_Reset = "Reset_Status_Trap";
}

void Stun_Building::Set_Is_Ready(bool is_Cooling)
{
    m_Is_Ready_Trap_Boss = is_Cooling;
    Cancel_Invoke(k_Call_Reset);
    if (is_Cooling) Invoke(k_Call_Reset, m_CD_Trap, [this] { Reset_Status_Trap(); });
}

void Stun_Building::Reset_Status_Trap()
{
    m_Is_Ready_Trap_Boss = false;
    Cancel_Invoke(k_Call_Reset);
}
