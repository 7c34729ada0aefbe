// Select_Turret_View_Model: bounded weighted draws of the pick's offers, and their cards.
#include "ui/match/Select_Turret_View_Model.h"

#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "services/Ads_Controller.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <optional>

namespace {

// Turns two weighted reward tables into a short, shuffled list of building offers, and turns one
// offer into the data of its card. The free offer is drawn first, because its kind decides which
// entries of the second table the video draws may use. An offer keeps the level as drawn;
// Get_Level_Built brings it into range, and name, picture and skill lines are all read at that one
// level so that they agree. Nothing is kept between calls, and the given tables are filtered into
// copies.
Data_Reward_Gift_in_Game Buildings_Of(const Data_Reward_Gift_in_Game& table, Type_Turret except)
{
    Data_Reward_Gift_in_Game buildings;
    for (const Model_Rate_Reward& entry : table.m_All_Item)
        if (Utils::Is_Buildable(entry.type_Turret) && entry.type_Turret != except) buildings.m_All_Item.push_back(entry);
    return buildings;
}

// The draw answers a record and not an index, so the drawn entry is found again by its values.
bool Is_Same_Entry(const Model_Rate_Reward& a, const Model_Rate_Reward& b)
{
    return a.type_Turret == b.type_Turret && a.level == b.level && a.rate == b.rate &&
           a.type_Turret_Transfer == b.type_Turret_Transfer;
}

} // namespace

std::vector<Model_Item_Select_Turret> Select_Turret_View_Model::Draw_Offers(const Data_Reward_Gift_in_Game& free_Table,
                                                                            const Data_Reward_Gift_in_Game& ads_Table)
{
    std::vector<Model_Item_Select_Turret> offers;
    Type_Turret free_Kind = Type_Turret::None;
    // When nothing can be drawn there is no free offer, and free_Kind stays None, so the video
    // draws lose no building kind to it.
    if (const std::optional<Model_Rate_Reward> drawn = Utils::Get_Random_Reward(Buildings_Of(free_Table, Type_Turret::None))) {
        free_Kind = drawn->type_Turret;
        offers.push_back({Type_Item_Select_Turret::Free, drawn->type_Turret, drawn->level});
    }
    Data_Reward_Gift_in_Game left = Buildings_Of(ads_Table, free_Kind);
    for (int i = 0; i < k_Count_Ads_Offers && !left.m_All_Item.empty(); ++i) {
        const std::optional<Model_Rate_Reward> drawn = Utils::Get_Random_Reward(left);
        if (!drawn) break;
        offers.push_back({Type_Item_Select_Turret::Ads, drawn->type_Turret, drawn->level});
        auto& entries = left.m_All_Item;
        // One entry goes, not its whole kind, so the same kind may come again at another level.
        // The search has to hit, as erase needs a real element.
        entries.erase(std::find_if(entries.begin(), entries.end(), [&](const Model_Rate_Reward& e) { return Is_Same_Entry(e, *drawn); }));
    }
    MyExtensions::Shuffle(offers);
    return offers;
}

int Select_Turret_View_Model::Get_Level_Built(const Model_Item_Select_Turret& offer)
{
    // Gift builds keep a level only for turrets and energy towers; everything else stands at level 0.
    const bool is_Levelled = offer.m_Type_Turret == Type_Turret::Turret || offer.m_Type_Turret == Type_Turret::Energy_Tower;
    // The inner max keeps the bounds in order for std::clamp. With a highest level of 5, a drawn 7
    // stands at 5 and a drawn -1 at 0.
    return is_Levelled ? std::clamp(offer.m_Level, 0, std::max(0, Utils::Get_Max_Level(offer.m_Type_Turret))) : 0;
}

Model_Item_Card Select_Turret_View_Model::Evaluate(const Model_Item_Select_Turret& offer)
{
    Model_Item_Card card;
    card.type_Turret = offer.m_Type_Turret;
    const int level = Get_Level_Built(offer);
    const Model_Info_Turret record = Utils::Get_Data_Info_Turret(offer.m_Type_Turret, level);
    card.name = Screen_Kit::Pick(record.model_Names);
    // In the corner, so the name keeps its room on a narrow card.
    if (Utils::Get_Max_Level(offer.m_Type_Turret) > 0) card.level_Text = Screen_Kit::Level_Text(level);
    if (const Game_Content* content = Utils::Get_Content()) card.sprite = content->Get_Sprite_Turret(offer.m_Type_Turret, level);
    card.stat_Lines = Offer_Texts::Get_Lines(nullptr, record, false, true);
    if (offer.m_Type_Item == Type_Item_Select_Turret::Ads) {
        card.is_Video = true;
        card.price_Layout = Price_Layout::Video;
        card.price_Text = "<sprite=2> " + Screen_Kit::Get_Text("Watch_Video");
        if (!Ads_Controller::Is_Avable_Video()) card.reason = Screen_Kit::Get_Text("No_Video");
    } else {
        card.price_Text = Screen_Kit::Get_Text("Free");
    }
    // The reason doubles as the lock, so a free offer, which sets none, can be taken.
    card.is_Can_Take = card.reason.empty();
    return card;
}
