// Upgrade_View_Model: what the upgrade panel offers for one of the human's items, worked out from the rules without a window.
#pragma once

#include "core/Enums_type.h"
#include "ui/match/Item_Card.h"

#include <string>
#include <vector>

class Base_Turret;

// One entry of the upgrade panel.
struct Model_Item_Upgrade {
    Type_Item_Upgrade type_Item_Upgrade = Type_Item_Upgrade::Upgrade_Normal;
    Model_Item_Card card;
};

// The entries by kind, slot 0 first:
//   support buildings (repair station .. platinum mine)   removal
//   turret, energy tower    the next level; removal (not during the turret-upgrade tutorial step)
//   door                    the next level; the next level by video (not during the door's tutorial step)
//   bed                     the next level; the next level by video while its requirement is met (not
//                           during the bed's tutorial step)
// The video entry stands while there is a next level; it takes taps only while a video can be shown.
// The next level checks, in the order a player would fix them: the last level, the requirement, then
// the price (after discount, or nothing in a tutorial step or with a free-upgrade credit, which it
// names). A removal gives back half the current level's table price, each half rounded down.
class Upgrade_View_Model {
public:
    Upgrade_View_Model() = delete;

    static std::vector<Model_Item_Upgrade> Get_Entries(const Base_Turret& item);
    static Model_Item_Upgrade Evaluate_Upgrade(const Base_Turret& item);
    static Model_Item_Upgrade Evaluate_Upgrade_By_Ads(const Base_Turret& item, const Model_Item_Upgrade& normal);
    static Model_Item_Upgrade Evaluate_Remove(const Base_Turret& item);
    // "Wooden Door  Lv 3", and the current level's description.
    static std::string Get_Title(const Base_Turret& item);
    static std::string Get_Description(const Base_Turret& item);
};
