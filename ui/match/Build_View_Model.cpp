// Build_View_Model: tabs, build entries with prices, limits, enabled states and refusals, and backpack entries.
#include "ui/match/Build_View_Model.h"

#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "match/Data_Player.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"

#include <cctype>

namespace {

// The table's entry for the kind: the first in any tab; Unlimited and 0 for a kind in no tab.
Model_Tab_Buy_Turret Find_Model(Type_Turret kind)
{
    if (const Game_Content* content = Utils::Get_Content())
        for (const Data_Tab_Buy_Turret& tab : content->m_All_Tab)
            for (const Model_Tab_Buy_Turret& model : tab.m_All_Data_In_Tab)
                if (model.type_Turret == kind) return model;
    // The backpack asks for kinds from the shop's list, which need not stand in a tab. Being
    // Unlimited keeps the 0 from reading as a limit already reached.
    Model_Tab_Buy_Turret none;
    none.type_Turret = kind;
    none.type_Buy_Turret = Type_Buy_Turret::Unlimited;
    none.number_Limited = 0;
    return none;
}

// "icon/tab/high_tech" for Tab_High_Tech: the art set names the tab pictures after the enumeration.
std::string Tab_Sprite(Type_Tab_Buy_Turret type_Tab)
{
    std::string name(Enum_Name(type_Tab));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // name without the prefix is kept whole.
    if (name.rfind("Tab_", 0) == 0) name.erase(0, 4);
    // The cast to unsigned char is needed because tolower is undefined for negative character
    // values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "icon/tab/" + name;
}

// What the card shows of the kind alone: name, picture, lines, limit.
Model_Item_Card Card_Of_Kind(const Model_Tab_Buy_Turret& model, const Data_Player* data_Player, Type_Player owner)
{
    Model_Item_Card card;
    card.type_Turret = model.type_Turret;
    const Model_Info_Turret record = Utils::Get_Data_Info_Turret(model.type_Turret, 0);
    card.name = Screen_Kit::Pick(record.model_Names);
    if (const Game_Content* content = Utils::Get_Content()) card.sprite = content->Get_Sprite_Turret(model.type_Turret, 0);
    // A record without a requirement counts as met, so the rules are asked only where there is
    // something to check.
    const bool is_Met = !record.has_Requirement || Utils::Check_Requirement(owner, &record.requirement_Upgrades);
    card.stat_Lines = Offer_Texts::Get_Lines(nullptr, record, true, is_Met);
    card.limit = Utils::Get_Max_Number_Can_Builded(model.type_Turret, model.number_Limited);
    // Without a player the count is 0; both Evaluate methods then refuse the entry as not
    // available, so this 0 does not open a build.
    card.count = data_Player ? Utils::Get_Count_For_Limit(*data_Player, model.type_Turret) : 0;
    // In Challenge mode the plain turret's card hides its limit. This sets only what is displayed
    // and decides nothing about whether the build is allowed.
    card.is_Limit_Shown = model.type_Buy_Turret == Type_Buy_Turret::Limited &&
                          !(model.type_Turret == Type_Turret::Turret && Utils::Is_Challenge_Mode());
    return card;
}

} // namespace

// ---- Tabs ----

const Data_Tab_Buy_Turret* Build_View_Model::Find_Tab(Type_Tab_Buy_Turret type_Tab)
{
    const Game_Content* content = Utils::Get_Content();
    // Get_Data_Tab below returns a reference, so a table without tabs has to be answered here with
    // nullptr.
    if (!content || content->m_All_Tab.empty()) return nullptr;
    for (const Data_Tab_Buy_Turret& tab : content->m_All_Tab)
        if (tab.type_Tab == type_Tab) return &tab;
    // Reached only when no tab names the kind; the choice of a substitute is left to the content.
    return &content->Get_Data_Tab(type_Tab);
}

std::vector<Model_Tab_Build> Build_View_Model::Get_Tabs(Type_Tab_Buy_Turret selected)
{
    std::vector<Model_Tab_Build> tabs;
    if (const Game_Content* content = Utils::Get_Content())
        for (const Data_Tab_Buy_Turret& tab : content->m_All_Tab)
            tabs.push_back({tab.type_Tab, Screen_Kit::Pick(tab.name_Tab), Tab_Sprite(tab.type_Tab), tab.type_Tab == selected});
    return tabs;
}

Type_Tab_Buy_Turret Build_View_Model::Get_Tab_Opened_First(Type_Player owner)
{
    // The table decides where the tutorial's kind stands, so the panel opens on that tab (the Cross,
    // say, in whichever tab holds it).
    const Type_Turret tutorial = Utils::Get_Tutorial_Build_Kind(owner);
    if (const Game_Content* content = Utils::Get_Content(); content && tutorial != Type_Turret::None)
        for (const Data_Tab_Buy_Turret& tab : content->m_All_Tab)
            for (const Model_Tab_Buy_Turret& model : tab.m_All_Data_In_Tab)
                if (model.type_Turret == tutorial) return tab.type_Tab;
    // Also the answer when the tutorial's kind stands in no tab.
    return Type_Tab_Buy_Turret::Tab_Basic;
}

bool Build_View_Model::Is_Build_Tutorial_Step(Type_Player owner)
{
    return Utils::Get_Tutorial_Build_Kind(owner) != Type_Turret::None;
}

bool Build_View_Model::Check_Condition_Tut(Type_Player owner, Type_Turret kind)
{
    const Type_Turret tutorial = Utils::Get_Tutorial_Build_Kind(owner);
    // None means that no build step is running, and then every kind passes.
    return tutorial == Type_Turret::None || tutorial == kind;
}

bool Build_View_Model::Is_Backpack_Hint(Type_Player owner)
{
    if (DataSaved::Get_Complete_Tut_Use_Packback_Item()) return false;
    if (DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station) <= 0) return false;
    const Data_Player* data_Player = Utils::Get_Data_Player(owner);
    // A missing player counts as having built no station, so the hint can still show.
    const int built = data_Player ? data_Player->Get_Sum_Repair_Station_Builded() : 0;
    // The limit is asked with a base number of 1, not with the number from the build table. If the
    // rules answer 1, one station built ends the hint.
    return built < Utils::Get_Max_Number_Can_Builded(Type_Turret::Repair_Station, 1);
}

// ---- Build entries ----

std::vector<Model_Item_Build> Build_View_Model::Get_Entries(Type_Tab_Buy_Turret type_Tab, const Base_Turret* tile,
                                                            Type_Player owner)
{
    std::vector<Model_Item_Build> entries;
    if (const Data_Tab_Buy_Turret* tab = Find_Tab(type_Tab))
        for (const Model_Tab_Buy_Turret& model : tab->m_All_Data_In_Tab) entries.push_back(Evaluate(model, tile, owner));
    return entries;
}

Model_Item_Build Build_View_Model::Evaluate(const Model_Tab_Buy_Turret& model, const Base_Turret* tile, Type_Player owner)
{
    Model_Item_Build entry;
    entry.type_Buy_Turret = model.type_Buy_Turret;
    // The player comes from the tile, not from the owner, so a lost tile also means no player and
    // the entry ends as not available.
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    Model_Item_Card& card = entry.card;
    card = Card_Of_Kind(model, data_Player, owner);
    // Has to be set before the reasons below, which read it to tell a kind locked by the tutorial.
    card.is_Enabled = Check_Condition_Tut(owner, model.type_Turret);
    entry.is_Tutorial_Step = model.type_Turret == Utils::Get_Tutorial_Build_Kind(owner);
    card.is_Tutorial_Hand = entry.is_Tutorial_Step;

    const Model_Info_Turret record = Utils::Get_Data_Info_Turret(model.type_Turret, 0);
    if (tile) {
        card.price = Utils::Get_Price_Build_Player(*tile, model.type_Turret);
    } else {
        // Without a tile the price is worked out from the owner's character and the table, so the
        // card still shows one although it cannot be taken.
        card.price = Utils::Get_Price(Utils::Get_Type_Character(owner), model.type_Turret, record.price_Upgrades);
    }
    card.price_Layout = Offer_Texts::Get_Price_Layout(card.price);
    card.price_Text = Screen_Kit::Price_Text(card.price);
    // Only a kind that normally costs something explains why it is free. A table price of 50 coins
    // that comes out as nothing to pay gets a reason; a table price of 0 coins and 0 energy gets
    // none.
    const bool is_Table_Priced = record.price_Upgrades.price_Coin > 0 || record.price_Upgrades.price_Energy > 0;
    if (is_Table_Priced && card.price_Layout == Price_Layout::None)
        card.free_Reason = Offer_Texts::Get_Free_Reason(entry.is_Tutorial_Step);

    // The first refusal found is the one shown. The null tests must stay in front, because this
    // line uses the tile and the limit and price checks further down use the player.
    if (!tile || !data_Player || !tile->Check_Can_Build_New_Turret(model.type_Turret)) {
        card.reason = Screen_Kit::Get_Text("Not_Available");
    } else if (!card.is_Enabled) {
        card.reason = Screen_Kit::Get_Text("Tutorial_Locked");
    } else if (!entry.is_Tutorial_Step) {
        // The tutorial's own kind does not come here: it skips requirement, limit and price, so
        // its reason stays empty and it can be taken even by a player with no coins.
        if (record.has_Requirement && !Utils::Check_Requirement(owner, &record.requirement_Upgrades))
            card.reason = Screen_Kit::Requirement_Text(record.requirement_Upgrades);
        else if (!Utils::Check_Limit_Build_Player(*data_Player, model.type_Turret))
            card.reason = Screen_Kit::Get_Text("Limit_Reached");
        else
            card.reason = Screen_Kit::Shortfall_Text(*data_Player, card.price);
    }
    // The empty text is itself the permission, so Shortfall_Text must give an empty string when
    // the player can pay. Any new rule above has to set a reason to block the entry.
    card.is_Can_Take = card.reason.empty();
    return entry;
}

// ---- The backpack ----

std::vector<Type_Turret> Build_View_Model::Get_Packback_Kinds()
{
    std::vector<Type_Turret> kinds;
    if (const Game_Content* content = Utils::Get_Content())
        for (const Data_Item_Shop_Turret& item : content->m_All_Item_Shop_Turrets)
            if (item.m_Type_Turret != Type_Turret::None) kinds.push_back(item.m_Type_Turret);
    return kinds;
}

std::vector<Model_Item_Packback> Build_View_Model::Get_Packback_Entries(const Base_Turret* tile, Type_Player owner)
{
    std::vector<Model_Item_Packback> entries;
    // A kind used up in the save drops out of the list at the next call.
    for (Type_Turret kind : Get_Packback_Kinds())
        if (DataSaved::Get_Sum_Item_Shop_Turret(kind) > 0) entries.push_back(Evaluate_Packback(kind, tile, owner));
    return entries;
}

// The backpack keeps the limit in every mode, turrets in Challenge mode included; nothing is paid.
Model_Item_Packback Build_View_Model::Evaluate_Packback(Type_Turret kind, const Base_Turret* tile, Type_Player owner)
{
    Model_Item_Packback entry;
    // Whether the kind is limited, and to how many, comes from the build tabs; the shop's list
    // supplies only the kind.
    const Model_Tab_Buy_Turret model = Find_Model(kind);
    entry.type_Buy_Turret = model.type_Buy_Turret;
    entry.amount = DataSaved::Get_Sum_Item_Shop_Turret(kind);
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    Model_Item_Card& card = entry.card;
    card = Card_Of_Kind(model, data_Player, owner);
    card.is_Limit_Shown = model.type_Buy_Turret == Type_Buy_Turret::Limited &&
                          !(kind == Type_Turret::Turret && Utils::Is_Challenge_Mode());
    card.amount_Text = "x" + std::to_string(entry.amount);
    card.price_Text = Screen_Kit::Get_Text("Place_Free");
    // The hint concerns the repair station alone, so other kinds stay unmarked while it is active.
    card.is_Tutorial_Hand = kind == Type_Turret::Repair_Station && Is_Backpack_Hint(owner);
    card.is_Attention = card.is_Tutorial_Hand;
    // Judged without is_Limit_Shown: a turret in Challenge mode with 3 built and a limit of 3 is
    // refused although its card hides the limit.
    const bool is_At_Limit = model.type_Buy_Turret == Type_Buy_Turret::Limited && card.count >= card.limit;
    // Only standing on the tile and the limit can refuse here. Price, requirement and tutorial
    // step are not asked, unlike in Evaluate.
    if (!tile || !data_Player || !tile->Check_Can_Build_New_Turret(kind))
        card.reason = Screen_Kit::Get_Text("Not_Available");
    else if (is_At_Limit)
        card.reason = Screen_Kit::Get_Text("Limit_Reached");
    card.is_Can_Take = card.reason.empty();
    return entry;
}
