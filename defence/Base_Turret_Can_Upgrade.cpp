// Base_Turret_Can_Upgrade: the owner's coin and energy signals and the upgrade check.
#include "defence/Base_Turret_Can_Upgrade.h"

#include "defence/Utils.h"
#include "match/Data_Player.h"

void Base_Turret_Can_Upgrade::Add_Listener()
{
    Base_Turret::Add_Listener();
    Data_Player* data_Player = Get_Data_Player();
    m_Live_Data_Coin_Change = data_Player ? data_Player->Get_Live_Data_Coin_Change() : nullptr;
    m_Live_Data_Energy_Change = data_Player ? data_Player->Get_Live_Data_Energy_Change() : nullptr;
    // A listener left on the previous owner's signals would keep refreshing for an item it no longer owns.
    if (m_Subscribed_Coin != m_Live_Data_Coin_Change || m_Subscribed_Energy != m_Live_Data_Energy_Change)
        Remove_Coin_Energy_Listeners();
}

void Base_Turret_Can_Upgrade::Register_Data_Coin_Energy_Change()
{
    if (m_Subscribed_Coin == m_Live_Data_Coin_Change && m_Subscribed_Energy == m_Live_Data_Energy_Change &&
        (m_Id_Coin || m_Id_Energy))
        return;
    Remove_Coin_Energy_Listeners();
    if (m_Live_Data_Coin_Change) {
        m_Subscribed_Coin = m_Live_Data_Coin_Change;
        m_Id_Coin = m_Subscribed_Coin->OnValueChanged.Add_Listener(*this, [this] { Data_Coin_Energy_Change(); });
    }
    if (m_Live_Data_Energy_Change) {
        m_Subscribed_Energy = m_Live_Data_Energy_Change;
        m_Id_Energy = m_Subscribed_Energy->OnValueChanged.Add_Listener(*this, [this] { Data_Coin_Energy_Change(); });
    }
}

void Base_Turret_Can_Upgrade::Remove_Coin_Energy_Listeners()
{
    if (m_Subscribed_Coin && m_Id_Coin) m_Subscribed_Coin->OnValueChanged.Remove_Listener(m_Id_Coin);
    if (m_Subscribed_Energy && m_Id_Energy) m_Subscribed_Energy->OnValueChanged.Remove_Listener(m_Id_Energy);
    m_Subscribed_Coin.reset();
    m_Subscribed_Energy.reset();
    m_Id_Coin = 0;
    m_Id_Energy = 0;
}

void Base_Turret_Can_Upgrade::On_Disable() { Remove_Coin_Energy_Listeners(); }

// The payment raised the coin signal while the item still had its old level, and a free upgrade raises
// none: without this the arrow would stay on an item that has just reached its last level.
void Base_Turret_Can_Upgrade::Upgrade_Item_Success()
{
    Base_Turret::Upgrade_Item_Success();
    Data_Coin_Energy_Change();
}

bool Base_Turret_Can_Upgrade::Check_Can_Upgrade()
{
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player || !m_Has_Next_Level) return false;
    if (const Model_Requirement* requirement = Get_Requirement_Upgrade();
        requirement && requirement->type_Turret != Type_Turret::None) {
        level_Turret_Connect = data_Player->Get_Level_Turret(requirement->type_Turret);
        if (level_Turret_Connect + 1 < requirement->level) return false;
    }
    return Utils::Check_Can_Pay(*data_Player, Utils::Get_Price(m_Type_Character, type_Turret, price_Upgrade));
}
