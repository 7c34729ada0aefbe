// Mine_Controller: the yield of the kind and the owner's character, and the hand-in cycle.
#include "defence/Mine_Controller.h"

#include "core/MyExtensions.h"
#include "defence/Bed_Controller.h"
#include "engine/World_Text.h"

// Works out a coin yield from the current price model and pays it to the bed through a cycle that
// Add_Listener starts and On_Disable stops.
void Mine_Controller::Awake()
{
    if (engine::Scene_Object* label = m_Anim_Collect.Get()) m_Cycle.Set_Label_Position(label->Get_Local_Position());
}

void Mine_Controller::On_Disable() { m_Cycle.Stop(); }

void Mine_Controller::Init_Data()
{
    Base_Turret::Init_Data();
    MyExtensions::Set_Text(m_Txt_Coin.Get(), "+" + std::to_string(m_Coin_Increase));
}

void Mine_Controller::Add_Listener()
{
    Base_Turret::Add_Listener();
    // The callback reads m_Coin_Increase at payment time, so an upgrade changes the payout without
    // restarting the cycle.
    m_Cycle.Start(*this, m_Anim_Collect.Get(), [this](Bed_Controller& bed) { bed.Increase_Coin_From_Other(m_Coin_Increase); });
}

void Mine_Controller::Update_Model_Price()
{
    Base_Turret::Update_Model_Price();
    const int table = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills.coin : 0;
    // Multiplying before dividing keeps the half: a table value of 5 gives a Miner 7, not 5.
    m_Coin_Increase = m_Type_Character == Type_Character::Miner ? table * 3 / 2 : table;
    MyExtensions::Set_Text(m_Txt_Coin.Get(), "+" + std::to_string(m_Coin_Increase));
}
