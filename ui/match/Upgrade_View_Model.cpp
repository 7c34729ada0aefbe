// Upgrade_View_Model: the upgrade panel's entries by kind — the next level, by video, and removal with half back.
#include "ui/match/Upgrade_View_Model.h"

#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "services/Ads_Controller.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Decides which kinds get the paid upgrade entry. The door and the bed must stay in this list,
// because Get_Entries takes its first entry as the paid one when it builds their video offer.
bool Is_Upgradable(Type_Turret kind)
{
    return kind == Type_Turret::Bed || kind == Type_Turret::Door || kind == Type_Turret::Turret ||
           kind == Type_Turret::Energy_Tower;
}

// The next level by video: the door and the bed, outside their own tutorial step; the bed only while
// the next level's requirement is met.
bool Is_Video_Offered(const Base_Turret& item)
{
    const Type_Turret kind = item.Get_Type_Turret();
    if ((kind != Type_Turret::Door && kind != Type_Turret::Bed) || !item.Get_Has_Next_Level()) return false;
    if (Utils::Is_Tutorial_Upgrade_Step(item)) return false;
    // The door skips the requirement check, so its video entry can appear while the paid upgrade
    // is still blocked by an unmet requirement.
    return kind == Type_Turret::Door || Utils::Check_Requirement(item.Get_Type_Player(), item.Get_Requirement_Upgrade());
}

std::string Sprite_Of(const Base_Turret& item, int level)
{
    const Game_Content* content = Utils::Get_Content();
    // Without loaded content the sprite name is empty and the rest of the card is still filled in.
    return content ? content->Get_Sprite_Turret(item.Get_Type_Turret(), level) : std::string();
}

} // namespace

std::vector<Model_Item_Upgrade> Upgrade_View_Model::Get_Entries(const Base_Turret& item)
{
    std::vector<Model_Item_Upgrade> entries;
    const Type_Turret kind = item.Get_Type_Turret();
    // The upgrade entry has to go in first, since the video entry below reads it back through
    // entries.front().
    if (Is_Upgradable(kind)) entries.push_back(Evaluate_Upgrade(item));
    // During a turret's own tutorial step the removal entry is left out, and as turrets get no
    // video offer, the upgrade is then the sole entry.
    const bool is_Turret_Tutorial = kind == Type_Turret::Turret && Utils::Is_Tutorial_Upgrade_Step(item);
    if (Utils::Is_Buildable(kind) && !is_Turret_Tutorial) entries.push_back(Evaluate_Remove(item));
    // A kind that passes Is_Video_Offered also passes Is_Upgradable, so the list is not empty
    // here. The new entry is complete before push_back can move the storage, so the reference to
    // the front stays valid while it is used.
    if (Is_Video_Offered(item)) entries.push_back(Evaluate_Upgrade_By_Ads(item, entries.front()));
    return entries;
}

Model_Item_Upgrade Upgrade_View_Model::Evaluate_Upgrade(const Base_Turret& item)
{
    Model_Item_Upgrade entry;
    entry.type_Item_Upgrade = Type_Item_Upgrade::Upgrade_Normal;
    Model_Item_Card& card = entry.card;
    card.type_Turret = item.Get_Type_Turret();
    const bool has_Next = item.Get_Has_Next_Level();
    // At level 2 with a next level the card shows level 3; at the top level it keeps the sprite of
    // the current one.
    const int offered_Level = has_Next ? item.Get_Level_Curr() + 1 : item.Get_Level_Curr();
    card.sprite = Sprite_Of(item, offered_Level);
    // At the top level the entry leaves early, with price, stat lines and is_Can_Take still at
    // their defaults.
    if (!has_Next) {
        card.name = Screen_Kit::Get_Text("Max_Level");
        card.reason = Screen_Kit::Get_Text("Max_Level");
        return entry;
    }
    card.name = Screen_Kit::Format_Text("Upgrade_To", {Screen_Kit::Level_Text(offered_Level)});
    const bool is_Tutorial = Utils::Is_Tutorial_Upgrade_Step(item);
    card.is_Tutorial_Hand = is_Tutorial;
    const Model_Price& table = item.Get_Price_Upgrade();
    card.price = Utils::Check_Upgrade_Free(item) ? Model_Price{}
                                                 : Utils::Get_Price(item.Get_Type_Character(), item.Get_Type_Turret(), table);
    card.price_Layout = Offer_Texts::Get_Price_Layout(card.price);
    card.price_Text = Screen_Kit::Price_Text(card.price);
    // A reason for being free is given only when the table asks for coins or energy but the final
    // price has no layout. An upgrade whose table price is zero gets none.
    if ((table.price_Coin > 0 || table.price_Energy > 0) && card.price_Layout == Price_Layout::None)
        card.free_Reason = Offer_Texts::Get_Free_Reason(is_Tutorial);
    const Model_Requirement* requirement = item.Get_Requirement_Upgrade();
    const bool is_Met = Utils::Check_Requirement(item.Get_Type_Player(), requirement);
    card.stat_Lines = Offer_Texts::Get_Lines(&item.Get_Model_Info_Turret_Curr(), item.Get_Model_Info_Turret_Upgrade(),
                                             true, is_Met);
    const Data_Player* data_Player = item.Get_Data_Player();
    // The first obstacle found is the one shown: no player or an ended level, then the
    // requirement, then the price. The order also guards the last branch, which dereferences
    // data_Player.
    if (!data_Player || Game_Controller::Get_Is_End_Level()) {
        card.reason = Screen_Kit::Get_Text("Not_Available");
    } else if (!is_Met) {
        card.reason = Screen_Kit::Requirement_Text(*requirement);
    } else {
        card.reason = Screen_Kit::Shortfall_Text(*data_Player, card.price);
    }
    // An empty reason is the only sign that the upgrade can be taken, so every blocking case must
    // produce some text.
    card.is_Can_Take = card.reason.empty();
    return entry;
}

// The same level and lines as the paid upgrade, paid with a video; its button beats while the paid
// one is out of reach.
Model_Item_Upgrade Upgrade_View_Model::Evaluate_Upgrade_By_Ads(const Base_Turret& item, const Model_Item_Upgrade& normal)
{
    Model_Item_Upgrade entry;
    entry.type_Item_Upgrade = Type_Item_Upgrade::Upgrade_By_Ads;
    Model_Item_Card& card = entry.card;
    card.type_Turret = item.Get_Type_Turret();
    // Sprite and stat lines are copied from the paid entry, so both cards describe the same level.
    card.sprite = normal.card.sprite;
    card.stat_Lines = normal.card.stat_Lines;
    card.name = Screen_Kit::Get_Text("Upgrade_By_Video");
    card.is_Video = true;
    card.price_Layout = Price_Layout::Video;
    card.price_Text = "<sprite=2> " + Screen_Kit::Get_Text("Watch_Video");
    if (Game_Controller::Get_Is_End_Level() || !item.Get_Data_Player())
        card.reason = Screen_Kit::Get_Text("Not_Available");
    else if (!Ads_Controller::Is_Avable_Video())
        card.reason = Screen_Kit::Get_Text("No_Video");
    card.is_Can_Take = card.reason.empty();
    // If the paid upgrade costs 200 coins and the player has 120, its shortfall text blocks it,
    // and this card asks for attention as long as a video is ready.
    card.is_Attention = card.is_Can_Take && !normal.card.is_Can_Take;
    return entry;
}

Model_Item_Upgrade Upgrade_View_Model::Evaluate_Remove(const Base_Turret& item)
{
    Model_Item_Upgrade entry;
    entry.type_Item_Upgrade = Type_Item_Upgrade::Remove_Item;
    Model_Item_Card& card = entry.card;
    card.type_Turret = item.Get_Type_Turret();
    card.name = Screen_Kit::Get_Text("Remove");
    card.sprite = "icon/remove";
    card.stat_Lines = {Screen_Kit::Get_Text("Remove_Description")};
    card.is_Remove = true;
    // The refund is worked out from the upgrade prices in the current level's info.
    card.price = Utils::Get_Refund(item.Get_Model_Info_Turret_Curr().price_Upgrades);
    card.price_Layout = Offer_Texts::Get_Price_Layout(card.price);
    card.price_Text = card.price_Layout == Price_Layout::None ? Screen_Kit::Get_Text("Refund_Nothing")
                                                               : Screen_Kit::Refund_Text(card.price);
    // Unlike the upgrade entries, removal does not depend on the player's data; the building must
    // be alive, not already removed, and the level still running.
    if (!item.Is_Alive() || item.Get_Is_Removed() || Game_Controller::Get_Is_End_Level())
        card.reason = Screen_Kit::Get_Text("Not_Available");
    card.is_Can_Take = card.reason.empty();
    return entry;
}

// The title carries the current level, while the upgrade card names the next: at level 2 they pass
// 2 and 3 to Level_Text.
std::string Upgrade_View_Model::Get_Title(const Base_Turret& item)
{
    std::string title = Screen_Kit::Pick(item.Get_Model_Info_Turret_Curr().model_Names);
    // A building of one level has no level to speak of.
    if (Utils::Get_Max_Level(item.Get_Type_Turret()) > 0) title += "  " + Screen_Kit::Level_Text(item.Get_Level_Curr());
    return title;
}

std::string Upgrade_View_Model::Get_Description(const Base_Turret& item)
{
    const Model_Info_Turret& current = item.Get_Model_Info_Turret_Curr();
    return Screen_Kit::Pick(current.description_EN, current.description_VI);
}
