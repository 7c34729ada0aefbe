// Base_Turret_Can_Upgrade: an item that gains levels — bed, door, turret, energy tower, build tile.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "defence/Base_Turret.h"

#include <memory>

// Follows its owner's coins and energy, so the upgrade arrow can show whenever an upgrade becomes
// affordable. The subscriptions end when the item is disabled or changes owner.
class Base_Turret_Can_Upgrade : public Base_Turret {
public:
    // Common setup, then the owner's coin and energy signals are taken.
    void Add_Listener() override;
    // Subscribes Data_Coin_Energy_Change to both signals (once; a new owner replaces the old ones).
    void Register_Data_Coin_Energy_Change();
    virtual void Data_Coin_Energy_Change() {}
    // The level rises, then the arrow is judged again on the new level.
    void Upgrade_Item_Success() override;

    // Not at the last level, the next level's requirement met (the owner's best level of the required
    // kind + 1 reaches it), and the occupant can pay the discounted price.
    bool Check_Can_Upgrade();
    // The owner's best level of the kind the last check's requirement named.
    int Get_Level_Turret_Connect() const { return level_Turret_Connect; }

    void On_Disable() override;

protected:
    void Remove_Coin_Energy_Listeners();

    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Coin_Change;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Energy_Change;
    int level_Turret_Connect = 0;

private:
    std::shared_ptr<Bool_Global_Variable> m_Subscribed_Coin;
    std::shared_ptr<Bool_Global_Variable> m_Subscribed_Energy;
    Signal_Event::Listener_Id m_Id_Coin = 0;
    Signal_Event::Listener_Id m_Id_Energy = 0;
};
