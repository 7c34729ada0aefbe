// Build_View_Model: what the build and backpack panels show for the human's free tile, worked out from the rules without a window.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "ui/match/Item_Card.h"

#include <string>
#include <vector>

class Base_Turret;
class Data_Player;

// One entry of the build panel.
struct Model_Item_Build {
    Model_Item_Card card;
    Type_Buy_Turret type_Buy_Turret = Type_Buy_Turret::Unlimited;
    // The tutorial asks for exactly this build now: it is free and always allowed.
    bool is_Tutorial_Step = false;
};

// One tab button of the build panel.
struct Model_Tab_Build {
    Type_Tab_Buy_Turret type_Tab = Type_Tab_Buy_Turret::Tab_Basic;
    std::string name;
    std::string sprite;
    bool is_Selected = false;
};

// One entry of the backpack: a kind bought in the shop and kept in the save.
struct Model_Item_Packback {
    Model_Item_Card card;
    Type_Buy_Turret type_Buy_Turret = Type_Buy_Turret::Unlimited;
    int amount = 0;
};

// The build rules (defence/Utils) decide; these say what the player sees of them. An entry checks, in
// the order a player would fix them: whether the kind can stand on the tile at all, the tutorial's
// step, the requirement, the limit, then the price. The purchase itself checks again when tapped.
class Build_View_Model {
public:
    Build_View_Model() = delete;

    // The content's tabs in order, `selected` marked.
    static std::vector<Model_Tab_Build> Get_Tabs(Type_Tab_Buy_Turret selected);
    // The tab of that kind: the one that names the kind itself first, so a table listing fewer tabs
    // still shows what it lists; nullptr without tabs.
    static const Data_Tab_Buy_Turret* Find_Tab(Type_Tab_Buy_Turret type_Tab);
    // The entries of a tab for `owner`'s free `tile` (nullptr once the tile is gone: nothing can stand).
    static std::vector<Model_Item_Build> Get_Entries(Type_Tab_Buy_Turret type_Tab, const Base_Turret* tile,
                                                     Type_Player owner);
    static Model_Item_Build Evaluate(const Model_Tab_Buy_Turret& model, const Base_Turret* tile, Type_Player owner);
    // The tab the panel opens on: the one holding the tutorial's build, else the first.
    static Type_Tab_Buy_Turret Get_Tab_Opened_First(Type_Player owner);
    // A build step of the tutorial: the tabs stay put and the close and backpack buttons hide.
    static bool Is_Build_Tutorial_Step(Type_Player owner);
    // Whether the entry of `kind` takes taps: every entry, except that a build step of the tutorial
    // enables only its own kind.
    static bool Check_Condition_Tut(Type_Player owner, Type_Turret kind);
    // The backpack's hint: its tutorial not done, a repair station waiting in it, and room for one more.
    static bool Is_Backpack_Hint(Type_Player owner);

    // ---- The backpack ----
    // The kinds the backpack can show, in order: those the shop sells.
    static std::vector<Type_Turret> Get_Packback_Kinds();
    // The entries for the kinds with a saved count above 0.
    static std::vector<Model_Item_Packback> Get_Packback_Entries(const Base_Turret* tile, Type_Player owner);
    static Model_Item_Packback Evaluate_Packback(Type_Turret kind, const Base_Turret* tile, Type_Player owner);
};
