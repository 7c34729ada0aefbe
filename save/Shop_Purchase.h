// Shop_Purchase: what the shop's offers take and give — each one change of the save, refused whole.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

// Nothing here is bought from outside the game: support items cost gems, buildables for the backpack
// cost Money, gems buy Money, and free gems come from a rewarded video. A purchase is checked before
// anything is written; a short balance changes nothing at all.
//
// The shop tutorial (after the first use of a support item in a match) gives one door shield and one
// repair station for nothing; only those two tiles are free, and each only once.
class Shop_Purchase {
public:
    Shop_Purchase() = delete;

    enum class Result { Bought, Short, Not_Saved };

    // Gems for Money (decreasing the gems with notification, the Money without: the screen counts it up).
    static Result Buy_Money(const Model_Exchange_Money& exchange);
    // One support item for `price` gems (with notification).
    static Result Buy_Item_Support(Type_Item_Support item, int price);
    // One buildable for the backpack for `price` Money (with notification).
    static Result Buy_Turret(Type_Turret turret, int price);
    // Free gems after a watched video, without notification.
    static bool Credit_Free_Coin(int amount);

    // The door-shield step is pending: the support-item hint is done and this step is not.
    static bool Is_Tut_Door_Pending();
    // The repair-station step is pending: the door step is done and this one is not.
    static bool Is_Tut_Repair_Pending();
    // The free item of each step with the step marked done, as one change; false when not pending.
    static bool Take_Tut_Door_Item();
    static bool Take_Tut_Repair_Station();
    // The back hint shows once both steps are done, until the shop is left with it.
    static bool Is_Tut_Back_Pending();
};
