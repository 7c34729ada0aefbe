// Shop_Purchase: the shop's purchases and the tutorial's free items, each checked first and saved whole.
#include "save/Shop_Purchase.h"

#include "engine/Log.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"

#include <functional>

namespace {

// Reads the balance first so that a short balance can be told apart from a save that did not take
// the change. A balance equal to the price is enough: 50 buys at 50, 49 answers Short. A negative
// price is refused before anything is read, since spending it would add to the balance.
Shop_Purchase::Result Spend(bool is_Coin, int price, const std::function<bool()>& grant, const char* what)
{
    if (price < 0) return Shop_Purchase::Result::Not_Saved;
    const int balance = is_Coin ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money();
    if (balance < price) return Shop_Purchase::Result::Short;
    // Price and grant go in together, so the payment and the goods are handled by one call and not
    // by two separate writes.
    const bool bought = is_Coin ? DataSaved::Try_Spend_Coin_And(price, grant) : DataSaved::Try_Spend_Money_And(price, grant);
    if (bought) return Shop_Purchase::Result::Bought;
    engine::Log::Warning("Shop_Purchase: the save did not take ", what, "; nothing was spent");
    return Shop_Purchase::Result::Not_Saved;
}

} // namespace

Shop_Purchase::Result Shop_Purchase::Buy_Money(const Model_Exchange_Money& exchange)
{
    // `exchange` is captured by reference, so the grant must run before Buy_Money returns.
    return Spend(true, exchange.m_Price_Coin, [&exchange] {
        DataSaved::Increase_Money(exchange.m_Money, false);
        return true;
    }, "the Money exchange");
}

Shop_Purchase::Result Shop_Purchase::Buy_Item_Support(Type_Item_Support item, int price)
{
    return Spend(true, price, [item] {
        DataSaved::Increase_Sum_Item_Support(item, 1);
        return true;
    }, "the support item");
}

Shop_Purchase::Result Shop_Purchase::Buy_Turret(Type_Turret turret, int price)
{
    return Spend(false, price, [turret] {
        DataSaved::Increase_Sum_Item_Shop_Turret(turret, 1);
        return true;
    }, "the backpack item");
}

// Zero and negative amounts are refused before any write, so a credit cannot lower the balance.
bool Shop_Purchase::Credit_Free_Coin(int amount)
{
    if (amount <= 0) return false;
    DataSaved::Increase_Coin(amount, false);
    return true;
}

bool Shop_Purchase::Is_Tut_Door_Pending()
{
    return DataSaved::Get_Complete_Tut_Use_Item() && !DataSaved::Get_Complete_Tut_Home_Buy_Item_Door();
}

bool Shop_Purchase::Is_Tut_Repair_Pending()
{
    return DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() && !DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair();
}

// The steps form a chain: the door flag opens the repair step, and both flags together open this
// one.
bool Shop_Purchase::Is_Tut_Back_Pending()
{
    return DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() && DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair() &&
           !DataSaved::Get_Complete_Tut_Back_Shop();
}

// The pending test is what makes the item free only once: after a successful commit the flag is
// set, and the next call answers false. If the commit fails, neither flag nor item is saved and
// the step stays pending.
bool Shop_Purchase::Take_Tut_Door_Item()
{
    if (!Is_Tut_Door_Pending()) return false;
    Save_Batch batch;
    DataSaved::Set_Complete_Tut_Home_Buy_Item_Door(true);
    DataSaved::Increase_Sum_Item_Support(Type_Item_Support::Door_Protect, 1);
    return batch.Commit();
}

bool Shop_Purchase::Take_Tut_Repair_Station()
{
    if (!Is_Tut_Repair_Pending()) return false;
    // Flag and item share the batch, so the station cannot be given with the step still open, nor
    // the step closed without the station.
    Save_Batch batch;
    DataSaved::Set_Complete_Tut_Home_Shop_Item_Repair(true);
    DataSaved::Increase_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
    return batch.Commit();
}
